// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the printing words share: the destination options, a printer for
// them, and the run of a print job on it.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/cli/arguments.h"
#include "app/cli/command_line.h"
#include "printing/label_stocks.h"
#include "printing/print_flow.h"
#include "printing/print_outcome.h"

namespace varnel::cli {

// A printing word's arguments by its syntax, which holds -o OUT.pdf and
// --printer NAME (exactly one must be given), --force, and, when `mostLines`
// is above 0, --line, which must be given one to `mostLines` values.
struct PrintingArgs {
    Arguments args;
    PrintTarget target;
    std::vector<std::string> lines;  // Windows-1252
};
[[nodiscard]] std::optional<PrintingArgs> parsePrintingArgs(const Args& args, const Syntax& syntax,
                                                            std::size_t mostLines,
                                                            std::string& error);

// --start N: the first label's position on a part-used sheet of `last`
// labels; 1 when not given.
[[nodiscard]] std::optional<int> startPosition(const Arguments& args, int last, std::string& error);

// --start N or --start next (the first position after the ones earlier runs
// used on the sheet of `stock` now in the printer), for a sheet of the stock.
[[nodiscard]] std::optional<int> startPosition(const Arguments& args, const SheetStock& stock,
                                               Settings* settings, std::string& error);

// --stock NAME, of the catalogue or the user's own; `fallback` without it.
// An unknown name gives an error naming the stocks near it.
[[nodiscard]] std::optional<SheetStock> stockArgument(const Arguments& args, Settings* settings,
                                                      const SheetStock& fallback,
                                                      std::string& error);

// Makes the word's job for the printer of the destination.
using JobMaker = std::function<PrintJobResult(const PrintDevice&)>;
// What is kept once a job went out (the used positions of a sheet).
using AfterPrinting = std::function<void(Printer&, const PrintJob&)>;

// Makes the job with `make` for a printer of `target` and sends one copy.
// Success when it printed; otherwise a failure naming the destination, or
// the file at fault, with the reason. Lines cut to fit their label and text
// in the printer's unprintable margin are named on stderr as warnings; such
// a job is printed only with --force.
int runPrinting(CommandEnv& env, const PrintTarget& target, const JobMaker& make,
                const AfterPrinting& after = {});

// After a run on `stock` went to a printer (not a file): its positions are
// used on the sheet in it.
AfterPrinting rememberSheet(CommandEnv& env, const SheetStock& stock);

}  // namespace varnel::cli
