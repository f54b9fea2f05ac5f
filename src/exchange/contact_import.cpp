// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/contact_import.h"

#include <algorithm>

#include "exchange/contact_export.h"
#include "exchange/csv_reader.h"
#include "exchange/duplicate_index.h"
#include "exchange/import_layouts.h"
#include "exchange/import_text.h"
#include "exchange/vcard_reader.h"
#include "listing/contact_table.h"
#include "store/contact_file_check.h"
#include "text/codepage.h"
#include "text/run_error.h"
#include "text/strings.h"

namespace varnel {

namespace {

constexpr Field kImportedFields[] = {
    Field::FirstName, Field::MI,        Field::LastName,
    Field::Street1,   Field::Street2,   Field::City,
    Field::State,     Field::Zip,       Field::Country,
    Field::HomePhone, Field::CellPhone, Field::WorkPhone,
    Field::Email,     Field::Birthdate, Field::Category,
    Field::Notes,     Field::Company,   Field::IncludeCompany,
};

// A record field is one line: a line break inside a value becomes a space, so
// the contact's lines, printouts and exports stay whole.
std::string oneLine(const std::string& value) {
    if (value.find_first_of("\r\n") == std::string::npos) return value;
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n') continue;
        out += value[i] == '\r' || value[i] == '\n' ? ' ' : value[i];
    }
    return out;
}

ContactRecord buildRecord(const ImportValues& v, bool remindersOn, bool keepBreaks) {
    ContactRecord record;
    for (Field f : kImportedFields) record.set(f, keepBreaks ? v[f] : oneLine(v[f]));
    // A record never offers a company line that is not there.
    if (record.get(Field::Company).empty()) record.set(Field::IncludeCompany, "0");
    record.set(Field::BdayReminder, remindersOn ? "1" : "0");
    return record;
}

std::string shownName(const ContactRecord& r) {
    std::string name = r.get(Field::FirstName);
    const std::string last = r.get(Field::LastName);
    if (!name.empty() && !last.empty()) name += ' ';
    name += last;
    return cp1252ToUtf8(name);
}

// "Ann Lee <ann@mail.com>", or whichever part there is; a company without a
// person by its company.
std::string described(const ContactRecord& r) {
    std::string text = shownName(r);
    if (text.empty()) text = cp1252ToUtf8(r.get(Field::Company));
    const std::string email = cp1252ToUtf8(r.get(Field::Email));
    if (!email.empty()) text += (text.empty() ? "<" : " <") + email + ">";
    return text;
}

class Importer {
public:
    Importer(ContactFile& file, bool remindersOn, bool dryRun, std::string_view homeCountry)
        : homeCountry(homeCountry), file_(file), remindersOn_(remindersOn), dryRun_(dryRun) {
        next_ = file.recordCount() + 1;
        index_ = DuplicateIndex(file, next_ - 1);
    }

    // One contact read from the file at `where` ("Line 4", "Card 2").
    void offer(const ImportValues& values, const std::string& where) {
        ContactRecord record = buildRecord(values, remindersOn_, keepBreaks);
        const std::string first = record.get(Field::FirstName);
        const std::string last = record.get(Field::LastName);
        const std::string email = record.get(Field::Email);
        const std::string company = record.get(Field::Company);
        if (first.empty() && last.empty() && email.empty() && company.empty()) {
            skip(where + ": no name and no e-mail");
            return;
        }
        // A company without a person is addressed by its company line.
        if (first.empty() && last.empty() && !company.empty()) {
            record.set(Field::IncludeCompany, "1");
        }
        if (std::int32_t k = index_.duplicateOf(first, last, email, company);
            k > 0 && matchesRecord(known(k), first, last, email, company)) {
            ++report.duplicates;
            report.notAdded.push_back(where + ": " + described(record) + ": duplicate of record " +
                                      std::to_string(k) + " (" + described(known(k)) + ")");
            return;
        }
        if (!dryRun_) append(record);
        index_.add(record, next_);
        if (dryRun_) added_.push_back(record);
        ++next_;
        ++report.imported;
        if (values.namesTransliterated()) {
            report.notes.push_back(where + ": " + values.originalName() + " stored as " +
                                   shownName(record));
        }
        const std::string who = where + ": " + described(record) + ": ";
        for (const std::string& note : values.placeNotes) report.notes.push_back(who + note);
        for (Field f : kImportedFields) {
            const std::string whole = oneLine(values[f]);
            const std::string_view value = trimLeadingSpaces(whole);
            if (value.size() <= layoutOf(f).width) continue;
            report.notes.push_back(who + fieldName(f) + " \"" + cp1252ToUtf8(value) +
                                   "\" cut to \"" + cp1252ToUtf8(record.get(f)) + "\"");
        }
    }

