// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Countries as users and exports write them: ISO codes and the names every
// locale of ICU gives them, plus the everyday aliases ("UK", "England",
// "U.S.A."), read into a two-letter ISO code.
#include <string>
#include <string_view>

namespace varnel {

// Text reduced for matching names: case-folded, without accents, blanks or
// punctuation ("U.S.A." -> "usa", "Québec" -> "quebec"); UTF-8 in and out.
std::string placeKey(std::string_view utf8);

// The ISO 3166 code ("GB") of a country written by name or code in any
// language, in UTF-8: "United Kingdom", "uk", "GBR", "Deutschland",
// "Allemagne", "U.S.A.". Case, accents, blanks and punctuation do not count.
// Empty when the text names no country.
std::string countryCodeOf(std::string_view utf8);

// The same for a stored field (Windows-1252).
std::string countryCodeOfField(std::string_view cp1252);

// The country's name in English capitals, as the last line of mail abroad
// (Windows-1252): "GB" -> "UNITED KINGDOM". Empty for an unknown code.
std::string countryMailName(std::string_view code);

// True when a contact whose Country field holds `country` (Windows-1252) is
// mailed within `homeCode`: an empty field, or one naming the home country.
// A field that names no known country is foreign.
bool isDomestic(std::string_view country, std::string_view homeCode);

}  // namespace varnel
