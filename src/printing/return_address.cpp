// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/return_address.h"

#include <algorithm>
#include <variant>

#include "places/mail_ready.h"
#include "printing/font_metrics.h"
#include "printing/label_grid.h"
#include "printing/label_position.h"
#include "printing/label_stock.h"
#include "printing/page_geometry.h"
#include "printing/print_flow.h"
#include "printing/printer_error.h"
#include "printing/sheet_memory.h"
#include "printing/stock_labels.h"
#include "printing/text_page.h"

namespace varnel {

namespace {

constexpr const char* kLabelFace = "Microsoft Sans Serif";
constexpr const char* kApplication = "Varnel";
constexpr const char* kReturnSection = "Return Address";
constexpr int kLabelRows = 20;
constexpr std::array<int, 4> kColumns = {7, 49, 91, 133};

FontSpec labelFont(bool italic) { return FontSpec{kLabelFace, 8, false, italic}; }

// The spacer row below each row of labels, sized so that a row of labels
// takes exactly the sheet's pitch: three rows of 8-point text leave it 7.8
// points of Courier New. At 8 points every row would end 0.23 point lower
// than the last, and the bottom rows would creep off their labels.
double spacerSize();

double blockInset() {
    const double rows = 3 * rowHeight(labelFont(false));
    const double middle = kAvery5167.top + (kAvery5167.height - rows) / 2;
    return middle - kPrintableOffsetY - 4 * rowHeight(labelFont(false));
}

double spacerSize() {
    const double left = kAvery5167.pitchY - 3 * rowHeight(labelFont(false));
    return left / rowHeight(FontSpec{"Courier New", 1, false, false});
}

}  // namespace

std::array<std::string, 3> savedReturnLines(Settings& settings) {
    std::array<std::string, 3> lines;
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] =
            settings.getSetting(kApplication, kReturnSection, "Line" + std::to_string(i + 1));
    return lines;
}

void saveReturnLines(Settings& settings, const ComposerModel& model) {
    for (std::size_t i = 0; i < 3; ++i) {
        settings.saveSetting(kApplication, kReturnSection, "Line" + std::to_string(i + 1),
                             model.lines[i]);
    }
}

void enterReturnAddressMode(ComposerModel& m) {
    m.returnAddress = ReturnAddressStep::EnterLines;
    m.labelBold = false;
    m.labelItalic = false;
}

void leaveReturnAddressMode(ComposerModel& m) {
    m.returnAddress = ReturnAddressStep::Off;
    m.labelBold = false;
    m.labelItalic = false;
    m.alignment = Alignment::Left;
}

Document returnAddressPage(const ComposerModel& model, const MarginShifts& shifts, int start,
                           int end) {
    const int last = end > 0 ? end : kLabelRows * 4;
    TextPage page(labelFont(model.labelItalic));
    page.setOrientation(Orientation::Portrait);
    const int topRows = shifts.top > 0 ? 5 : shifts.top == 0 ? 4 : 3;
    for (int i = 0; i < topRows; ++i) page.newLine();
    // Four rows end just below the first labels' top edge: the three lines
    // go down to the middle of the label, so that neither a capital's accent
    // nor a descender comes near its edges.
    page.moveDown(blockInset());

    page.setFace(kLabelFace);
    page.setSize(8);
    page.setBold(false);

    const bool left = model.alignment == Alignment::Left;
    page.setCentring(!left);
    for (int row = 0; row < kLabelRows; ++row) {
        page.setFace(kLabelFace);
        page.setSize(8);
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string line =
                model.mailReady ? mailReadyLine(model.lines[i]) : model.lines[i];
            for (std::size_t c = 0; c < kColumns.size(); ++c) {
                const int position = row * 4 + static_cast<int>(c) + 1;
                if (position < start || position > last) continue;
                page.tab(shifts.left + kColumns[c]);
                // Every label carries the same lines: a cut line is cut on all.
                // The left shift says where this printer puts the labels.
                const RectPt label = labelRect(kAvery5167, row * 4 + static_cast<int>(c) + 1);
                page.setLabelRoom(label.moved(shifts.left * columnWidth(page.font()), 0), 0);
                if (left) {
                    page.text(line);
                } else {
                    page.textCentred(line);
                }
            }
            page.newLine();
        }
        page.clearRoom();
        page.setFace("Courier New");
        page.setSize(spacerSize());
        page.newLine();
        page.setFace(kLabelFace);
        page.setSize(8);
    }
    Document doc = page.finish();
    doc.stock = sheetStock(kAvery5167);
    return doc;
}

Document returnAddressStockPage(const ComposerModel& model, const SheetStock& stock,
                                const MarginShifts& shifts, int start, int end) {
    const int first = std::clamp(start, 1, std::max(stock.count(), 1));
    const int last = end > 0 ? std::clamp(end, first, stock.count()) : stock.count();
    std::vector<std::string> lines(model.lines.begin(), model.lines.begin() + 3);
    if (model.mailReady) {
        for (std::string& line : lines) line = mailReadyLine(line);
    }
    const std::vector<std::vector<std::string>> labels(
        static_cast<std::size_t>(std::max(last - first + 1, 0)), lines);
    StockLabelStyle style;
    style.face = kLabelFace;
    style.italic = model.labelItalic;
    style.centred = model.alignment == Alignment::Centred;
    style.capacity = 3;
    return stockLabelsDocument(stock, labels, first, style, shifts);
}

