// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/contact_export.h"

#include <algorithm>

#include "exchange/csv_reader.h"
#include "exchange/import_rules.h"
#include "exchange/vcard_writer.h"
#include "store/durable_file.h"
#include "store/output_guard.h"
#include "text/codepage.h"
#include "text/run_error.h"
#include "text/strings.h"

namespace varnel {

namespace {

// The column names in file order. The values in exportLine keep this same order and count, and the
// import recognises a text export by this header as exportHeader writes it, so renaming a column
// changes what is read back.
constexpr std::string_view kColumns[] = {
    "First Name",
    "MI",
    "Last Name",
    "Street1",
    "Street2",
    "City",
    "State",
    "Zip",
    "Country",
    "Company",
    "Include Company in Address",
    "Home Phone",
    "Cell Phone",
    "Work Phone",
    "Email",
    "Birthdate",
    "Category",
    "Notes",
};

// Csv gets a comma; any other format gets "|".
char separatorOf(ExportFormat format) { return format == ExportFormat::Csv ? ',' : '|'; }

void appendCsvValue(std::string& line, const std::string& value) {
    // Such a value is always quoted, with an apostrophe put before it inside the quotes and its
    // quotes doubled: =A1 is written as "'=A1". The import drops the apostrophe again from a field
    // that starts with one.
    if (startsAsFormula(value)) {
        // A spreadsheet shows the cell as text, not as a formula or link to follow.
        line += "\"'";
        for (char c : value) {
            if (c == '"') line += '"';
            line += c;
        }
        line += '"';
        return;
    }
    // Only a comma, quote, CR or LF forces quoting, so a"b,c is written as "a""b,c"; anything else
    // goes in unchanged.
    if (value.find_first_of(",\"\r\n") == std::string::npos) {
        line.append(value);
        return;
    }
    line += '"';
    for (char c : value) {
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
}

// A value of the text export stays on its line and in its column: a
// backslash, "|", CR and LF are written \\, \|, \r and \n, which the import
// reads back.
void appendTextValue(std::string& line, const std::string& value) {
    for (char c : value) {
        switch (c) {
            case '\\':
                line += "\\\\";
                break;
            case '|':
                line += "\\|";
                break;
            case '\r':
                line += "\\r";
                break;
            case '\n':
                line += "\\n";
                break;
            default:
                line += c;
        }
    }
}

// Windows-1252 output takes the text as it is, and pure ASCII is the same bytes in UTF-8, so only
// other text is converted. The byte order mark, if any, is added once by exportFileText, not here.
void appendInEncoding(std::string& out, const std::string& cp1252, ExportEncoding encoding) {
    if (encoding == ExportEncoding::Windows1252 || isAscii(cp1252)) {
        out += cp1252;
    } else {
        out += cp1252ToUtf8(cp1252);
    }
}

}  // namespace

std::string exportBaseName(const std::filesystem::path& contactPath) {
    // Only the file name is used; the folder the contact file lies in plays no part in the
    // export's name.
    std::string name = contactPath.filename().string();
    return replaceAll(replaceAll(name, ".DAT", ""), ".dat", "");
}

std::filesystem::path exportFilePath(ExportFormat format,
                                     const std::filesystem::path& programFolder,
                                     const std::string& baseName) {
    // Family gives VRNC_Family.csv, VRNT_Family.txt or VRNV_Family.vcf. VCard, and any value
    // outside the enum, reaches the last return.
    switch (format) {
        case ExportFormat::Csv:
            return programFolder / ("VRNC_" + baseName + ".csv");
        case ExportFormat::Text:
            return programFolder / ("VRNT_" + baseName + ".txt");
        case ExportFormat::VCard:
            break;
    }
    return programFolder / ("VRNV_" + baseName + ".vcf");
}

// The columns are joined by the format's separator, with no separator at the end and no line
// break.
std::string exportHeader(ExportFormat format) {
    std::string line;
    for (std::string_view c : kColumns) {
        if (!line.empty()) line.push_back(separatorOf(format));
        line.append(c);
    }
    return line;
}

std::string exportLine(const ContactRecord& r, ExportFormat format) {
    const char sep = separatorOf(format);
    std::string birth;
    // Emptiness is tested with get, but the pieces come from the raw stored value: two characters
    // from position 5, two from position 7, then four from position 1, joined by dashes. An empty
    // birthdate stays an empty column.
    if (!r.get(Field::Birthdate).empty()) {
        std::string_view stored = r.raw(Field::Birthdate);
        birth = std::string(midOf(stored, 5, 2)) + "-" + std::string(midOf(stored, 7, 2)) + "-" +
                std::string(midOf(stored, 1, 4));
    }
    const std::string values[] = {
        r.get(Field::FirstName),      r.get(Field::MI),
        r.get(Field::LastName),       r.get(Field::Street1),
        r.get(Field::Street2),        r.get(Field::City),
        r.get(Field::State),          r.get(Field::Zip),
        r.get(Field::Country),        r.get(Field::Company),
        r.get(Field::IncludeCompany), r.get(Field::HomePhone),
        r.get(Field::CellPhone),      r.get(Field::WorkPhone),
        r.get(Field::Email),          birth,
        r.get(Field::Category),       r.get(Field::Notes),
    };
    std::string line;
    // One stored record's size is only a first guess at the line's length.
    line.reserve(ContactRecord::Size);
    for (std::size_t i = 0; i < std::size(values); ++i) {
        if (i > 0) line.push_back(sep);
        if (format == ExportFormat::Csv) {
            appendCsvValue(line, values[i]);
        } else {
            appendTextValue(line, values[i]);
        }
    }
    return line;
}

std::string exportFileText(const ContactFile& file, std::int32_t count, ExportFormat format,
                           ExportEncoding encoding) {
    std::string text;
    // A negative count reserves nothing; half a record per contact is an estimate meant to spare
    // most reallocations.
    text.reserve(static_cast<std::size_t>(std::max(count, 0)) * (ContactRecord::Size / 2));
    if (format == ExportFormat::VCard) {
        file.forEach([&](std::int32_t k, const ContactRecord& r) {
            // Records numbered above count are passed over here as in the other formats; vCard
            // text gets no header and no byte order mark.
            if (k <= count) appendVCard(text, r);
        });
        return text;
    }
    // The mark comes first and the header is ASCII, so the header is written unconverted; each
    // line ends in CR LF.
    if (encoding == ExportEncoding::Utf8WithMark) text += "\xEF\xBB\xBF";
    text += exportHeader(format) + "\r\n";
    file.forEach([&](std::int32_t k, const ContactRecord& r) {
        if (k > count) return;
        appendInEncoding(text, exportLine(r, format), encoding);
        text += "\r\n";
    });
    return text;
}

std::optional<Problem> writeExportFile(const std::filesystem::path& path, const std::string& bytes,
                                       const std::filesystem::path& contacts) {
    try {
        // The refusal comes before the write, so a contact file chosen as the target is never
        // replaced. Either error becomes a problem naming the export path.
        refuseContactFileTarget(path, contacts);
        // The old export stays whole until the new one is complete on disk.
        replaceFileContents(path, bytes);
    } catch (const RunError& e) {
        return fileProblem(e, path);
    }
    return std::nullopt;
}

ExportWrite writeExport(const ContactFile& file, const std::filesystem::path& contactPath,
                        const std::filesystem::path& target, ExportFormat format,
                        ExportEncoding encoding) {
    std::string text;
    try {
        // Errors while counting or reading records name the contact file; an empty file returns
        // before the target is touched.
        const std::int32_t n = file.recordCount();
        if (n == 0) return NoContacts{};
        text = exportFileText(file, n, format, encoding);
    } catch (const RunError& e) {
        return fileProblem(e, contactPath);
    }
    // Write errors name the target instead.
    if (auto problem = writeExportFile(target, text, contactPath)) return *std::move(problem);
    return target;
}

namespace {

void showNoContacts(Dialogs& dialogs) {
    dialogs.messageBox("Export file not created",
                       "Export file could not be created.  There were no contacts on file.",
                       Icon::Information, Buttons::Ok);
}

void showCreated(Dialogs& dialogs, const std::filesystem::path& path,
                 const std::filesystem::path& programFolder, ExportFormat format) {
    // This is a purely textual comparison: links are not followed, but a/./b and a/b count as the
    // same folder.
    const bool inProgramFolder =
        path.parent_path().lexically_normal() == programFolder.lexically_normal();
    const char* kind = format == ExportFormat::Csv    ? "A csv file"
                       : format == ExportFormat::Text ? "A text file"
                                                      : "A vCard file";
    dialogs.messageBox("Export file created",
                       std::string("D O N E !  ") + kind +
                           " of contacts has been created and stored in " +
                           (inProgramFolder ? "your Varnel folder" : "the folder you chose") +
                           ".  This file is named " + utf8ToCp1252(path.filename().string()) +
                           "\r\n\r\n" + utf8ToCp1252(path.string()),
                       Icon::None, Buttons::Ok);
}

// The user's Retry or Cancel goes back to the caller in the result.
Answer showProblem(Dialogs& dialogs, const Problem& problem) {
    return dialogs.messageBox("Error", commonErrorText(boxError(problem)), Icon::Critical,
                              Buttons::RetryCancel);
}

}  // namespace

ExportResult exportContacts(const ContactFile& file, const std::filesystem::path& contactPath,
                            const std::filesystem::path& programFolder, ExportFormat format,
                            Dialogs& dialogs, BusyIndicator& busy, ExportEncoding encoding,
                            const ExportTarget& chooseTarget) {
    ExportResult result;
    result.path = exportFilePath(format, programFolder, exportBaseName(contactPath));
    // Every failure turns off the busy indicator before the box, records Failed together with the
    // box's answer, and returns the result with whatever path it holds.
    const auto failed = [&](const Problem& problem) {
        busy.setBusy(false);
        result.outcome = ExportResult::Failed;
        result.errorAnswer = showProblem(dialogs, problem);
        return result;
    };
    std::int32_t n = 0;
    try {
        // An unreadable contact file fails here, before anything is asked or written.
        n = file.recordCount();
    } catch (const RunError& e) {
        return failed(fileProblem(e, contactPath));
    }
    busy.setBusy(true);
    if (n == 0) {
        busy.setBusy(false);
        showNoContacts(dialogs);
        result.outcome = ExportResult::NoContacts;
        return result;
    }
    // The indicator is off while the target is asked. An empty answer cancels with nothing
    // written, and result.path is left empty.
    if (chooseTarget) {
        busy.setBusy(false);
        result.path = chooseTarget(result.path);
        if (result.path.empty()) {
            result.outcome = ExportResult::Cancelled;
            return result;
        }
        busy.setBusy(true);
    }
    // writeExport counts the records again, so a file emptied since the check above still ends
    // with the no-contacts box.
    const ExportWrite written = writeExport(file, contactPath, result.path, format, encoding);
    if (const auto* problem = std::get_if<Problem>(&written)) return failed(*problem);
    busy.setBusy(false);
    if (std::holds_alternative<NoContacts>(written)) {
        showNoContacts(dialogs);
        result.outcome = ExportResult::NoContacts;
        return result;
    }
    // The closing box names the path actually written, whether it was chosen or suggested.
    showCreated(dialogs, result.path, programFolder, format);
    result.outcome = ExportResult::Created;
    return result;
}

}  // namespace varnel
