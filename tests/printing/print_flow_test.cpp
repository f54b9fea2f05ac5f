// SPDX-License-Identifier: GPL-3.0-or-later
// The common frame of the print commands: fitting a line into its label,
// the box naming cut lines, calibration and the preview.
#include "printing/print_flow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "listing/result_labels.h"
#include "print_fixture.h"
#include "printing/font_metrics.h"
#include "printing/label_grid.h"
#include "printing/label_stock.h"
#include "printing/page_geometry.h"
#include "printing/print_command.h"
#include "printing/return_address.h"
#include "printing/text_fit.h"
#include "printing/text_page.h"

namespace varnel {
namespace {

using testing::labelComposer;
using testing::ScriptedDialogs;
using testing::ScriptedPrinter;
using testing::TempDir;

const FontSpec kVerdana{"Verdana", 9, false, false};
const std::string kLongStreet = "12345 North Martin Luther King Jr Boulevard Apt 1204";

// fitText tries the text whole at its natural width, then condensed down to kMinStretch, and only
// then cut; the table walks room down through those three stages.
TEST(TextFit, FitsWholeThenCondensedThenCut) {
    const double natural = textWidth(kVerdana, kLongStreet);
    struct Case {
        double room;
        std::size_t length;  // kept
        double stretch;
        bool cut;
    };
    // Condensing sets stretch to room over natural width: at 0.8 of the natural width the whole
    // line stays at stretch 0.8. Zero room keeps nothing and reports a cut with stretch left at 1.
    const Case cases[] = {
        {natural + 1, kLongStreet.size(), 1.0, false},
        {natural, kLongStreet.size(), 1.0, false},
        {natural * 0.8, kLongStreet.size(), 0.8, false},
        {natural * kMinStretch, kLongStreet.size(), kMinStretch, false},
        {0, 0, 1.0, true},
    };
    for (const Case& c : cases) {
        const FittedText f = fitText(kVerdana, kLongStreet, c.room);
        EXPECT_EQ(f.length, c.length) << c.room;
        EXPECT_NEAR(f.stretch, c.stretch, 1e-9) << c.room;
        EXPECT_EQ(f.cut, c.cut) << c.room;
        // The placed width never exceeds the room; max with 0 keeps the bound meaningful for the
        // zero-room case, and 1e-9 absorbs floating-point error.
        EXPECT_LE(f.width, std::max(c.room, 0.0) + 1e-9);
    }
    // Past the floor: the longest head that fits condensed, without the blank at the cut.
    const double room = natural * kMinStretch * 0.9;
    // 90% of the fully condensed width is too narrow for the whole line even at the floor, so a
    // cut is forced.
    const FittedText f = fitText(kVerdana, kLongStreet, room);
    EXPECT_TRUE(f.cut);
    ASSERT_LT(f.length, kLongStreet.size());
    const std::string head = kLongStreet.substr(0, f.length);
    // The blank where the line is cut is not kept in the head.
    EXPECT_NE(head.back(), ' ');
    EXPECT_LE(textWidth(kVerdana, head) * kMinStretch, room + 1e-9);
    // ... of whole words: the next word would not fit.
    const std::size_t next = kLongStreet.find(' ', f.length + 1);
    EXPECT_EQ(kLongStreet[f.length], ' ');
    EXPECT_GT(textWidth(kVerdana, kLongStreet.substr(0, next)) * kMinStretch, room - 1e-9);
    // If the kept head fits at natural width it is placed at that width, otherwise it is condensed
    // to fill the room exactly.
    EXPECT_NEAR(f.width, std::min(room, textWidth(kVerdana, head)), 1e-9);
    // Trailing blanks go before anything is condensed or cut.
    const FittedText blanks = fitText(kVerdana, "Main St   ", textWidth(kVerdana, "Main St"));
    EXPECT_EQ(blanks.length, 7u);
    EXPECT_EQ(blanks.stretch, 1.0);
    EXPECT_FALSE(blanks.cut);
}

// Splits only on ' ', skipping runs of blanks: "  A  B " gives at=0 to start=2, end=3 ("A"), then
// at=3 to start=5, end=6 ("B"), then no further non-blank, so the loop stops. Empty or all-blank
// text gives no words.
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string::npos) break;
        // min with size turns npos for the last word into the end of the text.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

// The words printed on label `position` of the first page, in order.
std::vector<std::string> printedWords(const Document& doc, int position) {
    // Placements are measured from the printable area, so the offsets are added back to compare
    // them with the label's rectangle on the page.
    const RectPt label = labelRect(kAvery5160, position);
    std::vector<std::string> words;
    for (const Placement& p : doc.placements) {
        const double x = p.x + kPrintableOffsetX;
        const double y = p.y + kPrintableOffsetY;
        // Only page 0 counts, and a placement belongs to the label whose rectangle holds its
        // origin (edges included), whatever its width.
        if (p.page != 0 || x < label.x || x > label.right() || y < label.y || y > label.bottom())
            continue;
        for (std::string& w : wordsOf(p.text)) words.push_back(std::move(w));
    }
    return words;
}

// Flattening to words ignores where lines break, so a street wrapped onto a free line compares
// equal to the unwrapped lines.
std::vector<std::string> wordsOfLines(const std::vector<std::string>& lines) {
    std::vector<std::string> words;
    for (const std::string& line : lines) {
        for (std::string& w : wordsOf(line)) words.push_back(std::move(w));
    }
    return words;
}

// All-caps bold streets too long for a label even condensed: each goes on at a
// word on a free line, so every unit number prints whole.
const char* const kCapsStreets[] = {
    "4820 NORTHWEST DEERFIELD DRIVE WEST BUILDING C 1000",
    "12345 N MARTIN LUTHER KING JR BLVD APARTMENT 1204X",
    "HARBOR POINT PLAZA EAST TOWER 7 SUITE 2200 RM 1450",
    "1600 PENNSYLVANIA AVENUE NORTHWEST APARTMENT 1204X",
};

TEST(NoDigitIsCut, LongCapitalLinesWrapOntoAFreeLineOfTheirLabel) {
    for (const char* street : kCapsStreets) {
        // Precondition of the test: even bold and fully condensed, each street is wider than a
        // label, so fitting alone cannot place it.
        ASSERT_GT(textWidth(FontSpec{"Verdana", 9, true, false}, street) * kMinStretch,
                  kAvery5160.width)
            << street << " fits without wrapping";
        for (bool centred : {false, true}) {
            for (int position : {1, 2, 3}) {
                ComposerModel s;
                // Two lines stay blank here, leaving room for the street to continue on a free
                // line.
                s.lines = {"MARGARET WHITFIELD", street, "SPRINGFIELD IL 62704", "", ""};
                s.media = Media::Label;
                s.labelBold = true;
                s.alignment = centred ? Alignment::Centred : Alignment::Left;
                s.run = LabelRun{position, position, 1};
                s.origin = printGridOrigin(position, true, false);
                const Document doc = printOne(s, {}, {}, "Print to File (PDF)");
                // No cut is recorded, and every word of every line reaches the label in order, so
                // nothing was dropped.
                EXPECT_TRUE(doc.cuts.empty()) << street;
                EXPECT_EQ(printedWords(doc, position),
                          wordsOfLines({s.lines.begin(), s.lines.end()}))
                    << street << (centred ? " centred" : " left") << " label " << position;
            }
        }
        // Search-result labels: a full band and the partial band after it.
        std::vector<ResultLabel> run(4);
        for (ResultLabel& label : run) {
            label.name = "MARGARET WHITFIELD";
            label.street = street;
            label.city = "SPRINGFIELD IL  62704";
        }
        ResultLabelRun r;
        r.bold = true;
        r.columns = resultLabelColumns("Print to File (PDF)", 0, true);
        const Document doc = resultLabelDocument(run, r);
        EXPECT_TRUE(doc.cuts.empty()) << street;
        for (int position = 1; position <= 4; ++position) {
            // Positions count from 1, the run's elements from 0.
            const ResultLabel& l = run[static_cast<std::size_t>(position - 1)];

            EXPECT_EQ(printedWords(doc, position), wordsOfLines({l.name, l.street, l.city}))
                << street << " search-result label " << position;
        }
    }
}

// With all five lines filled there is no free line to wrap into, so the street must be cut, and
// the cut names label 5 and the full street.
TEST(NoDigitIsCut, AFullLabelCutsAtAWordAndNamesTheLabel) {
    for (const char* street : kCapsStreets) {
        ComposerModel s;
        s.lines = {"MARGARET WHITFIELD", street, "DEERFIELD OFFICE SUPPLY", "ATTN ACCOUNTS PAYABLE",
                   "SPRINGFIELD IL 62704"};
        s.media = Media::Label;
        s.labelBold = true;
        s.run = LabelRun{5, 5, 1};
        s.origin = printGridOrigin(5, true, false);
        const Document doc = printOne(s, {}, {}, "Print to File (PDF)");
        ASSERT_EQ(doc.cuts.size(), 1u) << street;
        EXPECT_EQ(doc.cuts[0].label, 5);
        EXPECT_EQ(doc.cuts[0].text, street);
        // What is printed is whole words from the start of the line.
        const std::vector<std::string> all = wordsOf(street);
        // The kept words must be a non-empty, strictly shorter prefix of the street's words.
        const std::vector<std::string> kept = wordsOf(doc.cuts[0].printed);
        ASSERT_FALSE(kept.empty()) << street;
        ASSERT_LT(kept.size(), all.size()) << street;
        EXPECT_TRUE(std::equal(kept.begin(), kept.end(), all.begin())) << doc.cuts[0].printed;
        // The printed text ends on the last kept word's last character, so no blank is left at the
        // cut.
        EXPECT_EQ(doc.cuts[0].printed.back(), kept.back().back());
    }
    // One word too long for its room keeps what fits, but not a number's head.
    EXPECT_EQ(wordCut("WWWWWWWW", 5), 5u);
    EXPECT_EQ(wordCut("APT 1204X", 6), 3u);
    EXPECT_EQ(wordCut("BLDG1000", 6), 4u);
    EXPECT_EQ(wordCut("APT 1204 ", 8), 8u);
}

TEST(TextPageRoom, TextsKeepToTheRoomAndCutsAreNoted) {
    TextPage page(kVerdana);
    // The third value comes back as the label of the cut noted below, CutLine{0, 7, ...}.
    page.setRoom(20, 120, 7);
    // Tab(1) would place the text at x 0, left of the room at 20.
    page.printLine({Tab(1), "Ann"});  // starts left of the room: moved in
    page.printLine({Tab(2), kLongStreet});
    page.clearRoom();
    // With the room cleared, nothing limits the line, so it prints whole and adds no cut.
    page.printLine({Tab(1), kLongStreet});
    const Document doc = page.finish();
    ASSERT_EQ(doc.placements.size(), 3u);
    EXPECT_DOUBLE_EQ(doc.placements[0].x, 20);
    EXPECT_LE(doc.placements[1].x + doc.placements[1].width, 120 + 1e-9);
    // The placed width is the kept text's natural width times its stretch.
    EXPECT_NEAR(doc.placements[1].stretch * textWidth(kVerdana, doc.placements[1].text),
                doc.placements[1].width, 1e-9);
    EXPECT_EQ(doc.placements[2].text, kLongStreet);
    ASSERT_EQ(doc.cuts.size(), 1u);
    // The cut records page 0, the room's label 7, the full line and the text actually placed.
    EXPECT_EQ(doc.cuts[0], (CutLine{0, 7, kLongStreet, doc.placements[1].text}));
}

TEST(TextPageRoom, ACentredLineMovesLeftBeforeItIsCondensed) {
    const std::string text = "Deerfield Office Supply";
    const double width = textWidth(kVerdana, text);
    const double blank = spaceWidth(kVerdana);
    // Ten blanks of slack: the text fits uncondensed if it starts at most ten blanks in.
    const double room = width + 10 * blank;
    struct Case {
        int blanks;  // Spc before the text
        double x;    // where it is placed
        double stretch;
    };
    // 4 blanks fit as placed; 15 would overrun by 5 blanks, so the line moves left until its right
    // end meets the room's edge; 200 start beyond the room and end at the same place.
    const Case cases[] = {
        {4, 4 * blank, 1.0},       // fits where it is
        {15, room - width, 1.0},   // moves left just enough
        {200, room - width, 1.0},  // from past the room
    };
    for (const Case& c : cases) {
        TextPage page(kVerdana);
        page.setRoom(0, room, 1);
        page.setCentring(true);
        page.printLine({Spc(c.blanks), text});
        const Placement& p = page.document().placements.at(0);
        EXPECT_NEAR(p.x, c.x, 1e-9) << c.blanks;
        EXPECT_DOUBLE_EQ(p.stretch, c.stretch) << c.blanks;
    }
    // Wider than the whole room: from its left edge, condensed and cut.
    TextPage page(kVerdana);
    // Half the text's width is too little even condensed, so the line is placed at the room's left
    // edge and one cut is noted.
    page.setRoom(0, width / 2, 1);
    page.setCentring(true);
    page.printLine({Tab(5), text});
    EXPECT_DOUBLE_EQ(page.document().placements.at(0).x, 0);
    EXPECT_EQ(page.document().cuts.size(), 1u);
}

// Each test gets a new temporary folder, dialog script and printer; the dialogs object also stores
// the calibration read and saved below.
class PrintFlow : public ::testing::Test {
protected:
    TempDir dir;
    ScriptedDialogs dialogs;
    ScriptedPrinter printer;
};

TEST_F(PrintFlow, CutLinesAreNamedBeforePrintingAndTheUserMayGoBack) {
    // Both answers run through one fixture, so the log and printed documents are cleared each
    // pass.
    for (Answer answer : {Answer::Cancel, Answer::Ok}) {
        ComposerModel s = labelComposer("4-5", 2, 23);
        s.lines = {"Ann Smith", std::string(60, 'W'), "", "", ""};
        dialogs.log.clear();
        printer.documents.clear();
        dialogs.queueAnswer(answer);
        printComposer(s, dialogs, dialogs, printer, dir.path());
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.log.back().title, "Lines too long");
        EXPECT_EQ(dialogs.log.back().buttons, Buttons::OkCancel);
        const std::string& text = dialogs.log.back().text;
        // The box's lines are separated by CR LF, and the one page's labels are named without a
        // page number.
        EXPECT_NE(text.find("\r\nLabels 4-5: " + std::string(60, 'W') + "\r\n"), std::string::npos)
            << text;
        // Cancel prints nothing; OK prints the single document.
        EXPECT_EQ(printer.documents.size(), answer == Answer::Ok ? 1u : 0u);
        // The composer keeps its position for the next Print.
        EXPECT_EQ(composerView(s).positionCaption, "Label Position 4-5");
    }
}

