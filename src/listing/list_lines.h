// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of the list window: one per contact that passes the search, in
// the column layout of the chosen display, made from the rows' fields.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "listing/list_row.h"
#include "listing/search_kind.h"
#include "store/contact_file.h"
#include "store/contact_record.h"

namespace varnel {

enum class ListDisplay { Street, Email };

// How a line writes the name: "John J. Smith" or "Smith, John J. ".
enum class NameOrder : std::int16_t { FirstNameFirst = 0, LastNameFirst = 1 };

// How the lines of a list are written.
struct LineFormat {
    NameOrder nameOrder = NameOrder::FirstNameFirst;
    ListDisplay display = ListDisplay::Street;
    std::string homeCountry = "US";  // contacts elsewhere show their place as mailed
    friend bool operator==(const LineFormat&, const LineFormat&) = default;
};

struct ListQuery {
    SearchKind searchKind = SearchKind::All;
    std::string searchText;
    NameOrder nameOrder = NameOrder::FirstNameFirst;
    ListDisplay display = ListDisplay::Street;
    std::string homeCountry = "US";  // contacts elsewhere show their place as mailed

    LineFormat format() const { return {nameOrder, display, homeCountry}; }
};

// The bold heading above the list, its blanks laid out for tab stops.
const std::string& listHeading(ListDisplay display);

// The pieces of a line that need more than a trimmed field.
std::string homeColumn(std::string_view storedPhone);  // HomeCol / CellCol
std::string streetText(std::string_view street1);
std::string miText(std::string_view mi);
std::string nameText(const ContactRecord& record, NameOrder nameOrder);

// City and ZIP as the list and the search see them: "Unknown" when the
// trimmed field has fewer than 2 characters.
std::string_view listedCity(const ContactRecord& record);
std::string_view listedZip(const ContactRecord& record);

// Whether `record` passes the search of `query`.
bool passesSearch(const ContactRecord& record, const ListQuery& query);

// The line of a row, tab between its pieces, padded as the clipboard and
// the report give it; a pasted row's text as it is.
void appendListLine(std::string& out, const ListRow& row, const LineFormat& format);
std::string listLineText(const ListRow& row, const LineFormat& format);
// The line of one record (whether or not it passes).
std::string listLineText(const ContactRecord& record, const ListQuery& query);

// Every passing record of the open file, in file order, each with its
// record number. Raises RunError when the file is not open or cannot be read.
std::vector<ListRow> buildListRows(const ContactFile& file, const ListQuery& query);
// The same over records already in memory (record k at index k - 1).
std::vector<ListRow> buildListRows(const std::vector<ContactRecord>& records,
                                   const ListQuery& query);

// "Contacts Found = 12"
std::string contactsFoundCaption(std::size_t found);
// "All Contacts  [VRN_Contacts]"
std::string listWindowTitle(const std::string& fileTitle);

}  // namespace varnel
