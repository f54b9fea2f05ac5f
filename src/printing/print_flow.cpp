// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/print_flow.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <vector>

#include "printing/page_geometry.h"
#include "text/numbers.h"
#include "text/run_error.h"

namespace varnel {

namespace {

constexpr const char* kApplication = "Varnel";
constexpr const char* kCalibrationSection = "Printer Calibration";
constexpr const char* kCalibrationTitle = "Printer Calibration";
constexpr int kCalibrationLimit = 100;  // one inch either way

// The first lines of a warning's list, one a row, and how many more there are.
std::string shownList(const std::vector<std::string>& lines) {
    std::string list;
    for (std::size_t i = 0; i < lines.size() && i < kWarningLinesShown; ++i)
        list += lines[i] + "\r\n";
    if (lines.size() > kWarningLinesShown) {
        list += "... and " + std::to_string(lines.size() - kWarningLinesShown) + " more\r\n";
    }
    return list;
}

// A warning naming what it is about, OK to go on or Cancel to go back.
bool listAccepted(Dialogs& dialogs, std::string_view title, std::string_view intro,
                  const std::vector<std::string>& lines, std::string_view choice) {
    const Answer answer = dialogs.messageBox(
        std::string(title),
        std::string(intro) + "\r\n\r\n" + shownList(lines) + "\r\n" + std::string(choice),
        Icon::Exclamation, Buttons::OkCancel);
    return answer == Answer::Ok;
}

// One cut text and the labels of a page it is cut on.
struct CutGroup {
    int page = 0;
    std::string text;
    std::vector<int> labels;
};

// Labels 1 to 30 cut alike are one entry: "Labels 1-30".
std::string labelsCaption(const std::vector<int>& labels) {
    if (labels.size() == 1) return "Label " + std::to_string(labels[0]);
    const bool run = labels.back() - labels.front() + 1 == static_cast<int>(labels.size());
    if (run)
        return "Labels " + std::to_string(labels.front()) + "-" + std::to_string(labels.back());
    std::string caption = "Labels ";
    for (std::size_t i = 0; i < labels.size(); ++i) {
        caption += (i == 0 ? "" : ", ") + std::to_string(labels[i]);
    }
    return caption;
}

std::string cutCaption(const Document& document, const CutGroup& group) {
    if (document.stock.envelope) return "Envelope: ";
    if (group.labels.front() == 0) return "Every label: ";
    std::string caption = labelsCaption(group.labels);
    if (document.pageCount > 1) {
        caption = "Page " + std::to_string(group.page + 1) + ", " + char(std::tolower(caption[0])) +
                  caption.substr(1);
    }
    return caption + ": ";
}

std::vector<CutGroup> cutGroups(const std::vector<CutLine>& cuts) {
    std::vector<CutGroup> groups;
    for (const CutLine& cut : cuts) {
        auto same = std::find_if(groups.begin(), groups.end(), [&](const CutGroup& g) {
            return g.page == cut.page && g.text == cut.text;
        });
        if (same == groups.end()) {
            groups.push_back({cut.page, cut.text, {cut.label}});
        } else if (std::find(same->labels.begin(), same->labels.end(), cut.label) ==
                   same->labels.end()) {
            same->labels.push_back(cut.label);
        }
    }
    return groups;
}

// One answer of the calibration dialogue: a whole number within the limit,
// or nothing after Cancel.
std::optional<int> askOffset(Dialogs& dialogs, const std::string& prompt, int current) {
    for (;;) {
        const std::string answer =
            dialogs.inputBox(kCalibrationTitle, prompt, std::to_string(current));
        if (answer.empty()) return std::nullopt;
        const double value = leadingNumber(answer);
        if (isNumericText(answer) && value == roundHalfEven(value) &&
            std::abs(value) <= kCalibrationLimit) {
            return static_cast<int>(value);
        }
        dialogs.beep();
        dialogs.message(kCalibrationTitle,
                        "Enter a whole number of hundredths of an inch from -100 to 100.",
                        Icon::Exclamation);
    }
}

// The label of the stock a text stands in (its box's middle), 0 when none.
int labelAt(const Stock& stock, double x, double y) {
    for (std::size_t i = 0; i < stock.labels.size(); ++i) {
        const RectPt& l = stock.labels[i];
        if (x >= l.x && x < l.right() && y >= l.y && y < l.bottom()) return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace

std::vector<std::string> textsOutside(const Document& document, const RectPt& printable) {
    // Per page, the labels with a text outside; -1 stands for the page itself.
    std::vector<std::vector<int>> pages(static_cast<std::size_t>(std::max(document.pageCount, 1)));
    for (const Placement& p : document.placements) {
        if (p.text.empty() || p.page < 0 || p.page >= static_cast<int>(pages.size())) continue;
        // Paper points of the layout, the calibration moving the ink.
        const double x = p.x + kPrintableOffsetX;
        const double y = p.y + kPrintableOffsetY;
        const double left = x + document.shiftX;
        const double top = y + document.shiftY;
        // The advance plus a glyph's overhang on either side.
        const bool inside = left - kGlyphOverhang >= printable.x &&
                            left + p.width + kGlyphOverhang <= printable.right() &&
                            top >= printable.y && top + p.height <= printable.bottom();
        if (inside) continue;
        int label = labelAt(document.stock, x + p.width / 2, y + p.height / 2);
        if (label == 0) label = -1;
        auto& labels = pages[static_cast<std::size_t>(p.page)];
        if (std::find(labels.begin(), labels.end(), label) == labels.end()) labels.push_back(label);
    }
    std::vector<std::string> captions;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        std::vector<int> labels = pages[page];
        if (labels.empty()) continue;
        std::sort(labels.begin(), labels.end());
        const std::string pageName = "Page " + std::to_string(page + 1);
        const bool whole = labels.front() == -1 || document.stock.labels.empty();
        std::string caption;
        if (document.stock.envelope) {
            caption = "Envelope";
        } else if (whole) {
            caption = pageName;
        } else {
            caption = labelsCaption(labels);
            if (document.pageCount > 1) {
                caption[0] = static_cast<char>(std::tolower(caption[0]));
                caption.insert(0, pageName + ", ");
            }
        }
        captions.push_back(caption);
    }
    return captions;
}

bool warningsAccepted(const PrintWarnings& warnings, Dialogs& dialogs) {
    if (!warnings.cutLines.empty() &&
        !listAccepted(dialogs, kCutLinesTitle,
                      "These lines are too long for their label even in narrower letters, and "
                      "will be printed cut short:",
                      warnings.cutLines, "Click OK to print them cut, or Cancel to go back.")) {
        return false;
    }
    return warnings.outsideArea.empty() ||
           listAccepted(dialogs, kMarginTitle,
                        "Part of the text of these labels falls in the margin this printer "
                        "cannot print on, and may be cut off:",
                        warnings.outsideArea, "Click OK to print anyway, or Cancel to go back.");
}

PrintDevice printDeviceOf(Printer& printer, Settings& settings) {
    PrintDevice device;
    device.name = printer.deviceName();
    device.calibration = readCalibration(settings, device.name);
    device.printableArea = [&printer](const Document& document) {
        return printer.printableArea(document);
    };
    return device;
}

PrintJob printJob(Document document, const PrintDevice& device) {
    PrintJob job;
    job.document = calibrated(std::move(document), device.calibration);
    job.warnings.cutLines = cutLineCaptions(job.document);
    const std::optional<RectPt> area =
        device.printableArea ? device.printableArea(job.document) : std::nullopt;
    if (area) job.warnings.outsideArea = textsOutside(job.document, *area);
    return job;
}

std::optional<Problem> submitJob(const PrintJob& job, int copies, Printer& printer) {
    try {
        for (int copy = 0; copy < copies; ++copy) printer.submit(job.document);
    } catch (const RunError& e) {
        return printerProblemOf(e);
    }
    return std::nullopt;
}

std::string documentTitle(std::string_view printout, std::string_view fileTitle) {
    std::string title(printout);
    if (!fileTitle.empty()) title += " - " + std::string(fileTitle);
    return title;
}

Calibration readCalibration(Settings& settings, const std::string& printer) {
    const std::string stored = settings.getSetting(kApplication, kCalibrationSection, printer);
    Calibration c;
    const std::size_t blank = stored.find(' ');
    if (blank == std::string::npos) return c;
    c.right = static_cast<int>(leadingNumber(stored.substr(0, blank)));
    c.down = static_cast<int>(leadingNumber(stored.substr(blank + 1)));
    return c;
}

void saveCalibration(Settings& settings, const std::string& printer, const Calibration& c) {
    settings.saveSetting(kApplication, kCalibrationSection, printer,
                         std::to_string(c.right) + " " + std::to_string(c.down));
}

void calibratePrinter(Dialogs& dialogs, Settings& settings, const std::string& printer) {
    const Calibration now = readCalibration(settings, printer);
    const std::string intro = "Printer: " + printer + "\r\n\r\n";
    const auto right = askOffset(
        dialogs,
        intro +
            "Move everything this printer prints right by how many hundredths of an inch? "
            "(negative moves left)",
        now.right);
    if (!right) return;
    const auto down =
        askOffset(dialogs,
                  intro +
                      "Move everything this printer prints down by how many hundredths of an inch? "
                      "(negative moves up)",
                  now.down);
    if (!down) return;
    saveCalibration(settings, printer, {*right, *down});
    dialogs.message(kCalibrationTitle,
                    "Saved for " + printer + ": " + std::to_string(*right) + "/100 in right, " +
                        std::to_string(*down) + "/100 in down.",
                    Icon::Information);
}

Document calibrated(Document document, Settings& settings, const std::string& printer) {
    return calibrated(std::move(document), readCalibration(settings, printer));
}

Document calibrated(Document document, const Calibration& c) {
    document.shiftX = c.right * kPointsPerInch / 100.0;
    document.shiftY = c.down * kPointsPerInch / 100.0;
    return document;
}

std::vector<std::string> cutLineCaptions(const Document& document) {
    const std::vector<CutGroup> groups = cutGroups(document.cuts);
    std::vector<std::string> lines;
    lines.reserve(groups.size());
    for (const CutGroup& group : groups) lines.push_back(cutCaption(document, group) + group.text);
    return lines;
}

bool previewAccepted(Document document, Settings& settings, Printer& printer) {
    return printer.preview(calibrated(std::move(document), settings, printer.deviceName()));
}

void submitCalibrated(Document document, Settings& settings, Printer& printer) {
    printer.submit(calibrated(std::move(document), settings, printer.deviceName()));
}

}  // namespace varnel
