// SPDX-License-Identifier: GPL-3.0-or-later
#include "listing/contact_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "listing/contact_builder.h"
#include "listing/list_order.h"

namespace varnel {
namespace {

using testing::makeContact;

// Reads every shown line through line(i) in index order, so one comparison checks both the texts
// and their sorted positions.
std::vector<std::string> texts(const ContactList& list) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < list.size(); ++i) out.push_back(list.line(i));
    return out;
}

// Wraps each string as a pasted row. Such rows carry record 0, as the clipboard tests check.
std::vector<ListRow> pasted(const std::vector<std::string>& texts) {
    std::vector<ListRow> rows;
    for (const std::string& t : texts) rows.push_back(ListRow::pasted(t));
    return rows;
}

// Contacts by first and last name, record k at index k - 1.
std::vector<ListRow> people(const std::vector<std::pair<std::string, std::string>>& names) {
    std::vector<ListRow> rows;
    for (const auto& [first, last] : names) {
        // Every contact gets the city "Austin", which the email display puts in column 1, as
        // KeepsLinesSortedWithoutRegardToCase reads back. The record number is taken before the
        // push, so the first row gets 1.
        rows.emplace_back(makeContact({.first = first, .last = last, .city = "Austin"}),
                          static_cast<std::int32_t>(rows.size() + 1));
    }
    return rows;
}

// Texts that are equal under case folding are not less in either direction, so a sort treats
// "SMITH" and "smith" as a tie. The empty string sorts before any nonempty one. An empty needle is
// contained in every text.
TEST(ListOrder, IgnoresCaseAndComparesWholeText) {
    EXPECT_TRUE(lessIgnoringCase("apple", "Banana"));
    EXPECT_TRUE(lessIgnoringCase("Apple", "banana"));
    EXPECT_FALSE(lessIgnoringCase("SMITH", "smith"));
    EXPECT_FALSE(lessIgnoringCase("smith", "SMITH"));
    EXPECT_TRUE(lessIgnoringCase("Smith, Al", "Smith, Bo"));
    EXPECT_TRUE(lessIgnoringCase("", "a"));
    // Accented capitals of the code page fold too.
    EXPECT_FALSE(lessIgnoringCase("\xC9mile", "\xE9mile"));
    EXPECT_TRUE(containsIgnoringCase("Cold Springs", "SPR"));
    EXPECT_TRUE(containsIgnoringCase("x", ""));
    EXPECT_FALSE(containsIgnoringCase("Boston", "spr"));
}

// The keyed sort agrees with a stable sort by the plain comparison, also
// where keys share long prefixes, differ only in case or past 16 bytes,
// hold bytes above 127 or NULs, or are prefixes of one another.
TEST(ListOrder, KeyedOrderMatchesAStableSortEitherWay) {
    const std::vector<std::string> pool = {"",
                                           "a",
                                           "A",
                                           "ab",
                                           std::string("ab\0", 3),
                                           "Smith, John Q. ",
                                           "SMITH, JOHN Q. ",
                                           "Smith, John Q. Jr",
                                           "Smith, John Q. jr",
                                           "Smith, John Q. Sr",
                                           "Smith, John Q.",
                                           "Smith, Johnathan",
                                           "\xC9mile",
                                           "\xE9mile",
                                           "\xFF",
                                           "zz",
                                           "Z",
                                           "0123456789abcdefA",
                                           "0123456789ABCDEFa",
                                           "0123456789abcdef"};
    std::vector<std::string> texts;
    // Each round walks the 20-entry pool with step 7 from start round * 3. Because 7 and 20 share
    // no factor, each round is a permutation: round 0 goes 0, 7, 14, 1, ... and round 1 starts at
    // 3. The 140 keys hold each text seven times in differing orders, which puts stability to
    // work.
    for (int round = 0; round < 7; ++round) {
        for (std::size_t i = 0; i < pool.size(); ++i) {
            texts.push_back(pool[(i * 7 + static_cast<std::size_t>(round) * 3) % pool.size()]);
        }
    }
    // The views point into texts, which must neither change nor reallocate while keys is in use.
    const std::vector<std::string_view> keys(texts.begin(), texts.end());
    for (bool descending : {false, true}) {
        // Starts from the identity 0..n-1, so the stable sort leaves tied keys in ascending index
        // order. Descending only swaps the comparison's arguments, so ties stay ascending there
        // too.
        std::vector<std::uint32_t> expected(keys.size());
        for (std::uint32_t i = 0; i < expected.size(); ++i) expected[i] = i;
        std::stable_sort(expected.begin(), expected.end(), [&](std::uint32_t a, std::uint32_t b) {
            return descending ? lessIgnoringCase(keys[b], keys[a])
                              : lessIgnoringCase(keys[a], keys[b]);
        });
        EXPECT_EQ(orderIgnoringCase(keys, descending), expected) << descending;
    }
}

