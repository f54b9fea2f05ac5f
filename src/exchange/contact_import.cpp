// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/contact_import.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>

#include "exchange/contact_export.h"
#include "exchange/csv_reader.h"
#include "exchange/duplicate_index.h"
#include "exchange/import_layouts.h"
#include "exchange/import_pipe.h"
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

bool hasBreak(std::string_view value) {
    return std::any_of(value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n'; });
}

// A record field is one line: a line break inside a value becomes a space, so
// the contact's lines, printouts and exports stay whole.
// (Plain loops here: find_first_of would search its set once per character,
// for every value of every contact.)
std::string oneLine(const std::string& value) {
    if (!hasBreak(value)) return value;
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
    for (Field f : kImportedFields) {
        // A new record is blank already.
        if (v[f].empty()) continue;
        if (keepBreaks || !hasBreak(v[f])) {
            record.set(f, v[f]);
        } else {
            record.set(f, oneLine(v[f]));
        }
    }
    // A record never offers a company line that is not there.
    if (trimSpaces(record.raw(Field::Company)).empty()) record.set(Field::IncludeCompany, "0");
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

// N of a report line "Line N: ...".
std::size_t lineOf(std::string_view reportLine) {
    std::size_t n = 0;
    for (std::size_t i = 5; i < reportLine.size() && reportLine[i] >= '0' && reportLine[i] <= '9';
         ++i) {
        n = n * 10 + static_cast<std::size_t>(reportLine[i] - '0');
    }
    return n;
}

// The contacts an import adds, in order: appended to the contact file
// kBatch at a time (one write each), or, in a dry run, to an unnamed
// temporary file that the system removes when the program ends, however it
// ends. Neither is held in memory beyond one batch.
class NewRecords {
public:
    static constexpr std::size_t kBatch = 128;

    NewRecords(ContactFile& file, bool dryRun) : file_(file), dryRun_(dryRun) {
        onFile_ = file.recordCount();
        pending_.reserve(kBatch * ContactRecord::Size);
    }
    ~NewRecords() {
        if (spill_ >= 0) ::close(spill_);
    }
    NewRecords(const NewRecords&) = delete;
    NewRecords& operator=(const NewRecords&) = delete;

    // Records of the file before the import.
    std::int32_t onFile() const { return onFile_; }
    // An append to the contact file failed.
    bool failed() const { return failed_; }

    void add(const ContactRecord& record) {
        pending_.append(record.data(), ContactRecord::Size);
        if (pending_.size() >= kBatch * ContactRecord::Size) flush();
    }

    // The i-th record added (from 0).
    ContactRecord get(std::int32_t i) const {
        if (i >= written_) {
            const std::size_t at = static_cast<std::size_t>(i - written_) * ContactRecord::Size;
            return ContactRecord::fromBytes(pending_.data() + at);
        }
        if (!dryRun_) return file_.readRecord(onFile_ + 1 + i);
        if (i < spilled_) {
            std::array<char, ContactRecord::Size> bytes;
            const off_t at = static_cast<off_t>(i) * static_cast<off_t>(ContactRecord::Size);
            std::size_t got = 0;
            while (got < bytes.size()) {
                const ssize_t n = ::pread(spill_, bytes.data() + got, bytes.size() - got,
                                          at + static_cast<off_t>(got));
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) throw RunError(RunError::DeviceIoError);
                got += static_cast<std::size_t>(n);
            }
            return ContactRecord::fromBytes(bytes.data());
        }
        const std::size_t at = static_cast<std::size_t>(i - spilled_) * ContactRecord::Size;
        return ContactRecord::fromBytes(memory_.data() + at);
    }

    // Raises the error of a failed append, saying how many went in before it.
    void flush() {
        if (pending_.empty()) return;
        const auto count = static_cast<std::int32_t>(pending_.size() / ContactRecord::Size);
        if (dryRun_) {
            spill();
        } else {
            std::int32_t appended = 0;
            try {
                file_.appendRecords(pending_, appended);
            } catch (const RunError& e) {
                written_ += appended;
                pending_.clear();
                failed_ = true;
                const std::int32_t n = written_;
                throw RunError(e.number(), e.description() + "; " + std::to_string(n) +
                                               (n == 1 ? " contact was" : " contacts were") +
                                               " added before it");
            }
        }
        written_ += count;
        pending_.clear();
    }

    // After another error: what was read before it goes in all the same.
    void flushAfterError() noexcept {
        if (failed_) return;
        try {
            flush();
        } catch (const RunError&) {
        }
    }

private:
    void spill() {
        if (spill_ < 0 && !noSpill_) {
            std::string name =
                (std::filesystem::temp_directory_path() / "varnel-dry-run-XXXXXX").string();
            spill_ = ::mkostemp(name.data(), O_CLOEXEC);
            if (spill_ >= 0) ::unlink(name.c_str());
            noSpill_ = spill_ < 0;
        }
        if (spill_ >= 0 && memory_.empty()) {
            const off_t at = static_cast<off_t>(spilled_) * static_cast<off_t>(ContactRecord::Size);
            std::size_t put = 0;
            while (put < pending_.size()) {
                const ssize_t n = ::pwrite(spill_, pending_.data() + put, pending_.size() - put,
                                           at + static_cast<off_t>(put));
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) break;
                put += static_cast<std::size_t>(n);
            }
            if (put == pending_.size()) {
                spilled_ += static_cast<std::int32_t>(pending_.size() / ContactRecord::Size);
                return;
            }
        }
        // No room for a temporary file: the rest is held in memory.
        memory_ += pending_;
    }

    ContactFile& file_;
    bool dryRun_;
    bool failed_ = false;
    std::int32_t onFile_ = 0;
    std::int32_t written_ = 0;  // added and written (or spilled, or held)
    std::string pending_;
    int spill_ = -1;
    bool noSpill_ = false;
    std::int32_t spilled_ = 0;
    std::string memory_;
};

