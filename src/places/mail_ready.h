// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Addresses in the form the post reads by machine (USPS Publication 28, as
// Canada Post and Royal Mail also ask): capitals, no punctuation, the
// standard street-suffix and secondary-unit abbreviations, ZIP+4 with its
// hyphen. Only printouts change; stored contacts never do.
#include <string>
#include <string_view>

namespace varnel {

// One printed line (Windows-1252) made mail-ready. A line that begins with a
// house number or a unit ("APT 4") is a street line: its last street suffix,
// its directionals and its unit designator are abbreviated ("12 North Elm
// Avenue, Apartment 4" -> "12 N ELM AVE APT 4"). Other lines (name, company,
// city, country) only lose their punctuation and go to capitals. A nine-digit
// ZIP code at the end of a line gets its hyphen ("627041234" -> "62704-1234").
std::string mailReadyLine(std::string_view line);

}  // namespace varnel