    // A failed append says how far the import got: those contacts stay.
    void append(const ContactRecord& record) {
        try {
            file_.appendRecord(record);
        } catch (const RunError& e) {
            const std::int32_t n = report.imported;
            throw RunError(e.number(), e.description() + "; " + std::to_string(n) +
                                           (n == 1 ? " contact was" : " contacts were") +
                                           " added before it");
        }
    }

    void skip(const std::string& line) {
        ++report.skipped;
        report.notAdded.push_back(line);
    }

    ImportReport report;
    // Line breaks that the file escaped belong to the value (the text export's).
    bool keepBreaks = false;
    std::string homeCountry;

private:
    // Record k as it is, or will be, on file.
    ContactRecord known(std::int32_t k) const {
        const std::int32_t onFile = next_ - 1 - static_cast<std::int32_t>(added_.size());
        if (k > onFile) return added_[static_cast<std::size_t>(k - onFile - 1)];
        return file_.readRecord(k);
    }

    ContactFile& file_;
    bool remindersOn_;
    bool dryRun_;
    std::int32_t next_ = 1;
    DuplicateIndex index_;
    std::vector<ContactRecord> added_;  // what a dry run would have appended
};

bool isBlank(const std::vector<std::string>& fields) {
    for (const std::string& f : fields) {
        if (f.find_first_not_of(" \t\r\n") != std::string::npos) return false;
    }
    return true;
}

bool sameFields(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (trimSpaces(a[i]) != trimSpaces(b[i])) return false;
    }
    return true;
}

void importVCards(std::string_view text, Importer& importer) {
    for (const VCard& card : readVCards(text)) {
        const std::string where = "Line " + std::to_string(card.line);
        if (!card.complete) {
            importer.skip(where + ": vCard without END:VCARD, not read");
            continue;
        }
        ImportValues values;
        values.homeCountry = importer.homeCountry;
        partsToValues(card.parts, values);
        importer.offer(values, where);
    }
}

// The text export: one contact a line, "|" between values, and a backslash
// before a backslash, "|", "r" (CR) or "n" (LF) inside a value.
std::vector<std::string> textExportFields(std::string_view line) {
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '|') {
            fields.emplace_back();
        } else if (c == '\\' && i + 1 < line.size()) {
            const char next = line[++i];
            fields.back() += next == 'r' ? '\r' : next == 'n' ? '\n' : next;
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

bool looksLikeTextExport(std::string_view utf8) {
    return utf8.starts_with(exportHeader(ExportFormat::Text) + "\r\n") ||
           utf8.starts_with(exportHeader(ExportFormat::Text) + "\n");
}

void importTextExport(std::string_view text, Importer& importer) {
    const ImportLayout layout =
        ImportLayout::recognise(textExportFields(exportHeader(ExportFormat::Text)));
    importer.keepBreaks = true;
    std::size_t number = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (++number == 1 || line.empty()) continue;
        const std::string where = "Line " + std::to_string(number);
        ImportValues values;
        if (!layout.read(textExportFields(line), values)) {
            importer.skip(where + ": no last name or no e-mail address");
            continue;
        }
        importer.offer(values, where);
    }
}

// Where the records begin and how they are separated: the separator and the
// header row that read the most columns among the first lines (the first of
// equals). Notes lines
// before the header (LinkedIn's) are stepped over.
struct CsvShape {
    char separator = ',';
    std::size_t skipped = 0;  // records before the header
    std::size_t known = 0;    // columns the header names; 0 when none fits
};

constexpr std::size_t kHeaderSearchLines = 20;