class Importer {
public:
    Importer(ContactFile& file, bool remindersOn, bool dryRun, std::string_view home,
             const ImportLines& lines)
        : homeCountry(home),
          file_(file),
          remindersOn_(remindersOn),
          lines_(lines),
          added_(file, dryRun) {
        next_ = added_.onFile() + 1;
        index_ = DuplicateIndex(file, next_ - 1);
    }

    // One contact read from the file at `line`, which is told only if need be.
    void offer(const ImportValues& values, std::size_t line) {
        const auto where = [line] { return "Line " + std::to_string(line); };
        ContactRecord record = buildRecord(values, remindersOn_, keepBreaks);
        const auto field = [&record](Field f) { return trimSpaces(record.raw(f)); };
        const std::string_view first = field(Field::FirstName);
        const std::string_view last = field(Field::LastName);
        const std::string_view email = field(Field::Email);
        const std::string_view company = field(Field::Company);
        if (first.empty() && last.empty() && email.empty() && company.empty()) {
            skip(where() + ": no name and no e-mail");
            return;
        }
        // A company without a person is addressed by its company line.
        if (first.empty() && last.empty() && !company.empty()) {
            record.set(Field::IncludeCompany, "1");
        }
        const DuplicateIndex::Keys keys = DuplicateIndex::keysOf(first, last, email, company);
        if (std::int32_t k = index_.confirmedDuplicateOf(
                keys, first, last, email, company, [this](std::int32_t n) { return known(n); });
            k > 0) {
            ++report.duplicates;
            notAdded(where() + ": " + described(record) + ": duplicate of record " +
                     std::to_string(k) + " (" + described(known(k)) + ")");
            return;
        }
        added_.add(record);
        index_.add(keys, next_);
        ++next_;
        ++report.imported;
        if (values.namesTransliterated()) {
            note(where() + ": " + values.originalName() + " stored as " + shownName(record));
        }
        // Described only for a line that is told.
        std::string who;
        const auto told = [&]() -> const std::string& {
            if (who.empty()) who = where() + ": " + described(record) + ": ";
            return who;
        };
        for (const std::string& n : values.placeNotes) note(told() + n);
        for (Field f : kImportedFields) {
            // One line and without leading spaces, a value is never longer.
            if (values[f].size() <= layoutOf(f).width) continue;
            const std::string whole = oneLine(values[f]);
            const std::string_view value = trimLeadingSpaces(whole);
            if (value.size() <= layoutOf(f).width) continue;
            note(told() + fieldName(f) + " \"" + cp1252ToUtf8(value) + "\" cut to \"" +
                 cp1252ToUtf8(record.get(f)) + "\"");
        }
    }

