// SPDX-License-Identifier: GPL-3.0-or-later
// varnel import SOURCE [CONTACTS.DAT] [--dry-run] [--home-country CODE]
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <system_error>
#include <variant>

#include "app/cli/arguments.h"
#include "app/cli/commands.h"
#include "app/cli/shared_options.h"
#include "app/cli/word_contact_file.h"
#include "birthdays/reminders.h"
#include "exchange/contact_import.h"
#include "store/contact_file_check.h"
#include "text/run_error.h"

namespace varnel::cli {

namespace {

// An empty contact file that vanishes when closed: what a dry run reads in
// place of a contact file that does not exist yet.
std::optional<std::string> openEmptyStandIn(ContactFile& file) {
    std::string name = (std::filesystem::temp_directory_path() / "varnel-dry-run-XXXXXX").string();
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return std::generic_category().message(errno);
    ::close(fd);
    auto refused = openWordContactFile(file, name, WordAccess::Read);
    ::unlink(name.c_str());
    return refused;
}

constexpr Positional kPositionals[] = {
    {"SOURCE", "the CSV or vCard file to read"},
    kContactFileArgument,
};
constexpr Option kOptions[] = {
    flag("--dry-run", "tell what would be imported and leave the contact file unchanged"),
    kHomeCountryOption,
};

}  // namespace

constinit const Command kImportWord{
    "import", "CSV or vCard into a contact file", {kPositionals, kOptions}, runImport};

int runImport(const Args& args, CommandEnv& env) {
    std::string error;
    const auto parsed = Arguments::parse(args, kImportWord.syntax, error);
    if (!parsed) return usageError(env, "import", error);
    // Contacts with no country are read by the rules of the home country.
    const auto home = homeCountryArgument(*parsed, env, error);
    if (!home) return usageError(env, "import", error);
    const std::string source = parsed->positional()[0];
    const std::string contacts = contactFileArgument(*parsed, 1, 2, env).string();

    ContactFile file;
    const bool dryRun = parsed->has("--dry-run");
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(contacts).parent_path();
    if (dryRun && !std::filesystem::exists(contacts, ec) && !ec) {
        // A dry run fails where the import would: in a folder that is not there.
        if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
            return failure(env, contacts,
                           RunError::describe(RunError::PathNotFound) + "; nothing imported");
        }
        // It leaves no file behind: a new contact file is an empty one.
        if (auto refused = openEmptyStandIn(file)) return failure(env, contacts, *refused);
    } else if (auto refused = openWordContactFile(file, contacts,
                                                  dryRun ? WordAccess::Read : WordAccess::Append)) {
        // An import appends whole records: into anything else they would tear it.
        return failure(env, contacts, *refused + "; nothing imported");
    }
    // Each line as it is found: what is not added on stdout, what was cut or
    // not kept of the contacts that went in on stderr.
    const ImportLines lines{[&env](const std::string& line) { env.out << line << '\n'; },
                            [&env](const std::string& line) { env.err << line << '\n'; }};
    const bool remindersOn = readReminderSetting(file) != ReminderSetting::Off;
    const ImportOutcome outcome = importContacts(file, source, remindersOn, dryRun, *home, lines);
    if (const auto* problem = std::get_if<Problem>(&outcome)) {
        // The stand-in's own name is no file of the user's.
        const bool standIn = problem->file == file.path() && file.path() != contacts;
        return failure(env, standIn ? contacts : problem->file.string(), problem->reason);
    }
    const ImportReport& report = std::get<ImportReport>(outcome);
    switch (report.outcome) {
        case ImportReport::NotCompatible:
            return failure(env, source,
                           "CSV file not compatible with import function." +
                               (report.reason.empty() ? "" : " " + report.reason));
        case ImportReport::NotText:
            return failure(env, source, "not a CSV or vCard text file");
        case ImportReport::Completed:
            break;
    }
    env.out << importSummary(report) << '\n';
    return Success;
}

}  // namespace varnel::cli