std::optional<PrintRefusal> returnLinesRefusal(const ComposerModel& model) {
    const auto& l = model.lines;
    if (l[0].empty() && l[1].empty() && l[2].empty()) {
        return PrintRefusal{"Instructions", "Fill in Lines 1, 2, and 3, then press Print.",
                            Icon::Exclamation, true};
    }
    if (!l[3].empty() || !l[4].empty()) {
        return PrintRefusal{"Small label can fit only 3 lines", "Leave Lines 4 and 5 blank",
                            Icon::Exclamation, true};
    }
    return std::nullopt;
}

PrintJobResult returnLabelsJob(const ComposerModel& model, const SheetStock& stock,
                               const MarginShifts& shifts, int start, int end,
                               const PrintDevice& device, std::string_view fileTitle) {
    if (auto refused = returnLinesRefusal(model)) return *refused;
    Document doc = stock.name == defaultReturnStock().name
                       ? returnAddressPage(model, shifts, start, end)
                       : returnAddressStockPage(model, stock, shifts, start, end);
    doc.title = documentTitle("Return address labels", fileTitle);
    PrintJob job = printJob(std::move(doc), device);
    job.start = start;
    job.count = (end > 0 ? end : stock.count()) - start + 1;
    return job;
}

void printReturnAddressLabels(ComposerModel& model, Dialogs& dialogs, Settings& settings,
                              Printer& printer, const std::filesystem::path& programFolder,
                              PrintMode mode, std::string_view fileTitle, int start,
                              const SheetStock& stock, std::string* askedPosition) {
    const bool classic = stock.name == defaultReturnStock().name;
    MarginShifts shifts;
    if (readMarginShifts(programFolder, MarginKind::ReturnAddress, shifts)) {
        reportPrinterError(printer, dialogs, Icon::Exclamation);
        return;
    }
    int end = 0;  // the last label of the page; 0: the sheet's last
    const auto job = [&] {
        return returnLabelsJob(model, stock, shifts, start, end, printDeviceOf(printer, settings),
                               fileTitle);
    };
    bool firstPage = true;
    for (;;) {
        if (classic) {
            dialogs.message("Load printer with Avery 5167, 8167, or 18167 label stock",
                            "Prints 80 return address labels on Avery 5167 [1/2 inch x 1 3/4 "
                            "inch] labels",
                            Icon::Information);
        } else {
            dialogs.message("Load printer with " + stock.name + " label stock",
                            "Prints " + std::to_string(stock.count()) +
                                " return address labels on " + stock.name + " [" +
                                labelSizeText(stock) + "] labels",
                            Icon::Information);
        }
        if (auto refused = returnLinesRefusal(model)) {
            showRefusal(dialogs, *refused);
            const auto& l = model.lines;
            if (l[0].empty() && l[1].empty() && l[2].empty()) {
                enterReturnAddressMode(model);
            } else {
                model.focus = ComposerField::Line4;
            }
            return;
        }

        // The first page may go on a part-used sheet; another page is a fresh one.
        if (askedPosition != nullptr && firstPage) {
            const LabelRun run = runPositionPrompt(dialogs, settings, stock, *askedPosition);
            start = run.start;
            end = run.end;
        }
        firstPage = false;
        // The lines were checked above: the job is always made.
        if (mode == PrintMode::Preview && !printer.preview(std::get<PrintJob>(job()).document))
            return;
        PrintDialogOptions options;
        options.printToFileDisabled = true;
        const PrintDialogResult answer = printer.showPrintDialog(options);
        if (answer.cancelled) return;
        // A printed sheet takes the envelope's Bold away.
        model.envelopeBold = false;
        const PrintJob printed = std::get<PrintJob>(job());
        if (answer.copies >= 1 && !warningsAccepted(printed.warnings, dialogs)) return;
        if (submitJob(printed, answer.copies, printer)) {
            reportPrinterError(printer, dialogs, Icon::Exclamation);
            return;
        }
        // Kept for the return address of envelopes.
        if (answer.copies >= 1) saveReturnLines(settings, model);
        if (answer.copies >= 1 && printsOnSheet(printer)) {
            rememberPrinted(settings, stock, printed.start, printed.count);
            // The earlier choice is now where the sheet goes on.
            if (askedPosition != nullptr)
                *askedPosition = std::to_string(nextFreePosition(usedPositions(settings, stock)));
        }
        // Another page is a fresh sheet.
        start = 1;
        end = 0;

        // The composer's own Print button comes back; the styles stay
        // locked until the user is done.
        if (model.returnAddress == ReturnAddressStep::EnterLines) {
            model.returnAddress = ReturnAddressStep::Printed;
        }
        const Answer again = dialogs.messageBox(
            "Completed", "Done!  Do you want to print another page of Return Address Labels?",
            Icon::None, Buttons::YesNoCancel);
        if (again != Answer::Yes) {
            leaveReturnAddressMode(model);
            return;
        }
    }
}

}  // namespace varnel
