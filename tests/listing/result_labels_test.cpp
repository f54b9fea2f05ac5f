// SPDX-License-Identifier: GPL-3.0-or-later
#include "listing/result_labels.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "listing/contact_builder.h"
#include "listing/placements.h"
#include "printing/font_metrics.h"
#include "printing/page_geometry.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_printer.h"
#include "support/temp_dir.h"
#include "text/run_error.h"

namespace varnel {
namespace {

using testing::ContactSpec;
using testing::Items;
using testing::makeContact;
using testing::PrintedRow;
using testing::printedRows;

// Row heights of the label font at the four sizes the expected y values are built from: a band's
// text rows are 9 pt, and the rows after the text are one 11 pt and three 7 pt without a company,
// or three 8 pt with one.
const double r9 = rowHeight(FontSpec{"Verdana", 9});
const double r8 = rowHeight(FontSpec{"Verdana", 8});
const double r7 = rowHeight(FontSpec{"Verdana", 7});
const double r11 = rowHeight(FontSpec{"Verdana", 11});

// Builds a label whose name, street and city all end in n, so each printed text names its label;
// hasCompany follows whether a company was given, and no place lines are added.
ResultLabel label(const std::string& n, const std::string& company = "") {
    return ResultLabel{"Name " + n, company, "Street " + n, "City " + n, !company.empty(), {}};
}

// Labels numbered from 1 up to count, in order; a count of zero or less gives an empty run.
std::vector<ResultLabel> labels(int count) {
    std::vector<ResultLabel> out;
    for (int i = 1; i <= count; ++i) out.push_back(label(std::to_string(i)));
    return out;
}

// Default run settings; the tests below show they print at columns 2, 46 and 89, from row 4, in
// regular Verdana 9.
ResultLabelRun plainRun() { return ResultLabelRun{}; }

TEST(ResultLabelContent, LinesFromTheRecord) {
    // The first name's surrounding spaces are trimmed, and the name parts are joined by single
    // spaces.
    ResultLabel l = resultLabelOf(makeContact({.first = " John ",
                                               .mi = "J",
                                               .last = "Smith",
                                               .street1 = "12 Elm St",
                                               .city = "Springfield",
                                               .state = "IL",
                                               .zip = "62701",
                                               .company = "Acme",
                                               .includeCompany = "1"}));
    EXPECT_EQ(l.name, "John J Smith");
    // The two street fields are joined with a space even when the second is empty, which leaves
    // this trailing space.
    EXPECT_EQ(l.street, "12 Elm St ");
    // Domestic form: city, a comma and a space, state, two spaces, zip.
    EXPECT_EQ(l.city, "Springfield, IL  62701");
    EXPECT_EQ(l.company, "Acme");
    // True here because the company is non-empty and its flag is "1".
    EXPECT_TRUE(l.hasCompany);

    ResultLabel noMi = resultLabelOf(
        makeContact({.first = "Ann", .last = "Lee", .street1 = "1 Main", .street2 = "Apt 2"}));
    // An empty middle initial leaves no double space in the name.
    EXPECT_EQ(noMi.name, "Ann Lee");
    EXPECT_EQ(noMi.street, "1 Main Apt 2");
    EXPECT_FALSE(noMi.hasCompany);
}

TEST(ResultLabelContent, PlacesAbroadInTheirCountrysOrder) {
    const ContactSpec uk = {.first = "Gwen",
                            .last = "Jones",
                            .street1 = "10 Downing St",
                            .city = "London",
                            .zip = "SW1A 2AA",
                            .country = "UK"};
    ResultLabel l = resultLabelOf(makeContact(uk));
    // With no home country given the British contact is foreign: its city is uppercased and the
    // postcode and country name follow on lines of their own.
    EXPECT_EQ(l.city, "LONDON");
    EXPECT_EQ(l.more, (std::vector<std::string>{"SW1A 2AA", "UNITED KINGDOM"}));
    ResultLabel de = resultLabelOf(
        makeContact({.first = "Dieter", .city = "Berlin", .zip = "10117", .country = "Germany"}));
    // Germany puts the postcode before the city, keeps the city's case, and needs only the country
    // line.
    EXPECT_EQ(de.city, "10117 Berlin");
    EXPECT_EQ(de.more, std::vector<std::string>{"GERMANY"});
    // Mailed from the United Kingdom, the same contact is domestic.
    ResultLabel home = resultLabelOf(makeContact(uk), "GB");
    // From "GB" the country line is dropped, but the postcode keeps its own line.
    EXPECT_EQ(home.city, "LONDON");
    EXPECT_EQ(home.more, std::vector<std::string>{"SW1A 2AA"});
    // With a company there is room for one line after the city's.
    ContactSpec ukCompany = uk;
    ukCompany.company = "Acme";
    ukCompany.includeCompany = "1";
    ResultLabel withCompany = resultLabelOf(makeContact(ukCompany));
    // Two spaces separate city and postcode when they share the row.
    EXPECT_EQ(withCompany.city, "LONDON  SW1A 2AA");
    EXPECT_EQ(withCompany.more, std::vector<std::string>{"UNITED KINGDOM"});
    // A domestic US contact keeps its line even with pieces missing.
    EXPECT_EQ(resultLabelOf(makeContact({.first = "A", .country = "USA"})).city, ",   ");
}

TEST(ResultLabelRun, AFullBandWithALabelAbroadGivesItsLinesTheBlankRows) {
    // Label 2, in the middle column, gets two place lines after its city.
    std::vector<ResultLabel> run = labels(4);
    run[1].city = "London";
    run[1].more = {"SW1A 2AA", "UNITED KINGDOM"};
    std::vector<PrintedRow> rows = printedRows(resultLabelDocument(run, plainRun()));
    // Three text rows and two extra rows for the full band, then three rows for label 4: eight in
    // all.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[2].items, (Items{{2, "City 1"}, {46, "London"}, {89, "City 3"}}));
    // The extra rows carry only the middle column; the other labels of the band print nothing
    // there.
    EXPECT_EQ(rows[3].items, (Items{{46, "SW1A 2AA"}}));
    EXPECT_EQ(rows[4].items, (Items{{46, "UNITED KINGDOM"}}));
    // The two rows take the room of blank lines: the next band starts where
    // it does after a band of domestic labels.
    EXPECT_NEAR(rows[5].y, 4 * r9 + 3 * r9 + r11 + 3 * r7, 1e-9);
    // Label 4 starts the next band alone in the first column.
    EXPECT_EQ(rows[5].items, (Items{{2, "Name 4"}}));
}

TEST(ResultLabelContent, CompanyOnlyWithFlagOne) {
    // The flag "0" suppresses a stored company, and an empty company is suppressed even with flag
    // "1".
    EXPECT_FALSE(resultLabelOf(makeContact({.company = "Acme", .includeCompany = "0"})).hasCompany);
    EXPECT_FALSE(resultLabelOf(makeContact({.company = "", .includeCompany = "1"})).hasCompany);
    // Neither "0" nor "1": treated as no company line.
    EXPECT_FALSE(resultLabelOf(makeContact({.company = "Acme", .includeCompany = "Y"})).hasCompany);
    EXPECT_FALSE(resultLabelOf(makeContact({.company = "Acme", .includeCompany = ""})).hasCompany);
}

TEST(ResultLabelColumns, PrinterFamilyBoldAndShift) {
    // Returns the three column numbers so each case compares as one vector.
    auto cols = [](const std::string& device, std::int16_t left, bool bold) {
        ResultLabelColumns c = resultLabelColumns(device, left, bold);
        return std::vector<int>{c.first, c.second, c.third};
    };
    // Regular text uses columns 2, 46 and 89; bold uses 41 and 78 for the second and third.
    EXPECT_EQ(cols("Generic PDF", 0, false), (std::vector<int>{2, 46, 89}));
    EXPECT_EQ(cols("Generic PDF", 0, true), (std::vector<int>{2, 41, 78}));
    // Placed by the paper's corner, the HP family prints where every other
    // printer does.
    EXPECT_EQ(cols("HP Officejet Pro 8600", 0, false), (std::vector<int>{2, 46, 89}));
    EXPECT_EQ(cols("HP ENVY 5000", 0, true), (std::vector<int>{2, 41, 78}));
    EXPECT_EQ(cols("HP Photosmart C4280", 0, false), (std::vector<int>{2, 46, 89}));
    EXPECT_EQ(cols("HP DeskJet 640C/642C/648C", 0, false), (std::vector<int>{2, 46, 89}));
    // A left shift is added to every column: 3 moves 2, 46, 89 to 5, 49, 92.
    EXPECT_EQ(cols("Generic", 3, false), (std::vector<int>{5, 49, 92}));
    // A negative shift subtracts: the bold columns 2, 41, 78 less 2 give 0, 39, 76.
    EXPECT_EQ(cols("Generic", -2, true), (std::vector<int>{0, 39, 76}));
}

TEST(ResultLabelRun, OneContactIsAPartialBandWithoutEmptyLines) {
    // One label is a partial band: its name, street and city take three rows with no blank company
    // row.
    Document doc = resultLabelDocument(labels(1), plainRun());
    std::vector<PrintedRow> rows = printedRows(doc);
    ASSERT_EQ(rows.size(), 3u);
    // Row 4 is where the first band starts, at y = 4 * r9.
    EXPECT_EQ(rows[0].row, 4);
    EXPECT_NEAR(rows[0].y, 4 * r9, 1e-9);
    EXPECT_EQ(rows[0].items, (Items{{2, "Name 1"}}));
    EXPECT_EQ(rows[1].items, (Items{{2, "Street 1"}}));
    EXPECT_EQ(rows[2].items, (Items{{2, "City 1"}}));
    EXPECT_EQ(doc.pageCount, 1);
    EXPECT_EQ(doc.orientation, Orientation::Portrait);
    // With default settings every text is regular Verdana 9.
    for (const Placement& p : doc.placements) {
        EXPECT_EQ(p.font, (FontSpec{"Verdana", 9, false, false}));
    }
}

TEST(ResultLabelRun, FourContactsAreAFullBandThenOneLabel) {
    // The first three labels fill the band's columns; label 4 starts the next band.
    std::vector<PrintedRow> rows = printedRows(resultLabelDocument(labels(4), plainRun()));
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].items, (Items{{2, "Name 1"}, {46, "Name 2"}, {89, "Name 3"}}));
    EXPECT_EQ(rows[1].items, (Items{{2, "Street 1"}, {46, "Street 2"}, {89, "Street 3"}}));
    EXPECT_EQ(rows[2].items, (Items{{2, "City 1"}, {46, "City 2"}, {89, "City 3"}}));
    // Without a company: 3 rows of 9 pt, 1 of 11 pt, 3 of 7 pt.
    EXPECT_NEAR(rows[3].y, 4 * r9 + 3 * r9 + r11 + 3 * r7, 1e-9);
    EXPECT_EQ(rows[3].items, (Items{{2, "Name 4"}}));
    EXPECT_EQ(rows[4].items, (Items{{2, "Street 4"}}));
    EXPECT_EQ(rows[5].items, (Items{{2, "City 4"}}));
}

