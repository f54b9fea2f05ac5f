// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/command_line.h"

#include <exception>
#include <filesystem>
#include <ostream>
#include <vector>

#include "app/cli/arguments.h"
#include "app/cli/commands.h"
#include "app/cli/help_text.h"
#include "store/contact_file.h"
#include "text/run_error.h"

namespace varnel::cli {

bool wordPrints(const Args& args) {
    if (args.empty()) return false;
    for (const Command* c : commandWords()) {
        if (args.front() == c->word) return c->prints;
    }
    return false;
}

int runCommandLine(const Args& args, CommandEnv& env) {
    if (args.empty()) return usageError(env, "", "no command");
    const std::string& word = args.front();
    if (word == "--help" || word == "-h" || word == "help") {
        writeOverview(env.out);
        return Success;
    }
    if (word == "--version") {
        env.out << "varnel " << VARNEL_VERSION << '\n';
        return Success;
    }
    for (const Command* c : commandWords()) {
        if (word != c->word) continue;
        Args rest(args.begin() + 1, args.end());
        if (!rest.empty() && (rest.front() == "--help" || rest.front() == "-h")) {
            writeWordHelp(env.out, *c);
            return Success;
        }
        // A contact file mended on opening says so once, whichever word opened it.
        struct MendNotices {
            explicit MendNotices(CommandEnv& env)
                : before(ContactFile::setMendListener([&env](const std::filesystem::path& file,
                                                             const ContactFile::SetAside& s) {
                      env.err << "varnel: " << file.string() << ": " << setAsideMessage(s) << '\n';
                  })) {}
            ~MendNotices() { ContactFile::setMendListener(before); }
            MendNotices(const MendNotices&) = delete;
            MendNotices& operator=(const MendNotices&) = delete;
            ContactFile::MendListener before;
        } notices(env);
        try {
            return c->run(rest, env);
        } catch (const RunError& e) {
            return failure(env, word, e.description());
        } catch (const std::filesystem::filesystem_error& e) {
            // The system's own reason, for the file it was about.
            return failure(env, e.path1().empty() ? word : e.path1().string(), e.code().message());
        } catch (const std::exception& e) {
            return failure(env, word, e.what());
        }
    }
    env.err << "varnel: unknown command '" << word << "'\nTry 'varnel --help'.\n";
    return Usage;
}

}  // namespace varnel::cli