TEST(ContactList, ColumnsAreTheTrimmedPiecesAndTheLastTakesTheRest) {
    // Trimming removes blanks and tabs at both ends of each piece. " 2 Oak  " gives "2 Oak" and
    // the empty piece between two tabs stays empty. The seventh piece keeps its inner tabs as "7
    // \t8\t" but loses the final blank.
    const std::string line = "Al Bo \t 2 Oak  \t\tCA\t5\t6\t7 \t8\t ";
    const std::vector<std::string> expected = {"Al Bo", "2 Oak", "", "CA", "5", "6", "7 \t8\t"};
    for (int c = 0; c < kListColumns; ++c) {
        EXPECT_EQ(listColumn(line, c), expected[static_cast<std::size_t>(c)]) << c;
    }
    // A line without tabs is all column 0, and any later column is empty.
    EXPECT_EQ(listColumn("only", 0), "only");
    EXPECT_EQ(listColumn("only", 3), "");
}

TEST(ContactList, SortsByAColumnAndAddsLinesInThatOrder) {
    ContactList list;
    list.add(pasted({"Al\tboston", "Bo\tAustin", "Cy\tBoston", "Di"}));
    // Column 1 is the text after the first tab. "Di" has none, so its empty key sorts first.
    // "boston" and "Boston" tie, which keeps Al before Cy.
    list.sortBy({1, false});
    EXPECT_EQ(texts(list),
              (std::vector<std::string>{"Di", "Bo\tAustin", "Al\tboston", "Cy\tBoston"}));
    list.sortBy({1, true});
    // Equal cities keep the order they had.
    EXPECT_EQ(texts(list),
              (std::vector<std::string>{"Al\tboston", "Cy\tBoston", "Bo\tAustin", "Di"}));
    // New rows go in at their place under the current order, after existing equal keys, so
    // "Fy\tBOSTON" lands after Cy. The returned vector gives each old row's new index, in old
    // order: Al 0→1, Cy 1→2, Bo 2→4, Di 3→5.
    const std::vector<std::size_t> moved = list.add(pasted({"Ed\tChicago", "Fy\tBOSTON"}));
    EXPECT_EQ(texts(list), (std::vector<std::string>{"Ed\tChicago", "Al\tboston", "Cy\tBoston",
                                                     "Fy\tBOSTON", "Bo\tAustin", "Di"}));
    EXPECT_EQ(moved, (std::vector<std::size_t>{1, 2, 4, 5}));
    EXPECT_EQ(list.order(), (ListOrder{1, true}));
    list.clear();
    // clear resets the order as well as the rows.
    EXPECT_EQ(list.order(), ListOrder{});
}

TEST(ContactList, KeepsLinesSortedWithoutRegardToCase) {
    ContactList list({NameOrder::LastNameFirst, ListDisplay::Email, "US"});
    list.add(people({{"john", "smith"}, {"Ann", "Adams"}, {"Bo", "Baker"}, {"JOHN", "SMITH"}}));
    std::vector<std::int32_t> records;
    for (const ListRow& row : list.rows()) records.push_back(row.record());
    // Lines start with the last name, so Adams (2) and Baker (3) come first. "smith" and "SMITH"
    // tie and keep the order they were added in, 1 then 4.
    EXPECT_EQ(records, (std::vector<std::int32_t>{2, 3, 1, 4}));
    EXPECT_EQ(list.line(0).substr(0, 12), "Adams, Ann \t");
    // A column of the line: the city, as stored but trimmed.
    std::string scratch;
    // Row 3 is record 4. The caller passes in the scratch string for the call to use.
    EXPECT_EQ(list.column(3, 1, scratch), "Austin");
    // Another format is another list.
    list.setFormat({});
    EXPECT_TRUE(list.empty());
}

