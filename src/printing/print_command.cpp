// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/print_command.h"

#include <algorithm>
#include <variant>

#include "places/mail_ready.h"
#include "printing/envelope_layout.h"
#include "printing/label_grid.h"
#include "printing/label_position.h"
#include "printing/label_stock.h"
#include "printing/print_flow.h"
#include "printing/printer_error.h"
#include "printing/return_address.h"
#include "printing/sheet_labels.h"
#include "printing/sheet_memory.h"
#include "printing/stock_labels.h"
#include "printing/text_page.h"

namespace varnel {

namespace {

// The printer font set before the dialog; every document starts from it, so a
// label printed after a large-font envelope is neither bold nor italic.
const FontSpec kStartFont{"Verdana", 9, false, false};

PrintRefusal refusal(const char* title, const char* text) {
    return PrintRefusal{title, text, Icon::Warning, true};
}

// The composer as it prints: mail-ready lines, the return address, the
// label run's start and print-grid origin.
std::optional<PrintRefusal> printedComposer(const ComposerModel& model,
                                            const std::array<std::string, 3>& returnLines,
                                            ComposerModel& printed) {
    printed = model;
    if (model.mailReady) {
        for (std::string& line : printed.lines) line = mailReadyLine(line);
    }
    const bool labelMode = model.media == Media::Label;
    if (!labelMode && model.envelopeReturnAddress) {
        printed.returnLines = returnLines;
        const auto& r = printed.returnLines;
        if (r[0].empty() && r[1].empty() && r[2].empty()) {
            return refusal("Return Address",
                           "No return address is kept yet. Print return address labels once, and "
                           "their lines are kept for envelopes.");
        }
        if (model.mailReady) {
            for (std::string& line : printed.returnLines) line = mailReadyLine(line);
        }
    }
    if (!labelMode) return std::nullopt;
    if (auto refused = readLabelRange(model.labelPosition, printed.run)) return refused;
    const int start = printed.run.start;
    if (start >= 1 && start <= 30) {
        printed.origin = printGridOrigin(start, printed.labelBold, false);
    }
    return std::nullopt;
}

}  // namespace

Document printOne(const ComposerModel& m, const MarginShifts& onTheFly,
                  const MarginShifts& envelope, std::string_view deviceName) {
    if (m.media == Media::Label && m.stock.name != defaultLabelStock().name) {
        // Any other sheet: each label laid out on its own label.
        StockLabelStyle style;
        style.bold = m.labelBold;
        style.italic = m.labelItalic;
        style.centred = m.alignment == Alignment::Centred;
        const std::vector<std::string> lines(m.lines.begin(), m.lines.end());
        const std::vector<std::vector<std::string>> labels(
            static_cast<std::size_t>(std::max<int>(m.run.count, 0)), lines);
        return stockLabelsDocument(m.stock, labels, m.run.start, style, onTheFly);
    }
    TextPage page(kStartFont);
    // The 30-up sheet only fits the page upright; the orientation choice is
    // the envelope's.
    if (m.orientation == Orientation::Portrait || m.media == Media::Label) {
        page.setOrientation(Orientation::Portrait);
        page.setSize(9);
    } else {
        page.setOrientation(Orientation::Landscape);
        page.setSize(11);
    }
    if (takesHpPaperSize(deviceName)) {
        if (m.media == Media::Envelope) page.setPaper(PaperSize::Envelope10);
        if (m.media == Media::Label) page.setPaper(PaperSize::Letter);
    }
    page.newLine();
    page.setFace("Verdana");
    Stock stock;
    if (m.media == Media::Envelope) {
        stock = layOutEnvelope(page, m, envelope, deviceName);
    } else {
        layOutSheetLabels(page, m, onTheFly, deviceName);
        stock = sheetStock(kAvery5160);
    }
    Document doc = page.finish();
    doc.stock = std::move(stock);
    return doc;
}

std::optional<Problem> readComposerShifts(const std::filesystem::path& programFolder,
                                          ComposerShifts& shifts) {
    if (auto problem = readMarginShifts(programFolder, MarginKind::OnTheFly, shifts.onTheFly))
        return problem;
    return readMarginShifts(programFolder, MarginKind::Envelope, shifts.envelope);
}

std::optional<PrintRefusal> composerRefusal(const ComposerModel& m) {
    bool anyLine = false;
    for (const std::string& line : m.lines) anyLine = anyLine || !line.empty();
    if (!anyLine) return refusal("Missing Data", "No information entered");
    if (m.media == Media::None) return refusal("Media Selection", "Select Label stock or Envelope");
    if (m.media == Media::Envelope && m.envelopeSize == 0) {
        return refusal("Envelope Size", "Select Envelope size");
    }
    return std::nullopt;
}

PrintJobResult composerJob(const ComposerModel& model, const ComposerShifts& shifts,
                           const std::array<std::string, 3>& returnLines, const PrintDevice& device,
                           std::string_view fileTitle) {
    if (auto refused = composerRefusal(model)) return *refused;
    ComposerModel printed;
    if (auto refused = printedComposer(model, returnLines, printed)) return *refused;
    const bool labelMode = model.media == Media::Label;
    Document doc = printOne(printed, shifts.onTheFly, shifts.envelope, device.name);
    doc.title = documentTitle(labelMode ? "Mailing labels" : "Envelope", fileTitle);
    PrintJob job = printJob(std::move(doc), device);
    if (labelMode) {
        job.start = printed.run.start;
        job.count = printed.run.count;
    }
    return job;
}

void printComposer(ComposerModel& model, Dialogs& dialogs, Settings& settings, Printer& printer,
                   const std::filesystem::path& programFolder, PrintMode mode,
                   std::string_view fileTitle) {
    ComposerShifts shifts;
    if (readComposerShifts(programFolder, shifts)) {
        reportPrinterError(printer, dialogs);
        return;
    }
    if (auto refused = composerRefusal(model)) {
        showRefusal(dialogs, *refused);
        return;
    }
    if (model.media == Media::Label && model.labelPosition.empty()) {
        // No position chosen yet: ask for it rather than print somewhere.
        labelPositionPrompt(model, dialogs, settings);
        if (model.media != Media::Label || model.labelPosition.empty()) return;
    }
    const bool labelMode = model.media == Media::Label;
    std::array<std::string, 3> returnLines;
    if (!labelMode && model.envelopeReturnAddress) returnLines = savedReturnLines(settings);
    // The composer itself keeps its choices; what is printed is made from it.
    const auto job = [&]() {
        return composerJob(model, shifts, returnLines, printDeviceOf(printer, settings), fileTitle);
    };
    // Refused before the dialog; laid out only to be shown or printed.
    ComposerModel printed;
    if (auto refused = printedComposer(model, returnLines, printed)) {
        showRefusal(dialogs, *refused);
        return;
    }
    if (mode == PrintMode::Preview && !printer.preview(std::get<PrintJob>(job()).document)) return;

    PrintDialogOptions options;
    options.printToFileDisabled = true;
    const PrintDialogResult answer = printer.showPrintDialog(options);
    if (answer.cancelled || answer.copies < 1) return;

    // Every copy is the same document, made for the printer chosen in the dialog.
    const PrintJobResult made = job();
    const auto* madeJob = std::get_if<PrintJob>(&made);
    if (madeJob == nullptr || !warningsAccepted(madeJob->warnings, dialogs)) return;
    // A printed label run takes the envelope's Bold away.
    if (labelMode) model.envelopeBold = false;
    if (submitJob(*madeJob, answer.copies, printer)) {
        reportPrinterError(printer, dialogs);
        return;
    }
    if (labelMode && printsOnSheet(printer))
        rememberPrinted(settings, model.stock, madeJob->start, madeJob->count);
}

}  // namespace varnel
