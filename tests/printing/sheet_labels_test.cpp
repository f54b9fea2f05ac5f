// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/sheet_labels.h"

#include <gtest/gtest.h>

#include "print_fixture.h"
#include "printing/font_metrics.h"
#include "printing/label_grid.h"
#include "printing/label_stock.h"
#include "printing/page_geometry.h"
#include "printing/print_command.h"
#include "text/run_error.h"

namespace varnel {
namespace {

using testing::envelopeComposer;
using testing::labelComposer;
using testing::readFileBytes;
using testing::ScriptedDialogs;
using testing::ScriptedPrinter;
using testing::tabX;
using testing::TempDir;
using testing::texts;
using testing::writeFileBytes;

// This is the one error text both failure paths in this file are expected to show.
constexpr const char* kPrinterError = "Printer error|A printer problem exists.  Check printer.";

// Each test gets its own temporary folder for VRNPARAM.TXT, plus scripted dialogs and a printer
// that record what the print run shows and produces.
class SheetLabels : public ::testing::Test {
protected:
    TempDir dir;
    ScriptedDialogs dialogs;
    ScriptedPrinter printer;

    // The one dialog script answers both dialog roles of printComposer.
    void print(ComposerModel& s) { printComposer(s, dialogs, dialogs, printer, dir.path()); }