    // What the reading found, in file order.
    void take(const ImportFind& find) {
        switch (find.kind) {
            case ImportFind::Kind::Contact:
                offer(find.values, find.lineNumber);
                break;
            case ImportFind::Kind::Card:
                cardValues_.clear();
                cardValues_.homeCountry = homeCountry;
                partsToValues(find.card.parts, cardValues_);
                offer(cardValues_, find.lineNumber);
                break;
            case ImportFind::Kind::Skip:
                skip(find.line);
                break;
            case ImportFind::Kind::Note:
                note(find.line);
                break;
        }
    }

    void skip(const std::string& line) {
        ++report.skipped;
        notAdded(line);
    }

    void note(const std::string& line) {
        if (lines_.note) {
            lines_.note(line);
        } else {
            report.notes.push_back(line);
        }
    }

    // Lines emptied for a zero byte, told among the others in line order.
    void setNulLines(const std::vector<std::size_t>& lines) { nulLines_ = lines; }

    // The end of the source: the last batch goes in, the last lines are told.
    void finish() {
        added_.flush();
        tellNulLines(SIZE_MAX);
    }
    void flushAfterError() noexcept { added_.flushAfterError(); }
    // The failure was the contact file's, not the source's.
    bool contactFileFailed() const { return contactFileFailed_ || added_.failed(); }

    ImportReport report;
    // Line breaks that the file escaped belong to the value (the text export's).
    bool keepBreaks = false;
    std::string homeCountry;

private:
    void notAdded(const std::string& line) {
        tellNulLines(lineOf(line));
        tell(line);
    }
    void tell(const std::string& line) {
        if (lines_.notAdded) {
            lines_.notAdded(line);
        } else {
            report.notAdded.push_back(line);
        }
    }
    void tellNulLines(std::size_t upTo) {
        for (; nextNul_ < nulLines_.size() && nulLines_[nextNul_] <= upTo; ++nextNul_) {
            ++report.skipped;
            tell("Line " + std::to_string(nulLines_[nextNul_]) +
                 ": a zero byte; the line was not read");
        }
    }

    // Record k as it is, or will be, on file.
    ContactRecord known(std::int32_t k) const {
        try {
            if (k > added_.onFile()) return added_.get(k - added_.onFile() - 1);
            return file_.readRecord(k);
        } catch (const RunError&) {
            contactFileFailed_ = true;
            throw;
        }
    }

    ContactFile& file_;
    bool remindersOn_;
    const ImportLines& lines_;
    std::int32_t next_ = 1;
    DuplicateIndex index_;
    NewRecords added_;
    std::vector<std::size_t> nulLines_;
    std::size_t nextNul_ = 0;
    ImportValues cardValues_;
    mutable bool contactFileFailed_ = false;
};

