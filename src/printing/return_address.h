// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Return-address labels: a full sheet of 80 identical labels (Avery 5167,
// 8167 or 18167: 4 across, 20 down) carrying composer lines 1 to 3.
#include <array>
#include <filesystem>
#include <string>

#include "ports/dialogs.h"
#include "ports/document.h"
#include "ports/printer.h"
#include "printing/composer.h"
#include "printing/margin_file.h"
#include "printing/print_flow.h"

namespace varnel {

// The command of cmdRetAddress and File > Return Address Labels, with its
// "print another page" loop and the switch into and out of return-address mode.
void printReturnAddressLabels(ComposerModel& model, Dialogs& dialogs, Printer& printer,
                              const std::filesystem::path& programFolder,
                              PrintMode mode = PrintMode::Print, std::string_view fileTitle = {},
                              int start = 1);

// One page of 80 labels with the "RETURNAD" shifts, from label `start` (1 to
// 80) on: the labels before it are already used.
Document returnAddressPage(const ComposerModel& model, const MarginShifts& shifts, int start = 1);

// The lines of the last printed return-address labels, kept in the settings
// for the return address of envelopes; all empty when none were printed.
std::array<std::string, 3> savedReturnLines(Dialogs& dialogs);
void saveReturnLines(Dialogs& dialogs, const ComposerModel& model);

// The return-address Print button instead of the composer's, the media options
// and label styles locked, the label styles cleared.
void enterReturnAddressMode(ComposerModel& model);
// The media options and label styles free and cleared, "Left-Justified" selected.
void leaveReturnAddressMode(ComposerModel& model);

}  // namespace varnel
