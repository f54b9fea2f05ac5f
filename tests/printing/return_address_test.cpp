// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/return_address.h"

#include <gtest/gtest.h>

#include "print_fixture.h"
#include "printing/font_metrics.h"
#include "printing/label_stock.h"
#include "printing/page_geometry.h"
#include "text/run_error.h"

namespace varnel {
namespace {

using testing::ScriptedDialogs;
using testing::ScriptedPrinter;
using testing::ShownBox;
using testing::tabX;
using testing::TempDir;
using testing::writeFileBytes;

// Expected messages are written as a caption, a bar and a body, the form in which
// dialogs.messages() is compared; this pair is the first box each run shows when it gets as far as
// the load prompt.
constexpr const char* kLoad =
    "Load printer with Avery 5167, 8167, or 18167 label stock|Prints 80 return address labels on "
    "Avery 5167 [1/2 inch x 1 3/4 inch] labels";
// This is asked after each printed sheet; CopiesAreSeparatePagesAndYesPrintsTheSequenceAgain
// checks that its box offers Yes, No and Cancel.
constexpr const char* kAgain =
    "Completed|Done!  Do you want to print another page of Return Address Labels?";

ComposerModel returnComposer() {
    ComposerModel s;
    s.lines = {"Jo", "12 Main St", "Springfield, IL  62704", "", ""};
    return s;
}

// This is the font every return-address line is expected in here: 8 pt, upright and regular, with
// only the italic flag able to change, as ItalicIsKeptAndBoldIsOff shows.
const FontSpec kSans{"Microsoft Sans Serif", 8, false, false};

// After the top rows the three lines move down to the middle of the first
// labels: 1/2 in to the labels' top, plus half of what three rows leave of
// their 1/2 in, less the four rows of the unshifted top margin.
const double kInset =
    36 + (36 - 3 * rowHeight(kSans)) / 2 - kPrintableOffsetY - 4 * rowHeight(kSans);

// The top shift moves the first line by one row according to its sign alone: 2 and 7 both give row
// 5, 0 gives row 4 and -1 gives row 3. The y check shows kInset is added unchanged whatever the
// shift.
TEST(ReturnAddressPage, TopRowsFollowOnlyTheSignOfTheTopShift) {
    struct Case {
        std::int16_t top;
        int rows;
    };
    for (const Case c : {Case{2, 5}, Case{7, 5}, Case{0, 4}, Case{-1, 3}}) {
        ComposerModel s = returnComposer();
        const Document doc = returnAddressPage(s, MarginShifts{0, c.top});
        ASSERT_EQ(doc.placements.size(), 240u);
        EXPECT_EQ(doc.placements[0].row, c.rows) << c.top;
        EXPECT_NEAR(doc.placements[0].y, c.rows * rowHeight(kSans) + kInset, 1e-9);
    }
}

// The left shift adds straight to the columns, so label i starts at left + 7 + 42 × i: 7, 49, 91
// and 133 unshifted, or 5, 47, 89 and 131 with a shift of -2.
TEST(ReturnAddressPage, FourLabelsARowFortyTwoColumnsApart) {
    for (std::int16_t left : {0, -2}) {
        ComposerModel s = returnComposer();
        const Document doc = returnAddressPage(s, MarginShifts{left, 0});
        for (int i = 0; i < 4; ++i) {
            const Placement& p = doc.placements[i];
            EXPECT_EQ(p.text, "Jo");
            EXPECT_EQ(p.row, 4);
            EXPECT_EQ(p.column, left + 7 + 42 * i);
            EXPECT_NEAR(p.x, tabX(p, left + 7 + 42 * i), 1e-9);
            EXPECT_EQ(p.font, kSans);
        }
        // Each label row is three sans-serif rows and a Courier New spacer
        // that makes the row exactly the sheet's 1/2 in pitch.
        const Placement& nextRow = doc.placements[12];
        // Index 12 starts the second label row, four text rows on from row 4: three lines plus the
        // spacer.
        EXPECT_EQ(nextRow.row, 8);
        EXPECT_NEAR(nextRow.y, 4 * rowHeight(kSans) + kInset + 36, 1e-9);
        EXPECT_NEAR(doc.placements.back().y,
                    4 * rowHeight(kSans) + kInset + 19 * 36 + 2 * rowHeight(kSans), 1e-9);
        const Placement& last = doc.placements.back();
        // 4 + 19 × 4 + 2 = 82, which counts four text rows per label row.
        EXPECT_EQ(last.row, 4 + 19 * 4 + 2);
        EXPECT_EQ(last.text, "Springfield, IL  62704");
        EXPECT_EQ(doc.pageCount, 1);
        EXPECT_EQ(doc.orientation, Orientation::Portrait);
    }
}

// Centring uses measured widths, so "WWW" and "iiiiii" both have their middle on the label's
// middle, taken from the stock's rectangle less the printable offset.
TEST(ReturnAddressPage, CentredLinesAreCentredOnTheirLabelByTheirWidth) {
    ComposerModel s = returnComposer();
    s.alignment = Alignment::Centred;
    s.lines = {"WWW", "iiiiii", "Saint Petersburg, FL 337", "", ""};
    const Document doc = returnAddressPage(s, {});
    for (int line = 0; line < 3; ++line) {
        for (int label = 0; label < 4; ++label) {
            const Placement& p = doc.placements[line * 4 + label];
            // labelRect numbers positions from 1, so the loop index is raised by one.
            const RectPt r = labelRect(kAvery5167, label + 1);
            const double middle = r.x + r.width / 2 - kPrintableOffsetX;
            EXPECT_NEAR(p.x + p.width / 2, middle, 1e-9) << s.lines[line];
            EXPECT_NEAR(p.width, textWidth(kSans, s.lines[line]), 1e-9);
            EXPECT_TRUE(p.centred);
        }
    }
}

// Both bold flags on the composer are left out of the sheet's font: envelopeBold is set and
// labelBold is left false, yet the expected font is italic and not bold.
TEST(ReturnAddressPage, ItalicIsKeptAndBoldIsOff) {
    ComposerModel s = returnComposer();
    s.labelItalic = true;
    s.envelopeBold = true;
    const Document doc = returnAddressPage(s, {});
    EXPECT_EQ(doc.placements[0].font, (FontSpec{"Microsoft Sans Serif", 8, false, true}));
}

// Each test gets a fresh temporary folder for VRNPARAM.TXT, a dialog script that answers from a
// queue and logs every box, and a printer that records its dialogs, documents and aborts. The same
// dialogs object is passed for both dialog parameters.
class ReturnAddress : public ::testing::Test {
protected:
    TempDir dir;
    ScriptedDialogs dialogs;
    ScriptedPrinter printer;
};

// With every line empty, nothing reaches the printer. The composer switches into return-address
// mode instead: its own Print button shows, the normal Print, the media choice and the label
// styles are off, and labelBold is cleared.
TEST_F(ReturnAddress, EmptyLinesSwitchToReturnAddressMode) {
    ComposerModel s;
    s.labelBold = true;
    printReturnAddressLabels(s, dialogs, dialogs, printer, dir.path());
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{
                  kLoad, "Instructions|Fill in Lines 1, 2, and 3, then press Print."}));
    // The log order is the load box, then a beep, then the instructions box.
    EXPECT_EQ(dialogs.log[0].icon, Icon::Information);
    EXPECT_EQ(dialogs.log[1].kind, ShownBox::Beep);
    EXPECT_EQ(dialogs.log[2].icon, Icon::Exclamation);
    EXPECT_TRUE(printer.dialogs.empty());
    const ComposerView v = composerView(s);
    EXPECT_TRUE(v.returnAddressPrintVisible);
    EXPECT_FALSE(v.printVisible);
    EXPECT_FALSE(v.mediaEnabled);
    EXPECT_FALSE(v.labelStylesEnabled);
    EXPECT_FALSE(s.labelBold);
}