bool isBlank(const std::vector<std::string>& fields) {
    for (const std::string& f : fields) {
        for (char c : f) {
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
        }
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

// The decoded source with its beginning kept: looked at first (which kind
// of file, which separator, where the header is), then read from the start.
class SourceText {
public:
    explicit SourceText(ImportTextReader& reader) : reader_(reader) {}

    // The beginning, at least `n` characters of it when the text has them.
    std::string_view head(std::size_t n) {
        while (head_.size() < n && extend()) {
        }
        return head_;
    }
    // The beginning up to its first character that is not blank, and `n` more.
    std::string_view headPastBlanks(std::size_t n) {
        for (;;) {
            const std::size_t at = head_.find_first_not_of(" \t\r\n");
            if (at != std::string::npos && head_.size() >= at + n) break;
            if (!extend()) break;
        }
        return head_;
    }
    // The text from the start for a look that may read further: what it
    // reads is kept for the next.
    MoreText replay() {
        return [this, at = std::size_t{0}](std::string& out) mutable {
            if (at == head_.size() && !extend()) return false;
            // A piece at a time: a look at 20 lines copies little more than those.
            const std::size_t n = std::min(head_.size() - at, kImportPieceBytes);
            out.append(head_, at, n);
            at += n;
            return true;
        };
    }
    // The text from the start, for the one reading: the beginning is given up.
    MoreText take() {
        return [this, given = false](std::string& out) mutable {
            if (!given) {
                given = true;
                if (!head_.empty()) {
                    out += head_;
                    std::string().swap(head_);
                    return true;
                }
            }
            return reader_.read(out);
        };
    }

private:
    bool extend() { return reader_.read(head_); }

    ImportTextReader& reader_;
    std::string head_;
};

void importVCards(MoreText text, ImportFinds& found) {
    VCardReader reader(std::move(text));
    for (;;) {
        VCard& card = found.cardToFill();
        if (!reader.next(card)) return;
        if (!card.complete) {
            found.skip("Line " + std::to_string(card.line) + ": vCard without END:VCARD, not read");
            continue;
        }
        found.offerCard(card.line);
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

void importTextExport(const MoreText& more, ImportFinds& found) {
    const ImportLayout layout =
        ImportLayout::recognise(textExportFields(exportHeader(ExportFormat::Text)));
    std::size_t number = 0;
    ImportValues values;
    std::string held;
    bool ended = false;
    std::size_t at = 0, searched = 0;
    for (;;) {
        std::size_t end = held.find('\n', std::max(at, searched));
        if (end == std::string::npos) {
            if (!ended) {
                held.erase(0, at);
                at = 0;
                searched = held.size();
                ended = !more(held);
                continue;
            }
            if (at >= held.size()) break;
            end = held.size();
        }
        std::string_view line(held.data() + at, end - at);
        at = end + 1;
        searched = at;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (++number == 1 || line.empty()) continue;
        values.clear();
        if (!layout.read(textExportFields(line), values)) {
            found.skip("Line " + std::to_string(number) + ": no last name or no e-mail address");
            continue;
        }
        found.offer(values, number);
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

CsvShape csvShape(SourceText& text, char fixed, bool sepLine) {
    CsvShape best;
    const char candidates[] = {',', ';', '\t', '|'};
    for (char sep : candidates) {
        if (fixed != 0 && sep != fixed) continue;
        CsvReader reader(text.replay(), sep);
        CsvRecord record;
        if (sepLine) reader.next(record);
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

// False, with the reason, when no header row is found.
bool importCsv(SourceText& text, ImportFinds& found, const std::string& homeCountry,
               std::string& reason) {
    std::size_t sepLineEnd = 0;
    // "sep=" and its character, blanks, more of it, and the line break.
    std::string_view start = text.head(64);
    char fixed = excelSeparatorLine(start, sepLineEnd);
    if (fixed != 0 && sepLineEnd == start.size()) {
        // The line may go on past what was looked at.
        start = text.head(start.size() + 4096);
        sepLineEnd = 0;
        fixed = excelSeparatorLine(start, sepLineEnd);
    }
    const CsvShape shape = csvShape(text, fixed, sepLineEnd != 0);
    if (shape.known == 0) {
        reason = "No header row: none of the first " + std::to_string(kHeaderSearchLines) +
                 " lines names a name, company or e-mail column.";
        return false;
    }
    CsvReader reader(text.take(), shape.separator);
    CsvRecord header;
    if (sepLineEnd != 0) reader.next(header);
    for (std::size_t i = 0; i <= shape.skipped; ++i) reader.next(header);
    const ImportLayout layout = ImportLayout::recognise(header.fields);
    CsvRecord record;
    std::string lastOrder;
    while (reader.next(record)) {
        if (isBlank(record.fields) || sameFields(record.fields, header.fields)) continue;
        const auto where = [&record] { return "Line " + std::to_string(record.line); };
        if (record.unclosedQuote) {
            found.note(where() + ": a quote is never closed; the line was read as it stands");
        }
        for (std::string& field : record.fields) {
            if (field.starts_with('\'')) field = withoutFormulaGuard(std::move(field));
        }
        ImportValues& values = found.valuesToFill(homeCountry);
        if (!layout.read(record.fields, values)) {
            found.skip(where() + ": no last name or no e-mail address");
            continue;
        }
        // A shop writes one row per line item: the order's first row holds its addresses.
        if (!values.order.empty() && values.order == lastOrder) continue;
        lastOrder = values.order;
        found.offerValues(record.line);
    }
    return true;
}

}  // namespace

ImportOutcome importContacts(ContactFile& file, const std::filesystem::path& source,
                             bool remindersOn, bool dryRun, std::string_view homeCountry) {
    return importContacts(file, source, remindersOn, dryRun, homeCountry, ImportLines{});
}

ImportOutcome importContacts(ContactFile& file, const std::filesystem::path& source,
                             bool remindersOn, bool dryRun, std::string_view homeCountry,
                             const ImportLines& lines, std::size_t pieceBytes) {
    const auto contactFileProblem = [&file](const RunError& e) {
        return fileProblem(e, file.path());
    };
    if (!file.isOpen()) return contactFileProblem(RunError(RunError::BadFileNameOrNumber));
    try {
        if (!checkContactFile(file).contactFile) {
            return contactFileProblem(
                RunError(RunError::PathFileAccessError,
                         file.path().filename().string() + " is not a Varnel contact file"));
        }
    } catch (const RunError& e) {
        return contactFileProblem(e);
    }
    std::optional<ImportTextReader> reader;
    try {
        reader.emplace(source, pieceBytes);
        if (reader->empty()) throw RunError(RunError::InputPastEndOfFile);
    } catch (const RunError& e) {
        return fileProblem(e, source);
    }
    if (reader->binary()) {
        ImportReport report;
        report.outcome = ImportReport::NotText;
        return report;
    }
    std::optional<Importer> importer;
    try {
        importer.emplace(file, remindersOn, dryRun, homeCountry, lines);
    } catch (const RunError& e) {
        return contactFileProblem(e);
    }
    importer->setNulLines(reader->nulLines());
    SourceText text(*reader);
    try {
        const std::string home = importer->homeCountry;
        std::function<void(ImportFinds&)> read;
        bool compatible = true;
        std::string reason;
        if (looksLikeVCard(text.headPastBlanks(11))) {
            read = [&](ImportFinds& found) { importVCards(text.take(), found); };
        } else if (looksLikeTextExport(text.head(exportHeader(ExportFormat::Text).size() + 2))) {
            importer->keepBreaks = true;
            read = [&](ImportFinds& found) { importTextExport(text.take(), found); };
        } else {
            read = [&](ImportFinds& found) { compatible = importCsv(text, found, home, reason); };
        }
        readBeside(read, [&importer](ImportFind& find) { importer->take(find); });
        if (!compatible) {
            importer->report.reason = reason;
            importer->report.outcome = ImportReport::NotCompatible;
            return std::move(importer->report);
        }
        importer->finish();
    } catch (const RunError& e) {
        importer->flushAfterError();
        return importer->contactFileFailed() ? contactFileProblem(e) : fileProblem(e, source);
    } catch (...) {
        importer->flushAfterError();
        throw;
    }
    return std::move(importer->report);
}

std::string importSummary(const ImportReport& report) {
    return "imported " + std::to_string(report.imported) + ", duplicates " +
           std::to_string(report.duplicates) + ", skipped " + std::to_string(report.skipped);
}

}  // namespace varnel
