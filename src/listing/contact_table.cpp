// SPDX-License-Identifier: GPL-3.0-or-later
#include "listing/contact_table.h"

#include <charconv>
#include <cstdint>
#include <string_view>
#include <vector>

#include "listing/search_kind.h"
#include "text/codepage.h"
#include "text/folded_order.h"
#include "text/strings.h"

namespace varnel {

namespace {

// The table's header names, one for each Field value in the order of that enum. fieldName indexes
// this array by the field's number.
constexpr const char* kFieldNames[kFieldCount] = {
    "FirstName", "MI",      "LastName",  "Street1",        "Street2",      "City",  "State",
    "Zip",       "Country", "HomePhone", "CellPhone",      "WorkPhone",    "Email", "Birthdate",
    "Category",  "Notes",   "Company",   "IncludeCompany", "BdayReminder",
};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // Both names are lowered in code page 1252 before they are compared, so "firstname" matches
    // "FirstName".
    return toLowerCp1252(a) == toLowerCp1252(b);
}

// Written to the output a megabyte at a time.
constexpr std::size_t kFlushBytes = std::size_t{1} << 20;

// A value on one row: tabs and line breaks would break the table.
void appendCell(std::string& row, std::string_view cp1252) {
    // The value is trimmed first. ASCII text is appended as it stands; other text is converted
    // from code page 1252 to UTF-8.
    const std::string_view cell = trimSpaces(cp1252);
    const std::size_t from = row.size();
    if (isAscii(cell)) {
        row.append(cell);
    } else {
        row.append(cp1252ToUtf8(cell));
    }
    // No byte of a UTF-8 sequence is a tab or a line break.
    for (std::size_t i = from; i < row.size(); ++i) {
        // Only the bytes appended for this cell are scanned, starting at `from`, so earlier cells
        // and the row's own separators stay as they are.
        if (row[i] == '\t' || row[i] == '\r' || row[i] == '\n') row[i] = ' ';
    }
}

void appendRow(std::string& out, std::int32_t k, const ContactRecord& record) {
    // The buffer holds any int32 in decimal, which is at most 11 characters with the sign.
    char number[16];
    // A row is the record number, then a tab before each field in Field order, then a line feed.
    const auto end = std::to_chars(number, number + sizeof number, k).ptr;
    out.append(number, end);
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        out += '\t';
        appendCell(out, record.raw(static_cast<Field>(f)));
    }
    out += '\n';
}

void flush(std::string& buffer, std::ostream& out) {
    // The buffer is written and emptied so it can be filled again.
    out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    buffer.clear();
}

