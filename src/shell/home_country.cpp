// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/home_country.h"

#include "places/country_names.h"

namespace varnel {

namespace {

constexpr const char* kApplication = "Varnel";
constexpr const char* kSection = "Settings";
constexpr const char* kKey = "HomeCountry";

}  // namespace

std::string savedHomeCountry(Settings& settings) {
    const std::string saved = settings.getSetting(kApplication, kSection, kKey);
    const std::string code = countryCodeOfField(saved);
    return code.empty() ? "US" : code;
}

void askHomeCountry(AppState& state) {
    const std::string answer = state.dialogs.inputBox(
        kHomeCountryTitle,
        "The country your mail leaves from (name or code). Its contacts, and contacts with no "
        "country, print without a country line:",
        countryMailName(state.homeCountry));
    if (answer.empty()) return;
    const std::string code = countryCodeOfField(answer);
    if (code.empty()) {
        state.dialogs.message(kHomeCountryTitle, "\"" + answer + "\" names no country.",
                              Icon::Exclamation);
        return;
    }
    state.homeCountry = code;
    state.settings.saveSetting(kApplication, kSection, kKey, code);
}

}  // namespace varnel
