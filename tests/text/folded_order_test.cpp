// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/folded_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace varnel {
namespace {

// Texts that agree far past the first 24 bytes are settled in later passes:
// long shared prefixes, equal long texts, prefixes of one another, NULs.
TEST(FoldedOrder, TextsGivenOnceSortAsAStableSortWould) {
    const std::string base(70, 'x');
    const std::vector<std::string> pool = {base,
                                           base + "a",
                                           base + "A",
                                           base + "b",
                                           base + std::string("\0", 1),
                                           base.substr(0, 24),
                                           base.substr(0, 25),
                                           base.substr(0, 48) + "B",
                                           base.substr(0, 48) + "a",
                                           std::string(24, 'X') + "z",
                                           "short",
                                           "SHORT",
                                           ""};
    std::vector<std::string> texts;
    for (int round = 0; round < 5; ++round) {
        for (std::size_t i = 0; i < pool.size(); ++i) {
            texts.push_back(pool[(i * 5 + static_cast<std::size_t>(round) * 7) % pool.size()]);
        }
    }
    const FoldTable& lower = foldTable(CaseFold::Lower);
    for (bool descending : {false, true}) {
        std::vector<std::uint32_t> expected(texts.size());
        for (std::uint32_t i = 0; i < expected.size(); ++i) expected[i] = i;
        std::stable_sort(expected.begin(), expected.end(), [&](std::uint32_t a, std::uint32_t b) {
            const int c = compareFolded(lower, texts[a], texts[b]);
            return descending ? c > 0 : c < 0;
        });
        FoldedOrder order(CaseFold::Lower, descending);
        for (const std::string& t : texts) order.add(t);
        std::size_t asked = 0;
        const std::vector<std::uint32_t> got = order.finish(
            [&](const std::vector<std::uint32_t>& wanted, const FoldedOrder::Visit& visit) {
                EXPECT_TRUE(std::is_sorted(wanted.begin(), wanted.end()));
                asked += wanted.size();
                for (std::size_t n = 0; n < wanted.size(); ++n) visit(n, texts[wanted[n]]);
            });
        EXPECT_EQ(got, expected) << descending;
        // Only texts that agree past 24 bytes are asked for again.
        EXPECT_GT(asked, 0u);
        EXPECT_LT(asked, 4 * texts.size());
    }
}

}  // namespace
}  // namespace varnel
