// SPDX-License-Identifier: GPL-3.0-or-later
#include "listing/list_lines.h"

#include <algorithm>
#include <array>
#include <optional>

#include "listing/list_order.h"
#include "listing/search_kind.h"
#include "places/address_formats.h"
#include "places/country_names.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace varnel {

namespace {

std::string blanks(std::size_t n) { return std::string(n, ' '); }

// The blank runs between captions are what put each caption over its column; nothing ties them to
// the widths used by the line builders below, so a change on either side has to be matched on the
// other by hand.
const std::string kEmailHeading = "Name" + blanks(31) + "City" + blanks(15) + "ST" + blanks(5) +
                                  "Zip" + blanks(9) + "Home" + blanks(9) + "Cell" + blanks(19) +
                                  "Email Address";
const std::string kStreetHeading = "Name" + blanks(19) + "Street" + blanks(30) + "City" +
                                   blanks(17) + "ST" + blanks(7) + "Zip" + blanks(20) + "Home" +
                                   blanks(16) + "Cell";

// "Unknown" blank-padded to the width of City (16) and Zip (10).
constexpr std::string_view kUnknownCity = "Unknown         ";
constexpr std::string_view kUnknownZip = "Unknown   ";

}  // namespace

const std::string& listHeading(ListDisplay display) {
    // Any display other than Email gets the street heading.
    return display == ListDisplay::Email ? kEmailHeading : kStreetHeading;
}

