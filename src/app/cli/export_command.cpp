// SPDX-License-Identifier: GPL-3.0-or-later
// varnel export [CONTACTS.DAT] --format csv|text|vcard [--encoding ...] [-o OUT]
#include <ostream>
#include <variant>

#include "app/cli/arguments.h"
#include "app/cli/commands.h"
#include "app/cli/shared_options.h"
#include "app/cli/word_contact_file.h"
#include "exchange/contact_export.h"
#include "store/contact_file_check.h"
#include "store/output_guard.h"

namespace varnel::cli {

namespace {

constexpr Positional kPositionals[] = {kContactFileArgument};
constexpr Option kOptions[] = {
    choice("--format", "csv|text|vcard", "CSV, \"|\"-separated text or vCards").required(),
    choice("--encoding", "utf-8|utf-8-bom|windows-1252",
           "the text's encoding; windows-1252 unless vCards, which are always utf-8"),
    value("-o", "OUT", "the file to write; without it, the export window's, in the program folder"),
};

}  // namespace

constinit const Command kExportWord{
    "export", "every contact to a CSV, text or vCard file", {kPositionals, kOptions}, runExport};

int runExport(const Args& args, CommandEnv& env) {
    std::string error;
    const auto parsed = Arguments::parse(args, kExportWord.syntax, error);
    if (!parsed) return usageError(env, "export", error);
    const std::string contacts = contactFileArgument(*parsed, 0, 1, env).string();

    const std::string formatName = parsed->value("--format").value_or("");
    ExportFormat format;
    if (formatName == "csv")
        format = ExportFormat::Csv;
    else if (formatName == "text")
        format = ExportFormat::Text;
    else if (formatName == "vcard")
        format = ExportFormat::VCard;
    else
        return usageError(env, "export", "--format takes csv, text or vcard");

    // A vCard defaults to utf-8 and CSV or text to windows-1252; --encoding, when given, replaces
    // this default.
    ExportEncoding encoding =
        format == ExportFormat::VCard ? ExportEncoding::Utf8 : ExportEncoding::Windows1252;
    if (auto name = parsed->value("--encoding")) {
        if (*name == "utf-8")
            encoding = ExportEncoding::Utf8;
        else if (*name == "utf-8-bom")
            encoding = ExportEncoding::Utf8WithMark;
        else if (*name == "windows-1252")
            encoding = ExportEncoding::Windows1252;
        else
            return usageError(env, "export", "--encoding takes utf-8, utf-8-bom or windows-1252");
        // For vCards only "utf-8" gets through, so --format vcard --encoding utf-8-bom is a usage
        // error, not a silent change.
        if (format == ExportFormat::VCard && encoding != ExportEncoding::Utf8) {
            return usageError(env, "export", "a vCard file is always utf-8");
        }
    }

    // The contact file is opened read-only before the output path is chosen, so a refused contact
    // file stops the command before any output is considered.
    ContactFile file;
    if (auto refused = openWordContactFile(file, contacts, WordAccess::Read)) {
        return failure(env, contacts, *refused);
    }
    // Without -o, the window's file in the program folder.
    const std::filesystem::path out = parsed->value("-o").value_or(
        exportFilePath(format, env.programFolder, exportBaseName(contacts)).string());
    // The output path is checked against the contact file before writing. A reason fails the
    // command under the output's name, not the contact file's.
    if (auto reason = contactFileTargetReason(out, contacts)) {
        return failure(env, out.string(), *reason);
    }
    // writeExport's result is one of three cases: NoContacts, a Problem naming its own file, or
    // success, which falls through.
    const ExportWrite written = writeExport(file, contacts, out, format, encoding);
    if (std::holds_alternative<NoContacts>(written)) {
        return failure(env, contacts, "There were no contacts on file.");
    }
    if (const auto* problem = std::get_if<Problem>(&written)) {
        return failure(env, problem->file.string(), problem->reason);
    }
    // Only the path actually written goes to stdout: either -o's value or the default built from
    // the program folder and the contact file's base name.
    env.out << out.string() << '\n';
    return Success;
}

}  // namespace varnel::cli