TEST_F(ReturnAddress, LinesFourAndFiveMustStayBlank) {
    ComposerModel s = returnComposer();
    s.lines[4] = "USA";
    printReturnAddressLabels(s, dialogs, dialogs, printer, dir.path());
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{
                  kLoad, "Small label can fit only 3 lines|Leave Lines 4 and 5 blank"}));
    EXPECT_EQ(dialogs.beeps(), 1u);
    EXPECT_EQ(s.focus, ComposerField::Line4);
    EXPECT_TRUE(printer.documents.empty());
}

// The first print dialog asks for 3 copies, giving three documents, and the repeat after Yes asks
// for 1, so there are 4 documents from 2 printer dialogs.
TEST_F(ReturnAddress, CopiesAreSeparatePagesAndYesPrintsTheSequenceAgain) {
    ComposerModel s = returnComposer();
    enterReturnAddressMode(s);
    printer.answerCopies(3);
    printer.answerCopies(1);
    // Answers are consumed in the order the boxes appear: load, another page, load, another page.
    dialogs.queueAnswer(Answer::Ok);   // load printer
    dialogs.queueAnswer(Answer::Yes);  // another page
    dialogs.queueAnswer(Answer::Ok);   // load printer
    dialogs.queueAnswer(Answer::No);
    // These are set before printing to show what finishing the mode does: alignment returns to
    // Left and envelopeBold is cleared, but the Envelope media choice stays.
    s.alignment = Alignment::Centred;
    s.media = Media::Envelope;
    s.envelopeBold = true;
    printReturnAddressLabels(s, dialogs, dialogs, printer, dir.path());
    EXPECT_EQ(printer.documents.size(), 4u);
    EXPECT_EQ(printer.dialogs.size(), 2u);
    EXPECT_TRUE(printer.dialogs[0].printToFileDisabled);
    EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{kLoad, kAgain, kLoad, kAgain}));
    EXPECT_EQ(dialogs.log[1].buttons, Buttons::YesNoCancel);
    // Back to normal mode; the sheets took the envelope's Bold away.
    const ComposerView v = composerView(s);
    EXPECT_FALSE(v.returnAddressPrintVisible);
    EXPECT_TRUE(v.printVisible);
    EXPECT_TRUE(v.mediaEnabled);
    EXPECT_TRUE(v.labelStylesEnabled);
    EXPECT_EQ(s.alignment, Alignment::Left);
    EXPECT_FALSE(s.envelopeBold);
    EXPECT_TRUE(v.envelopeStylesVisible) << "Envelope is still chosen";
}

