// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The home country: the country the user's mail leaves from. Its contacts,
// and contacts with no country, are domestic and print without a country
// line; it is kept in the settings store for the next run.
#include <string>

#include "ports/app_state.h"
#include "ports/dialogs.h"
#include "ports/settings.h"

namespace varnel {

inline constexpr const char* kHomeCountryTitle = "Home Country";

// The saved home country's ISO code; "US" when none is saved.
std::string savedHomeCountry(Settings& settings);

// Margins > Home Country...: an input box preset with the home country's
// name. A country named by name or code in any language becomes the home
// country and is saved; one that names no country says so and changes
// nothing; Cancel changes nothing.
void askHomeCountry(AppState& state);

}  // namespace varnel