CsvShape csvShape(std::string_view text, char fixed, std::size_t sepLine) {
    CsvShape best;
    const char candidates[] = {',', ';', '\t', '|'};
    for (char sep : candidates) {
        if (fixed != 0 && sep != fixed) continue;
        CsvReader reader(text, sep);
        CsvRecord record;
        if (sepLine != 0) reader.next(record);
        for (std::size_t i = 0; i < kHeaderSearchLines && reader.next(record); ++i) {
            if (isBlank(record.fields)) continue;
            const ImportLayout layout = ImportLayout::recognise(record.fields);
            if (!layout.compatible()) continue;
            const std::size_t known = layout.knownColumns();
            if (known > best.known) best = CsvShape{sep, i, known};
        }
    }
    if (fixed != 0) best.separator = fixed;
    return best;
}

bool importCsv(std::string_view text, Importer& importer) {
    std::size_t sepLineEnd = 0;
    const char fixed = excelSeparatorLine(text, sepLineEnd);
    const CsvShape shape = csvShape(text, fixed, sepLineEnd);
    if (shape.known == 0) {
        importer.report.reason = "No header row: none of the first " +
                                 std::to_string(kHeaderSearchLines) +
                                 " lines names a name, company or e-mail column.";
        return false;
    }
    CsvReader reader(text, shape.separator);
    CsvRecord header;
    if (sepLineEnd != 0) reader.next(header);
    for (std::size_t i = 0; i <= shape.skipped; ++i) reader.next(header);
    const ImportLayout layout = ImportLayout::recognise(header.fields);
    CsvRecord record;
    std::string lastOrder;
    while (reader.next(record)) {
        if (isBlank(record.fields) || sameFields(record.fields, header.fields)) continue;
        const std::string where = "Line " + std::to_string(record.line);
        if (record.unclosedQuote) {
            importer.report.notes.push_back(where +
                                            ": a quote is never closed; the line was read as it "
                                            "stands");
        }
        for (std::string& field : record.fields) field = withoutFormulaGuard(std::move(field));
        ImportValues values;
        values.homeCountry = importer.homeCountry;
        if (!layout.read(record.fields, values)) {
            importer.skip(where + ": no last name or no e-mail address");
            continue;
        }
        // A shop writes one row per line item: the order's first row holds its addresses.
        if (!values.order.empty() && values.order == lastOrder) continue;
        lastOrder = values.order;
        importer.offer(values, where);
    }
    return true;
}

// N of a report line "Line N: ...".
std::size_t lineOf(std::string_view reportLine) {
    std::size_t n = 0;
    for (std::size_t i = 5; i < reportLine.size() && reportLine[i] >= '0' && reportLine[i] <= '9';
         ++i) {
        n = n * 10 + static_cast<std::size_t>(reportLine[i] - '0');
    }
    return n;
}

}  // namespace

ImportReport importContacts(ContactFile& file, const std::filesystem::path& source,
                            bool remindersOn, bool dryRun, std::string_view homeCountry) {
    if (!file.isOpen()) throw RunError(RunError::BadFileNameOrNumber);
    if (!checkContactFile(file).contactFile) {
        throw RunError(RunError::PathFileAccessError,
                       file.path().filename().string() + " is not a Varnel contact file");
    }
    const std::string bytes = readWholeFile(source);
    if (bytes.empty()) throw RunError(RunError::InputPastEndOfFile);
    const ImportText text = decodeImportText(bytes);
    if (text.binary) {
        ImportReport report;
        report.outcome = ImportReport::NotText;
        return report;
    }
    Importer importer(file, remindersOn, dryRun, homeCountry);
    for (std::size_t line : text.nulLines) {
        importer.skip("Line " + std::to_string(line) + ": a zero byte; the line was not read");
    }
    if (looksLikeVCard(text.utf8)) {
        importVCards(text.utf8, importer);
    } else if (looksLikeTextExport(text.utf8)) {
        importTextExport(text.utf8, importer);
    } else if (!importCsv(text.utf8, importer)) {
        importer.report.outcome = ImportReport::NotCompatible;
    }
    // The lines lost to a zero byte take their place among the others.
    if (!text.nulLines.empty()) {
        std::stable_sort(
            importer.report.notAdded.begin(), importer.report.notAdded.end(),
            [](const std::string& a, const std::string& b) { return lineOf(a) < lineOf(b); });
    }
    return importer.report;
}

std::string importSummary(const ImportReport& report) {
    return "imported " + std::to_string(report.imported) + ", duplicates " +
           std::to_string(report.duplicates) + ", skipped " + std::to_string(report.skipped);
}

}  // namespace varnel
