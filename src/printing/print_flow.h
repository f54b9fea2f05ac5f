// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every print command shares beyond its layout: the document's title,
// the printer's calibration, the box that names the lines a label cuts, and
// the preview shown before paper.
#include <string>
#include <string_view>
#include <vector>

#include "ports/dialogs.h"
#include "ports/document.h"
#include "ports/printer.h"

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
void calibratePrinter(Dialogs& dialogs, const std::string& printer);

// `document` moved by the calibration of `printer`.
Document calibrated(Document document, Settings& settings, const std::string& printer);

// The boxes that warn of a spoilt printout; Cancel goes back unprinted.
inline constexpr std::string_view kCutLinesTitle = "Lines too long";
inline constexpr std::string_view kMarginTitle = "Outside the printable area";
bool isSpoiltPrintWarning(std::string_view title);

// True when no line was cut, or when the user, told which labels will be
// cut, chose to print anyway.
bool cutLinesAccepted(const Document& document, Dialogs& dialogs);

// Where a document's texts reach past `printable` (paper points, the
// document's calibration included): one caption a page, "Labels 1, 4, 7",
// "Envelope" or the page; empty when every text is inside.
std::vector<std::string> textsOutside(const Document& document, const RectPt& printable);

// True when every text of the document, calibrated for the current printer,
// lies where that printer can print, or when the user, told which labels
// reach into its unprintable margin, chose to print anyway.
bool marginAccepted(const Document& document, Dialogs& dialogs, Printer& printer);

// Shows the document as the current printer will print it; true when the
// user chose Print there.
bool previewAccepted(Document document, Dialogs& dialogs, Printer& printer);

// Sends one copy, calibrated for the current printer.
void submitCalibrated(Document document, Dialogs& dialogs, Printer& printer);

}  // namespace varnel