    // The file is rewritten whole on each call, so later calls replace both the ONTHEFLY and
    // ENVELOPE entries. Each argument is a left field and a top field.
    void shifts(const std::string& onTheFly, const std::string& envelope) {
        writeFileBytes(dir / "VRNPARAM.TXT",
                       "ONTHEFLY|" + onTheFly + "\r\nENVELOPE|" + envelope + "\r\n");
    }
};

// Label lines start at Tab(x) on row 1 + y of the page.
void expectLabelAt(const std::vector<Placement>& p, std::size_t first, int column, int row) {
    // An ASSERT failing here returns only from this helper; the calling test carries on with its
    // own checks.
    ASSERT_GE(p.size(), first + 3);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(p[first + i].column, column) << "line " << i;
        EXPECT_EQ(p[first + i].row, row + static_cast<int>(i)) << "line " << i;
        EXPECT_NEAR(p[first + i].x, tabX(p[first + i], column), 1e-9);
    }
}

// Position 5 starts at column 45 in the regular weight and 41 in bold for each device tried. Only
// one device keeps the paper-size setting on the document.
TEST_F(SheetLabels, PositionFiveUsesTheOriginOfItsPrinterAndWeight) {
    struct Case {
        const char* device;
        bool bold;
        int column;
        bool paperSet;
    };
    for (const Case c :
         {Case{"Brother HL-L2350DW", false, 45, false}, Case{"Brother HL-L2350DW", true, 41, false},
          // The HP family's paper size stays; its columns went with the
          // placement by the printable area.
          Case{"HP Officejet Pro 8600", false, 45, true},
          Case{"HP Photosmart C4280", true, 41, false}}) {
        ScriptedPrinter p;
        p.device = c.device;
        ScriptedDialogs d;
        // The composer's own origin is column 35, row 10, yet the printout uses the position's
        // origin, and the composer's origin is still unchanged afterwards.
        ComposerModel s = labelComposer("5", 35, 10);
        s.labelBold = c.bold;
        printComposer(s, d, d, p, dir.path());
        ASSERT_EQ(p.documents.size(), 1u) << c.device;
        const Document& doc = p.documents[0];
        EXPECT_EQ(doc.orientation, Orientation::Portrait);
        EXPECT_EQ(doc.paperSet, c.paperSet) << c.device;
        EXPECT_EQ(doc.paper, PaperSize::Letter);
        const auto t = texts(doc);
        ASSERT_EQ(t.size(), 3u);
        // Grid row 9 prints on row 10, because label lines start one row below the grid row.
        expectLabelAt(t, 0, c.column, 1 + 9);
        for (const Placement& pl : t) {
            EXPECT_EQ(pl.font, (FontSpec{"Verdana", 9, c.bold, false}));
            EXPECT_EQ(pl.page, 0);
        }
        EXPECT_EQ(t[0].text, "Ann Smith");
        EXPECT_EQ(t[2].text, "Springfield, IL  62704");
        EXPECT_TRUE(d.log.empty()) << "success shows nothing";
        ASSERT_EQ(p.dialogs.size(), 1u);
        EXPECT_TRUE(p.dialogs[0].printToFileDisabled);
        // The run's origins are the printout's; the composer keeps its own.
        EXPECT_EQ(s.origin.column, 35);
        EXPECT_EQ(s.origin.row, 10);
    }
}

// Positions 4 to 9 fill the second and third rows of the three-across sheet: columns 2, 45 and 89
// on grid rows 9 and 16, seven rows apart. That is 6 labels × 3 lines = 18 placements.
TEST_F(SheetLabels, TheRangeFourToNinePrintsSixLabelsOnOnePage) {
    ComposerModel s = labelComposer("4-9", 2, 10);
    print(s);
    ASSERT_EQ(printer.documents.size(), 1u);
    const Document& doc = printer.documents[0];
    EXPECT_EQ(doc.pageCount, 1);
    const auto t = texts(doc);
    ASSERT_EQ(t.size(), 18u);
    const int columns[] = {2, 45, 89, 2, 45, 89};
    const int rows[] = {9, 9, 9, 16, 16, 16};
    for (int i = 0; i < 6; ++i) expectLabelAt(t, 3 * i, columns[i], 1 + rows[i]);
    // Pressing Print again prints the same six labels.
    print(s);
    ASSERT_EQ(printer.documents.size(), 2u);
    EXPECT_EQ(texts(printer.documents[1]).size(), 18u);
    expectLabelAt(texts(printer.documents[1]), 0, 2, 10);
}

// 30 positions × 3 lines = 90 placements, each at the origin printGridOrigin gives for the regular
// weight, and all on the first page.
TEST_F(SheetLabels, AFullSheetFillsAllThirtyPositions) {
    ComposerModel s = labelComposer("1-30", 2, 3);
    print(s);
    ASSERT_EQ(printer.documents.size(), 1u);
    const auto t = texts(printer.documents[0]);
    ASSERT_EQ(t.size(), 90u);
    for (int position = 1; position <= 30; ++position) {
        const GridOrigin o = printGridOrigin(position, false, false);
        expectLabelAt(t, 3 * (position - 1), o.column, 1 + o.row);
    }
    for (const Placement& p : t) EXPECT_EQ(p.page, 0);
}

// This is checked for both weights and for positions at the first, fifth and last place on the
// sheet. The middle of each line must match the middle of its label rectangle less the printable
// offset.
TEST_F(SheetLabels, CentredLinesAreCentredOnTheirLabelByTheirWidth) {
    // Counting characters put "WWW" and "iii" far apart; measured widths do not.
    for (bool bold : {false, true}) {
        for (int position : {1, 5, 30}) {
            ComposerModel s = labelComposer(std::to_string(position), 2, 3);
            s.alignment = Alignment::Centred;
            s.labelBold = bold;
            // The blank fifth line gives no placement, which is why four are expected.
            s.lines = {"A", "WWW", "iiiiii", "Anne Smith", ""};
            print(s);
            const auto t = texts(printer.documents.back());
            ASSERT_EQ(t.size(), 4u);
            const FontSpec font{"Verdana", 9, bold, false};
            const RectPt label = labelRect(kAvery5160, position);
            const double middle = label.x + label.width / 2 - kPrintableOffsetX;
            const GridOrigin o = printGridOrigin(position, bold, false);
            for (int i = 0; i < 4; ++i) {
                EXPECT_NEAR(t[i].x + t[i].width / 2, middle, 1e-9) << t[i].text;
                EXPECT_NEAR(t[i].width, textWidth(font, t[i].text), 1e-9);
                EXPECT_EQ(t[i].row, 1 + o.row + i);
            }
        }
    }
}

// A line too long for the label is cut at the label's right inset rather than running on. The
// second line's bytes are printed unchanged, each line staying on its own row.
TEST_F(SheetLabels, LongLinesGetNoBlanksAndStayOnTheirRowInsideTheLabel) {
    ComposerModel s = labelComposer("2", 35, 3);
    s.alignment = Alignment::Centred;
    s.lines = {std::string(500, 'x'), "\x80uro \xe9t\xe9", "", "", ""};
    // Ok answers the box that asks whether to print the cut line.
    dialogs.queueAnswer(Answer::Ok);  // print the cut line
    print(s);
    const auto t = texts(printer.documents.at(0));
    ASSERT_EQ(t.size(), 2u);
    // Tab 42 lies left of label 2: the line starts 1/16 in inside it, and is
    // cut where it would leave the label.
    const double left = 3.0 / 16 * 72 + 2.75 * 72 + kLabelInset - kPrintableOffsetX;
    const double right = left + 2.625 * 72 - 2 * kLabelInset;
    EXPECT_NEAR(t[0].x, left, 1e-9);
    EXPECT_LE(t[0].x + t[0].width, right + 1e-9);
    EXPECT_LT(t[0].text.size(), 500u);
    // With the origin row at 3, the lines land on rows 4 and 5.
    EXPECT_EQ(t[0].row, 4);
    EXPECT_EQ(t[1].row, 5);
    EXPECT_EQ(t[1].text, "\x80uro \xe9t\xe9");
}

TEST_F(SheetLabels, LandscapeLeavesTheLabelSheetUpright) {
    // A 30-up sheet laid out sideways would put positions 19 to 30 off the
    // page: the orientation choice is the envelope's.
    ComposerModel s = labelComposer("5", 35, 10);
    s.orientation = Orientation::Landscape;
    print(s);
    const Document& doc = printer.documents.at(0);
    EXPECT_EQ(doc.orientation, Orientation::Portrait);
    const auto t = texts(doc);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].font.size, 9);
    // The layout matches portrait position 5: column 45, row 10.
    expectLabelAt(t, 0, 45, 10);
    // Row 10 of the grid lies 3.4 points below the second row's top edge:
    // the block moves down to the inset.
    EXPECT_NEAR(t[0].y, 72 + 36 + kLabelInset - kPrintableOffsetY, 1e-9);
}

