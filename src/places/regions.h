// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Regions written out in full ("New York", "Ontario", "New South Wales")
// and the codes their post uses for them.
#include <string>
#include <string_view>

namespace varnel {

// The postal code of the region `name` (UTF-8, any case, with or without
// accents) of the country `code`: "NY", "QC", "NSW". A code as written is
// returned as it is, in capitals. Empty when the country's regions are not
// known or the name is none of them.
std::string regionCodeOf(std::string_view code, std::string_view name);

// The name a region kept by its ISO code is printed with, for a country whose
// post writes regions out ("IN", "MH" -> "Maharashtra"; UTF-8). Empty for a
// country whose post writes the code, and for a code that is none of its
// regions.
std::string regionMailName(std::string_view country, std::string_view code);

}  // namespace varnel
