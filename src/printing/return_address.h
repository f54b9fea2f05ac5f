// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Return-address labels: a full sheet of 80 identical labels (Avery 5167,
// 8167 or 18167: 4 across, 20 down) carrying composer lines 1 to 3.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "ports/dialogs.h"
#include "ports/document.h"
#include "ports/printer.h"
#include "ports/settings.h"
#include "printing/composer.h"
#include "printing/label_stocks.h"
#include "printing/margin_file.h"
#include "printing/print_flow.h"
#include "printing/print_outcome.h"

namespace varnel {

// The command of cmdRetAddress and File > Return Address Labels, with its
// "print another page" loop and the switch into and out of return-address mode.
// With `askedPosition` the first page's labels are asked for, that entry
// offered: one position prints from there to the sheet's end, a range that range.
void printReturnAddressLabels(ComposerModel& model, Dialogs& dialogs, Settings& settings,
                              Printer& printer, const std::filesystem::path& programFolder,
                              PrintMode mode = PrintMode::Print, std::string_view fileTitle = {},
                              int start = 1, const SheetStock& stock = defaultReturnStock(),
                              std::string* askedPosition = nullptr);

// Why the composer's lines cannot go on return-address labels (none, or more
// than three), as the window says it.
std::optional<PrintRefusal> returnLinesRefusal(const ComposerModel& model);

// One page of return-address labels on `stock`, labels `start` to `end` (0:
// the sheet's last), with the "RETURNAD" shifts, on `device`.
[[nodiscard]] PrintJobResult returnLabelsJob(const ComposerModel& model, const SheetStock& stock,
                                             const MarginShifts& shifts, int start, int end,
                                             const PrintDevice& device,
                                             std::string_view fileTitle = {});

// One page of 80 labels with the "RETURNAD" shifts, labels `start` (1 to 80)
// to `end` (0: the last): the others are already used.
Document returnAddressPage(const ComposerModel& model, const MarginShifts& shifts, int start = 1,
                           int end = 0);
// The same on any other sheet: lines 1 to 3 on labels `start` to `end`.
Document returnAddressStockPage(const ComposerModel& model, const SheetStock& stock,
                                const MarginShifts& shifts, int start = 1, int end = 0);

// The lines of the last printed return-address labels, kept in the settings
// for the return address of envelopes; all empty when none were printed.
std::array<std::string, 3> savedReturnLines(Settings& settings);
void saveReturnLines(Settings& settings, const ComposerModel& model);

// The return-address Print button instead of the composer's, the media options
// and label styles locked, the label styles cleared.
void enterReturnAddressMode(ComposerModel& model);
// The media options and label styles free and cleared, "Left-Justified" selected.
void leaveReturnAddressMode(ComposerModel& model);

}  // namespace varnel
