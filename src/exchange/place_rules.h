// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The import's rules for City, State, Zip and Country: each value is read in
// its country's way, and what cannot be kept is told, never lost in silence.
#include "exchange/import_values.h"

namespace varnel {

// Cleans the four place values of `v` (Windows-1252) for the country they
// name, or the home country when none:
// - City is kept as written, digits and all ("Dublin 4", "Paris 8e").
// - State: a region written out becomes its postal code ("New York" -> "NY",
//   "Ontario" -> "ON"); a code too long for the two-letter field ("NSW"), or
//   a region with no code, is kept in front of the postcode in Zip when both
//   fit ("NSW 2060"), else after the city when it fits and the country's
//   labels print it there; otherwise, and when the country's post uses no
//   region, it is dropped and told. In the US a state that is no state is dropped, told.
// - Zip: a US ZIP code whose first five characters are no number is
//   dropped, told; any other postcode is kept in capitals, a Canadian one
//   as "A1A 1A1".
// - Country: text holding "#" or a digit names no country; it is dropped, told.
// Each told part adds one line to `v.placeNotes`.
void cleanPlace(ImportValues& v);

}  // namespace varnel