TEST(ResultLabelRun, TwoLeftOverLabelsShareThePartialBand) {
    // Labels 4 and 5 share the partial band's first two columns, so it still takes three rows.
    std::vector<PrintedRow> rows = printedRows(resultLabelDocument(labels(5), plainRun()));
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[3].items, (Items{{2, "Name 4"}, {46, "Name 5"}}));
    EXPECT_EQ(rows[5].items, (Items{{2, "City 4"}, {46, "City 5"}}));
}

TEST(ResultLabelRun, MiddleCompanyBand) {
    // Only label 2, in the middle column, has a company.
    std::vector<ResultLabel> run = {label("1"), label("2", "Acme"), label("3"), label("4")};
    std::vector<PrintedRow> rows = printedRows(resultLabelDocument(run, plainRun()));
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].items, (Items{{2, "Name 1"}, {46, "Name 2"}, {89, "Name 3"}}));
    // In a full band the company goes under the name, pushing that label's street and city down a
    // row.
    EXPECT_EQ(rows[1].items, (Items{{2, "Street 1"}, {46, "Acme"}, {89, "Street 3"}}));
    EXPECT_EQ(rows[2].items, (Items{{2, "City 1"}, {46, "Street 2"}, {89, "City 3"}}));
    // The fourth row holds only the company label's city, making this band four rows tall.
    EXPECT_EQ(rows[3].items, (Items{{46, "City 2"}}));
    // With a company: 4 rows of 9 pt then 3 of 8 pt.
    EXPECT_NEAR(rows[4].y, 4 * r9 + 4 * r9 + 3 * r8, 1e-9);
    EXPECT_EQ(rows[4].items, (Items{{2, "Name 4"}}));
}