// ONTHEFLY 2|-1 moves column 45 to 47 and row 10 to 9. The ENVELOPE entry of 9|9 does not reach
// labels.
TEST_F(SheetLabels, ItalicAndShiftsAreApplied) {
    shifts("2  |-1 ", "9  |9  ");
    ComposerModel s = labelComposer("5", 35, 10);
    s.labelItalic = true;
    print(s);
    const auto t = texts(printer.documents.at(0));
    EXPECT_TRUE(t[0].font.italic);
    EXPECT_FALSE(t[0].font.bold);
    expectLabelAt(t, 0, 47, 1 + 8);
}

// The first line of a label starts at its grid row, or at the inset below the
// label's top edge when the row is nearer. The label moves with the margin
// shifts, which say where this printer puts the sheet.
TEST_F(SheetLabels, FirstLinesKeepTheirInsetWhereverTheShiftsPutTheLabels) {
    // The cases are measured in rows of the label font at 9 pt.
    const double row = rowHeight(FontSpec{"Verdana", 9});
    struct Case {
        const char* entry;
        const char* shift;  // ONTHEFLY left|top
        double y;           // of line 1
    };
    const Case cases[] = {
        {"1", "0  |0  ", 4 * row},                                    // 9.7 pt inside: stays
        {"4", "0  |0  ", 72 + 36 + kLabelInset - kPrintableOffsetY},  // row 10: moves down
        {"4", "0  |-1 ", 72 + 36 - row + kLabelInset - kPrintableOffsetY},
        {"25", "0  |0  ", 8 * 72 + 36 + kLabelInset - kPrintableOffsetY},
        {"13", "0  |0  ", 30 * row},
    };
    for (const Case& c : cases) {
        shifts(std::string(c.shift), "0  |0  ");
        ComposerModel s = labelComposer(c.entry, 2, 3);
        print(s);
        const auto t = texts(printer.documents.back());
        ASSERT_FALSE(t.empty());
        EXPECT_NEAR(t[0].y, c.y, 1e-9) << c.entry << " " << c.shift;
        EXPECT_NEAR(t[1].y - t[0].y, row, 1e-9);
    }
    // Moved one column left, the first label's text is not held at the unshifted edge.
    shifts("-1 |0  ", "0  |0  ");
    ComposerModel s = labelComposer("1", 2, 3);
    print(s);
    EXPECT_NEAR(texts(printer.documents.back())[0].x, 0, 1e-9);
}

// Each copy is a separate document that starts again at position 4, with labels 4 and 5 at columns
// 2 and 45 on row 10.
TEST_F(SheetLabels, EachCopyIsItsOwnDocumentStartingAtTheEnteredPosition) {
    for (int copies : {2, 3}) {
        ScriptedPrinter p;
        ScriptedDialogs d;
        p.answerCopies(copies);
        ComposerModel s = labelComposer("4-5", 2, 10);
        printComposer(s, d, d, p, dir.path());
        ASSERT_EQ(p.documents.size(), static_cast<std::size_t>(copies));
        for (const Document& doc : p.documents) {
            const auto t = texts(doc);
            ASSERT_EQ(t.size(), 6u);
            expectLabelAt(t, 0, 2, 10);
            expectLabelAt(t, 3, 45, 10);
        }
    }
}

