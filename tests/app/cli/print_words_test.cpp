// SPDX-License-Identifier: GPL-3.0-or-later
// The printing words: each gives the document the window gives for the same
// choices, on the printer the destination names, without a box.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>

#include "app/cli/command_line.h"
#include "listing/contact_list.h"
#include "listing/list_lines.h"
#include "listing/result_labels.h"
#include "printing/alignment_page.h"
#include "printing/composer.h"
#include "printing/label_position.h"
#include "printing/label_stock.h"
#include "printing/label_stocks.h"
#include "printing/page_geometry.h"
#include "printing/print_command.h"
#include "printing/return_address.h"
#include "printing/sheet_memory.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_printer.h"
#include "support/temp_dir.h"
#include "text/run_error.h"

namespace varnel::cli {
namespace {

using varnel::testing::ScriptedDialogs;
using varnel::testing::ScriptedPrinter;
using varnel::testing::TempDir;

// Fixture for running the command-line words against a scripted printer and scripted settings.
// Every run shares the same printer, settings and temporary folder, so documents, printer targets
// and saved settings build up across the runs of one test unless a test clears them.
class PrintWords : public ::testing::Test {
protected:
    // Result of one run: the exit code returned by runCommandLine and everything the word wrote to
    // standard output and standard error.
    struct Outcome {
        int code;
        std::string out;
        std::string err;
    };

    // Runs one word with fresh output and error streams and the fixture's temporary folder as the
    // working place. The printer factory and the settings are wired to the fixture, so the test
    // can read back what was printed and what was saved.
    Outcome run(const Args& args) {
        std::ostringstream out, err;
        CommandEnv env{out, err, dir.path(), nullptr};
        // Each target the word asks for is recorded, including PDF targets with no printer name,
        // so tests can check which -o path or printer name the word chose.
        env.makePrinter = [this](const PrintTarget& target) -> std::unique_ptr<Printer> {
            targets.push_back(target);
            // Only "Office Laser" or an unnamed target gets a printer; any other name yields
            // nullptr, which the word reports as "no such printer" (see the "Nowhere" case at the
            // end).
            if (!target.printerName.empty() && target.printerName != "Office Laser") return nullptr;
            return std::make_unique<varnel::testing::BorrowedPrinter>(printer);
        };
        // Saved settings such as calibration, home country, kept return address and used label
        // positions are read from and written to this scripted store.
        env.settings = &settings;
        const int code = runCommandLine(args, env);
        return {code, out.str(), err.str()};
    }

    // The one document the word printed.
    const Document& printed() {
        // Tests that print more than once either clear the documents first or read
        // documents.back() directly instead of calling this.
        EXPECT_EQ(printer.documents.size(), 1u);
        return printer.documents.back();
    }