// The cut-lines warning alone, as a print command asks it.
bool cutLinesAccepted(const Document& document, Dialogs& dialogs) {
    // The cut captions are the only warnings; the second list is left empty.
    return warningsAccepted(PrintWarnings{cutLineCaptions(document), {}}, dialogs);
}

TEST_F(PrintFlow, EveryReturnLabelCutIsNamedOnce) {
    ComposerModel s;
    s.lines = {"Margaret A. Whitfield", kLongStreet, "Springfield, IL  62704", "", ""};
    // A return-address page holds 80 labels, and the long street is cut on every one of them.
    const Document doc = returnAddressPage(s, {});
    EXPECT_EQ(doc.cuts.size(), 80u);
    dialogs.queueAnswer(Answer::Ok);
    EXPECT_TRUE(cutLinesAccepted(doc, dialogs));
    const std::string& text = dialogs.log.back().text;
    EXPECT_NE(text.find("Every label: " + kLongStreet + "\r\n"), std::string::npos);
    // Identical cuts on all labels collapse into one "Every label" line, so the street text
    // appears exactly once.
    EXPECT_EQ(text.find(kLongStreet), text.rfind(kLongStreet));
}

TEST_F(PrintFlow, LabelsCutAlikeAreNamedTogether) {
    Document doc;
    doc.pageCount = 2;
    // Cuts are {page, label, text, printed}. Page 1's labels 1 to 3 with text A are consecutive
    // and become "labels 1-3"; labels 5 and 9 are not and become "5, 9"; page 2's repeated label 7
    // is named once and singular. Pages are shown counting from 1.
    doc.cuts = {{0, 1, "A", "a"}, {0, 2, "A", "a"}, {0, 3, "A", "a"}, {0, 5, "B", "b"},
                {0, 9, "B", "b"}, {1, 7, "A", "a"}, {1, 7, "A", "a"}};
    dialogs.queueAnswer(Answer::Cancel);
    EXPECT_FALSE(cutLinesAccepted(doc, dialogs));
    EXPECT_EQ(dialogs.log.back().text,
              "These lines are too long for their label even in narrower letters, and will be "
              "printed cut short:\r\n\r\n"
              "Page 1, labels 1-3: A\r\nPage 1, labels 5, 9: B\r\nPage 2, label 7: A\r\n"
              "\r\nClick OK to print them cut, or Cancel to go back.");
    // With no cuts, no box opens and the result is accepted, so the message count stays at one.
    EXPECT_TRUE(cutLinesAccepted(Document{}, dialogs)) << "nothing cut: no box";
    EXPECT_EQ(dialogs.messages().size(), 1u);
}