namespace {

// The pieces append to one buffer rather than return strings: a million
// lines, one allocation each.
void appendInitial(std::string& out, std::string_view mi) {
    // Only a first character from A to Z counts: an MI of "J" gives "J. ", while "j", "-", a
    // leading blank or an empty field give nothing.
    if (!mi.empty() && mi[0] >= 'A' && mi[0] <= 'Z') out.append(1, mi[0]).append(". ");
}

void appendName(std::string& out, const ListRow& row, NameOrder nameOrder) {
    const std::string_view first = row.trimmed(Field::FirstName);
    const std::string_view last = row.trimmed(Field::LastName);
    // Last-name-first always ends in a blank, with or without an initial ("Smith, John " or
    // "Smith, John J. "); first-name-first has none ("John Smith", "John J. Smith").
    if (nameOrder == NameOrder::LastNameFirst) {
        out.append(last).append(", ").append(first).append(" ");
        appendInitial(out, row.stored(Field::MI));
    } else {
        out.append(first).append(" ");
        appendInitial(out, row.stored(Field::MI));
        out.append(last);
    }
}

// The field at its stored width: what it holds, then blanks.
void appendStored(std::string& out, std::string_view stored, Field field) {
    // Rows keep fields without trailing blanks, so the width from the field's layout puts them
    // back; a City of "Austin" at width 16 gets 10 blanks.
    out.append(stored).append(layoutOf(field).width - stored.size(), ' ');
}

// The number a phone begins with, past the "(" of an area code or the "+"
// of a country code: "(417) 555-0188" leads with 417.
double phoneLead(std::string_view phone) {
    std::size_t i = 0;
    while (i < phone.size() && (phone[i] == ' ' || phone[i] == '(' || phone[i] == '+')) ++i;
    return leadingNumber(phone.substr(i));
}

void appendPhone(std::string& out, std::string_view storedPhone) {
    // A phone is shown only when its leading number is at least 1; otherwise 22 blanks hold its
    // place in the column.
    if (phoneLead(storedPhone) >= 1) {
        out.append(storedPhone);
    } else {
        out.append(22, ' ');
    }
}

void appendPhone(std::string& out, const ListRow& row, Field field) {
    // The whole stored field, as the phone's number is read from it.
    std::array<char, 32> padded{};
    const std::string_view stored = row.stored(field);
    const std::size_t width = layoutOf(field).width;
    // The brace initialiser leaves zero bytes; without this fill, zeros rather than blanks would
    // follow the stored text out to the width.
    std::fill(padded.begin(), padded.end(), ' ');
    std::copy(stored.begin(), stored.end(), padded.begin());
    appendPhone(out, std::string_view(padded.data(), width));
}

void appendStreet(std::string& out, std::string_view street1) {
    const std::string_view s = trimSpaces(street1);
    // Padding depends on the trimmed length: under 2 characters gives 40 blanks and nothing else,
    // 3 to 19 gets 12 trailing blanks ("12 Oak St", 9 characters, becomes 21), and exactly 2 or 20
    // and more get none.
    if (s.size() < 2) {
        out.append(40, ' ');
        return;
    }
    out.append(s);
    if (s.size() >= 3 && s.size() <= 19) out.append(12, ' ');
}

// The City, ST and Zip cells of a contact abroad: the first place line in
// its country's order (cut at a word to the city's width), the country's
// code, and the postcode when the first line does not hold it:
// "10117 Berlin", "DE", ""; "LONDON", "GB", "SW1A 2AA".
struct PlaceCells {
    std::string city;
    std::string state;
    std::string zip;
};

// No value, and so the domestic City, ST and Zip cells, when the country is blank, has no code, or
// its code is the home country's.
std::optional<PlaceCells> abroadCells(const ListRow& row, std::string_view home) {
    const std::string_view country = row.trimmed(Field::Country);
    if (country.empty()) return std::nullopt;
    const std::string code = countryCodeOfField(country);
    if (code.empty() || code == home) return std::nullopt;
    const std::string city(row.trimmed(Field::City));
    const std::string zip(row.trimmed(Field::Zip));
    const std::vector<std::string> lines =
        placeLines({city, std::string(row.trimmed(Field::State)), zip, std::string(country)}, home);
    if (lines.size() < 2) return std::nullopt;  // the country's name alone
    std::string postcode;
    std::string region;
    // When the Zip field cannot be split into region and postcode, the whole trimmed field is
    // taken as the postcode.
    if (!splitRegionZip(zip, region, postcode)) postcode = zip;
    const std::size_t width = layoutOf(Field::City).width;
    std::string first = lines.front();
    // An over-wide first line is cut before the postcode if it appears past the start and within
    // the width, else at the last blank at or before the width, else hard at the width: with width
    // 16, "Ville 12345 Longname" and postcode "12345" cuts to "Ville ".
    if (first.size() > width) {
        // Never a part of the postcode: it goes in its own cell whole.
        const std::size_t at = postcode.empty()
                                   ? std::string::npos
                                   : toUpperCp1252(first).find(toUpperCp1252(postcode));
        const std::size_t blank = first.rfind(' ', width);
        if (at != std::string::npos && at > 0 && at <= width) {
            first.resize(at);
        } else {
            first.resize(blank == std::string::npos || blank == 0 ? width : blank);
        }
    }
    while (!first.empty() && (first.back() == ' ' || first.back() == ',')) first.pop_back();
    PlaceCells cells{first, code, {}};
    // The postcode takes the Zip cell only when the cut first line no longer shows it, so in the
    // "Ville" case the Zip cell gets "12345".
    if (!postcode.empty() &&
        toUpperCp1252(first).find(toUpperCp1252(postcode)) == std::string::npos) {
        cells.zip = postcode;
    }
    // Each cell is padded to at least its field's width so abroad rows line up with domestic ones;
    // a longer code or postcode stays whole and widens the line.
    cells.city.resize(std::max(cells.city.size(), width), ' ');
    cells.state.resize(std::max(cells.state.size(), layoutOf(Field::State).width), ' ');
    cells.zip.resize(std::max(cells.zip.size(), layoutOf(Field::Zip).width), ' ');
    return cells;
}

// "Unknown" in place of a city or ZIP of fewer than 2 characters.
void appendListed(std::string& out, const ListRow& row, Field field, std::string_view unknown) {
    if (row.trimmed(field).size() < 2) {
        out.append(unknown);
    } else {
        appendStored(out, row.stored(field), field);
    }
}

void appendPlace(std::string& line, const ListRow& row, const LineFormat& format) {
    // Each of the three place cells is preceded by a tab, whichever way the row is filled.
    if (const auto cells = abroadCells(row, format.homeCountry)) {
        line.append("\t").append(cells->city);
        line.append("\t").append(cells->state);
        line.append("\t").append(cells->zip);
        return;
    }
    line.append("\t");
    appendListed(line, row, Field::City, kUnknownCity);
    line.append("\t");
    appendStored(line, row.stored(Field::State), Field::State);
    line.append("\t");
    appendListed(line, row, Field::Zip, kUnknownZip);
}

void appendLine(std::string& line, const ListRow& row, const LineFormat& format) {
    appendName(line, row, format.nameOrder);
    // Email layout: name, City, ST, Zip, home, cell and the padded email, tab before each piece
    // after the name.
    if (format.display == ListDisplay::Email) {
        appendPlace(line, row, format);
        line.append("\t");
        appendPhone(line, row, Field::HomePhone);
        line.append("\t");
        appendPhone(line, row, Field::CellPhone);
        line.append("\t");
        appendStored(line, row.stored(Field::Email), Field::Email);
    } else {
        // Street layout: name, tab, the street, one blank and the trimmed Street2 with no padding,
        // the three place cells, 6 blanks, then tab-separated home and cell phones.
        line.append("\t");
        appendStreet(line, row.stored(Field::Street1));
        line.append(" ").append(row.trimmed(Field::Street2));
        appendPlace(line, row, format);
        line.append(6, ' ');
        line.append("\t");
        appendPhone(line, row, Field::HomePhone);
        line.append("\t");
        appendPhone(line, row, Field::CellPhone);
    }
}

}  // namespace

