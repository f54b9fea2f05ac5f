// SPDX-License-Identifier: GPL-3.0-or-later
// varnel import SOURCE [CONTACTS.DAT] [--dry-run] [--home-country CODE]
#include <unistd.h>

#include <cstdlib>
#include <ostream>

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

// Errors of reading the source name the source; the others the contact file.
bool isReadError(const RunError& e) {
    switch (e.number()) {
        case RunError::FileNotFound:
        case RunError::InputPastEndOfFile:
        case RunError::PathFileAccessError:
        case RunError::PathNotFound:
            return true;
        default:
            return false;
    }
}

// An empty contact file that vanishes when closed: what a dry run reads in
// place of a contact file that does not exist yet.
void openEmptyStandIn(ContactFile& file) {
    std::string name = (std::filesystem::temp_directory_path() / "varnel-dry-run-XXXXXX").string();
    const int fd = ::mkstemp(name.data());
    if (fd < 0) throw RunError(RunError::PathFileAccessError);
    ::close(fd);
    try {
        file.open(name);
    } catch (...) {
        ::unlink(name.c_str());
        throw;
    }
    ::unlink(name.c_str());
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
    try {
        std::error_code ec;
        const std::filesystem::path folder = std::filesystem::path(contacts).parent_path();
        if (dryRun && !std::filesystem::exists(contacts, ec) && !ec) {
            // A dry run fails where the import would: in a folder that is not there.
            if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
                return failure(env, contacts,
                               RunError::describe(RunError::PathNotFound) + "; nothing imported");
            }
            // It leaves no file behind: a new contact file is an empty one.
            openEmptyStandIn(file);
        } else if (auto refused = openWordContactFile(
                       file, contacts, dryRun ? WordAccess::Read : WordAccess::Append)) {
            // An import appends whole records: into anything else they would tear it.
            return failure(env, contacts, *refused + "; nothing imported");
        }
    } catch (const RunError& e) {
        return failure(env, contacts, e.description());
    }
    ImportReport report;
    // Each line as it is found: what is not added on stdout, what was cut or
    // not kept of the contacts that went in on stderr.
    const ImportLines lines{[&env](const std::string& line) { env.out << line << '\n'; },
                            [&env](const std::string& line) { env.err << line << '\n'; }};
    try {
        const bool remindersOn = readReminderSetting(file) != ReminderSetting::Off;
        report = importContacts(file, source, remindersOn, dryRun, *home, lines);
    } catch (const RunError& e) {
        return failure(env, isReadError(e) ? source : contacts, e.description());
    }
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
