// SPDX-License-Identifier: GPL-3.0-or-later
// varnel envelope --line TEXT... --size 10|6-3/4|A2|A7|A8|A10|DL|C5|C6 [--bold|--large]
//   [--return-address] [--mail-ready] (-o OUT.pdf | --printer NAME): the composer's envelope.
#include <algorithm>
#include <array>

#include "app/cli/commands.h"
#include "app/cli/print_words.h"
#include "app/cli/shared_options.h"
#include "printing/print_command.h"
#include "printing/return_address.h"

namespace varnel::cli {

namespace {

// The sizes in the order of the composer's list.
constexpr std::array<const char*, 9> kSizeWords = {"10",  "6-3/4", "A2", "A7", "A8",
                                                   "A10", "DL",    "C5", "C6"};
// The assertion checks only that the two arrays have the same length. runEnvelope passes the index
// of the matching word straight to composerEnvelopeSizeClick, so entries must also line up by
// position: "A2" at index 2 selects kEnvelopeSizes[2].
static_assert(kSizeWords.size() == kEnvelopeSizes.size());

constexpr Option kOptions[] = {
    kLineOption,
    choice("--size", "10|6-3/4|A2|A7|A8|A10|DL|C5|C6", "the envelope's size").required(),
    kBoldOption,
    flag("--large", "large lettering").orPrevious(),
    flag("--return-address", "the lines of the last return labels in the top-left corner"),
    kMailReadyOption,
    kPdfOption,
    kPrinterOption,
    kForceOption,
};

}  // namespace

constinit const Command kEnvelopeWord{
    "envelope",
    "the typed lines on an envelope, with the return address kept from the last return labels",
    {{}, kOptions},
    runEnvelope,
    true};

int runEnvelope(const Args& args, CommandEnv& env) {
    std::string error;
    // The 5 is the most --line values accepted. parsePrintingArgs also demands exactly one of -o
    // or --printer and reads --force into the target.
    const auto word = parsePrintingArgs(args, kEnvelopeWord.syntax, 5, error);
    if (!word) return usageError(env, "envelope", error);
    const Arguments& parsed = word->args;
    const std::string size = parsed.value("--size").value_or("");
    int index = -1;
    // The search is linear and an unmatched word leaves index at -1. For example "C5" gives 7,
    // while "c5" or a missing value matches nothing.
    for (std::size_t i = 0; i < kSizeWords.size(); ++i) {
        if (size == kSizeWords[i]) index = static_cast<int>(i);
    }
    if (index < 0)
        return usageError(env, "envelope", "--size takes 10, 6-3/4, A2, A7, A8, A10, DL, C5 or C6");

    // The clicks run in the window's order: start, then the envelope mode, then its size. The
    // bold, large and return-address flags are set only after both clicks.
    ComposerModel s;
    composerStart(s);
    // The lines, already converted to code page 1252 by parsePrintingArgs, are copied into the
    // model's lines from the first slot on.
    std::copy(word->lines.begin(), word->lines.end(), s.lines.begin());
    s.mailReady = parsed.has("--mail-ready");
    composerEnvelopeClick(s);
    composerEnvelopeSizeClick(s, index);
    s.envelopeBold = parsed.has("--bold");
    s.envelopeLarge = parsed.has("--large");
    s.envelopeReturnAddress = parsed.has("--return-address");

    // returnLines stays three empty strings unless --return-address is given and settings exist.
    // Without settings the flag still turns the corner block on, but with nothing in it.
    std::array<std::string, 3> returnLines;
    if (s.envelopeReturnAddress && env.settings != nullptr)
        returnLines = savedReturnLines(*env.settings);
    // The job captures s and returnLines by reference; runPrinting calls it before runEnvelope
    // returns. The shift file is read when the job runs, and a read problem becomes the job's
    // result, which runPrinting reports.
    const auto job = [&](const PrintDevice& device) -> PrintJobResult {
        ComposerShifts shifts;
        if (auto problem = readComposerShifts(env.programFolder, shifts)) return *problem;
        return composerJob(s, shifts, returnLines, device);
    };
    return runPrinting(env, word->target, job);
}

}  // namespace varnel::cli