    TempDir dir;
    ScriptedPrinter printer;
    ScriptedDialogs settings;
    std::vector<PrintTarget> targets;
};

// What the window prints for the same choices.
Document windowPrints(const std::function<void(ScriptedDialogs&, Printer&)>& command) {
    // A fresh dialog script and printer, so the window's document is never mixed with the
    // documents the fixture's printer collected from the word.
    ScriptedDialogs dialogs;
    ScriptedPrinter printer;
    command(dialogs, printer);
    EXPECT_EQ(printer.documents.size(), 1u);
    // An empty Document on failure lets the comparison fail by its expectations rather than by
    // reading past an empty vector.
    return printer.documents.empty() ? Document{} : printer.documents[0];
}

// Compares what both paths lay out on the page: text placements, drawn strokes, stock name,
// orientation and page count. Titles and calibration shifts are not part of this comparison.
void expectSameDocument(const Document& word, const Document& window) {
    EXPECT_EQ(word.placements, window.placements);
    EXPECT_EQ(word.strokes, window.strokes);
    EXPECT_EQ(word.stock.name, window.stock.name);
    EXPECT_EQ(word.orientation, window.orientation);
    EXPECT_EQ(word.pageCount, window.pageCount);
}

TEST_F(PrintWords, LabelPrintsTheComposersLabels) {
    // Positions 4-9 are six labels, each with the three given lines, in centered bold text.
    const Outcome o = run({"label", "--line", "Ann Smith", "12 Main St", "Springfield, IL  62704",
                           "--position", "4-9", "--centered", "--bold", "-o", "out.pdf"});
    ASSERT_EQ(o.code, Success) << o.err;
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(targets.at(0).pdfPath, "out.pdf");
    const Document window = windowPrints([&](ScriptedDialogs& d, Printer& p) {
        ComposerModel s;
        composerStart(s);
        // The window's five line boxes, with the two unused ones left empty.
        s.lines = {"Ann Smith", "12 Main St", "Springfield, IL  62704", "", ""};
        composerCenterClick(s);
        s.labelBold = true;
        composerLabelClick(s);
        // The queued "4-9" answers the label position prompt the window raises.
        static_cast<ScriptedDialogs&>(d).queueInput("4-9");
        labelPositionPrompt(s, d, d);
        printComposer(s, d, d, p, dir.path());
    });
    expectSameDocument(printed(), window);
    // Six labels times three non-empty lines gives 18 placements; the two empty lines add none.
    EXPECT_EQ(printed().placements.size(), 18u);
}

TEST_F(PrintWords, EnvelopeAndReturnLabelsAndTestPage) {
    // Each case pairs a word's arguments with the window steps that should print the same
    // document.
    struct Case {
        Args args;
        std::function<void(ScriptedDialogs&, Printer&)> window;
    };
    const std::filesystem::path folder = dir.path();
    const Case cases[] = {
        {{"envelope", "--line", "Ann Smith", "12 Main St", "--size", "A7", "--large", "--printer",
          "Office Laser"},
         [folder](ScriptedDialogs& d, Printer& p) {
             ComposerModel s;
             composerStart(s);
             s.lines = {"Ann Smith", "12 Main St", "", "", ""};
             composerEnvelopeClick(s);
             // Index 3 picks A7, the fourth size in the order the --size message lists: 10, 6-3/4,
             // A2, A7.
             composerEnvelopeSizeClick(s, 3);
             s.envelopeLarge = true;
             printComposer(s, d, d, p, folder);
         }},
        // Mail-ready: the lines as the post reads them by machine.
        {{"envelope", "--line", "Ann Smith", "12 North Elm Street, Apartment 4",
          "Springfield, IL  627041234", "--size", "10", "--mail-ready", "-o", "e.pdf"},
         [folder](ScriptedDialogs& d, Printer& p) {
             ComposerModel s;
             composerStart(s);
             // The window is given the lines already in the mail-ready form: upper case, street
             // words shortened, commas dropped, and the nine-digit ZIP split as 62704-1234.
             s.lines = {"ANN SMITH", "12 N ELM ST APT 4", "SPRINGFIELD IL 62704-1234", "", ""};
             composerEnvelopeClick(s);
             // Index 0 is the size "10", the first in the --size list.
             composerEnvelopeSizeClick(s, 0);
             printComposer(s, d, d, p, folder);
         }},
        {{"return-labels", "--line", "Margaret A. Whitfield", "1234 Maple Grove Avenue",
          "Springfield, IL  62704", "-o", "r.pdf"},
         [folder](ScriptedDialogs& d, Printer& p) {
             ComposerModel s;
             composerStart(s);
             s.lines = {"Margaret A. Whitfield", "1234 Maple Grove Avenue",
                        "Springfield, IL  62704", "", ""};
             // "Load printer ..." OK, then No to another page.
             static_cast<ScriptedDialogs&>(d).queueAnswer(Answer::Ok);
             static_cast<ScriptedDialogs&>(d).queueAnswer(Answer::No);
             // The two queued answers cover the two questions the window asks during the print: OK
             // to the load prompt, then No to printing another page.
             printReturnAddressLabels(s, d, d, p, folder);
         }},
        {{"return-labels", "--line", "Margaret A. Whitfield", "1234 Maple Grove Avenue",
          "Springfield, IL  62704", "--mail-ready", "-o", "r.pdf"},
         [folder](ScriptedDialogs& d, Printer& p) {
             ComposerModel s;
             composerStart(s);
             s.lines = {"MARGARET A WHITFIELD", "1234 MAPLE GROVE AVE", "SPRINGFIELD IL 62704", "",
                        ""};
             static_cast<ScriptedDialogs&>(d).queueAnswer(Answer::Ok);
             static_cast<ScriptedDialogs&>(d).queueAnswer(Answer::No);
             printReturnAddressLabels(s, d, d, p, folder);
         }},
        {{"test-page", "--stock", "5167", "-o", "t.pdf"},
         [folder](ScriptedDialogs& d, Printer& p) {
             // The test page's --stock 5167 matches the window's alignment page for the same
             // stock.
             printAlignmentPage(kAvery5167, d, d, p, folder);
         }},
        {{"test-page", "--stock", "5160", "-o", "t.pdf"},
         [folder](ScriptedDialogs& d, Printer& p) {
             printAlignmentPage(kAvery5160, d, d, p, folder);
         }},
    };
    for (const Case& c : cases) {
        // The fixture's printer keeps every document, so it is emptied before each case to let
        // printed() find exactly one.
        printer.documents.clear();
        const Outcome o = run(c.args);
        ASSERT_EQ(o.code, Success) << c.args[0] << ": " << o.err;
        // Each word must match the window's document for the same choices.
        expectSameDocument(printed(), windowPrints(c.window));
    }
    // The targets list also accumulates across cases; its first entry comes from the first case,
    // the envelope sent with --printer.
    EXPECT_EQ(targets.at(0).printerName, "Office Laser");
}

TEST_F(PrintWords, LabelsPrintTheListedContactsInTheListsOrder) {
    ContactFile file;
    file.open(dir / "c.DAT");
    // City "spring" matches Springfield and Cold Springs, so three of these four contacts are
    // listed; Austin is not.
    const char* people[][3] = {{"Zoe", "Adams", "Springfield"},
                               {"Al", "Young", "Cold Springs"},
                               {"Bea", "Moss", "Springfield"},
                               {"Cy", "Lee", "Austin"}};
    for (const auto& person : people) {
        ContactRecord r;
        r.set(Field::FirstName, person[0]);
        r.set(Field::LastName, person[1]);
        r.set(Field::Street1, "1 Main St");
        r.set(Field::City, person[2]);
        r.set(Field::State, "IL");
        r.set(Field::Zip, "62704");
        file.appendRecord(r);
    }
    file.close();  // one Varnel at a time on a contact file
    // Search by city, sorted by last name, in italic, to a PDF.
    const Outcome o = run({"labels", (dir / "c.DAT").string(), "--search", "city=spring", "--sort",
                           "last", "--italic", "-o", "l.pdf"});
    ASSERT_EQ(o.code, Success) << o.err;
    // Reopened so the window side can build its list from the same file.
    file.open(dir / "c.DAT");
    const Document window = windowPrints([&](ScriptedDialogs& d, Printer& p) {
        // The window's query for the same choices: city search on "spring", last name first, with
        // the street shown.
        const ListQuery query{SearchKind::City, "spring", NameOrder::LastNameFirst,
                              ListDisplay::Street};
        ContactList list(query.format());
        list.add(buildListRows(file, query));
        printSearchResultLabels({list, file, dir.path(), false, true, PrintMode::Print, "c"}, d, d,
                                p);
    });
    expectSameDocument(printed(), window);
    // Three listed contacts times three lines each (name, street, city line) gives 9 placements.
    ASSERT_EQ(printed().placements.size(), 9u);
    EXPECT_EQ(printed().placements[0].text, "Zoe Adams");  // Adams before Moss and Young
    EXPECT_EQ(printed().title, "Search-result labels - c");

    // From Canada, contacts with no country are Canadian: the Canadian order.
    file.close();
    // The file was closed again above so this word is not refused as busy.
    const Outcome fromCanada = run({"labels", (dir / "c.DAT").string(), "--search", "city=spring",
                                    "--home-country", "Canada", "-o", "ca.pdf"});
    ASSERT_EQ(fromCanada.code, Success) << fromCanada.err;
    std::vector<std::string> texts;
    for (const Placement& p : printer.documents.back().placements) texts.push_back(p.text);
    // In the Canadian order, the city line comes out in capitals with two spaces before the ZIP.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "SPRINGFIELD IL  62704"), texts.end());
    // Without the option, the home country the window saved.
    settings.settings["Varnel/Settings/HomeCountry"] = "CA";
    const Outcome saved =
        run({"labels", (dir / "c.DAT").string(), "--search", "city=spring", "-o", "s.pdf"});
    ASSERT_EQ(saved.code, Success) << saved.err;
    // The saved CA gives the same placements as the explicit Canada run before it.
    EXPECT_EQ(printer.documents.back().placements,
              printer.documents[printer.documents.size() - 2].placements);
    // Settings cleared so this run uses no saved home country.
    settings.settings.clear();
    const Outcome ready = run({"labels", (dir / "c.DAT").string(), "--search", "city=spring",
                               "--mail-ready", "-o", "m.pdf"});
    ASSERT_EQ(ready.code, Success) << ready.err;
    texts.clear();
    for (const Placement& p : printer.documents.back().placements) texts.push_back(p.text);
    // Mail-ready form uses a single space before the ZIP and capital, shortened street words.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "SPRINGFIELD IL 62704"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1 MAIN ST"), texts.end());
    // Opening the file here stands for the window holding it, which the next word must refuse.
    file.open(dir / "c.DAT");

    // While the window has the file open, the word is refused.
    const Outcome busy = run({"labels", (dir / "c.DAT").string(), "-o", "l.pdf"});
    EXPECT_EQ(busy.code, Failure);
    // rfind at position 0 checks that the error starts with "varnel: " and the contact file's
    // path, whatever reason follows.
    EXPECT_EQ(busy.err.rfind("varnel: " + (dir / "c.DAT").string() + ": ", 0), 0u) << busy.err;
}

TEST_F(PrintWords, CalibrationAndCutLines) {
    // Calibration is saved per printer device; "10 20" comes back as shifts of 7.2 and 14.4
    // points, that is 0.72 points per unit, a hundredth of an inch at 72 points per inch.
    settings.saveSetting("Varnel", "Printer Calibration", printer.device, "10 20");
    const std::string warning =
        "varnel: o.pdf: warning: some lines do not fit their label and are cut:\n"
        "  Label 2: " +
        std::string(60, 'W') + "\n";
    // Without --force a cut line stops the job: named, nothing printed, exit 1.
    const Outcome refused =
        run({"label", "--line", std::string(60, 'W'), "--position", "2", "-o", "o.pdf"});
    // Sixty W characters cannot fit on a label at position 2, so the word names the cut label and
    // exits with Failure.
    EXPECT_EQ(refused.code, Failure);
    EXPECT_EQ(refused.err, warning + "varnel: o.pdf: not printed; --force prints it\n");
    // Nothing reached the printer for the refused run.
    EXPECT_TRUE(printer.documents.empty());

    const Outcome o =
        run({"label", "--line", std::string(60, 'W'), "--position", "2", "-o", "o.pdf", "--force"});
    ASSERT_EQ(o.code, Success) << o.err;
    // With --force the same job prints, shifted by the saved calibration: 10 × 0.72 = 7.2 across
    // and 20 × 0.72 = 14.4 down.
    EXPECT_DOUBLE_EQ(printed().shiftX, 7.2);
    EXPECT_DOUBLE_EQ(printed().shiftY, 14.4);
    // The forced run still reports the cut line as a warning.
    EXPECT_EQ(o.err, warning);
}

// A printer that cannot print within 1/3 in of the paper's left edge: the
// labels of the left column (text from 0.30 in) reach into its margin. The word names them and,
// without --force, prints nothing; the window asks, and Cancel prints nothing either.
TEST_F(PrintWords, TextInThePrintersMarginIsNamedBeforePrinting) {
    // The printable area starts 24 points (1/3 in) from the left and 18 from the top of a 612 by
    // 792 point Letter page; its width and height take 24 + 18 and 36 points off the page.
    printer.printable = RectPt{24, 18, 612 - 24 - 18, 792 - 36};
    const Args args = {"label",      "--line", "Ann Smith", "12 Main St",
                       "--position", "1-4",    "--printer", "Office Laser"};
    const std::string warning =
        "varnel: Office Laser: warning: some text falls in the margin the printer cannot print "
        "on:\n  Labels 1, 4\n";
    // Labels 1 and 4 are the left-column labels among positions 1-4 on the default three-across
    // sheet; their text starts at 0.30 in, inside the 1/3 in margin.
    const Outcome refused = run(args);
    EXPECT_EQ(refused.code, Failure);
    EXPECT_EQ(refused.err, warning + "varnel: Office Laser: not printed; --force prints it\n");
    EXPECT_TRUE(printer.documents.empty());
    // The same arguments with --force print despite the warning, which is still written to
    // standard error.
    Args forced = args;
    forced.push_back("--force");
    const Outcome o = run(forced);
    EXPECT_EQ(o.code, Success) << o.err;
    EXPECT_EQ(o.err, warning);
    EXPECT_EQ(printer.documents.size(), 1u);

    // Labels 2 and 3 alone stay clear of the margin: no word of it.
    const Outcome clear =
        run({"label", "--line", "Ann Smith", "--position", "2-3", "--printer", "Office Laser"});
    // Labels 2 and 3 sit in the middle and right columns, clear of the left margin, so no warning
    // is written.
    EXPECT_EQ(clear.code, Success);
    EXPECT_EQ(clear.err, "");

    // The window's box names the same labels; Cancel prints nothing.
    ScriptedDialogs window;
    ComposerModel s;
    composerStart(s);
    s.lines = {"Ann Smith", "12 Main St", "", "", ""};
    composerLabelClick(s);
    window.queueInput("1-4");
    labelPositionPrompt(s, window, window);
    // The position prompt's own entry is dropped so that the margin box is the only dialog logged
    // by the print.
    window.log.clear();
    // Cancel answers the margin box, so the window prints nothing.
    window.queueAnswer(Answer::Cancel);
    printComposer(s, window, window, printer, dir.path());
    // Exactly one box is shown before the print stops.
    ASSERT_EQ(window.log.size(), 1u);
    EXPECT_EQ(window.log[0].title, "Outside the printable area");
    // The window's text uses CR LF line breaks and names the same labels as the word's warning.
    EXPECT_EQ(window.log[0].text,
              "Part of the text of these labels falls in the margin this printer cannot print "
              "on, and may be cut off:\r\n\r\nLabels 1, 4\r\n\r\nClick OK to print anyway, or "
              "Cancel to go back.");
    // Two documents: one from the forced run and one from the labels 2-3 run; the refused run and
    // the cancelled window added none.
    EXPECT_EQ(printer.documents.size(), 2u);
}

// The return-address labels keep their lines; an envelope's --return-address
// prints them in its top-left corner, in the sizes outside the US too. With
// none kept, the word says so and prints nothing.
TEST_F(PrintWords, EnvelopesCarryTheKeptReturnAddress) {
    // No return-address labels have been printed yet in this folder's settings, so there are no
    // kept lines to put on the envelope.
    const Outcome none = run({"envelope", "--line", "Ann Smith", "1 Quay St", "--size", "DL",
                              "--return-address", "-o", "e.pdf"});
    EXPECT_EQ(none.code, Failure);
    EXPECT_EQ(none.err,
              "varnel: e.pdf: No return address is kept yet. Print return address labels once, "
              "and their lines are kept for envelopes.\n");
    EXPECT_TRUE(printer.documents.empty());

    // Printing return-address labels keeps their three lines for later envelopes.
    ASSERT_EQ(
        run({"return-labels", "--line", "Bo Lund", "9 Elm Rd", "Leeds LS1 4AP", "-o", "r.pdf"})
            .code,
        Success);
    // Each of these sizes outside the US gets the kept return address; the loop ends on A7.
    for (const char* size : {"DL", "C5", "C6", "A7"}) {
        const Outcome o = run({"envelope", "--line", "Ann Smith", "1 Quay St", "--size", size,
                               "--return-address", "-o", "e.pdf"});
        ASSERT_EQ(o.code, Success) << size << o.err;
        const Document& doc = printer.documents.back();
        // Two addressee lines plus the three kept return lines make five placements.
        ASSERT_EQ(doc.placements.size(), 5u) << size;
        EXPECT_EQ(doc.placements[0].text, "Ann Smith");
        const RectPt& e = doc.stock.medium;
        for (std::size_t i = 2; i < 5; ++i) {
            const Placement& p = doc.placements[i];
            EXPECT_EQ(p.text,
                      (std::array<std::string, 3>{"Bo Lund", "9 Elm Rd", "Leeds LS1 4AP"}[i - 2]));
            // Placements are relative to the printable area, so the offsets convert them to paper
            // coordinates; the return lines then sit exactly 27 points (0.375 in) from the
            // envelope's left edge.
            EXPECT_NEAR(p.x + kPrintableOffsetX - e.x, 27, 1e-9) << size;
            // The return lines stay within 72 points (one inch) of the envelope's top edge.
            EXPECT_LT(p.y + kPrintableOffsetY - e.y, 72) << size;
        }
    }
    // The last size of the loop was A7.
    EXPECT_EQ(printer.documents.back().stock.name, "#A7 envelope");
    // Without --return-address the kept lines are not added, even though they are now kept.
    const Outcome plain = run({"envelope", "--line", "Ann Smith", "--size", "C5", "-o", "e.pdf"});
    ASSERT_EQ(plain.code, Success);
    // Only the single addressee line is placed.
    EXPECT_EQ(printer.documents.back().placements.size(), 1u);
    EXPECT_EQ(printer.documents.back().stock.name, "C5 envelope");
}

// A part-used sheet: the labels start at the chosen position, the used ones
// stay blank, and the rest of the layout is the one a fresh sheet gets.
TEST_F(PrintWords, LabelRunsStartAtTheChosenPositionOfAPartUsedSheet) {
    ContactFile file;
    file.open(dir / "c.DAT");
    for (const char* first : {"Ann", "Bea", "Cy", "Dee"}) {
        ContactRecord r;
        r.set(Field::FirstName, first);
        r.set(Field::LastName, "Moss");
        r.set(Field::Street1, "1 Main St");
        r.set(Field::City, "Springfield");
        r.set(Field::State, "IL");
        r.set(Field::Zip, "62704");
        file.appendRecord(r);
    }
    file.close();
    // A placement counts as inside a label when its paper-coordinate start point lies strictly
    // within the label's rectangle; the edges themselves do not count.
    const auto inLabel = [](const Placement& p, const RectPt& label) {
        const double x = p.x + kPrintableOffsetX;
        const double y = p.y + kPrintableOffsetY;
        return x > label.x && x < label.right() && y > label.y && y < label.bottom();
    };
    // Lists the label positions on the first page that carry a name ending in "Moss", in placement
    // order, which gives the positions the four contacts landed on.
    const auto namesOn = [&](const Document& doc, const LabelSheet& sheet) {
        std::vector<int> positions;
        for (const Placement& p : doc.placements) {
            for (int n = 1; n <= sheet.count(); ++n) {
                if (p.page == 0 && inLabel(p, labelRect(sheet, n)) && p.text.ends_with("Moss"))
                    positions.push_back(n);
            }
        }
        return positions;
    };
    // Start 1 and 5 fit all four contacts on the first sheet; 29 runs past position 30.
    for (int start : {1, 5, 29}) {
        const Outcome o = run(
            {"labels", (dir / "c.DAT").string(), "--start", std::to_string(start), "-o", "l.pdf"});
        ASSERT_EQ(o.code, Success) << o.err;
        // The modulo wraps positions past 30 back to 1: for start 29, (29 + 2 - 1) % 30 + 1 = 1
        // and (29 + 3 - 1) % 30 + 1 = 2.
        const std::vector<int> expected = {start, start + 1, (start + 2 - 1) % 30 + 1,
                                           (start + 3 - 1) % 30 + 1};
        std::vector<int> got = namesOn(printer.documents.back(), kAvery5160);
        // The wrapped positions land on page 1, which namesOn ignores, so only 29 and 30 are found
        // on page 0.
        if (start == 29) {
            // Past position 30 the run goes on at the top of the next sheet.
            EXPECT_EQ(got, (std::vector<int>{29, 30}));
            EXPECT_EQ(printer.documents.back().pageCount, 2);
        } else {
            EXPECT_EQ(got, expected) << start;
        }
    }
    const Outcome ret =
        run({"return-labels", "--line", "Ann Moss", "--start", "78", "-o", "r.pdf"});
    ASSERT_EQ(ret.code, Success) << ret.err;
    // One return label line printed from position 78 fills 78, 79 and 80 on the 5167 sheet and no
    // more.
    EXPECT_EQ(namesOn(printer.documents.back(), kAvery5167), (std::vector<int>{78, 79, 80}));
    // Out of range above (31 on a 30-label sheet), not a number, and out of range below (0): each
    // is a usage error.
    for (const Args& bad :
         {Args{"labels", (dir / "c.DAT").string(), "--start", "31", "-o", "l.pdf"},
          Args{"labels", (dir / "c.DAT").string(), "--start", "x", "-o", "l.pdf"},
          Args{"return-labels", "--line", "A", "--start", "0", "-o", "r.pdf"}}) {
        const Outcome o = run(bad);
        EXPECT_EQ(o.code, Usage) << bad[0];
        // Only the start of the message is checked, since the upper bound depends on the stock.
        EXPECT_NE(o.err.find("--start takes a label position from 1 to "), std::string::npos)
            << o.err;
    }
}

// Any stock of the catalogue or the user's own by --stock; `varnel stocks`
// lists them; an unknown name is a usage error naming the near ones.
TEST_F(PrintWords, LabelsGoOnTheStockTheWordNames) {
    // The stocks word prints one line per stock of the catalogue and of the user's own.
    const Outcome listing = run({"stocks"});
    ASSERT_EQ(listing.code, Success) << listing.err;
    // Counting newlines checks that at least 30 stocks are listed.
    EXPECT_GE(std::count(listing.out.begin(), listing.out.end(), '\n'), 30);
    // Each line gives name, paper, label size, layout with count, and either the other numbers
    // that share the layout or the user's own figures.
    EXPECT_NE(listing.out.find("Avery 5163             Letter 4 x 2 in         2 x 5 (10)   also "
                               "5263, 5963, 8163, 18163\n"),
              std::string::npos)
        << listing.out;
    EXPECT_NE(listing.out.find("Avery L7160            A4     63.5 x 38.1 mm   3 x 7 (21)   also "
                               "J8160\n"),
              std::string::npos)
        << listing.out;

    // 8163 is listed among the numbers sharing Avery 5163, so the word prints on that stock.
    const Outcome typed =
        run({"label", "--line", "Ann Smith", "12 Main St", "Springfield, IL  62704", "--position",
             "3-4", "--stock", "8163", "-o", "l.pdf"});
    ASSERT_EQ(typed.code, Success) << typed.err;
    // The document names the stock by its main name, not the number typed.
    EXPECT_EQ(printed().stock.name, "Avery 5163");
    EXPECT_EQ(printed().stock.labels.size(), 10u);
    // Positions 3 and 4 with three lines each give 6 placements.
    ASSERT_EQ(printed().placements.size(), 6u);
    // Labels of 2 x 4 in get the program's largest label size.
    EXPECT_EQ(printed().placements[0].font.size, 14);
    // The first line starts below the top edge of label 3 in paper coordinates.
    EXPECT_GT(printed().placements[0].y + kPrintableOffsetY,
              stockLabelRect(*findStock("5163"), 3).y);

    // 5613 is no stock; the error suggests the close names Avery 5161 and Avery 5163.
    const Outcome unknown =
        run({"label", "--line", "A", "--position", "1", "--stock", "5613", "-o", "l.pdf"});
    EXPECT_EQ(unknown.code, Usage);
    EXPECT_EQ(unknown.err,
              "varnel label: no label stock is called '5613'; did you mean Avery 5161 or Avery "
              "5163? ('varnel stocks' lists them)\nTry 'varnel --help'.\n");
    // With no name close to "badge", the message offers only the stocks listing.
    const Outcome nothingNear =
        run({"return-labels", "--line", "A", "--stock", "badge", "-o", "r.pdf"});
    EXPECT_EQ(nothingNear.code, Usage);
    EXPECT_NE(nothingNear.err.find("no label stock is called 'badge'; 'varnel stocks' lists them"),
              std::string::npos)
        << nothingNear.err;

    // A stock of the user's own, kept in the settings and found by its name.
    const Outcome added = run(
        {"stocks", "--add", "Shop 2x3", "--paper", "letter", "--figures", "2 3 4 3 0.25 1 4 3"});
    ASSERT_EQ(added.code, Success) << added.err;
    EXPECT_NE(run({"stocks"})
                  .out.find("Shop 2x3               Letter 4 x 3 in         2 x 3 (6) "
                            "   yours: 2 3 4 3 0.25 1 4 3\n"),
              std::string::npos);
    // The name is matched regardless of letter case: "shop 2X3" finds "Shop 2x3", and position 6
    // is its last label.
    const Outcome own = run(
        {"label", "--line", "Ann Smith", "--position", "6", "--stock", "shop 2X3", "-o", "l.pdf"});
    ASSERT_EQ(own.code, Success) << own.err;
    EXPECT_EQ(printer.documents.back().stock.labels.size(), 6u);
    // Nine 90 by 90 labels do not fit on A4, so the stock is refused as a usage error.
    const Outcome badFigures =
        run({"stocks", "--add", "Wide", "--paper", "a4", "--figures", "3 3 90 90 0 0 90 90"});
    EXPECT_EQ(badFigures.code, Usage);
    EXPECT_EQ(badFigures.err,
              "varnel stocks: The labels do not fit on A4 paper.\nTry 'varnel --help'.\n");
}

// The sheet in the printer remembers what a run used: `--start next` goes
// on after it. A PDF is no sheet in a printer and leaves it as it was.
TEST_F(PrintWords, APartUsedSheetGoesOnWhereThePrinterLeftIt) {
    ContactFile file;
    file.open(dir / "c.DAT");
    for (const char* first : {"Ann", "Bea", "Cy", "Dee"}) {
        ContactRecord r;
        r.set(Field::FirstName, first);
        r.set(Field::LastName, "Moss");
        r.set(Field::Street1, "1 Main St");
        r.set(Field::City, "Springfield");
        r.set(Field::State, "IL");
        r.set(Field::Zip, "62704");
        file.appendRecord(r);
    }
    file.close();
    // Looked up once so the sheet's rectangles are at hand; positionsOf reads the document's own
    // stock rectangles.
    const SheetStock s5163 = *findStock("5163");
    // Encodes each found label as position plus 100 per page, so 101 is label 1 of the second
    // sheet.
    const auto positionsOf = [&](const Document& doc, const std::string& suffix) {
        std::vector<int> found;
        for (const Placement& p : doc.placements) {
            for (int n = 1; n <= static_cast<int>(doc.stock.labels.size()); ++n) {
                const RectPt l = doc.stock.labels[static_cast<std::size_t>(n - 1)];
                const double x = p.x + kPrintableOffsetX, y = p.y + kPrintableOffsetY;
                if (x > l.x && x < l.right() && y > l.y && y < l.bottom() &&
                    p.text.ends_with(suffix))
                    found.push_back(n + 100 * p.page);
            }
        }
        return found;
    };
    const std::string contacts = (dir / "c.DAT").string();
    // The key under which the printer's sheet memory keeps the used range for Avery 5163.
    const std::string used = "Varnel/Used Label Positions/Avery 5163";
    ASSERT_EQ(
        run({"labels", contacts, "--stock", "5163", "--start", "3", "--printer", "Office Laser"})
            .code,
        Success);
    // Four contacts from position 3 fill 3 to 6, and the sheet memory keeps "3-6".
    EXPECT_EQ(positionsOf(printed(), "Moss"), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(settings.settings[used], "3-6");
    ASSERT_EQ(
        run({"labels", contacts, "--stock", "5163", "--start", "next", "--printer", "Office Laser"})
            .code,
        Success);
    // 7 to 10: the sheet's last label is used, and 1 and 2 were skipped.
    EXPECT_EQ(positionsOf(printer.documents.back(), "Moss"), (std::vector<int>{7, 8, 9, 10}));
    // "next" goes on from 7; the kept range grows to 3-10, taking in all ten labels of the sheet.
    EXPECT_EQ(settings.settings[used], "3-10");
    ASSERT_EQ(
        run({"labels", contacts, "--stock", "5163", "--start", "9", "--printer", "Office Laser"})
            .code,
        Success);
    // From 9 the run fills 9 and 10, then goes on to labels 1 and 2 of a fresh sheet, which
    // becomes the one remembered as "1-2".
    EXPECT_EQ(positionsOf(printer.documents.back(), "Moss"), (std::vector<int>{9, 10, 101, 102}));
    EXPECT_EQ(settings.settings[used], "1-2");
    // The device is switched to the PDF device name for this PDF run.
    printer.device = std::string(kPdfDeviceName);
    ASSERT_EQ(run({"labels", contacts, "--stock", "5163", "--start", "next", "-o", "l.pdf"}).code,
              Success);
    // "next" still reads the memory and starts at 3, after the kept 1-2, but the PDF run leaves
    // the kept range unchanged.
    EXPECT_EQ(positionsOf(printer.documents.back(), "Moss"), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(settings.settings[used], "1-2");

    // Return labels on 5195 fill the sheet from the next free label.
    printer.device = "Office Laser";
    // Positions 1 to 41 of the 5195 sheet are marked used before the run.
    settings.settings["Varnel/Used Label Positions/Avery 5195"] = "1-41";
    ASSERT_EQ(run({"return-labels", "--line", "Ann Moss", "--stock", "5195", "--start", "next",
                   "--printer", "Office Laser"})
                  .code,
              Success);
    const std::vector<int> returns = positionsOf(printer.documents.back(), "Moss");
    // One return line fills every free label from 42 to 60: 19 labels.
    ASSERT_EQ(returns.size(), 19u);
    EXPECT_EQ(returns.front(), 42);
    EXPECT_EQ(returns.back(), 60);
    // A sheet used to its end leaves an empty range, so the next run starts on a fresh sheet.
    EXPECT_EQ(settings.settings["Varnel/Used Label Positions/Avery 5195"], "");
    // 5163 has 10 labels, so 11 is out of range and the message names the bound and "next".
    const Outcome bad =
        run({"labels", contacts, "--stock", "5163", "--start", "11", "-o", "l.pdf"});
    EXPECT_EQ(bad.code, Usage);
    EXPECT_NE(bad.err.find("--start takes a label position from 1 to 10, or next"),
              std::string::npos)
        << bad.err;
}

TEST_F(PrintWords, AJobThePrintSystemRefusesFailsTheWordAndTheWindowSaysSo) {
    const std::string reason = "The printer or class is not accepting jobs.";
    // The scripted printer fails the job with this error and reason, standing for the print system
    // refusing it.
    printer.failWith = RunError::PrinterError;
    printer.failReason = reason;
    const Outcome o = run({"return-labels", "--line", "Ann Smith", "--printer", "Office Laser"});
    EXPECT_EQ(o.code, Failure);
    // The word passes the print system's reason through after the printer's name.
    EXPECT_EQ(o.err, "varnel: Office Laser: " + reason + "\n");
    const Outcome label =
        run({"label", "--line", "Ann Smith", "--position", "2", "--printer", "Office Laser"});
    EXPECT_EQ(label.code, Failure);
    EXPECT_EQ(label.err, "varnel: Office Laser: " + reason + "\n");

    // The window shows the printer box for the same refusal.
    ScriptedDialogs dialogs;
    ComposerModel s;
    composerStart(s);
    s.lines = {"Ann Smith", "", "", "", ""};
    // The window prints the same return labels on the failing printer.
    printReturnAddressLabels(s, dialogs, dialogs, printer, dir.path());
    ASSERT_FALSE(dialogs.log.empty());
    // The window shows only its fixed printer box, not the print system's reason.
    EXPECT_EQ(dialogs.log.back().title, "Printer error");
    EXPECT_EQ(dialogs.log.back().text, "A printer problem exists.  Check printer.");
}

// A margin file that cannot be read fails the word with the margin file
// named and the reason, where the window shows its printer box.
TEST_F(PrintWords, AnUnreadableMarginFileIsNamedWithTheReason) {
    // A contact file with one record so the labels word gets as far as reading the margin file.
    ContactFile file;
    file.open(dir / "c.DAT");
    ContactRecord r;
    r.set(Field::FirstName, "Ann");
    file.appendRecord(r);
    file.close();
    // The margin file is written into the working folder with contents the reader rejects, as the
    // expected "Type mismatch" shows.
    testing::writeFileBytes(dir / "VRNPARAM.TXT",
                            "ONTHEFLY|x  |0  \r\nENVELOPE|x  |0  \r\nRETURNAD|x  |0  \r\n"
                            "BULKLIST|x  |0  \r\n");
    const std::string reason = "varnel: " + (dir / "VRNPARAM.TXT").string() + ": Type mismatch\n";
    // Every printing word reads the margin file and must fail with it named, before printing.
    const Args words[] = {
        {"label", "--line", "Ann", "--position", "2", "-o", "a.pdf"},
        {"envelope", "--line", "Ann", "--size", "10", "-o", "a.pdf"},
        {"return-labels", "--line", "Ann", "-o", "a.pdf"},
        {"test-page", "--stock", "5167", "-o", "a.pdf"},
        {"labels", (dir / "c.DAT").string(), "-o", "a.pdf"},
    };
    for (const Args& args : words) {
        const Outcome o = run(args);
        EXPECT_EQ(o.code, Failure) << args[0];
        EXPECT_EQ(o.err, reason) << args[0];
    }
    // None of the five words printed anything.
    EXPECT_TRUE(printer.documents.empty());

    // The window's alignment page on the same folder shows the printer box for the same failure.
    ScriptedDialogs window;
    printAlignmentPage(kAvery5167, window, window, printer, dir.path());
    EXPECT_EQ(window.messages(),
              std::vector<std::string>{"Printer error|A printer problem exists.  Check printer."});
}

TEST_F(PrintWords, RefusalsAndFailures) {
    // Opening and closing a new contact file leaves an empty list for the cases that need one.
    ContactFile file;
    file.open(dir / "empty.DAT");
    file.close();
    struct Case {
        Args args;
        int code;
        std::string err;
    };
    // Path of a contact file that is never created; the last check confirms the word did not
    // create it either.
    const std::string missing = (dir / "none.DAT").string();
    const std::string empty = (dir / "empty.DAT").string();
    // Usage errors end with the "Try 'varnel --help'." line and are prefixed with the word's name;
    // failures are prefixed only with "varnel:" and the file, output or printer concerned.
    const Case cases[] = {
        {{"label", "--line", "Ann", "--position", "3"},
         Usage,
         "varnel label: give either -o OUT.pdf or --printer NAME\nTry 'varnel --help'.\n"},
        {{"label", "--line", "Ann", "--position", "3", "-o", "a.pdf", "--printer", "P"},
         Usage,
         "varnel label: give either -o OUT.pdf or --printer NAME\nTry 'varnel --help'.\n"},
        {{"label", "--line", "Ann", "--position", "31", "-o", "a.pdf"},
         Usage,
         "varnel label: Label position cannot exceed 30\nTry 'varnel --help'.\n"},
        {{"label", "--line", "Ann", "--position", "9-4", "-o", "a.pdf"},
         Usage,
         "varnel label: Label starting position cannot exceed ending position.\nTry 'varnel "
         "--help'.\n"},
        {{"label", "--line", "1", "2", "3", "4", "5", "6", "--position", "1", "-o", "a.pdf"},
         Usage,
         "varnel label: at most 5 lines\nTry 'varnel --help'.\n"},
        {{"return-labels", "--line", "1", "2", "3", "4", "-o", "a.pdf"},
         Usage,
         "varnel return-labels: at most 3 lines\nTry 'varnel --help'.\n"},
        {{"envelope", "--line", "Ann", "--size", "11", "-o", "a.pdf"},
         Usage,
         "varnel envelope: --size takes 10, 6-3/4, A2, A7, A8, A10, DL, C5 or C6\nTry 'varnel "
         "--help'.\n"},
        {{"test-page", "--stock", "5161", "-o", "a.pdf"},
         Usage,
         "varnel test-page: --stock takes 5160 or 5167\nTry 'varnel --help'.\n"},
        {{"labels", empty, "--search", "colour=red", "-o", "a.pdf"},
         Usage,
         "varnel labels: --search takes FIELD=TEXT, FIELD one of FirstName, LastName, City, "
         "State, Zip, Email, Category, Company\nTry 'varnel --help'.\n"},
        {{"labels", missing, "-o", "a.pdf"}, Failure, "varnel: " + missing + ": File not found\n"},
        {{"labels", empty, "--home-country", "Atlantis", "-o", "a.pdf"},
         Usage,
         "varnel labels: --home-country takes a country's code or name\nTry 'varnel --help'.\n"},
        {{"labels", empty, "-o", "a.pdf"},
         Failure,
         "varnel: " + empty + ": Empty list, no labels to print.\n"},
        {{"envelope", "--line", "", "--size", "10", "-o", "a.pdf"},
         Failure,
         "varnel: a.pdf: No information entered\n"},
        {{"test-page", "--stock", "5160", "--printer", "Nowhere"},
         Failure,
         "varnel: Nowhere: no such printer\n"},
    };
    // Each case checks the exit code and the exact error text.
    for (const Case& c : cases) {
        const Outcome o = run(c.args);
        EXPECT_EQ(o.code, c.code) << c.args[0] << " " << o.err;
        EXPECT_EQ(o.err, c.err);
    }
    // None of the refused or failed words reached the printer.
    EXPECT_TRUE(printer.documents.empty());
    EXPECT_FALSE(std::filesystem::exists(missing)) << "a missing file is not created";
}

}  // namespace
}  // namespace varnel::cli
