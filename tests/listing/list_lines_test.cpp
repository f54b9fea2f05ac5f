// SPDX-License-Identifier: GPL-3.0-or-later
#include "listing/list_lines.h"

#include <gtest/gtest.h>

#include "listing/contact_builder.h"
#include "listing/search_kind.h"
#include "support/temp_dir.h"
#include "text/run_error.h"

namespace varnel {
namespace {

using testing::ContactSpec;
using testing::makeContact;

// Builds a run of n blanks, so the expected lines below can spell out their padding by count.
std::string sp(std::size_t n) { return std::string(n, ' '); }

// Runs buildListRows over the records with only the search kind and text set, and returns the
// first name of each listed row, in row order.
std::vector<std::string> firstNamesFound(const std::vector<ContactRecord>& records, SearchKind kind,
                                         const std::string& text) {
    ListQuery q;
    q.searchKind = kind;
    q.searchText = text;
    std::vector<std::string> names;
    for (const ListRow& row : buildListRows(records, q)) {
        // Record numbers start at 1, as RecordNumbersFollowTheFile shows, so one is subtracted to
        // index the vector.
        names.push_back(records[static_cast<std::size_t>(row.record() - 1)].get(Field::FirstName));
    }
    return names;
}

// The default query gives the street display. The street is padded by 12 blanks, and the second
// street line follows after one blank. The city is padded to 16, the zip to 10 plus 6 more, and
// each phone to 15.
TEST(ListLineText, StreetDisplayLineLaysOutEveryPiece) {
    ContactRecord r = makeContact({.first = "John",
                                   .mi = "J",
                                   .last = "Smith",
                                   .street1 = "12 Elm St",
                                   .street2 = "Apt 4",
                                   .city = "Springfield",
                                   .state = "IL",
                                   .zip = "62701",
                                   .home = "555-1234",
                                   .cell = "217-555-9876"});
    ListQuery q;
    EXPECT_EQ(listLineText(r, q), "John J. Smith\t12 Elm St" + sp(12) +
                                      " Apt 4\tSpringfield     \tIL\t62701     " + sp(6) +
                                      "\t555-1234       \t217-555-9876   ");
}

// In the e-mail display, a blank home phone becomes 22 blanks, and the e-mail cell is 50 wide (15
// characters plus 35 blanks). With no middle initial, last-name-first still ends in a blank: "Lee,
// Ann ".
TEST(ListLineText, EmailDisplayLineKeepsStoredWidths) {
    ContactRecord r = makeContact({.first = "Ann",
                                   .last = "Lee",
                                   .city = "Austin",
                                   .state = "TX",
                                   .zip = "78701",
                                   .cell = "(512) 555-0100",
                                   .email = "ann@example.com"});
    ListQuery q;
    q.display = ListDisplay::Email;
    q.nameOrder = NameOrder::LastNameFirst;
    EXPECT_EQ(listLineText(r, q), "Lee, Ann \tAustin          \tTX\t78701     \t" + sp(22) +
                                      "\t(512) 555-0100 \tann@example.com" + sp(35));
}

// A contact abroad shows its place as its post orders it and its country's
// code; a domestic one keeps its stored fields, whatever the home country.
TEST(ListLineText, PlacesAbroadInTheirCountrysOrder) {
    // Each case pairs a contact's place fields with the home country of the query. It gives the
    // expected City, ST and Zip cells, each padded to its column width.
    struct Case {
        ContactSpec contact;
        const char* home;
        std::string cells;  // City, ST and Zip of the e-mail display
    };
    // Berlin puts the postcode before the city and leaves the zip cell blank. London, Ottawa and
    // Sydney are uppercased. "NSW 2060" is split, with its state going to the city cell and "2060"
    // to the zip. A UK contact with home "GB" counts as domestic, so its blank state shows as two
    // blanks.
    const Case cases[] = {
        {{.city = "Berlin", .zip = "10117", .country = "Germany"},
         "US",
         "10117 Berlin    \tDE\t" + sp(10)},
        {{.city = "London", .zip = "SW1A 2AA", .country = "UK"},
         "US",
         "LONDON          \tGB\tSW1A 2AA  "},
        {{.city = "Ottawa", .state = "ON", .zip = "K1A 0A9", .country = "Canada"},
         "US",
         "OTTAWA ON       \tCA\tK1A 0A9   "},
        {{.city = "North Sydney", .zip = "NSW 2060", .country = "Australia"},
         "US",
         "NORTH SYDNEY NSW\tAU\t2060      "},
        {{.city = "Springfield", .state = "IL", .zip = "62701", .country = "USA"},
         "CA",
         "SPRINGFIELD, IL \tUS\t62701     "},
        {{.city = "London", .zip = "SW1A 2AA", .country = "UK"},
         "GB",
         "London          \t  \tSW1A 2AA  "},
        {{.city = "Springfield", .state = "IL", .zip = "62701"},
         "US",
         "Springfield     \tIL\t62701     "},
        // A country no one knows is listed as stored.
        {{.city = "Springfield", .state = "IL", .zip = "62701", .country = "Atlantis"},
         "US",
         "Springfield     \tIL\t62701     "},
    };
    // Every case lists the same name. The blank home and cell phones show as 22 blanks each and
    // the blank e-mail as 50, so only the place cells differ between cases.
    for (const Case& c : cases) {
        ListQuery q;
        q.display = ListDisplay::Email;
        q.homeCountry = c.home;
        // The spec is copied so that the name can be set without touching the const case table.
        ContactSpec person = c.contact;
        person.first = "Ann";
        person.last = "Lee";
        EXPECT_EQ(listLineText(makeContact(person), q),
                  "Ann Lee\t" + c.cells + "\t" + sp(22) + "\t" + sp(22) + "\t" + sp(50))
            << c.contact.city;
    }
}

// The middle initial appears, with a period, only for the uppercase "J": a lowercase letter or a
// digit is dropped. Last-name-first always ends in a blank.
TEST(ListLineText, NameOrdersAndInitials) {
    ContactRecord withMi = makeContact({.first = "John", .mi = "J", .last = "Smith"});
    ContactRecord noMi = makeContact({.first = "John", .last = "Smith"});
    ContactRecord lowerMi = makeContact({.first = "John", .mi = "j", .last = "Smith"});
    ContactRecord digitMi = makeContact({.first = "John", .mi = "4", .last = "Smith"});
    EXPECT_EQ(nameText(withMi, NameOrder::FirstNameFirst), "John J. Smith");
    EXPECT_EQ(nameText(withMi, NameOrder::LastNameFirst), "Smith, John J. ");
    EXPECT_EQ(nameText(noMi, NameOrder::FirstNameFirst), "John Smith");
    EXPECT_EQ(nameText(noMi, NameOrder::LastNameFirst), "Smith, John ");
    EXPECT_EQ(nameText(lowerMi, NameOrder::FirstNameFirst), "John Smith");
    EXPECT_EQ(nameText(lowerMi, NameOrder::LastNameFirst), "Smith, John ");
    EXPECT_EQ(nameText(digitMi, NameOrder::FirstNameFirst), "John Smith");
}

// A stored 15-wide home number is kept only if the number read from its start, past leading
// blanks, "(" and "+", is positive. Zero, negative or no number blanks the cell to 22 characters.
TEST(ListLineText, PhoneColumnsKeepNumbersAndBlankTheRest) {
    EXPECT_EQ(homeColumn("555-1234       "), "555-1234       ");
    // The leading-number test reads the digits past "(" and "+".
    EXPECT_EQ(homeColumn("(417) 555-0188 "), "(417) 555-0188 ");
    EXPECT_EQ(homeColumn("+44 20 7946 001"), "+44 20 7946 001");
    EXPECT_EQ(homeColumn("+(1) 555-0188  "), "+(1) 555-0188  ");
    EXPECT_EQ(homeColumn("(000) 555-0188 "), sp(22));
    EXPECT_EQ(homeColumn("(   "), sp(22));
    EXPECT_EQ(homeColumn("-5             "), sp(22));
    EXPECT_EQ(homeColumn(sp(15)), sp(22));
    EXPECT_EQ(homeColumn("0-000          "), sp(22));
    EXPECT_EQ(homeColumn("  1 800 FLOWERS"), "  1 800 FLOWERS");
    // In a full line, the blanked home cell is followed by the cell phone padded to 15.
    ContactRecord r = makeContact({.first = "A", .home = "(000) 555-1234", .cell = "555-1234"});
    std::string line = listLineText(r, ListQuery{});
    EXPECT_NE(line.find("\t" + sp(22) + "\t555-1234       "), std::string::npos) << line;
    ContactRecord paren = makeContact({.first = "A", .home = "(417) 555-0188"});
    EXPECT_NE(listLineText(paren, ListQuery{}).find("\t(417) 555-0188 \t"), std::string::npos);
}

// A street that is empty, or all blanks but "A", gives 40 blanks. "PO", at two characters, is kept
// bare. Lengths 3 to 19 gain 12 blanks, and 20 characters are left as they are.
TEST(ListLineText, StreetTextPadding) {
    EXPECT_EQ(streetText(""), sp(40));
    EXPECT_EQ(streetText("  A  "), sp(40));
    EXPECT_EQ(streetText("PO"), "PO");
    EXPECT_EQ(streetText("Elm"), "Elm" + sp(12));
    EXPECT_EQ(streetText(std::string(19, 'x')), std::string(19, 'x') + sp(12));
    EXPECT_EQ(streetText(std::string(20, 'x')), std::string(20, 'x'));
    // A blank first street line still has its 40 blanks, followed by one blank and the second
    // line.
    ContactRecord r = makeContact({.first = "A", .street2 = "Suite 9"});
    EXPECT_NE(listLineText(r, ListQuery{}).find("\t" + sp(40) + " Suite 9\t"), std::string::npos);
}

// A city or zip shorter than two characters is listed as "Unknown", padded to 16 or 10. Two
// characters are enough to keep the stored value.
TEST(ListLineText, ShortCityAndZipShowUnknown) {
    ContactRecord r = makeContact({.first = "A", .city = "X", .state = "NY", .zip = "1"});
    EXPECT_EQ(listedCity(r), "Unknown         ");
    EXPECT_EQ(listedZip(r), "Unknown   ");
    EXPECT_EQ(listLineText(r, ListQuery{}), "A \t" + sp(40) +
                                                " \tUnknown         \tNY\tUnknown   " + sp(6) +
                                                "\t" + sp(22) + "\t" + sp(22));
    ContactRecord twoChars = makeContact({.first = "A", .city = "Al", .zip = "12"});
    EXPECT_EQ(listedCity(twoChars), "Al              ");
    EXPECT_EQ(listedZip(twoChars), "12        ");
}

// The headings are fixed strings per display. The window title puts the file name in brackets
// after "All Contacts", and a search of kind All has no description.
TEST(ListHeadings, WindowTexts) {
    EXPECT_EQ(listHeading(ListDisplay::Email),
              "Name                               City               ST     Zip         Home"
              "         Cell                   Email Address");
    EXPECT_EQ(listHeading(ListDisplay::Street),
              "Name                   Street                              City                 "
              "ST       Zip                    Home                Cell");
    EXPECT_EQ(listWindowTitle("VRN_Contacts"), "All Contacts  [VRN_Contacts]");
    EXPECT_EQ(contactsFoundCaption(0), "Contacts Found = 0");
    EXPECT_EQ(searchDescription(SearchKind::City, "Spring"), "City = Spring");
    EXPECT_EQ(searchDescription(SearchKind::Company, "Acme"), "Company name = Acme");
    EXPECT_EQ(searchDescription(SearchKind::All, "x"), "");
}

// a8 and a9 have one-character or empty city and zip, so they list as "Unknown". a5 has a
// lowercase zip for the case-sensitive zip search.
class ListSearch : public ::testing::Test {
protected:
    std::vector<ContactRecord> records = {
        makeContact({.first = "a1",
                     .city = "Springfield",
                     .state = "CA",
                     .zip = "90210",
                     .email = "a@x.org"}),
        makeContact({.first = "a2", .city = "Cold Springs", .state = "CO", .zip = "29021"}),
        makeContact({.first = "a3", .city = "Boston", .state = "CT", .zip = "02108"}),
        makeContact({.first = "a4", .city = "Raleigh", .state = "NC", .zip = "27601"}),
        makeContact({.first = "a5", .city = "Columbia", .state = "SC", .zip = "k1a 0b1"}),
        makeContact({.first = "a6", .city = "Washington", .state = "DC", .zip = "20001"}),
        makeContact({.first = "a7", .city = "Albany", .state = "NY", .zip = "12207"}),
        makeContact({.first = "a8", .city = " ", .state = "TX", .zip = "7"}),
        makeContact({.first = "a9", .city = "Q", .state = "WA", .zip = ""}),
    };
};

// City search matches a substring of the listed city, ignoring case: "spr" finds both Springfield
// and Cold Springs.
TEST_F(ListSearch, CitySubstringIgnoresCase) {
    EXPECT_EQ(firstNamesFound(records, SearchKind::City, "spr"),
              (std::vector<std::string>{"a1", "a2"}));
    EXPECT_EQ(firstNamesFound(records, SearchKind::City, "SPRINGS"),
              (std::vector<std::string>{"a2"}));
}

// Zip search matches a substring with case kept: "902" is inside both 90210 and 29021, and "k1a"
// finds a5 while "K1A" finds nothing.
TEST_F(ListSearch, ZipComparesExactly) {
    EXPECT_EQ(firstNamesFound(records, SearchKind::Zip, "902"),
              (std::vector<std::string>{"a1", "a2"}));
    EXPECT_EQ(firstNamesFound(records, SearchKind::Zip, "k1a"), (std::vector<std::string>{"a5"}));
    EXPECT_TRUE(firstNamesFound(records, SearchKind::Zip, "K1A").empty());
}

// A single letter matches any state holding it, in either case: CA, CO, CT, NC, SC and DC, but not
// NY, TX or WA.
TEST_F(ListSearch, StateSingleLetter) {
    std::vector<std::string> six = {"a1", "a2", "a3", "a4", "a5", "a6"};
    EXPECT_EQ(firstNamesFound(records, SearchKind::State, "C"), six);
    EXPECT_EQ(firstNamesFound(records, SearchKind::State, "c"), six);
}

// Searches read the listed value, so "Unknown" stands in for the short fields of a8 and a9. For
// zips the search is case-sensitive, so "unknown" matches neither.
TEST_F(ListSearch, UnknownStandsForShortCityAndZip) {
    EXPECT_EQ(firstNamesFound(records, SearchKind::City, "Unknown"),
              (std::vector<std::string>{"a8", "a9"}));
    EXPECT_EQ(firstNamesFound(records, SearchKind::City, "unk"),
              (std::vector<std::string>{"a8", "a9"}));
    EXPECT_EQ(firstNamesFound(records, SearchKind::Zip, "Unknown"),
              (std::vector<std::string>{"a8", "a9"}));
    EXPECT_TRUE(firstNamesFound(records, SearchKind::Zip, "unknown").empty());
}

// An empty search text lists each record whose searched field, as listed, is not blank.
TEST_F(ListSearch, CancelledPromptListsNonBlankFields) {
    // Email: only a1 has one.
    EXPECT_EQ(firstNamesFound(records, SearchKind::Email, ""), (std::vector<std::string>{"a1"}));
    // City blanks read "Unknown", so every contact passes.
    EXPECT_EQ(firstNamesFound(records, SearchKind::City, "").size(), records.size());
    // No search at all lists everyone, whatever the text.
    EXPECT_EQ(firstNamesFound(records, SearchKind::All, "zzz").size(), records.size());
    // The typed text is not trimmed.
    EXPECT_EQ(firstNamesFound(records, SearchKind::City, " spr"), (std::vector<std::string>{"a2"}));
}

// First name, last name, category and company all match substrings, ignoring case: "ANT" finds
// both "Ant" and "Zant", and "GOLF" is found inside "Family, golf". An empty company text lists
// only Zed, the one with a company.
TEST_F(ListSearch, OtherFieldsAndKinds) {
    std::vector<ContactRecord> more = {
        makeContact(
            {.first = "Zed", .last = "Ant", .category = "Family, golf", .company = "Acme Tools"}),
        makeContact({.first = "Bea", .last = "Zant", .category = "work"}),
    };
    EXPECT_EQ(firstNamesFound(more, SearchKind::FirstName, "ze"),
              (std::vector<std::string>{"Zed"}));
    EXPECT_EQ(firstNamesFound(more, SearchKind::LastName, "ANT"),
              (std::vector<std::string>{"Zed", "Bea"}));
    EXPECT_EQ(firstNamesFound(more, SearchKind::Category, "GOLF"),
              (std::vector<std::string>{"Zed"}));
    EXPECT_EQ(firstNamesFound(more, SearchKind::Company, "acme"),
              (std::vector<std::string>{"Zed"}));
    EXPECT_EQ(firstNamesFound(more, SearchKind::Company, ""), (std::vector<std::string>{"Zed"}));
}

// The rows read from the file keep each record's position in the file, so skipping Dallas leaves
// record numbers 1 and 3.
TEST(ListFromFile, RecordNumbersFollowTheFile) {
    testing::TempDir dir;
    ContactFile file;
    file.open(dir / "c.DAT");
    file.appendRecord(makeContact({.first = "Zoe", .city = "Spring"}));
    file.appendRecord(makeContact({.first = "Al", .city = "Dallas"}));
    file.appendRecord(makeContact({.first = "Bo", .city = "Springs"}));
    ListQuery q;
    q.searchKind = SearchKind::City;
    q.searchText = "spring";
    std::vector<ListRow> rows = buildListRows(file, q);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].record(), 1);
    EXPECT_EQ(rows[1].record(), 3);
    // A row rendered with the query's line format starts with the first name, a blank for the
    // empty last name, and a tab.
    EXPECT_EQ(listLineText(rows[1], q.format()).substr(0, 4), "Bo \t");
    // Listing straight from the file gives the same rows, record numbers included, as listing the
    // records it reads back.
    EXPECT_EQ(buildListRows(file, q), buildListRows(file.readAll(), q));
}

// Listing from a ContactFile that was never opened throws a RunError with BadFileNameOrNumber. If
// no error is thrown, FAIL marks the test as failed.
TEST(ListFromFile, NoOpenFileIsARunError) {
    ContactFile closed;
    try {
        buildListRows(closed, ListQuery{});
        FAIL() << "no error";
    } catch (const RunError& e) {
        // The error number, not just the exception type, is what the listing code reports.
        EXPECT_EQ(e.number(), RunError::BadFileNameOrNumber);
    }
}

}  // namespace
}  // namespace varnel
