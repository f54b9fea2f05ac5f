// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The label-position entry: the prompt shown when "Label stock" is chosen and
// the range syntax ("7", "4-9", "15-18", "1-30") that the Print command reads
// again.
#include <optional>
#include <string>

#include "ports/dialogs.h"
#include "ports/settings.h"
#include "printing/composer.h"
#include "printing/label_stocks.h"
#include "printing/print_outcome.h"

namespace varnel {

// The prompt, asked again after every refusal. Sets the label position, its
// run and the composer-grid origin; an entry naming no position (0, empty,
// Cancel) deselects both media options and restores the origin 2/3. The
// last accepted entry is offered; Cancel or an empty answer keeps it.
// The main window calls it at the end of the "Label stock" click.
void labelPositionPrompt(ComposerModel& model, Dialogs& dialogs, Settings& settings);

// One entry of the prompt as the composer takes it: the label position, its
// run and the origin set, or the box the prompt refuses it with (the model
// may then have its origin moved, as the prompt moves it). The command line
// gives its --position here.
[[nodiscard]] std::optional<PrintRefusal> setLabelPosition(ComposerModel& model,
                                                           const std::string& entry);

// The same prompt before a run of search-result or return labels, with the
// sheet drawn: `previous` is offered while its positions are free, else the
// first position after the used ones. Cancel or an empty answer keeps the
// earlier choice: `previous`, or label 1 when there is none. An accepted
// entry becomes `previous`. A single position leaves the run's `end` 0: the
// run goes on as far as it needs.
LabelRun runPositionPrompt(Dialogs& dialogs, Settings& settings, const SheetStock& stock,
                           std::string& previous);

// What the prompt offers: `previous` when it names positions still free on
// the sheet in the printer, else the first position after the used ones.
std::string offeredPosition(const std::string& previous, const std::vector<bool>& used);

// Splits a cleaned entry by its length into the run's start, end and count.
// A refused entry beeps, shows its message and returns false, leaving the
// run as it was.
bool parseLabelRange(const std::string& entry, LabelRun& run, Dialogs& dialogs);
// The same without a box: the refusal is returned.
[[nodiscard]] std::optional<PrintRefusal> readLabelRange(const std::string& entry, LabelRun& run);

// The answer with every blank and full stop removed.
std::string cleanPositionEntry(const std::string& answer);

}  // namespace varnel
