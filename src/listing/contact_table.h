// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The contact file as tab-separated text: a header row, then one row per
// contact that passes the list's search, with its record number and every
// field trimmed, in UTF-8. The command line's `list` prints it.
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "listing/list_lines.h"
#include "store/contact_file.h"

namespace varnel {

// The record field's name as the table's header gives it ("FirstName").
const char* fieldName(Field field);

// Reads "FIELD=TEXT" into the query's search (FIELD: FirstName, LastName,
// City, State, Zip, Email, Category or Company, in any case); false with
// `error` set when it names no searchable field.
[[nodiscard]] bool parseTableSearch(std::string_view option, ListQuery& query, std::string& error);

// Writes the table to `out` as the file is read: rows in file order, or,
// when `sorted`, in the list window's order for the query's name order.
// Sorted, only a key of 32 bytes a contact is held, and the rows are written
// in passes over the file, each gathering up to `sortedPassBytes` of them.
// Raises RunError when the file cannot be read; what was written by then
// stays written.
void writeContactTable(const ContactFile& file, const ListQuery& query, bool sorted,
                       std::ostream& out, std::size_t sortedPassBytes = std::size_t{24} << 20);

}  // namespace varnel
