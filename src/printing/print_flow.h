// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every print command shares beyond its layout: the document's title,
// the printer's calibration, the box that names the lines a label cuts, and
// the preview shown before paper.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ports/dialogs.h"
#include "ports/document.h"
#include "ports/printer.h"
#include "ports/settings.h"
#include "printing/print_outcome.h"
#include "text/problem.h"

namespace varnel {

// Print sends the document to paper; Preview shows it first, and prints only
// when the user chooses Print there.
enum class PrintMode { Print, Preview };

// "Mailing labels - VRN_Contacts"; the printout alone when no file is named.
std::string documentTitle(std::string_view printout, std::string_view fileTitle);

// How far everything printed on one printer moves, in 1/100 inch; kept per
// printer name in the settings store.
struct Calibration {
    int right = 0;
    int down = 0;
    friend bool operator==(const Calibration&, const Calibration&) = default;
};

Calibration readCalibration(Settings& settings, const std::string& printer);
void saveCalibration(Settings& settings, const std::string& printer,
                     const Calibration& calibration);

// Margins > "Printer Calibration...": two input boxes preset with the current
// values for `printer`; Cancel in either keeps what was saved.
void calibratePrinter(Dialogs& dialogs, Settings& settings, const std::string& printer);

// `document` moved by the calibration of `printer`.
Document calibrated(Document document, Settings& settings, const std::string& printer);
Document calibrated(Document document, const Calibration& calibration);

// The printer a job is made for: its name (some layouts depend on it), its
// calibration, and what it can print of a document's paper (null, or none
// returned: to the paper's edges).
struct PrintDevice {
    std::string name;
    Calibration calibration;
    std::function<std::optional<RectPt>(const Document&)> printableArea;
};

// The current printer with the calibration kept for it in `settings`.
PrintDevice printDeviceOf(Printer& printer, Settings& settings);

// `document` calibrated for `device`, with the lines it cuts and the texts
// it puts where the device cannot print.
PrintJob printJob(Document document, const PrintDevice& device);

// The boxes that warn of a spoilt printout; Cancel goes back unprinted.
inline constexpr std::string_view kCutLinesTitle = "Lines too long";
inline constexpr std::string_view kMarginTitle = "Outside the printable area";

// How many lines a warning box lists before "... and N more".
inline constexpr std::size_t kWarningLinesShown = 12;

// One entry a group of labels cut alike: "Label 2: <the line>".
std::vector<std::string> cutLineCaptions(const Document& document);

// True when the job spoils nothing, or when the user, told of the cut lines
// and then of the texts in the printer's margin, chose to print anyway.
bool warningsAccepted(const PrintWarnings& warnings, Dialogs& dialogs);

// Where a document's texts reach past `printable` (paper points, the
// document's calibration included): one caption a page, "Labels 1, 4, 7",
// "Envelope" or the page; empty when every text is inside.
std::vector<std::string> textsOutside(const Document& document, const RectPt& printable);

// Shows the document as the current printer will print it; true when the
// user chose Print there.
bool previewAccepted(Document document, Settings& settings, Printer& printer);

// Sends one copy, calibrated for the current printer.
void submitCalibrated(Document document, Settings& settings, Printer& printer);

// Sends `copies` copies of the job's document; the print system's refusal
// is the problem returned, the copies after it unsent.
[[nodiscard]] std::optional<Problem> submitJob(const PrintJob& job, int copies, Printer& printer);

}  // namespace varnel
