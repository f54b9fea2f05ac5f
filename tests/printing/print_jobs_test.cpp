// SPDX-License-Identifier: GPL-3.0-or-later
// The print commands' jobs as values: the refusal, the warnings and the
// printer's problem the window's boxes and the command line's lines are
// made from.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "print_fixture.h"
#include "printing/alignment_page.h"
#include "printing/label_stock.h"
#include "printing/print_command.h"
#include "printing/print_flow.h"
#include "printing/return_address.h"
#include "text/run_error.h"

namespace varnel {
namespace {

using testing::envelopeComposer;
using testing::labelComposer;
using testing::ScriptedPrinter;

// A printer that cannot print within 1/3 in of the paper's left edge.
PrintDevice narrowPrinter() {
    // The printable area begins 24 pt (1/3 in) from the left edge and 18 pt from the top, right
    // and bottom.
    PrintDevice device;
    device.name = "Office Laser";
    // The area is the same for every document.
    device.printableArea = [](const Document&) {
        return std::optional<RectPt>(RectPt{24, 18, 612 - 24 - 18, 792 - 36});
    };
    return device;
}

TEST(PrintJobs, RefusalsAreTheBoxesTheWindowShows) {
    ComposerModel noLines = labelComposer("5", 35, 10);
    noLines.lines = {"", "", "", "", ""};
    ComposerModel noMedia = labelComposer("5", 35, 10);
    noMedia.media = Media::None;
    ComposerModel noSize = envelopeComposer(1, 50, 31);
    noSize.envelopeSize = 0;
    ComposerModel noReturnAddress = envelopeComposer(1, 50, 31);
    noReturnAddress.envelopeReturnAddress = true;
    const ComposerModel backwards = labelComposer("9-4", 2, 3);
    ComposerModel fourLines = labelComposer("5", 35, 10);
    fourLines.lines[3] = "Line 4";
    struct Case {
        PrintJobResult made;
        PrintRefusal box;
    };
    // Each case builds a job that must be refused; the return-label cases refuse on their own
    // three-line rule.
    const Case cases[] = {
        {composerJob(noLines, {}, {}, {}),
         {"Missing Data", "No information entered", Icon::Warning, true}},
        {composerJob(noMedia, {}, {}, {}),
         {"Media Selection", "Select Label stock or Envelope", Icon::Warning, true}},
        {composerJob(noSize, {}, {}, {}),
         {"Envelope Size", "Select Envelope size", Icon::Warning, true}},
        {composerJob(noReturnAddress, {}, {}, {}),
         {"Return Address",
          "No return address is kept yet. Print return address labels once, and their lines are "
          "kept for envelopes.",
          Icon::Warning, true}},
        {composerJob(backwards, {}, {}, {}),
         {"Try again", "Label starting position cannot exceed ending position.", Icon::Information,
          true}},
        {returnLabelsJob(noLines, defaultReturnStock(), {}, 1, 0, {}),
         {"Instructions", "Fill in Lines 1, 2, and 3, then press Print.", Icon::Exclamation, true}},
        {returnLabelsJob(fourLines, defaultReturnStock(), {}, 1, 0, {}),
         {"Small label can fit only 3 lines", "Leave Lines 4 and 5 blank", Icon::Exclamation,
          true}},
    };
    for (const Case& c : cases) {
        // get_if gives null when a job was made instead of a refusal.
        const auto* refusal = std::get_if<PrintRefusal>(&c.made);
        ASSERT_NE(refusal, nullptr) << c.box.title;
        EXPECT_EQ(refusal->title, c.box.title);
        EXPECT_EQ(refusal->text, c.box.text);
        EXPECT_EQ(refusal->icon, c.box.icon) << c.box.title;
        EXPECT_EQ(refusal->beep, c.box.beep) << c.box.title;
    }
}

TEST(PrintJobs, WarningsAreTheLinesOfTheBoxes) {
    ComposerModel s = labelComposer("1-4", 2, 3);
    s.lines = {"Ann Smith", std::string(60, 'W'), "", "", ""};
    PrintDevice device = narrowPrinter();
    // The title joins the kind of printout with the file name given here.
    const PrintJobResult made = composerJob(s, {}, {}, device, "Friends");
    const auto* job = std::get_if<PrintJob>(&made);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->warnings.cutLines,
              std::vector<std::string>{"Labels 1-4: " + std::string(60, 'W')});
    // The long line reaches the right column's edge too.
    EXPECT_EQ(job->warnings.outsideArea, std::vector<std::string>{"Labels 1, 3, 4"});
    EXPECT_EQ(job->document.title, "Mailing labels - Friends");
    // The start and count come from the "1-4" position entry.
    EXPECT_EQ(job->start, 1);
    EXPECT_EQ(job->count, 4);

    // The document goes out calibrated for the printer.
    device.calibration = {10, 20};
    // A calibration of {10, 20} hundredths of an inch shifts the document by 7.2 and 14.4 pt.
    const PrintJob moved = std::get<PrintJob>(composerJob(s, {}, {}, device));
    EXPECT_DOUBLE_EQ(moved.document.shiftX, 7.2);
    EXPECT_DOUBLE_EQ(moved.document.shiftY, 14.4);

    // The alignment page shows where the printer prints: nothing to warn of.
    const PrintJob page = alignmentJob(kAvery5160, {}, device);
    EXPECT_FALSE(page.warnings.any());
    EXPECT_DOUBLE_EQ(page.document.shiftX, 7.2);
}

TEST(PrintJobs, ThePrintSystemsRefusalIsAProblemWithItsWords) {
    ScriptedPrinter printer;
    const PrintJobResult made = composerJob(labelComposer("2", 2, 3), {}, {}, {});
    const PrintJob& job = std::get<PrintJob>(made);
    // A successful submit returns no problem; two copies give two documents.
    EXPECT_EQ(submitJob(job, 2, printer), std::nullopt);
    EXPECT_EQ(printer.documents.size(), 2u);
    // The failing submit adds no document and becomes a printer problem with no file, carrying the
    // print system's reason and error number.
    printer.failWith = RunError::PrinterError;
    printer.failReason = "The printer or class is not accepting jobs.";
    const std::optional<Problem> problem = submitJob(job, 2, printer);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->kind, Problem::Kind::Printer);
    EXPECT_TRUE(problem->file.empty());
    EXPECT_EQ(problem->reason, "The printer or class is not accepting jobs.");
    EXPECT_EQ(problem->number, RunError::PrinterError);
    EXPECT_EQ(printer.documents.size(), 2u);
}

}  // namespace
}  // namespace varnel
