// SPDX-License-Identifier: GPL-3.0-or-later
#include "listing/contact_report.h"

#include <gtest/gtest.h>

#include "listing/contact_builder.h"
#include "listing/placements.h"
#include "printing/font_metrics.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_printer.h"
#include "text/run_error.h"

namespace varnel {
namespace {

using testing::Items;
using testing::makeContact;
using testing::PrintedRow;
using testing::printedRows;

// Every contact gets one fixed address. Only the first name and the home phone vary between calls.
ContactRecord streetContact(const std::string& first, const std::string& home = "555-1234") {
    return makeContact({.first = first,
                        .last = "Smith",
                        .street1 = "12 Elm St",
                        .city = "Springfield",
                        .state = "IL",
                        .zip = "62701",
                        .home = home,
                        .cell = "(000) 555"});
}

// Gives the line as the list shows it for a default query. With ListQuery{} the name comes first
// name first, as in "John Smith" below.
std::string streetLine(const std::string& first, const std::string& home = "555-1234") {
    return listLineText(streetContact(first, home), ListQuery{});
}

// The expected values agree with n / 54 + 1 rounded half to even. For example, 27 gives 1.5 → 2,
// 81 gives 2.5 → 2, 82 gives about 2.52 → 3, and 135 gives 3.5 → 4.
TEST(ContactReport, PageEstimateRoundsHalvesToEven) {
    EXPECT_EQ(reportPageEstimate(0), 1);
    EXPECT_EQ(reportPageEstimate(26), 1);
    EXPECT_EQ(reportPageEstimate(27), 2);
    EXPECT_EQ(reportPageEstimate(81), 2);
    EXPECT_EQ(reportPageEstimate(82), 3);
    EXPECT_EQ(reportPageEstimate(135), 4);
}

TEST(ContactReport, EmptyListPrintsTitleFileAndHeadings) {
    // Items are (column, text) pairs for each printed row. Rows 2 and 4 hold nothing, so the file
    // line sits on row 3 and the headings on row 5.
    Document doc = reportDocument({}, ListDisplay::Street, "VRN_Contacts");
    EXPECT_EQ(doc.orientation, Orientation::Landscape);
    EXPECT_EQ(doc.pageCount, 1);
    std::vector<PrintedRow> rows = printedRows(doc);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].row, 1);
    EXPECT_EQ(rows[0].items, (Items{{32, "Varnel"}}));
    EXPECT_EQ(doc.placements[0].font, (FontSpec{"Verdana", 18, false, false}));
    EXPECT_EQ(rows[1].row, 3);
    EXPECT_EQ(rows[1].items, (Items{{60, "File: VRN_Contacts"}}));
    EXPECT_EQ(rows[2].row, 5);
    EXPECT_EQ(rows[2].items, (Items{{2, "Name"},
                                    {30, "Street"},
                                    {66, "City"},
                                    {88, "ST"},
                                    {94, "Zip"},
                                    {109, "Home"},
                                    {127, "Cell"}}));
    EXPECT_EQ(doc.placements.back().font, (FontSpec{"Verdana", 10, false, false}));
    const double r10 = rowHeight(FontSpec{"Verdana", 10});
    // The file line's y is one 10-point row, then the 18-point title row, then another 10-point
    // row. So the title row counts with its own larger height.
    EXPECT_NEAR(rows[1].y, r10 + rowHeight(FontSpec{"Verdana", 18}) + r10, 1e-9);
}

TEST(ContactReport, EmailHeadings) {
    // The email display drops Street and adds Email Address at column 110, moving the other
    // columns left.
    std::vector<PrintedRow> rows = printedRows(reportDocument({}, ListDisplay::Email, "x"));
    EXPECT_EQ(rows[2].items, (Items{{2, "Name"},
                                    {40, "City"},
                                    {58, "ST"},
                                    {62, "Zip"},
                                    {76, "Home"},
                                    {92, "Cell"},
                                    {110, "Email Address"}}));
}

TEST(ContactReport, RowsSplitAtTabsWithTrimmedPieces) {
    std::vector<PrintedRow> rows =
        printedRows(reportDocument({streetLine("John")}, ListDisplay::Street, "f"));
    // Three heading rows come first, then one row for the line.
    ASSERT_EQ(rows.size(), 4u);
    // The ZIP piece loses its six blanks, the blank cell piece prints nothing.
    EXPECT_EQ(rows[3].items, (Items{{2, "John Smith"},
                                    {30, "12 Elm St"},
                                    {66, "Springfield"},
                                    {88, "IL"},
                                    {94, "62701"},
                                    {109, "555-1234"}}));
}

