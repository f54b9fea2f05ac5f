// SPDX-License-Identifier: GPL-3.0-or-later
// varnel label --line TEXT... --position N|N-M [--stock NAME] [--centered] [--bold] [--italic]
//   [--mail-ready] (-o OUT.pdf | --printer NAME): the composer's labels.
#include <algorithm>

#include "app/cli/commands.h"
#include "app/cli/print_words.h"
#include "app/cli/shared_options.h"
#include "printing/label_position.h"
#include "printing/print_command.h"

namespace varnel::cli {

namespace {

constexpr Option kOptions[] = {
    kLineOption,
    value("--position", "N|N-M", "the label at position N, or the labels N to M, of the sheet")
        .required(),
    kStockOption,
    flag("--centered", "each line centred on its label"),
    kBoldOption,
    kItalicOption,
    kMailReadyOption,
    kPdfOption,
    kPrinterOption,
    kForceOption,
};

}  // namespace

constinit const Command kLabelWord{
    "label",
    "the typed lines on label positions N to M of a sheet (Avery 5160 unless --stock)",
    {{}, kOptions},
    runLabel,
    true};

int runLabel(const Args& args, CommandEnv& env) {
    std::string error;
    // At most five --line values are accepted.
    const auto word = parsePrintingArgs(args, kLabelWord.syntax, 5, error);
    if (!word) return usageError(env, "label", error);
    const Arguments& parsed = word->args;
    const auto position = parsed.value("--position");
    if (!position) return usageError(env, "label", "give the label position with --position");

    // Without --stock, the default label stock is used. An unknown name is a usage error whose
    // text suggests near names.
    const auto stock = stockArgument(parsed, env.settings, defaultLabelStock(), error);
    if (!stock) return usageError(env, "label", error);

    ComposerModel s;
    composerStart(s);
    s.stock = *stock;
    std::copy(word->lines.begin(), word->lines.end(), s.lines.begin());
    s.mailReady = parsed.has("--mail-ready");
    // composerCenterClick is called only when --centered is given, so the model is otherwise left
    // as composerStart set it.
    if (parsed.has("--centered")) composerCenterClick(s);
    s.labelBold = parsed.has("--bold");
    s.labelItalic = parsed.has("--italic");

    // The position passes the window's own checks.
    composerLabelClick(s);
    // setLabelPosition parses "N" or "N-M" for the chosen stock, so the stock must be set before
    // this call. Its refusal text becomes the usage error.
    if (auto refused = setLabelPosition(s, *position))
        return usageError(env, "label", refused->text);
    // Even an accepted position can leave the model out of label mode; that case is refused too.
    if (s.media != Media::Label) return usageError(env, "label", "no label position");
    const auto job = [&](const PrintDevice& device) -> PrintJobResult {
        ComposerShifts shifts;
        if (auto problem = readComposerShifts(env.programFolder, shifts)) return *problem;
        // Labels get no return lines, unlike the envelope.
        return composerJob(s, shifts, {}, device);
    };
    // rememberSheet runs only after a successful submit, and records the used positions only on a
    // printer that prints on sheets.
    return runPrinting(env, word->target, job, rememberSheet(env, s.stock));
}

}  // namespace varnel::cli
