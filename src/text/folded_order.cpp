// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/folded_order.h"

#include <algorithm>
#include <string>

#include "text/strings.h"

namespace varnel {

namespace {

// Each byte is folded as a one-byte string through toLowerCp1252 or toUpperCp1252, so the table
// agrees with those functions byte for byte.
FoldTable makeTable(CaseFold fold) {
    FoldTable t{};
    for (int c = 0; c < 256; ++c) {
        const std::string one(1, static_cast<char>(c));
        const std::string f = fold == CaseFold::Lower ? toLowerCp1252(one) : toUpperCp1252(one);
        t[static_cast<std::size_t>(c)] = static_cast<unsigned char>(f[0]);
    }
    return t;
}

// Eight folded bytes from `from` as one number, past the end counting as 0
// (the full comparison then settles a tie).
std::uint64_t foldedWord(const FoldTable& t, std::string_view text, std::size_t from) {
    // The first byte lands in the highest bits, so comparing two words as integers gives the same
    // order as comparing their eight folded bytes one by one.
    std::uint64_t word = 0;
    for (std::size_t i = from; i < from + 8; ++i) {
        word = (word << 8) | (i < text.size() ? folded(t, text[i]) : 0u);
    }
    return word;
}

}  // namespace

// Both tables are built once, on the first call, and shared by every caller after that.
const FoldTable& foldTable(CaseFold fold) {
    static const FoldTable lower = makeTable(CaseFold::Lower);
    static const FoldTable upper = makeTable(CaseFold::Upper);
    return fold == CaseFold::Lower ? lower : upper;
}

// When one text is a folded prefix of the other, the shorter one sorts first.
int compareFolded(const FoldTable& t, std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = folded(t, a[i]);
        const unsigned char y = folded(t, b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::vector<std::uint32_t> orderFolded(const std::vector<std::string_view>& keys, CaseFold fold,
                                       bool descending) {
    // Every key is in memory here, so the Again callback only looks the wanted keys up by
    // position.
    FoldedOrder order(fold, descending);
    for (std::string_view key : keys) order.add(key);
    return order.finish(
        [&](const std::vector<std::uint32_t>& wanted, const FoldedOrder::Visit& visit) {
            for (std::size_t n = 0; n < wanted.size(); ++n) visit(n, keys[wanted[n]]);
        });
}

FoldedOrder::FoldedOrder(CaseFold fold, bool descending)
    : table_(foldTable(fold)), descending_(descending) {}

// With from 0, a 30-byte text and a 25-byte text both get length 25, the mark that they go on past
// the 24 bytes compared. A 24-byte text gets 24 and sorts before both when the words are equal.
FoldedOrder::Key FoldedOrder::keyOf(std::string_view text, std::size_t from,
                                    std::uint32_t index) const {
    // Past the end a text counts as 0 bytes; its length then tells a text
    // from the same text with NULs after it.
    return {{foldedWord(table_, text, from), foldedWord(table_, text, from + 8),
             foldedWord(table_, text, from + 16)},
            static_cast<std::uint32_t>(std::min(text.size(), from + 25)),
            index};
}

void FoldedOrder::add(std::string_view text) {
    keys_.push_back(keyOf(text, 0, static_cast<std::uint32_t>(keys_.size())));
}

void FoldedOrder::sortRun(std::size_t begin, std::size_t end) {
    std::sort(keys_.begin() + static_cast<std::ptrdiff_t>(begin),
              keys_.begin() + static_cast<std::ptrdiff_t>(end), [&](const Key& a, const Key& b) {
                  // Words first, then the clamped length; descending flips only this comparison.
                  // Ties fall back to the index, always ascending, which keeps equal texts in
                  // their given order.
                  if (a.words != b.words || a.length != b.length) {
                      const bool less =
                          a.words != b.words ? a.words < b.words : a.length < b.length;
                      return descending_ ? !less : less;
                  }
                  return a.index < b.index;
              });
}

void FoldedOrder::tiedRuns(std::size_t begin, std::size_t end, std::size_t from,
                           std::vector<std::pair<std::size_t, std::size_t>>& runs) const {
    for (std::size_t i = begin; i < end;) {
        std::size_t j = i + 1;
        while (j < end && keys_[j].words == keys_[i].words && keys_[j].length == keys_[i].length)
            ++j;
        // Only keys whose length reached the clamp can still differ later. Tied keys with shorter
        // lengths are wholly covered by their words, so their texts fold equal.
        if (j - i > 1 && keys_[i].length == from + 25) runs.emplace_back(i, j);
        i = j;
    }
}

std::vector<std::uint32_t> FoldedOrder::finish(const Again& again) {
    sortRun(0, keys_.size());
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    std::size_t from = 0;
    tiedRuns(0, keys_.size(), from, runs);
    while (!runs.empty()) {
        // Each pass moves the compared window 24 bytes on: [0, 24), then [24, 48), and so on.
        // Every text in a run already agrees on all the bytes before `from`.
        from += 24;
        // The tied texts in position order, each with where its key stands.
        std::vector<std::pair<std::uint32_t, std::uint32_t>> tied;
        for (const auto& [begin, end] : runs) {
            for (std::size_t at = begin; at < end; ++at)
                tied.emplace_back(keys_[at].index, static_cast<std::uint32_t>(at));
        }
        // Sorting by index makes `wanted` ascending, as Again requires; the second member tells
        // the visitor which key slot to overwrite.
        std::sort(tied.begin(), tied.end());
        std::vector<std::uint32_t> wanted;
        wanted.reserve(tied.size());
        for (const auto& t : tied) wanted.push_back(t.first);
        again(wanted, [&](std::size_t n, std::string_view text) {
            Key& key = keys_[tied[n].second];
            // The new key keeps the text's original index, so stability survives each pass.
            key = keyOf(text, from, key.index);
        });
        std::vector<std::pair<std::size_t, std::size_t>> next;
        for (const auto& [begin, end] : runs) {
            // Only the keys inside a run are sorted again; their shared earlier prefix already
            // fixes their place among the other keys.
            sortRun(begin, end);
            tiedRuns(begin, end, from, next);
        }
        runs = std::move(next);
    }
    std::vector<std::uint32_t> order;
    order.reserve(keys_.size());
    // The result lists text positions as given to add, in sorted order.
    for (const Key& k : keys_) order.push_back(k.index);
    return order;
}

}  // namespace varnel