TEST(ContactReport, BlankPhonePiecesKeepLaterColumns) {
    // The contact has no phones and no street. Its blank phone pieces print nothing but do not end
    // the row, so the email still prints at column 110.
    ListQuery q;
    q.display = ListDisplay::Email;
    std::string line = listLineText(makeContact({.first = "Ann",
                                                 .city = "Austin",
                                                 .state = "TX",
                                                 .zip = "78701",
                                                 .email = "ann@example.com"}),
                                    q);
    std::vector<PrintedRow> rows = printedRows(reportDocument({line}, ListDisplay::Email, "f"));
    EXPECT_EQ(
        rows[3].items,
        (Items{{2, "Ann"}, {40, "Austin"}, {58, "TX"}, {62, "78701"}, {110, "ann@example.com"}}));
}

TEST(ContactReport, EmptyPieceEndsTheRowAndLongPiecesWrap) {
    std::string longName(60, 'M');
    // "A\tB\t\tD" has an empty third piece, so D is never printed. The 60-character name prints
    // whole and pushes "Next" to column 30 on the following row.
    std::vector<PrintedRow> rows = printedRows(
        reportDocument({"A\tB\t\tD", "", longName + "\tNext"}, ListDisplay::Street, "f"));
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[3].items, (Items{{2, "A"}, {30, "B"}}));
    // The empty pasted line is an empty row: the next line is two rows down.
    EXPECT_EQ(rows[4].row, rows[3].row + 2);
    EXPECT_EQ(rows[4].items, (Items{{2, longName}}));
    EXPECT_EQ(rows[5].row, rows[4].row + 1);
    EXPECT_EQ(rows[5].items, (Items{{30, "Next"}}));
}

TEST(ContactReport, LongReportsFlowOntoMorePages) {
    // Uses 200 copies of one line. The report must run to at least 4 pages, and no placement may
    // reach below 612 − 4 once its 10-point row height is added.
    std::vector<std::string> lines(200, streetLine("Jo"));
    Document doc = reportDocument(lines, ListDisplay::Street, "f");
    EXPECT_GE(doc.pageCount, 4);
    const double r10 = rowHeight(FontSpec{"Verdana", 10});
    for (const Placement& p : doc.placements) {
        EXPECT_LE(p.y + r10, 612.0 - 4.0 + 1e-6);
    }
    // Headings only once.
    int headings = 0;
    for (const Placement& p : doc.placements) headings += p.text == "Street";
    EXPECT_EQ(headings, 1);
}

TEST(ContactReport, MoreThanSevenPiecesIsARunError) {
    // A row takes at most seven pieces, so an eighth nonempty piece throws. The empty eighth piece
    // from a trailing tab ends the row before that happens.
    EXPECT_THROW(reportDocument({"1\t2\t3\t4\t5\t6\t7\t8"}, ListDisplay::Street, "f"), RunError);
    // A trailing tab gives an empty eighth piece, which ends the row cleanly.
    EXPECT_NO_THROW(reportDocument({"1\t2\t3\t4\t5\t6\t7\t"}, ListDisplay::Street, "f"));
}

// Three contacts are added out of record order, and the list sorts them to Al, Bo, Cy. print()
// builds a fresh ReportRequest from the fields on each call, so a test may change selected,
// headerSelection or focusOnHeader between calls. The one scripted dialogs object serves both
// dialog parameters.
class ReportCommand : public ::testing::Test {
protected:
    ReportCommand() {
        list.add({ListRow(streetContact("Cy"), 3), ListRow(streetContact("Al"), 1),
                  ListRow(streetContact("Bo"), 2)});
    }
    PrintOutcome print() {
        ReportRequest r{list,          selected, ListDisplay::Street, headerSelection,
                        focusOnHeader, "Book"};
        return printContactReport(r, dialogs, dialogs, printer);
    }
    ContactList list;
    std::vector<std::size_t> selected;
    std::string headerSelection;
    bool focusOnHeader = false;
    testing::ScriptedDialogs dialogs;
    testing::ScriptedPrinter printer;
};