TEST(ResultLabelRun, PartialBandPutsTheCompanyAboveTheName) {
    // Label 1 with a company and label 2 without, both in one partial band.
    std::vector<ResultLabel> run = {label("1", "Acme"), label("2")};
    std::vector<PrintedRow> rows = printedRows(resultLabelDocument(run, plainRun()));
    ASSERT_EQ(rows.size(), 4u);
    // Here the company prints above the name, so label 1 starts with "Acme" in row 0 and ends a
    // row below label 2.
    EXPECT_EQ(rows[0].items, (Items{{2, "Acme"}, {46, "Name 2"}}));
    EXPECT_EQ(rows[1].items, (Items{{2, "Name 1"}, {46, "Street 2"}}));
    EXPECT_EQ(rows[2].items, (Items{{2, "Street 1"}, {46, "City 2"}}));
    EXPECT_EQ(rows[3].items, (Items{{2, "City 1"}}));
}

TEST(ResultLabelRun, ThirtyOneContactsStartPageTwoAtTheTopMargin) {
    Document doc = resultLabelDocument(labels(31), plainRun());
    std::vector<PrintedRow> rows = printedRows(doc);
    // A full band's name row has three items starting with "Name"; counting those on page 0 gives
    // the bands printed there.
    int bandsOnFirst = 0;
    for (const PrintedRow& r : rows) {
        if (r.page == 0 && r.items.size() == 3 && r.items[0].second.starts_with("Name"))
            ++bandsOnFirst;
    }
    // Ten bands of three labels hold the first 30 labels on one page.
    EXPECT_EQ(bandsOnFirst, 10);
    EXPECT_EQ(doc.pageCount, 2);
    // printedRows orders rows by page then row, so label 31's three rows are the last three and
    // this is its name row.
    const PrintedRow& last = rows[rows.size() - 3];
    EXPECT_EQ(last.page, 1);
    EXPECT_EQ(last.row, 4);
    // Page two starts at the same row and y as page one.
    EXPECT_NEAR(last.y, 4 * r9, 1e-9);
    EXPECT_EQ(last.items, (Items{{2, "Name 31"}}));
}

