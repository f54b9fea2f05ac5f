// SPDX-License-Identifier: GPL-3.0-or-later
// varnel test-page --stock 5160|5167 (-o OUT.pdf | --printer NAME): the
// Margins menu's alignment page.
#include "app/cli/commands.h"
#include "app/cli/print_words.h"
#include "app/cli/shared_options.h"
#include "printing/alignment_page.h"

namespace varnel::cli {

namespace {
constexpr Option kOptions[] = {
    choice("--stock", "5160|5167", "the label sheet whose layout the page shows").required(),
    kPdfOption, kPrinterOption, kForceOption};
}  // namespace

constinit const Command kTestPageWord{
    "test-page",
    "the alignment page: label outlines, corner crosses and rulers",
    {{}, kOptions},
    runTestPage,
    true};

int runTestPage(const Args& args, CommandEnv& env) {
    std::string error;
    const auto word = parsePrintingArgs(args, kTestPageWord.syntax, 0, error);
    if (!word) return usageError(env, "test-page", error);
    const std::string stock = word->args.value("--stock").value_or("");
    if (stock != "5160" && stock != "5167")
        return usageError(env, "test-page", "--stock takes 5160 or 5167");
    const LabelSheet& sheet = stock == "5160" ? kAvery5160 : kAvery5167;

    const auto job = [&](const PrintDevice& device) -> PrintJobResult {
        MarginShifts shifts;
        if (auto problem = readAlignmentShifts(sheet, env.programFolder, shifts)) return *problem;
        return alignmentJob(sheet, shifts, device);
    };
    return runPrinting(env, word->target, job);
}

}  // namespace varnel::cli
