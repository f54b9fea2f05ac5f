// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of an address after its street, in the order and form the
// country's post asks for, from a per-country format table.
#include <string>
#include <string_view>
#include <vector>

namespace varnel {

struct AddressFormat {
    const char* code;        // ISO 3166 code
    const char* format;      // %C city, %S region, %Z postcode, %n new line; %N %O %A %D %X unused
    const char* required;    // fields the post requires: A street, C city, S region, Z postcode
    const char* upper;       // fields the post wants in capitals
    const char* regionKind;  // what the region is called: "state", "province", "county", ...
};

// The country's entry; a country without one gets the plain "%C" entry.
const AddressFormat& addressFormatOf(std::string_view code);

// True when the country has an entry whose format prints no region: its post
// does not use one.
bool postIgnoresRegion(std::string_view code);

// Trimmed Windows-1252 fields of a stored contact.
struct PlaceFields {
    std::string_view city;
    std::string_view state;
    std::string_view zip;
    std::string_view country;
};

// The place lines of a contact's address, for mail sent from `homeCode`:
// - domestic mail in the US: "City, ST  ZIP", as the program always printed it;
// - any other: the country's format, then, for mail abroad, the country's
//   name in English capitals on its own line. A postcode that the format has
//   no place for is printed on a line of its own, and so is a region, unless
//   the country's post does not use regions. A region kept in front of the postcode ("NSW 2060",
//   for a region whose code does not fit the two-letter State field) is
//   printed where the format puts the region.
// No line is empty; a contact with no place gives none.
std::vector<std::string> placeLines(const PlaceFields& place, std::string_view homeCode);

// A Zip field that carries the region in front of the postcode ("NSW 2060"):
// the region and the postcode. False for any other Zip.
bool splitRegionZip(std::string_view zip, std::string& region, std::string& postcode);

}  // namespace varnel