TEST_F(ReportCommand, DialogRangeAndSelectionChoice) {
    // The printer records one dialog per call, so printer.dialogs[i] belongs to the i-th print.
    // Three lines fit one page, giving the range 1 to 1.
    print();
    ASSERT_EQ(printer.dialogs.size(), 1u);
    EXPECT_EQ(printer.dialogs[0].minPage, 1);
    EXPECT_EQ(printer.dialogs[0].maxPage, 1);
    EXPECT_EQ(printer.dialogs[0].toPage, 1);
    EXPECT_FALSE(printer.dialogs[0].selectionOffered);
    EXPECT_FALSE(printer.dialogs[0].printToFileDisabled);
    // A selected line makes the dialog offer the selection and disables printing to a file. Text
    // selected in the heading box also offers the selection.
    selected = {1};
    print();
    EXPECT_TRUE(printer.dialogs[1].selectionOffered);
    EXPECT_TRUE(printer.dialogs[1].printToFileDisabled);
    selected.clear();
    headerSelection = "Street";
    print();
    EXPECT_TRUE(printer.dialogs[2].selectionOffered);
}

TEST_F(ReportCommand, TwoCopiesAreTwoWholeDocuments) {
    // Two copies come back as two separate documents. Each holds the title, the file name, the
    // headings and the three contacts sorted Al, Bo, Cy.
    printer.answerCopies(2);
    EXPECT_EQ(print(), PrintOutcome::Printed);
    ASSERT_EQ(printer.documents.size(), 2u);
    for (const Document& doc : printer.documents) {
        std::vector<PrintedRow> rows = printedRows(doc);
        ASSERT_EQ(rows.size(), 6u);
        EXPECT_EQ(rows[0].items, (Items{{32, "Varnel"}}));
        EXPECT_EQ(rows[1].items, (Items{{60, "File: Book"}}));
        EXPECT_EQ(rows[3].items.front().second, "Al Smith");
        EXPECT_EQ(rows[5].items.front().second, "Cy Smith");
    }
}

TEST_F(ReportCommand, SelectionPrintsChosenLinesWhole) {
    // Positions 2 and 0 are Cy and Al. The printout holds only those, in list order, each whole
    // line at column 1 from row 1, with tabs kept and no title or headings. Although the answer
    // names three copies, one document is produced.
    selected = {2, 0};
    printer.answerCopies(3, true);
    EXPECT_EQ(print(), PrintOutcome::Printed);
    ASSERT_EQ(printer.documents.size(), 1u);
    std::vector<PrintedRow> rows = printedRows(printer.documents[0]);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].row, 1);
    EXPECT_EQ(rows[0].items, (Items{{1, streetLine("Al")}}));
    EXPECT_EQ(rows[1].items, (Items{{1, streetLine("Cy")}}));
    EXPECT_NE(rows[0].items[0].second.find('\t'), std::string::npos);
    EXPECT_EQ(printer.documents[0].orientation, Orientation::Landscape);
}

TEST_F(ReportCommand, SelectionFromTheHeadingBox) {
    // With focus on the heading box, the heading box's selected text prints instead of the
    // selected list line.
    selected = {0};
    headerSelection = "Street";
    focusOnHeader = true;
    printer.answerCopies(1, true);
    print();
    std::vector<PrintedRow> rows = printedRows(printer.documents.at(0));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].items, (Items{{1, "Street"}}));
}

TEST_F(ReportCommand, CancelAndFailures) {
    // A cancelled dialog shows no message. A nine-piece line then makes the report fail: the job
    // is aborted once, one printer error box appears, and no document is kept.
    printer.answerCancel();
    EXPECT_EQ(print(), PrintOutcome::Cancelled);
    EXPECT_TRUE(dialogs.log.empty());
    list.add(ListRow::pasted("1\t2\t3\t4\t5\t6\t7\t8\t9"));
    EXPECT_EQ(print(), PrintOutcome::Failed);
    EXPECT_EQ(printer.aborts, 1);
    EXPECT_EQ(
        dialogs.messages(),
        (std::vector<std::string>{"Printer error|A printer problem exists.  Check printer."}));
    EXPECT_TRUE(printer.documents.empty());
}

}  // namespace
}  // namespace varnel
