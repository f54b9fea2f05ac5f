// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The composer's Print command (the "Print" button and File > Print): margin
// reading, the input checks, the print dialog and one document per copy.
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
#include "printing/margin_file.h"
#include "printing/print_flow.h"
#include "printing/print_outcome.h"
#include "text/problem.h"

namespace varnel {

// The margin file's shifts a composer printout takes.
struct ComposerShifts {
    MarginShifts onTheFly;
    MarginShifts envelope;
};
[[nodiscard]] std::optional<Problem> readComposerShifts(const std::filesystem::path& programFolder,
                                                        ComposerShifts& shifts);

// The checks made before anything else: some line, a medium, an envelope size.
std::optional<PrintRefusal> composerRefusal(const ComposerModel& model);

// The composer's printout on `device`: labels from its label position (a
// label run needs one) or its envelope, carrying `returnLines` (the kept
// return address) when it asks for them. Refused as the window refuses it.
[[nodiscard]] PrintJobResult composerJob(const ComposerModel& model, const ComposerShifts& shifts,
                                         const std::array<std::string, 3>& returnLines,
                                         const PrintDevice& device,
                                         std::string_view fileTitle = {});

// The whole command. Ends silently on success and on a cancelled dialog; a
// printing failure aborts the document and shows "Printer error". Lines cut
// to fit their label are named before anything prints. `fileTitle` (the open
// contact file) goes into the document's title.
void printComposer(ComposerModel& model, Dialogs& dialogs, Settings& settings, Printer& printer,
                   const std::filesystem::path& programFolder, PrintMode mode = PrintMode::Print,
                   std::string_view fileTitle = {});

// One printed document of labels or of one envelope, from the composer as it
// stands (origin, label run).
Document printOne(const ComposerModel& model, const MarginShifts& onTheFly,
                  const MarginShifts& envelope, std::string_view deviceName);

}  // namespace varnel