TEST(ResultLabelRun, ThirtyContactsLeaveNoEmptyPageCounted) {
    // Thirty labels exactly fill a page: 10 bands of 3 rows give 30 rows, and the count stays at
    // one page.
    Document doc = resultLabelDocument(labels(30), plainRun());
    EXPECT_EQ(doc.pageCount, 1);
    EXPECT_EQ(printedRows(doc).size(), 30u);
}

TEST(ResultLabelRun, BulkTopShiftsTheFirstBand) {
    // Returns the row of the first printed line for a given top shift.
    auto firstY = [](std::int16_t top) {
        ResultLabelRun run;
        run.bulkTop = top;
        return printedRows(resultLabelDocument(labels(1), run)).front().row;
    };
    // The shifts -2, -1 and 2 are added to row 4, giving 2, 3 and 6; 3 and -3 leave the first row
    // at 4, as 0 does.
    EXPECT_EQ(firstY(0), 4);
    EXPECT_EQ(firstY(3), 4);
    EXPECT_EQ(firstY(-2), 2);
    EXPECT_EQ(firstY(2), 6);
    EXPECT_EQ(firstY(-3), 4);
    EXPECT_EQ(firstY(-1), 3);
}

TEST(ResultLabelRun, BoldAndItalicFontsWithBoldColumns) {
    ResultLabelRun run;
    run.bold = true;
    run.italic = true;
    // Bold columns 2, 41 and 78, to go with the bold font.
    run.columns = resultLabelColumns("Generic", 0, true);
    Document doc = resultLabelDocument(labels(3), run);
    std::vector<PrintedRow> rows = printedRows(doc);
    EXPECT_EQ(rows[0].items, (Items{{2, "Name 1"}, {41, "Name 2"}, {78, "Name 3"}}));
    // Width of one column cell in the bold italic font; tab positions are multiples of it.
    const double col = columnWidth(FontSpec{"Verdana", 9, true, true});
    // Tab 78 of the bold font falls just left of the third label: its texts
    // start 1/16 in inside that label instead.
    const double thirdLabel = 3.0 / 16 * 72 + 2 * 2.75 * 72 + kLabelInset - kPrintableOffsetX;
    for (const Placement& p : doc.placements) {
        EXPECT_TRUE(p.font.bold && p.font.italic);
        // Columns count from 1, so column 1 sits at x 0 and column 46 at 45 cells.
        const double tab = (p.column - 1) * col;
        EXPECT_NEAR(p.x, p.column == 78 ? thirdLabel : tab, 1e-9) << p.text;
    }
}

