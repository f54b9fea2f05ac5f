// SPDX-License-Identifier: GPL-3.0-or-later
// varnel list [CONTACTS.DAT] [--search FIELD=TEXT] [--sort first|last]
#include <ostream>

#include "app/cli/arguments.h"
#include "app/cli/commands.h"
#include "app/cli/shared_options.h"
#include "app/cli/word_contact_file.h"
#include "listing/contact_table.h"
#include "store/contact_file_check.h"
#include "text/run_error.h"

namespace varnel::cli {

namespace {
constexpr Positional kPositionals[] = {kContactFileArgument};
constexpr Option kOptions[] = {kSearchOption, kSortOption};
}  // namespace

constinit const Command kListWord{
    "list", "the contacts as tab-separated text", {kPositionals, kOptions}, runList};

int runList(const Args& args, CommandEnv& env) {
    std::string error;
    const auto parsed = Arguments::parse(args, kListWord.syntax, error);
    if (!parsed) return usageError(env, "list", error);
    const std::string contacts = contactFileArgument(*parsed, 0, 1, env).string();

    ListQuery query;
    // The search is parsed into the query before the file is opened, so a malformed search fails
    // as usage without touching the file.
    if (auto search = parsed->value("--search");
        search && !parseTableSearch(*search, query, error)) {
        return usageError(env, "list", error);
    }
    // sorted is true only when --sort is given. Otherwise writeContactTable gets false and the
    // query's default nameOrder.
    bool sorted = false;
    if (auto sort = parsed->value("--sort")) {
        if (*sort != "first" && *sort != "last") {
            return usageError(env, "list", "--sort takes first or last");
        }
        sorted = true;
        query.nameOrder = *sort == "first" ? NameOrder::FirstNameFirst : NameOrder::LastNameFirst;
    }

    // The try covers both opening and writing. A RunError from either is reported against the
    // contact file's path, though rows already written stay on stdout.
    try {
        ContactFile file;
        if (auto refused = openWordContactFile(file, contacts, WordAccess::Read)) {
            return failure(env, contacts, *refused);
        }
        writeContactTable(file, query, sorted, env.out);
    } catch (const RunError& e) {
        return failure(env, contacts, e.description());
    }
    return Success;
}

}  // namespace varnel::cli