TEST(ContactList, AddingReportsWhereOldLinesMoved) {
    ContactList list;
    list.add(pasted({"b", "d"}));
    // With no column order set, whole lines are compared. "D" ties with "d" and goes after it. b
    // moved from 0 to 1 and d moved from 1 to 3.
    std::vector<std::size_t> moved = list.add(pasted({"c", "a", "D"}));
    EXPECT_EQ(texts(list), (std::vector<std::string>{"a", "b", "c", "d", "D"}));
    EXPECT_EQ(moved, (std::vector<std::size_t>{1, 3}));
    EXPECT_TRUE(list[4].isPasted());
}

TEST(ContactList, RemoveAtTakesAnyOrderAndIgnoresStrayPositions) {
    ContactList list;
    list.add(pasted({"a", "b", "c", "d", "e"}));
    // A duplicate position counts once and the out-of-range 99 is skipped, so a, c and e go,
    // leaving b and d.
    list.removeAt({4, 0, 2, 2, 99});
    EXPECT_EQ(texts(list), (std::vector<std::string>{"b", "d"}));
    list.removeAt({});
    EXPECT_EQ(list.size(), 2u);
    list.removeAt({0, 1});
    EXPECT_TRUE(list.empty());
}

TEST(ContactListClipboard, CopyTextPutsCrLfBeforeEachLine) {
    ContactList list;
    list.add(pasted({"Bo\tx", "Al\ty", "Cy\tz"}));
    // The selection {2, 0} comes out in list order, Al before Cy, with each line led by CRLF. An
    // empty selection gives an empty text.
    EXPECT_EQ(clipboardTextOf(list, {2, 0}), "\r\nAl\ty\r\nCy\tz");
    EXPECT_EQ(clipboardTextOf(list, {}), "");
}

TEST(ContactListClipboard, PasteSplitsAtCrLfKeepingEmptyPieces) {
    // Only CRLF splits. The leading CRLF yields an empty first piece and two CRLFs in a row give
    // an empty middle piece. The lone "\n" stays inside the last piece.
    std::vector<ListRow> rows = pastedLines("\r\nAl\ty\r\n\r\nlast\nline");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].pastedText(), "");
    EXPECT_EQ(rows[1].pastedText(), "Al\ty");
    EXPECT_EQ(rows[2].pastedText(), "");
    EXPECT_EQ(rows[3].pastedText(), "last\nline");
    for (const ListRow& r : rows) {
        EXPECT_TRUE(r.isPasted());
        EXPECT_EQ(r.record(), 0);
    }
    EXPECT_TRUE(pastedLines("").empty());
}

TEST(ContactListClipboard, CutAndPasteRoundTrip) {
    ContactList list;
    list.add(people({{"Bo", "Ng"}, {"Al", "Ng"}, {"Cy", "Ng"}}));
    const std::vector<std::string> cut = texts(list);
    std::string text = clipboardTextOf(list, {0, 1, 2});
    list.removeAt({0, 1, 2});
    EXPECT_TRUE(list.empty());
    // The copied text starts with CRLF, so the paste adds an empty line before the three cut ones,
    // and that line sorts first.
    list.add(pastedLines(text));
    // The same lines, now with no contact behind them.
    std::vector<std::string> expected = {""};
    expected.insert(expected.end(), cut.begin(), cut.end());
    EXPECT_EQ(texts(list), expected);
    for (const ListRow& r : list.rows()) EXPECT_EQ(r.record(), 0);
}

TEST(ContactListClipboard, LargePasteStaysSorted) {
    ContactList list;
    std::vector<ListRow> many;
    for (int i = 0; i < 100000; ++i) {
        // 7919 shares no factor with 100000, so i * 7919 % 100000 visits each value 0..99999 once.
        // This gives distinct last names in shuffled order.
        many.emplace_back(makeContact({.first = "line", .last = std::to_string(i * 7919 % 100000)}),
                          i + 1);
    }
    list.add(std::move(many));
    std::string clip;
    for (int i = 0; i < 10000; ++i)
        clip += "\r\nLINE " + std::to_string(i) + std::string(300, '\t');
    list.add(pastedLines(clip));
    ASSERT_EQ(list.size(), 110001u);
    for (std::size_t i = 1; i < list.size(); ++i) {
        ASSERT_FALSE(lessIgnoringCase(list.line(i), list.line(i - 1))) << i;
    }
}

}  // namespace
}  // namespace varnel