TEST(ResultLabelRun, ALongStreetWrapsAtAWordAndTheNextLabelKeepsItsRow) {
    ResultLabel longStreet = label("1");
    // 28 W's, a space, and the 16-character "Suite 1234567890": too long for one label line.
    longStreet.street = std::string(28, 'W') + " " + "Suite 1234567890";
    const Document doc = resultLabelDocument({longStreet, label("2"), label("3")}, plainRun());
    std::vector<PrintedRow> rows = printedRows(doc);
    // Name row, two street rows and the city row.
    ASSERT_EQ(rows.size(), 4u);
    // Too long even condensed: the suite goes on the label's next row, its
    // number whole, and the city below it; the next labels keep their rows.
    EXPECT_EQ(rows[1].items,
              (Items{{2, std::string(28, 'W')}, {46, "Street 2"}, {89, "Street 3"}}));
    EXPECT_EQ(rows[2].items, (Items{{2, "Suite 1234567890"}, {46, "City 2"}, {89, "City 3"}}));
    EXPECT_EQ(rows[3].items, (Items{{2, "City 1"}}));
    // Nothing is reported as cut when the wrap fits in a free row.
    EXPECT_TRUE(doc.cuts.empty());
    // With no row free, it is cut at a word and the label is named.
    ResultLabel full = longStreet;
    // Two place lines fill the rows the wrap would need, so the street must be cut.
    full.more = {"Line 5", "Line 6"};
    const Document cut = resultLabelDocument({full, label("2"), label("3")}, plainRun());
    ASSERT_EQ(cut.cuts.size(), 1u);
    // Label numbers in a cut count from 1.
    EXPECT_EQ(cut.cuts[0].label, 1);
    // The cut keeps the whole original street beside the part that printed, which ends at the word
    // break.
    EXPECT_EQ(cut.cuts[0].text, longStreet.street);
    EXPECT_EQ(cut.cuts[0].printed, std::string(28, 'W'));
}

// Avery 5160 on Letter: 2 5/8 x 1 in labels, 3/16 in left and 1/2 in top
// margin, 2 3/4 in across, 1 in down. Placements are in points from the
// printable area, which starts at the reference offset on the paper.
// The bold third column (Tab 78) starts 0.08 pt before the third label's left
// edge at the PDF offset: allow half a point there, far below the die-cut
// tolerance of a sheet. Every other edge is strict.
constexpr double kEdgeSlack = 0.5;

struct LabelBox {
    // Edges of one label in points from the paper's top-left corner.
    double left, top, right, bottom;
};
// Maps a 1-based position on the sheet, 1 to 30 across rows of three, to its label's box; position
// 6 is row 1, column 2, giving left 409.5, top 108, right 598.5, bottom 180.
LabelBox avery5160(int position) {
    const int row = (position - 1) / 3;
    const int col = (position - 1) % 3;
    const double left = 13.5 + col * 198.0;
    const double top = 36.0 + row * 72.0;
    // 189 pt is 2 5/8 in and 72 pt is 1 in.
    return {left, top, left + 189.0, top + 72.0};
}