// Calibration is kept in hundredths of an inch: 25 becomes 25/100 × 72 = 18 pt, and -10 becomes
// -7.2 pt. A printer never calibrated reads as the default.
TEST_F(PrintFlow, CalibrationIsReadPerPrinterAndAppliedInPoints) {
    EXPECT_EQ(readCalibration(dialogs, "Desk"), Calibration{});
    saveCalibration(dialogs, "Desk", {25, -10});
    EXPECT_EQ(readCalibration(dialogs, "Desk"), (Calibration{25, -10}));
    EXPECT_EQ(readCalibration(dialogs, "Other"), Calibration{});
    const Document doc = calibrated(Document{}, dialogs, "Desk");
    EXPECT_DOUBLE_EQ(doc.shiftX, 18.0);
    EXPECT_DOUBLE_EQ(doc.shiftY, -7.2);

    // The dialogue refuses what is not a whole number within an inch.
    for (const char* bad : {"101", "2.5", "x1", "-300"}) dialogs.queueInput(bad);
    dialogs.queueInput("-100");
    dialogs.queueInput("100");
    calibratePrinter(dialogs, dialogs, "Desk");
    EXPECT_EQ(readCalibration(dialogs, "Desk"), (Calibration{-100, 100}));
    EXPECT_EQ(dialogs.beeps(), 4u);
}