// A cancelled print dialog produces no document, no box and no abort.
TEST_F(SheetLabels, ACancelledDialogEndsSilently) {
    printer.answerCancel();
    ComposerModel s = labelComposer("5", 35, 10);
    print(s);
    EXPECT_TRUE(printer.documents.empty());
    EXPECT_TRUE(dialogs.log.empty());
    EXPECT_EQ(printer.aborts, 0);
}

// Each state breaks one check: no lines, no media, or an envelope size of 0. Each gets a beep,
// then its warning, and never opens the print dialog.
TEST_F(SheetLabels, TheChecksRefuseInOrder) {
    struct Case {
        ComposerModel state;
        const char* message;
    };
    ComposerModel noLines = labelComposer("5", 35, 10);
    noLines.lines = {"", "", "", "", ""};
    ComposerModel noMedia = labelComposer("5", 35, 10);
    noMedia.media = Media::None;
    ComposerModel noSize = envelopeComposer(1, 50, 31);
    noSize.envelopeSize = 0;
    for (Case c : {Case{noLines, "Missing Data|No information entered"},
                   Case{noMedia, "Media Selection|Select Label stock or Envelope"},
                   Case{noSize, "Envelope Size|Select Envelope size"}}) {
        ScriptedDialogs d;
        ScriptedPrinter p;
        printComposer(c.state, d, d, p, dir.path());
        EXPECT_EQ(d.messages(), std::vector<std::string>{c.message});
        ASSERT_EQ(d.log.size(), 2u);
        EXPECT_EQ(d.log[0].kind, testing::ShownBox::Beep);
        EXPECT_EQ(d.log[1].icon, Icon::Warning);
        EXPECT_TRUE(p.dialogs.empty());
    }
}

// An empty position prompts for one. The answer "7" becomes the caption and prints at column 2 on
// grid row 16.
TEST_F(SheetLabels, LabelStockWithoutAPositionAsksForOne) {
    ComposerModel s = labelComposer("", 2, 3);
    dialogs.queueInput("7");
    print(s);
    EXPECT_EQ(composerView(s).positionCaption, "Label Position 7");
    ASSERT_EQ(printer.documents.size(), 1u);
    expectLabelAt(texts(printer.documents[0]), 0, 2, 1 + 16);

    // Cancelling the prompt prints nothing.
    ComposerModel c = labelComposer("", 2, 3);
    // With no input queued, the prompt is cancelled; media is reset to None and nothing more is
    // printed.
    print(c);
    EXPECT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(c.media, Media::None);
}

// Here the printer error carries the warning icon, whereas the return-address path uses the
// exclamation icon.
TEST_F(SheetLabels, PrintingFailuresAbortAndShowThePrinterError) {
    printer.failWith = RunError::PrinterError;
    ComposerModel s = labelComposer("5", 35, 10);
    print(s);
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kPrinterError});
    EXPECT_EQ(dialogs.log.back().icon, Icon::Warning);
    EXPECT_EQ(printer.aborts, 1);

    // A stored shift that is not a number stops the print before the dialog.
    ScriptedDialogs d;
    ScriptedPrinter p;
    // A left field that is not a number ends the run with the printer error before any print
    // dialog.
    shifts("x  |0  ", "0  |0  ");
    printComposer(s, d, d, p, dir.path());
    EXPECT_EQ(d.messages(), std::vector<std::string>{kPrinterError});
    EXPECT_TRUE(p.dialogs.empty());
    EXPECT_TRUE(p.documents.empty());
}

// A large-font bold envelope prints its first line in italic. The label printed after it is
// upright and regular, and printing the label clears envelopeBold.
TEST_F(SheetLabels, ALabelAfterALargeFontEnvelopeIsUpright) {
    ComposerModel e = envelopeComposer(1, 50, 31);
    e.envelopeLarge = true;
    e.envelopeBold = true;
    print(e);
    ComposerModel s = labelComposer("5", 35, 10);
    s.envelopeBold = true;  // printed labels take it away
    print(s);
    ASSERT_EQ(printer.documents.size(), 2u);
    EXPECT_TRUE(texts(printer.documents[0])[0].font.italic);
    EXPECT_EQ(texts(printer.documents[1])[0].font, (FontSpec{"Verdana", 9, false, false}));
    EXPECT_FALSE(s.envelopeBold);
}

}  // namespace
}  // namespace varnel