void expectInsideLabels(const Document& doc, const std::vector<ResultLabel>& run,
                        const std::string& what) {
    // Every text of the run is unique: find its label by the text.
    for (const Placement& p : doc.placements) {
        // -1 means no label has this text yet; the loop does not stop at a match, so the last
        // matching label wins.
        int index = -1;
        for (std::size_t i = 0; i < run.size(); ++i) {
            const ResultLabel& l = run[i];
            // Place lines in more count as the label's text too.
            const bool placeLine = std::find(l.more.begin(), l.more.end(), p.text) != l.more.end();
            if (p.text == l.name || p.text == l.street || p.text == l.city || placeLine ||
                (l.hasCompany && p.text == l.company)) {
                index = static_cast<int>(i);
            }
        }
        // ASSERT in a void helper returns at once, so an unknown text ends the check of this
        // document.
        ASSERT_GE(index, 0) << p.text;
        // Thirty labels to a page: index 30, label 31, gives page 1, position 1.
        const int position = index % 30 + 1;
        EXPECT_EQ(p.page, index / 30) << what << " " << p.text;
        const LabelBox box = avery5160(position);
        // Placements are relative to the printable area; adding the printable offsets gives paper
        // coordinates to compare with the box.
        const double left = p.x + kPrintableOffsetX;
        const double top = p.y + kPrintableOffsetY;
        // Only the left edge gets the slack; right, top and bottom are strict.
        EXPECT_GE(left, box.left - kEdgeSlack) << what << " label " << position << " " << p.text;
        EXPECT_LE(left + p.width, box.right) << what << " label " << position << " " << p.text;
        EXPECT_GE(top, box.top) << what << " label " << position << " " << p.text;
        EXPECT_LE(top + p.height, box.bottom) << what << " label " << position << " " << p.text;
    }
}

std::vector<ResultLabel> realisticRun(int count, bool companies) {
    // Long texts that press on the label's width; the number suffix keeps every text unique, which
    // expectInsideLabels needs.
    std::vector<ResultLabel> run;
    for (int i = 1; i <= count; ++i) {
        const std::string n = std::to_string(i);
        // Fields in order: name, company, street, city, hasCompany, place lines.
        ResultLabel l{"Margaret Q Richardson" + n,
                      "Northwind Traders " + n,
                      n + " Sycamore Ridge Rd Apt 4",
                      "Springfield, IL  627" + std::string(i < 10 ? "0" : "") + n,
                      companies && i % 2 == 1,
                      {}};
        run.push_back(l);
    }
    return run;
}

TEST(ResultLabelFidelity, EveryBandOfASheetLiesInsideItsAvery5160Label) {
    // All four pairs of bold and company settings.
    for (bool bold : {false, true}) {
        for (bool companies : {false, true}) {
            ResultLabelRun run;
            run.bold = bold;
            // The columns follow the bold setting, as the run's font does.
            run.columns = resultLabelColumns("Generic PDF", 0, bold);
            std::vector<ResultLabel> sheet = realisticRun(30, companies);
            if (companies) {
                for (ResultLabel& l : sheet) l.hasCompany = true;  // the tallest bands
            }
            expectInsideLabels(resultLabelDocument(sheet, run), sheet,
                               std::string(bold ? "bold" : "regular") +
                                   (companies ? " with companies" : " without companies"));
            // Odd labels with a company, giving bands of both heights on one sheet, checked under
            // the same settings.
            std::vector<ResultLabel> mixed = realisticRun(30, true);
            expectInsideLabels(resultLabelDocument(mixed, run), mixed, "mixed");
        }
    }
}

