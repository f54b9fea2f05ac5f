// SPDX-License-Identifier: GPL-3.0-or-later
// varnel return-labels --line TEXT... [--mail-ready] [--stock NAME] [--start N|next] (-o OUT.pdf
// | --printer NAME): a sheet of return-address labels (80 of Avery 5167), from label N of a
// part-used sheet.
#include <algorithm>

#include "app/cli/commands.h"
#include "app/cli/print_words.h"
#include "app/cli/shared_options.h"
#include "printing/margin_file.h"
#include "printing/return_address.h"

namespace varnel::cli {

namespace {
constexpr Option kOptions[] = {kLineOption, kMailReadyOption, kStockOption, kStartOption,
                               kPdfOption,  kPrinterOption,   kForceOption};
}  // namespace

constinit const Command kReturnLabelsWord{
    "return-labels",
    "return-address labels of up to 3 lines (80 of Avery 5167 unless --stock)",
    {{}, kOptions},
    runReturnLabels,
    true};

int runReturnLabels(const Args& args, CommandEnv& env) {
    std::string error;
    const auto word = parsePrintingArgs(args, kReturnLabelsWord.syntax, 3, error);
    if (!word) return usageError(env, "return-labels", error);
    const auto stock = stockArgument(word->args, env.settings, defaultReturnStock(), error);
    if (!stock) return usageError(env, "return-labels", error);
    const auto start = startPosition(word->args, *stock, env.settings, error);
    if (!start) return usageError(env, "return-labels", error);

    ComposerModel s;
    composerStart(s);
    std::copy(word->lines.begin(), word->lines.end(), s.lines.begin());
    s.mailReady = word->args.has("--mail-ready");
    const auto job = [&](const PrintDevice& device) -> PrintJobResult {
        MarginShifts shifts;
        if (auto problem = readMarginShifts(env.programFolder, MarginKind::ReturnAddress, shifts))
            return *problem;
        return returnLabelsJob(s, *stock, shifts, *start, 0, device);
    };
    const AfterPrinting remember = rememberSheet(env, *stock);
    return runPrinting(env, word->target, job, [&](Printer& printer, const PrintJob& printed) {
        // Kept for the return address of envelopes.
        if (env.settings != nullptr) saveReturnLines(*env.settings, s);
        remember(printer, printed);
    });
}

}  // namespace varnel::cli
