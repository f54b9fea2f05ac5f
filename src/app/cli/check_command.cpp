// SPDX-License-Identifier: GPL-3.0-or-later
// varnel check [CONTACTS.DAT]: one line per damaged record, then a summary.
#include <ostream>

#include "app/cli/arguments.h"
#include "app/cli/commands.h"
#include "app/cli/shared_options.h"
#include "app/cli/word_contact_file.h"
#include "store/contact_file.h"
#include "store/contact_file_check.h"
#include "text/run_error.h"

namespace varnel::cli {

namespace {
constexpr Positional kPositionals[] = {kContactFileArgument};
}  // namespace

constinit const Command kCheckWord{
    "check",
    "is it a sound contact file? One line per damaged record, then a summary; exit 0 when "
    "sound, 1 when records are damaged or it is no contact file",
    {kPositionals, {}},
    runCheck};

int runCheck(const Args& args, CommandEnv& env) {
    std::string error;
    const auto parsed = Arguments::parse(args, kCheckWord.syntax, error);
    if (!parsed) return usageError(env, "check", error);
    const std::string name = contactFileArgument(*parsed, 0, 1, env).string();
    try {
        ContactFile file;
        if (auto refused = openWordContactFile(file, name, WordAccess::Inspect)) {
            return failure(env, name, *refused);
        }
        const ContactFileCheck check = checkContactFile(file);
        for (const RecordDamage& d : check.damaged) env.out << describeDamage(d) << '\n';
        for (const std::int64_t k : check.marked) {
            env.out << "record " << k << ": first name begins with \"*DELETED*\", the old mark "
                    << "of a deleted record; older versions of Varnel drop it at a deletion\n";
        }
        std::string counts = std::to_string(check.records) + " records, " +
                             std::to_string(check.damaged.size()) + " damaged";
        if (!check.marked.empty()) {
            counts += ", " + std::to_string(check.marked.size()) + " with the deletion mark";
        }
        if (!check.contactFile) {
            env.out << name << ": not a Varnel contact file (" << counts << ")\n";
            return failure(env, name, "not a Varnel contact file");
        }
        env.out << name << ": " << counts << '\n';
        if (!check.damaged.empty()) {
            return failure(env, name, std::to_string(check.damaged.size()) + " damaged records");
        }
        return Success;
    } catch (const RunError& e) {
        return failure(env, name, e.description());
    }
}

}  // namespace varnel::cli