// These wrappers run the same appenders as a full line, so a single piece always matches its part
// of the line.
std::string homeColumn(std::string_view storedPhone) {
    std::string out;
    appendPhone(out, storedPhone);
    return out;
}

std::string streetText(std::string_view street1) {
    std::string out;
    appendStreet(out, street1);
    return out;
}

std::string miText(std::string_view mi) {
    std::string out;
    appendInitial(out, mi);
    return out;
}

std::string nameText(const ContactRecord& record, NameOrder nameOrder) {
    std::string out;
    // Record number 0, as only the text is wanted.
    appendName(out, ListRow(record, 0), nameOrder);
    return out;
}

std::string_view listedCity(const ContactRecord& record) {
    std::string_view city = record.raw(Field::City);
    // Otherwise the raw field is returned with its blanks; listedZip below does the same.
    return trimSpaces(city).size() < 2 ? kUnknownCity : city;
}

std::string_view listedZip(const ContactRecord& record) {
    std::string_view zip = record.raw(Field::Zip);
    return trimSpaces(zip).size() < 2 ? kUnknownZip : zip;
}

bool passesSearch(const ContactRecord& record, const ListQuery& query) {
    if (query.searchKind == SearchKind::All) return true;
    const SearchKindInfo& info = searchKindInfo(query.searchKind);
    std::string_view value;
    // City and Zip are searched as listed, so searching for "Unknown" finds the contacts whose
    // city or ZIP has fewer than 2 characters.
    if (info.field == Field::City) {
        value = trimSpaces(listedCity(record));
    } else if (info.field == Field::Zip) {
        value = trimSpaces(listedZip(record));
    } else {
        value = trimSpaces(record.raw(info.field));
    }
    // An empty search text finds every contact that has something in the field.
    if (query.searchText.empty()) return !value.empty();
    // An exact kind matches case as typed; every other kind folds case.
    if (info.exact) return value.find(query.searchText) != std::string_view::npos;
    return containsIgnoringCase(value, query.searchText);
}

void appendListLine(std::string& out, const ListRow& row, const LineFormat& format) {
    // A pasted row's text is kept whole, with no format applied.
    if (row.isPasted()) {
        out.append(row.pastedText());
    } else {
        appendLine(out, row, format);
    }
}

std::string listLineText(const ListRow& row, const LineFormat& format) {
    std::string line;
    appendListLine(line, row, format);
    return line;
}

std::string listLineText(const ContactRecord& record, const ListQuery& query) {
    return listLineText(ListRow(record, 0), query.format());
}

std::vector<ListRow> buildListRows(const ContactFile& file, const ListQuery& query) {
    std::vector<ListRow> rows;
    // Room for every record, as how many pass is not known until the scan ends; k from forEach is
    // the record number each row keeps.
    rows.reserve(static_cast<std::size_t>(file.recordCount()));
    file.forEach([&](std::int32_t k, const ContactRecord& record) {
        if (passesSearch(record, query)) rows.emplace_back(record, k);
    });
    return rows;
}

std::vector<ListRow> buildListRows(const std::vector<ContactRecord>& records,
                                   const ListQuery& query) {
    std::vector<ListRow> rows;
    rows.reserve(records.size());
    // Only passing records get a row, so the record numbers in the result can skip.
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (passesSearch(records[i], query))
            rows.emplace_back(records[i], static_cast<std::int32_t>(i + 1));
    }
    return rows;
}

std::string contactsFoundCaption(std::size_t found) {
    return "Contacts Found = " + std::to_string(found);
}

std::string listWindowTitle(const std::string& fileTitle) {
    return "All Contacts  [" + fileTitle + "]";
}

}  // namespace varnel