TEST(ResultLabelFidelity, LabelsMailedAbroadStayInsideTheirLabels) {
    // A British place: city, postcode and country, the tallest with a company.
    for (bool companies : {false, true}) {
        // 29: the last band is a partial one.
        std::vector<ResultLabel> sheet = realisticRun(29, companies);
        // Every fourth label, indexes 3, 7, 11 and on, stays domestic; the rest get a British
        // place.
        for (std::size_t i = 0; i < sheet.size(); ++i) {
            if (companies) sheet[i].hasCompany = true;
            if (i % 4 == 3) continue;  // some domestic labels among them
            // The 0-based index keeps each label's place texts unique.
            const std::string n = std::to_string(i);
            // As resultLabelOf gives them: with a company, the postcode
            // shares the city's row.
            sheet[i].city = "Kingston upon Thames " + n;
            sheet[i].more = {"KT1 " + n + "AA", "UNITED KINGDOM " + n};
            if (companies) {
                // Moves the postcode onto the city's row, leaving one place line for the country.
                sheet[i].city += "  " + sheet[i].more.front();
                sheet[i].more.erase(sheet[i].more.begin());
            }
        }
        expectInsideLabels(resultLabelDocument(sheet, ResultLabelRun{}), sheet,
                           companies ? "abroad with companies" : "abroad");
    }
}

TEST(ResultLabelFidelity, ThirtyFirstLabelStartsTheSecondSheetAtLabelOne) {
    // Odd labels carry companies; label 31 must land at position 1 of page 1.
    std::vector<ResultLabel> run = realisticRun(31, true);
    Document doc = resultLabelDocument(run, ResultLabelRun{});
    expectInsideLabels(doc, run, "31 labels");
    // The last placement belongs to label 31, on the second page.
    EXPECT_EQ(doc.placements.back().page, 1);
}

// Fixture with a temporary directory, a contact file opened there, the list to print, and scripted
// dialogs and printer that record what the command shows and prints.
class ResultLabelCommand : public ::testing::Test {
protected:
    // Members are built before this body runs, so the directory exists when the file opens;
    // declared first, dir is destroyed last.
    ResultLabelCommand() { file.open(dir / "c.DAT"); }

    void addContacts(int n) {
        // Each contact goes both into the file and, as row i, into the list, named First1, First2
        // and on.
        for (int i = 1; i <= n; ++i) {
            const ContactRecord contact = makeContact({.first = "First" + std::to_string(i),
                                                       .last = "Last",
                                                       .street1 = "1 Main",
                                                       .city = "Town",
                                                       .state = "NY",
                                                       .zip = "10001"});
            file.appendRecord(contact);
            list.add(ListRow(contact, i));
        }
    }
    PrintOutcome print(bool bold = false, bool italic = false) {
        // Defaults print regular text; the scripted dialogs object serves as both dialog
        // arguments.
        return printSearchResultLabels({list, file, dir.path(), bold, italic, PrintMode::Print, ""},
                                       dialogs, dialogs, printer);
    }
    void writeMargins(const std::string& bytes) {
        // Written as raw bytes, so tests control the margin file's separators, padding and line
        // endings.
        testing::writeFileBytes(dir / "VRNPARAM.TXT", bytes);
    }

    testing::TempDir dir;
    ContactFile file;
    ContactList list;
    testing::ScriptedDialogs dialogs;
    testing::ScriptedPrinter printer;
};

TEST_F(ResultLabelCommand, EmptyListShowsTheBoxAndNoDialog) {
    // Nothing to print is refused before any printer dialog.
    EXPECT_EQ(print(), PrintOutcome::Refused);
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{"No contacts found|Empty list, no labels to print."}));
    EXPECT_TRUE(printer.dialogs.empty());
    // The margin file was read first, and created because it was missing.
    EXPECT_TRUE(std::filesystem::exists(dir / "VRNPARAM.TXT"));
    // A refusal does not abort the printer.
    EXPECT_EQ(printer.aborts, 0);
}

TEST_F(ResultLabelCommand, PastedLinesAreSkipped) {
    // A list holding only pasted text has no contacts and is refused like an empty one.
    list.add(pastedLines("\r\nSomebody\tPasted"));
    EXPECT_EQ(print(), PrintOutcome::Refused);
    addContacts(2);
    EXPECT_EQ(print(), PrintOutcome::Printed);
    ASSERT_EQ(printer.documents.size(), 1u);
    std::vector<PrintedRow> rows = printedRows(printer.documents[0]);
    // The pasted row takes no label position: the contacts fill columns 2 and 46.
    EXPECT_EQ(rows[0].items, (Items{{2, "First1 Last"}, {46, "First2 Last"}}));
}

