// SPDX-License-Identifier: GPL-3.0-or-later
#include "listing/contact_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "listing/contact_builder.h"
#include "listing/list_order.h"
#include "support/temp_dir.h"

namespace varnel {
namespace {

using testing::makeContact;

// The table's rows after its header, each with its record number.
std::vector<std::pair<int, std::string>> rowsOf(const std::string& table) {
    // The first getline drops the header line. std::stoi reads the leading record number and stops
    // at the tab.
    std::vector<std::pair<int, std::string>> rows;
    std::istringstream in(table);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) rows.emplace_back(std::stoi(line), line);
    return rows;
}

// Sorted rows come in the list's order whether they are gathered in one pass
// over the file or in many; names agree far past 24 bytes, in mixed case.
TEST(ContactTable, SortedRowsInAnyNumberOfPassesFollowTheListOrder) {
    testing::TempDir dir;
    ContactFile file;
    file.open(dir / "c.DAT");
    const char* const firsts[] = {"Christopher", "CHRISTOPHER", "christopher"};
    // First names differ only in case, and last names share one long prefix with one of four
    // digits. i % 5 == 0 gives Dallas, so 12 of the 60 records miss the "spring" city search,
    // leaving 48.
    for (int i = 0; i < 60; ++i) {
        file.appendRecord(makeContact({.first = firsts[i % 3],
                                       .mi = i % 2 ? "Q" : "",
                                       .last = "Montgomery-Whitfield" + std::to_string(i % 4),
                                       .street1 = std::to_string(60 - i % 7) + " Elm St",
                                       .city = i % 5 ? "Springfield" : "Dallas"}));
    }
    ListQuery q;
    q.nameOrder = NameOrder::LastNameFirst;
    q.searchKind = SearchKind::City;
    q.searchText = "spring";

    std::ostringstream inOrder, onePass, manyPasses;
    // inOrder is the unsorted table and supplies each matching row's text and file order. The
    // sorted one-pass and many-pass outputs must be identical.
    writeContactTable(file, q, false, inOrder);
    writeContactTable(file, q, true, onePass);
    writeContactTable(file, q, true, manyPasses, 300);
    EXPECT_EQ(onePass.str(), manyPasses.str());

    const std::vector<ContactRecord> records = file.readAll();
    std::map<int, std::string> byRecord;
    std::vector<int> expected;
    for (const auto& [k, row] : rowsOf(inOrder.str())) {
        byRecord[k] = row;
        expected.push_back(k);
    }
    ASSERT_EQ(expected.size(), 48u);
    // The expected order is a stable sort of the unsorted record numbers by their whole list line.
    // Ties, such as names differing only in case, therefore keep file order.
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
        return lessIgnoringCase(listLineText(records[static_cast<std::size_t>(a - 1)], q),
                                listLineText(records[static_cast<std::size_t>(b - 1)], q));
    });
    std::vector<int> got;
    for (const auto& [k, row] : rowsOf(manyPasses.str())) {
        got.push_back(k);
        // Sorting may only reorder rows: each row's text must match the unsorted row of the same
        // record.
        EXPECT_EQ(row, byRecord[k]);
    }
    EXPECT_EQ(got, expected);
    EXPECT_EQ(manyPasses.str().substr(0, 7), "Record\t");
}

}  // namespace
}  // namespace varnel
