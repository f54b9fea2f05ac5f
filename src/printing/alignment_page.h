// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Margins > "Print Alignment Page": a sheet's label outlines, a cross at every
// label corner and rulers in inches and millimetres, over the lines the
// program prints on those labels. Held against a label sheet, it shows how
// far this printer puts the print from where the labels are.
#include <filesystem>
#include <optional>
#include <string_view>

#include "ports/dialogs.h"
#include "ports/document.h"
#include "ports/printer.h"
#include "ports/settings.h"
#include "printing/label_stock.h"
#include "printing/margin_file.h"
#include "printing/print_flow.h"
#include "printing/print_outcome.h"
#include "text/problem.h"

namespace varnel {

// The page for Avery 5160 (every position's five lines through the print
// grid, with the "ONTHEFLY" shifts) or Avery 5167 (the return-address page,
// with the "RETURNAD" shifts).
Document alignmentPage(const LabelSheet& sheet, const MarginShifts& shifts,
                       std::string_view deviceName);

// The margin file's shifts the page of `sheet` takes.
[[nodiscard]] std::optional<Problem> readAlignmentShifts(const LabelSheet& sheet,
                                                         const std::filesystem::path& programFolder,
                                                         MarginShifts& shifts);

// The page on `device`. It shows where the printer prints, so neither its
// margins nor its rulers are warned of.
PrintJob alignmentJob(const LabelSheet& sheet, const MarginShifts& shifts,
                      const PrintDevice& device);

// The menu command: the print dialog, then the page. Printing failures show
// the "Printer error" box.
void printAlignmentPage(const LabelSheet& sheet, Dialogs& dialogs, Settings& settings,
                        Printer& printer, const std::filesystem::path& programFolder,
                        PrintMode mode = PrintMode::Print);

}  // namespace varnel
