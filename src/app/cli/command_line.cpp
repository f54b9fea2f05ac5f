// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/command_line.h"

#include <exception>
#include <filesystem>
#include <ostream>
#include <vector>

#include "app/cli/arguments.h"
#include "app/cli/commands.h"
#include "store/contact_file.h"
#include "text/run_error.h"

namespace varnel::cli {

namespace {

// Each word's run function lives in its own file; --help lists them in this order.
const std::vector<Command>& commands() {
    static const std::vector<Command> all = {
        {"import", "SOURCE [CONTACTS.DAT] [--dry-run] [--home-country CODE]",
         "CSV or vCard into a contact file", runImport},
        {"export",
         "[CONTACTS.DAT] --format csv|text|vcard [--encoding utf-8|utf-8-bom|windows-1252] [-o "
         "OUT]",
         "every contact to a CSV, text or vCard file", runExport},
        {"list", "[CONTACTS.DAT] [--search FIELD=TEXT] [--sort first|last]",
         "the contacts as tab-separated text", runList},
        {"check", "[CONTACTS.DAT]",
         "is it a sound contact file? One line per damaged record, then a summary; exit 0 when "
         "sound, 1 when records are damaged or it is no contact file",
         runCheck},
        {"delete", "[CONTACTS.DAT] RECORD",
         "deletes one record as the contact browser does; the records after it move down",
         runDelete},
        {"labels",
         "[CONTACTS.DAT] [--search FIELD=TEXT] [--sort first|last] [--bold] [--italic] "
         "[--home-country CODE] [--mail-ready] [--stock NAME] [--start N|next] (-o OUT.pdf | "
         "--printer NAME) [--force]",
         "labels for the listed contacts, 30 to a sheet (Avery 5160) unless --stock names another",
         runLabels, true},
        {"label",
         "--line TEXT... --position N|N-M [--stock NAME] [--centered] [--bold] [--italic] "
         "[--mail-ready] (-o OUT.pdf | --printer NAME) [--force]",
         "the typed lines on label positions N to M of a sheet (Avery 5160 unless --stock)",
         runLabel, true},
        {"envelope",
         "--line TEXT... --size 10|6-3/4|A2|A7|A8|A10|DL|C5|C6 [--bold|--large] "
         "[--return-address] [--mail-ready] (-o OUT.pdf | --printer NAME) [--force]",
         "the typed lines on an envelope, with the return address kept from the last return "
         "labels",
         runEnvelope, true},
        {"return-labels",
         "--line TEXT... [--mail-ready] [--stock NAME] [--start N|next] (-o OUT.pdf | --printer "
         "NAME) [--force]",
         "return-address labels of up to 3 lines (80 of Avery 5167 unless --stock)",
         runReturnLabels, true},
        {"stocks",
         "[--add NAME --paper letter|a4 --figures \"COLUMNS ROWS WIDTH HEIGHT LEFT TOP PITCH-X "
         "PITCH-Y\"]",
         "the label stocks --stock takes: name, paper, label size, layout; --add keeps one of "
         "your own (inches on Letter, millimetres on A4)",
         runStocks},
        {"test-page", "--stock 5160|5167 (-o OUT.pdf | --printer NAME)",
         "the alignment page: label outlines, corner crosses and rulers", runTestPage, true},
    };
    return all;
}

void printHelp(std::ostream& out) {
    out << "Usage: varnel                  start the address book and label printer\n"
           "       varnel --help | --version\n";
    for (const Command& c : commands())
        out << "       varnel " << c.word << ' ' << c.synopsis << '\n';
    out << "\nCommands:\n";
    for (const Command& c : commands()) out << "  " << c.word << "  " << c.summary << '\n';
    out << "\nA printing command names on stderr the labels whose lines had to be cut short or\n"
           "whose text falls in the printer's unprintable margin, and then prints nothing and\n"
           "exits 1 unless --force is given.\n";
    out << "\nExit status: 0 success, 1 failure, 2 wrong usage. Text is UTF-8.\n";
}

}  // namespace

bool wordPrints(const Args& args) {
    if (args.empty()) return false;
    for (const Command& c : commands()) {
        if (args.front() == c.word) return c.prints;
    }
    return false;
}

int runCommandLine(const Args& args, CommandEnv& env) {
    if (args.empty()) return usageError(env, "", "no command");
    const std::string& word = args.front();
    if (word == "--help" || word == "-h" || word == "help") {
        printHelp(env.out);
        return Success;
    }
    if (word == "--version") {
        env.out << "varnel " << VARNEL_VERSION << '\n';
        return Success;
    }
    for (const Command& c : commands()) {
        if (word != c.word) continue;
        Args rest(args.begin() + 1, args.end());
        if (!rest.empty() && (rest.front() == "--help" || rest.front() == "-h")) {
            env.out << "Usage: varnel " << c.word << ' ' << c.synopsis << '\n' << c.summary << '\n';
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
            return c.run(rest, env);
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
