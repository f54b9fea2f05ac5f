// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The part-used sheet in the printer: per stock, which positions earlier runs
// printed on, kept in the settings store, so the next run is offered the
// first position after them.
#include <string>
#include <string_view>
#include <vector>

#include "ports/printer.h"
#include "ports/settings.h"
#include "printing/label_stocks.h"

namespace varnel {

// What the PDF destination calls itself: a file is no sheet in a printer.
inline constexpr std::string_view kPdfDeviceName = "Print to File (PDF)";

// One flag per position of the stock; all clear when nothing is remembered.
std::vector<bool> usedPositions(Settings& settings, const SheetStock& stock);
// After a run of `count` labels from `start` went to a printer: the sheet
// now in it has those positions used too. A run that went on to further
// sheets leaves only the last one's positions; a sheet used to its last
// label is taken out, and the next starts fresh.
void rememberPrinted(Settings& settings, const SheetStock& stock, int start, int count);
// True when the printer puts the run on a sheet (not into a file).
bool printsOnSheet(const Printer& printer);

// The first position after the last used one; 1 on a fresh sheet.
int nextFreePosition(const std::vector<bool>& used);
// The sheet drawn for the position prompt.
SheetPicture sheetPicture(const SheetStock& stock, const std::vector<bool>& used);

// "1-7, 12" and back.
std::string positionsText(const std::vector<bool>& used);
std::vector<bool> positionsFromText(std::string_view text, int count);

}  // namespace varnel