TEST_F(PrintFlow, TitlesNameThePrintoutAndTheFile) {
    // The kind and file name are joined with " - "; with no file name the kind stands alone.
    EXPECT_EQ(documentTitle("Envelope", "VRN_Contacts"), "Envelope - VRN_Contacts");
    EXPECT_EQ(documentTitle("Envelope", ""), "Envelope");
}

// What the margin box names: the labels of a sheet (with their page when
// there are several), an envelope, or a plain page; the calibration moves
// the texts it checks.
TEST(MarginCheck, NamesTheLabelsEnvelopeOrPageWhoseTextLiesOutside) {
    // Places a 60 by 11 text 6 pt inside a box's top-left corner, converted to coordinates
    // measured from the printable area.
    const auto at = [](int page, const RectPt& box, const char* text) {
        Placement p;
        p.page = page;
        p.x = box.x + 6 - kPrintableOffsetX;
        p.y = box.y + 6 - kPrintableOffsetY;
        p.width = 60;
        p.height = 11;
        p.text = text;
        return p;
    };
    // A 612 by 792 pt page with 27 pt (3/8 in) margins all round.
    const RectPt printable{27, 27, 612 - 54, 792 - 54};
    Document sheet;
    sheet.stock = sheetStock(kAvery5160);
    sheet.pageCount = 2;
    for (int label : {1, 2, 4}) {
        sheet.placements.push_back(at(1, labelRect(kAvery5160, label), "Ann"));
        sheet.placements.push_back(at(0, labelRect(kAvery5160, label), "Bo"));
    }
    // A placement with empty text is never reported, even on label 1.
    sheet.placements.push_back(at(1, labelRect(kAvery5160, 1), ""));  // no ink, no name
    // Labels 1 and 4 lie outside on both pages while label 2 lies inside; with two pages each line
    // names its page, counting from 1.
    EXPECT_EQ(textsOutside(sheet, printable),
              (std::vector<std::string>{"Page 1, labels 1, 4", "Page 2, labels 1, 4"}));
    sheet.pageCount = 1;
    // Keeps only label 1's two placements; with one page the caption is just "Label 1".
    sheet.placements.resize(2);
    EXPECT_EQ(textsOutside(sheet, printable), (std::vector<std::string>{"Label 1"}));
    // 0.15 in to the right brings label 1 inside.
    sheet.shiftX = 10.8;
    EXPECT_TRUE(textsOutside(sheet, printable).empty());

    Document envelope;
    envelope.stock = envelopeStock(1, Orientation::Landscape, 0);
    // The text starts at 786 pt, below the printable bottom at 765 pt, and the envelope stock
    // names it "Envelope".
    envelope.placements.push_back(at(0, RectPt{0, 780, 0, 0}, "Ann"));
    EXPECT_EQ(textsOutside(envelope, printable), (std::vector<std::string>{"Envelope"}));

    Document plain;
    // The text starts at 606 pt, past the right edge at 585 pt; with no stock, the page is named
    // by number.
    plain.placements.push_back(at(0, RectPt{600, 100, 0, 0}, "Notes"));
    EXPECT_EQ(textsOutside(plain, printable), (std::vector<std::string>{"Page 1"}));
}

}  // namespace
}  // namespace varnel
