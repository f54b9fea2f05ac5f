// SPDX-License-Identifier: GPL-3.0-or-later
// varnel labels [CONTACTS.DAT] [--search FIELD=TEXT] [--sort first|last] [--bold] [--italic]
//   [--home-country CODE] [--mail-ready] [--stock NAME] [--start N|next] (-o OUT.pdf |
//   --printer NAME): the list window's "Print labels", from position N of a part-used sheet.
#include <filesystem>

#include "app/cli/arguments.h"
#include "app/cli/commands.h"
#include "app/cli/contact_search.h"
#include "app/cli/print_words.h"
#include "app/cli/shared_options.h"
#include "app/cli/word_contact_file.h"
#include "listing/result_labels.h"
#include "printing/margin_file.h"
#include "store/contact_file_check.h"
#include "text/run_error.h"

namespace varnel::cli {

namespace {

constexpr Positional kPositionals[] = {kContactFileArgument};
constexpr Option kOptions[] = {
    kSearchOption, kSortOption,  kBoldOption, kItalicOption,  kHomeCountryOption, kMailReadyOption,
    kStockOption,  kStartOption, kPdfOption,  kPrinterOption, kForceOption,
};

}  // namespace

constinit const Command kLabelsWord{
    "labels",
    "labels for the listed contacts, 30 to a sheet (Avery 5160) unless --stock names another",
    {kPositionals, kOptions},
    runLabels,
    true};

int runLabels(const Args& args, CommandEnv& env) {
    std::string error;
    // A line count of 0 makes parsePrintingArgs skip --line entirely; the labels take their text
    // from the contacts.
    const auto word = parsePrintingArgs(args, kLabelsWord.syntax, 0, error);
    if (!word) return usageError(env, "labels", error);
    const Arguments& parsed = word->args;
    const auto query = contactQuery(parsed, error);
    if (!query) return usageError(env, "labels", error);
    // Its contacts print without a country line.
    const auto home = homeCountryArgument(parsed, env, error);
    if (!home) return usageError(env, "labels", error);

    // The stock is resolved before --start, because the start's range is that stock's count and
    // "next" looks up the positions used on that same stock.
    const auto stock = stockArgument(parsed, env.settings, defaultLabelStock(), error);
    if (!stock) return usageError(env, "labels", error);
    const auto start = startPosition(parsed, *stock, env.settings, error);
    if (!start) return usageError(env, "labels", error);

    const std::filesystem::path path = contactFileArgument(parsed, 0, 1, env);
    ContactFile file;
    if (auto refused = openWordContactFile(file, path, WordAccess::Read)) {
        return failure(env, path.string(), *refused);
    }
    ContactList list;
    try {
        // listContacts may throw RunError; it is reported against the contact file, as is an empty
        // result.
        list = listContacts(file, *query);
    } catch (const RunError& e) {
        return failure(env, path.string(), e.description());
    }
    // Nothing to print is the contact file's fault, not the output's.
    if (list.empty()) return failure(env, path.string(), "Empty list, no labels to print.");

    const ResultLabelRequest request{list,
                                     file,
                                     env.programFolder,
                                     parsed.has("--bold"),
                                     parsed.has("--italic"),
                                     PrintMode::Print,
                                     path.stem().string(),
                                     *home,
                                     parsed.has("--mail-ready"),
                                     *start,
                                     *stock};
    // At print time the job reads the search-result margin shifts, then builds the labels from the
    // request. Either read's problem is returned, and runPrinting reports it.
    const auto job = [&](const PrintDevice& device) -> PrintJobResult {
        MarginShifts shifts;
        if (auto problem = readMarginShifts(env.programFolder, MarginKind::SearchResult, shifts))
            return *problem;
        std::vector<ResultLabel> labels;
        if (auto problem = readResultLabels(request, labels)) return *problem;
        // The start position from the request is passed separately from the request itself.
        return resultLabelsJob(labels, request, request.start, shifts, device);
    };
    // As with label, used positions are remembered only after the job is submitted.
    return runPrinting(env, word->target, job, rememberSheet(env, *stock));
}

}  // namespace varnel::cli