// After a printed sheet the composer's Print button is back, but the media
// and label styles stay locked until the user wants no more sheets.
TEST_F(ReturnAddress, AnotherSheetCancelledKeepsTheChoicesLocked) {
    ComposerModel s = returnComposer();
    enterReturnAddressMode(s);
    // The first sheet prints, Yes asks for another, and the second print dialog is cancelled. This
    // leaves one document, with the normal Print button back but the media and label styles still
    // locked.
    printer.answerCopies(1);
    printer.answerCancel();
    dialogs.queueAnswer(Answer::Ok);   // load printer
    dialogs.queueAnswer(Answer::Yes);  // another page
    printReturnAddressLabels(s, dialogs, dialogs, printer, dir.path());
    EXPECT_EQ(printer.documents.size(), 1u);
    const ComposerView v = composerView(s);
    EXPECT_TRUE(v.printVisible);
    EXPECT_FALSE(v.returnAddressPrintVisible);
    EXPECT_FALSE(v.mediaEnabled);
    EXPECT_FALSE(v.labelStylesEnabled);

    // Started outside the mode, a printed sheet locks nothing.
    ComposerModel plain = returnComposer();
    // The same script runs here without enterReturnAddressMode, so the printed sheet leaves the
    // media choice enabled.
    printer.answerCopies(1);
    printer.answerCancel();
    dialogs.queueAnswer(Answer::Ok);
    dialogs.queueAnswer(Answer::Yes);
    printReturnAddressLabels(plain, dialogs, dialogs, printer, dir.path());
    // The fixture's printer is shared, so this count includes the first run's document.
    EXPECT_EQ(printer.documents.size(), 2u);
    EXPECT_TRUE(composerView(plain).mediaEnabled);
    EXPECT_TRUE(composerView(plain).printVisible);
}

// Cancelling the print dialog shows no error and no another-page question, and the composer stays
// in return-address mode.
TEST_F(ReturnAddress, CancelInTheDialogEndsSilentlyInTheSameMode) {
    ComposerModel s = returnComposer();
    enterReturnAddressMode(s);
    printer.answerCancel();
    printReturnAddressLabels(s, dialogs, dialogs, printer, dir.path());
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kLoad});
    EXPECT_TRUE(composerView(s).returnAddressPrintVisible);
    EXPECT_TRUE(printer.documents.empty());
}

// A failing printer is aborted once, and its error is shown with the exclamation icon rather than
// a warning.
TEST_F(ReturnAddress, FailuresShowThePrinterErrorAndKeepTheMode) {
    ComposerModel s = returnComposer();
    enterReturnAddressMode(s);
    printer.failWith = RunError::PrinterError;
    printReturnAddressLabels(s, dialogs, dialogs, printer, dir.path());
    EXPECT_EQ(dialogs.messages().back(), "Printer error|A printer problem exists.  Check printer.");
    EXPECT_EQ(dialogs.log.back().icon, Icon::Exclamation);
    EXPECT_EQ(printer.aborts, 1);
    EXPECT_TRUE(composerView(s).returnAddressPrintVisible);

    // A fresh dialog and printer pair starts with empty logs, so the single message proves the
    // load box never appeared. The unreadable shift stops the run before the load prompt.
    ScriptedDialogs d;
    ScriptedPrinter p;
    // Each entry is a key, a left field and a top field separated by bars, with the fields padded
    // to three characters and the line ending in CR LF.
    writeFileBytes(dir / "VRNPARAM.TXT", "RETURNAD|1  |?  \r\n");
    printReturnAddressLabels(s, d, d, p, dir.path());
    EXPECT_EQ(d.messages(),
              std::vector<std::string>{"Printer error|A printer problem exists.  Check printer."});
}

// A RETURNAD shift of -2 moves column 7 to 5, and a top of 1, being positive, moves row 4 to 5.
TEST_F(ReturnAddress, TheStoredShiftsMoveEveryLabel) {
    writeFileBytes(dir / "VRNPARAM.TXT", "RETURNAD|-2 |1  \r\n");
    ComposerModel s = returnComposer();
    dialogs.queueAnswer(Answer::Ok);
    // Cancel answers the another-page question, so the run stops after one document.
    dialogs.queueAnswer(Answer::Cancel);
    printReturnAddressLabels(s, dialogs, dialogs, printer, dir.path());
    ASSERT_EQ(printer.documents.size(), 1u);
    const Placement& first = printer.documents[0].placements[0];
    EXPECT_EQ(first.column, 5);
    EXPECT_EQ(first.row, 5);
}

}  // namespace
}  // namespace varnel