// The passing records in the list's order: a sort key of each is held, and
// its row's length, so that each pass over the file gathers the next rows
// that fit in `passBytes`.
void writeSorted(const ContactFile& file, const ListQuery& query, std::size_t passBytes,
                 std::string& buffer, std::ostream& out) {
    // The first pass over the file keeps, for each passing record, its number, its sort key and
    // the byte length of its row. The row is built here only to be measured.
    std::vector<std::int32_t> records;   // passing records, in file order
    std::vector<std::uint32_t> lengths;  // the bytes of each one's row
    std::vector<std::uint32_t> sorted;   // positions in `records`, in list order
    std::string row;
    {
        FoldedOrder order(CaseFold::Lower);
        file.forEach([&](std::int32_t k, const ContactRecord& record) {
            if (!passesSearch(record, query)) return;
            records.push_back(k);
            order.add(listLineText(record, query));
            row.clear();
            appendRow(row, k, record);
            lengths.push_back(static_cast<std::uint32_t>(row.size()));
        });
        // The second visit walks the file and matches each record against wanted[n] in turn. It
        // therefore reaches wanted entries only in the order the file yields them.
        sorted = order.finish(
            [&](const std::vector<std::uint32_t>& wanted, const FoldedOrder::Visit& visit) {
                std::size_t n = 0;
                file.forEach([&](std::int32_t k, const ContactRecord& record) {
                    if (n < wanted.size() && records[wanted[n]] == k) {
                        visit(n, listLineText(record, query));
                        ++n;
                    }
                });
            });
    }
    // rank maps a position in `records` to its place in list order. With sorted = {2,0,1}, rank =
    // {1,2,0}.
    std::vector<std::uint32_t> rank(sorted.size());
    for (std::size_t r = 0; r < sorted.size(); ++r) rank[sorted[r]] = static_cast<std::uint32_t>(r);
    // Each pass takes the next ranks whose rows fit in passBytes together, and the first row of a
    // pass is always taken even if it is longer. With passBytes 100 and lengths 60, 50, 30 in rank
    // order, pass one holds 60 alone and pass two holds 50 + 30.
    for (std::size_t from = 0; from < sorted.size();) {
        // Ranks [from, to), each row at its offset in one block.
        std::vector<std::size_t> offsets = {0};
        std::size_t to = from;
        while (to < sorted.size() &&
               (to == from || offsets.back() + lengths[sorted[to]] <= passBytes)) {
            offsets.push_back(offsets.back() + lengths[sorted[to]]);
            ++to;
        }
        // Every row in the pass has its own offset in the block. So rows read in file order land
        // in list order, and the block is written in one piece.
        std::string block(offsets.back(), ' ');
        std::size_t next = 0;  // the next passing record
        file.forEach([&](std::int32_t k, const ContactRecord& record) {
            // `next` follows the passing records in the file order they were gathered in, so
            // passesSearch is not run again here.
            if (next >= records.size() || records[next] != k) return;
            const std::size_t r = rank[next++];
            if (r < from || r >= to) return;
            row.clear();
            appendRow(row, k, record);
            row.copy(block.data() + offsets[r - from], row.size());
        });
        // The header row, which is still buffered, goes out before the first block.
        flush(buffer, out);
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
        from = to;
    }
}

}  // namespace

// Looks up the field's header name by its number.
const char* fieldName(Field field) { return kFieldNames[static_cast<std::size_t>(field)]; }

bool parseTableSearch(std::string_view option, ListQuery& query, std::string& error) {
    // The name is the text up to the first '=', or the whole option when there is none.
    const std::size_t eq = option.find('=');
    const std::string_view name = option.substr(0, eq);
    for (const SearchKindInfo& info : kSearchKinds) {
        // The All kind names no field, so it never matches.
        if (info.kind == SearchKind::All || !sameIgnoringCase(name, fieldName(info.field)))
            continue;
        // A field name given without '=' fails with the usage error.
        if (eq == std::string_view::npos) break;
        query.searchKind = info.kind;
        // The search text arrives as UTF-8 and is stored in code page 1252, as the records hold
        // their values. "city=Boston" sets the City search to Boston.
        query.searchText = utf8ToCp1252(option.substr(eq + 1));
        return true;
    }
    error =
        "--search takes FIELD=TEXT, FIELD one of FirstName, LastName, City, State, Zip, "
        "Email, Category, Company";
    return false;
}

void writeContactTable(const ContactFile& file, const ListQuery& query, bool sorted,
                       std::ostream& out, std::size_t sortedPassBytes) {
    // The header row is "Record" followed by the field names, separated by tabs.
    std::string buffer = "Record";
    for (const char* name : kFieldNames) buffer.append("\t").append(name);
    buffer += '\n';
    if (sorted) {
        writeSorted(file, query, sortedPassBytes, buffer, out);
    } else {
        // Unsorted rows are written in file order and flushed each time the buffer reaches a
        // megabyte.
        file.forEach([&](std::int32_t k, const ContactRecord& record) {
            if (!passesSearch(record, query)) return;
            appendRow(buffer, k, record);
            if (buffer.size() >= kFlushBytes) flush(buffer, out);
        });
    }
    // Sends whatever is left, including the header when no row followed it.
    flush(buffer, out);
}

}  // namespace varnel