TEST_F(ResultLabelCommand, LinesInListOrderOneDocumentPerCopy) {
    addContacts(2);
    // The list's order, not the file's.
    list.sortBy({kWholeLine, true});
    // Two copies produce two separate documents with the same content.
    printer.answerCopies(2);
    EXPECT_EQ(print(), PrintOutcome::Printed);
    ASSERT_EQ(printer.documents.size(), 2u);
    for (const Document& doc : printer.documents) {
        EXPECT_EQ(printedRows(doc)[0].items, (Items{{2, "First2 Last"}, {46, "First1 Last"}}));
    }
    ASSERT_EQ(printer.dialogs.size(), 1u);
    // Printing to a file is disabled in the printer dialog.
    EXPECT_TRUE(printer.dialogs[0].printToFileDisabled);
    // A successful print shows no message box.
    EXPECT_TRUE(dialogs.log.empty());
}

// The labels are the listed contacts as the list holds them; of the file
// only its length is asked, and a row past its end is left out.
TEST_F(ResultLabelCommand, LabelsComeFromTheRowsNotFromTheFileAgain) {
    addContacts(3);
    // Rewrites a record after the list has taken its rows.
    file.writeRecord(1, makeContact({.first = "Changed", .last = "Since"}));
    file.close();
    // Two records' worth of bytes: the third listed row now lies past the end.
    std::filesystem::resize_file(dir / "c.DAT", 2 * ContactRecord::Size);
    file.open(dir / "c.DAT");
    EXPECT_EQ(print(), PrintOutcome::Printed);
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printedRows(printer.documents[0])[0].items,
              (Items{{2, "First1 Last"}, {46, "First2 Last"}}));
}

TEST_F(ResultLabelCommand, CancelPrintsNothingSilently) {
    addContacts(1);
    // The printer dialog is answered with cancel.
    printer.answerCancel();
    EXPECT_EQ(print(), PrintOutcome::Cancelled);
    EXPECT_TRUE(printer.documents.empty());
    // Cancelling shows no message box either.
    EXPECT_TRUE(dialogs.log.empty());
}

TEST_F(ResultLabelCommand, ShiftsComeFromTheLastBulkListRecord) {
    addContacts(1);
    // Records end in CRLF with fields split by "|"; only BULKLIST records count and the last one
    // wins, giving a left shift of 3 and a top shift of -1.
    writeMargins("ONTHEFLY|5  |1  \r\nBULKLIST|1  |1  \r\nBULKLIST|3  |-1 \r\n");
    printer.device = "HP ENVY 6000";
    // Bold on an HP device: the bold first column 2 shifted by 3 gives 5 for the only label.
    EXPECT_EQ(print(true), PrintOutcome::Printed);
    std::vector<PrintedRow> rows = printedRows(printer.documents.at(0));
    // The top shift of -1 moves the first row from 4 to 3.
    EXPECT_EQ(rows[0].row, 3);
    EXPECT_EQ(rows[0].items, (Items{{5, "First1 Last"}}));
}

TEST_F(ResultLabelCommand, FailuresAbortAndShowThePrinterBox) {
    addContacts(1);
    // A non-numeric shift fails the run.
    writeMargins("BULKLIST|x  |0  \r\n");
    EXPECT_EQ(print(), PrintOutcome::Failed);
    writeMargins("BULKLIST|0  |0  \r\n");
    // An error raised by the scripted printer fails the run too.
    printer.failWith = RunError::PrinterError;
    EXPECT_EQ(print(), PrintOutcome::Failed);
    // A closed contact file is the third failure.
    file.close();
    printer.failWith = 0;
    EXPECT_EQ(print(), PrintOutcome::Failed);
    // Each failure aborts the printer once.
    EXPECT_EQ(printer.aborts, 3);
    // All three failures show the same printer warning box.
    std::vector<std::string> box(3, "Printer error|A printer problem exists.  Check printer.");
    EXPECT_EQ(dialogs.messages(), box);
    EXPECT_EQ(dialogs.log[0].icon, Icon::Warning);
    EXPECT_TRUE(printer.documents.empty());
}

}  // namespace
}  // namespace varnel
