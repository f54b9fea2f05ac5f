// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/regions.h"

#include <string>
#include <unordered_map>

#include "places/country_names.h"

namespace varnel {

namespace {

struct Region {
    const char* country;
    const char* code;
    const char* name;
};

// USPS state abbreviations (states, DC, territories, freely associated
// states and the military "states"); Canadian, Australian, Brazilian and
// Swiss names from Google's address metadata (CC-BY 4.0), in each of the
// languages it gives them.
constexpr Region kRegions[] = {
    {"US", "AL", "Alabama"},
    {"US", "AK", "Alaska"},
    {"US", "AZ", "Arizona"},
    {"US", "AR", "Arkansas"},
    {"US", "CA", "California"},
    {"US", "CO", "Colorado"},
    {"US", "CT", "Connecticut"},
    {"US", "DE", "Delaware"},
    {"US", "DC", "District of Columbia"},
    {"US", "DC", "Washington DC"},
    {"US", "FL", "Florida"},
    {"US", "GA", "Georgia"},
    {"US", "HI", "Hawaii"},
    {"US", "ID", "Idaho"},
    {"US", "IL", "Illinois"},
    {"US", "IN", "Indiana"},
    {"US", "IA", "Iowa"},
    {"US", "KS", "Kansas"},
    {"US", "KY", "Kentucky"},
    {"US", "LA", "Louisiana"},
    {"US", "ME", "Maine"},
    {"US", "MD", "Maryland"},
    {"US", "MA", "Massachusetts"},
    {"US", "MI", "Michigan"},
    {"US", "MN", "Minnesota"},
    {"US", "MS", "Mississippi"},
    {"US", "MO", "Missouri"},
    {"US", "MT", "Montana"},
    {"US", "NE", "Nebraska"},
    {"US", "NV", "Nevada"},
    {"US", "NH", "New Hampshire"},
    {"US", "NJ", "New Jersey"},
    {"US", "NM", "New Mexico"},
    {"US", "NY", "New York"},
    {"US", "NC", "North Carolina"},
    {"US", "ND", "North Dakota"},
    {"US", "OH", "Ohio"},
    {"US", "OK", "Oklahoma"},
    {"US", "OR", "Oregon"},
    {"US", "PA", "Pennsylvania"},
    {"US", "RI", "Rhode Island"},
    {"US", "SC", "South Carolina"},
    {"US", "SD", "South Dakota"},
    {"US", "TN", "Tennessee"},
    {"US", "TX", "Texas"},
    {"US", "UT", "Utah"},
    {"US", "VT", "Vermont"},
    {"US", "VA", "Virginia"},
    {"US", "WA", "Washington"},
    {"US", "WV", "West Virginia"},
    {"US", "WI", "Wisconsin"},
    {"US", "WY", "Wyoming"},
    {"US", "AS", "American Samoa"},
    {"US", "GU", "Guam"},
    {"US", "MP", "Northern Mariana Islands"},
    {"US", "PR", "Puerto Rico"},
    {"US", "VI", "Virgin Islands"},
    {"US", "VI", "U.S. Virgin Islands"},
    {"US", "FM", "Federated States of Micronesia"},
    {"US", "FM", "Micronesia"},
    {"US", "MH", "Marshall Islands"},
    {"US", "PW", "Palau"},
    {"US", "AA", "Armed Forces Americas"},
    {"US", "AE", "Armed Forces Europe"},
    {"US", "AE", "Armed Forces Africa"},
    {"US", "AE", "Armed Forces Canada"},
    {"US", "AE", "Armed Forces Middle East"},
    {"US", "AP", "Armed Forces Pacific"},
    {"CA", "AB", "Alberta"},
    {"CA", "BC", "British Columbia"},
    {"CA", "BC", "Colombie-Britannique"},
    {"CA", "MB", "Manitoba"},
    {"CA", "NB", "New Brunswick"},
    {"CA", "NB", "Nouveau-Brunswick"},
    {"CA", "NL", "Newfoundland and Labrador"},
    {"CA", "NL", "Newfoundland"},
    {"CA", "NL", "Terre-Neuve-et-Labrador"},
    {"CA", "NS", "Nova Scotia"},
    {"CA", "NS", "Nouvelle-Ecosse"},
    {"CA", "NU", "Nunavut"},
    {"CA", "NT", "Northwest Territories"},
    {"CA", "NT", "Territoires du Nord-Ouest"},
    {"CA", "ON", "Ontario"},
    {"CA", "PE", "Prince Edward Island"},
    {"CA", "PE", "Ile-du-Prince-Edouard"},
    {"CA", "QC", "Quebec"},
    {"CA", "SK", "Saskatchewan"},
    {"CA", "YT", "Yukon"},
    {"AU", "ACT", "Australian Capital Territory"},
    {"AU", "NSW", "New South Wales"},
    {"AU", "NT", "Northern Territory"},
    {"AU", "QLD", "Queensland"},
    {"AU", "SA", "South Australia"},
    {"AU", "TAS", "Tasmania"},
    {"AU", "VIC", "Victoria"},
    {"AU", "WA", "Western Australia"},
    {"BR", "AC", "Acre"},
    {"BR", "AL", "Alagoas"},
    {"BR", "AP", "Amapa"},
    {"BR", "AM", "Amazonas"},
    {"BR", "BA", "Bahia"},
    {"BR", "CE", "Ceara"},
    {"BR", "DF", "Distrito Federal"},
    {"BR", "ES", "Espirito Santo"},
    {"BR", "GO", "Goias"},
    {"BR", "MA", "Maranhao"},
    {"BR", "MT", "Mato Grosso"},
    {"BR", "MS", "Mato Grosso do Sul"},
    {"BR", "MG", "Minas Gerais"},
    {"BR", "PA", "Para"},
    {"BR", "PB", "Paraiba"},
    {"BR", "PR", "Parana"},
    {"BR", "PE", "Pernambuco"},
    {"BR", "PI", "Piaui"},
    {"BR", "RJ", "Rio de Janeiro"},
    {"BR", "RN", "Rio Grande do Norte"},
    {"BR", "RS", "Rio Grande do Sul"},
    {"BR", "RO", "Rondonia"},
    {"BR", "RR", "Roraima"},
    {"BR", "SP", "Sao Paulo"},
    {"BR", "SC", "Santa Catarina"},
    {"BR", "SE", "Sergipe"},
    {"BR", "TO", "Tocantins"},
    {"CH", "AG", "Aargau"},
    {"CH", "AG", "Argovie"},
    {"CH", "AR", "Appenzell Ausserrhoden"},
    {"CH", "AI", "Appenzell Innerrhoden"},
    {"CH", "BL", "Basel-Landschaft"},
    {"CH", "BS", "Basel-Stadt"},
    {"CH", "BE", "Bern"},
    {"CH", "BE", "Berne"},
    {"CH", "FR", "Freiburg"},
    {"CH", "FR", "Fribourg"},
    {"CH", "GE", "Genf"},
    {"CH", "GE", "Geneve"},
    {"CH", "GE", "Geneva"},
    {"CH", "GL", "Glarus"},
    {"CH", "GR", "Graubunden"},
    {"CH", "GR", "Grisons"},
    {"CH", "JU", "Jura"},
    {"CH", "LU", "Luzern"},
    {"CH", "LU", "Lucerne"},
    {"CH", "NE", "Neuenburg"},
    {"CH", "NE", "Neuchatel"},
    {"CH", "NW", "Nidwalden"},
    {"CH", "OW", "Obwalden"},
    {"CH", "SG", "St. Gallen"},
    {"CH", "SH", "Schaffhausen"},
    {"CH", "SZ", "Schwyz"},
    {"CH", "SO", "Solothurn"},
    {"CH", "TG", "Thurgau"},
    {"CH", "TI", "Tessin"},
    {"CH", "TI", "Ticino"},
    {"CH", "UR", "Uri"},
    {"CH", "VS", "Wallis"},
    {"CH", "VS", "Valais"},
    {"CH", "VD", "Waadt"},
    {"CH", "VD", "Vaud"},
    {"CH", "ZG", "Zug"},
    {"CH", "ZH", "Zurich"},
};

class RegionTable {
public:
    static const RegionTable& instance() {
        static const RegionTable table;
        return table;
    }

    std::string find(std::string_view country, const std::string& key) const {
        const auto at = byKey_.find(std::string(country) + '/' + key);
        return at == byKey_.end() ? std::string() : at->second;
    }

private:
    RegionTable() {
        for (const Region& r : kRegions) {
            byKey_.emplace(std::string(r.country) + '/' + placeKey(r.name), r.code);
            byKey_.emplace(std::string(r.country) + '/' + placeKey(r.code), r.code);
        }
    }

    std::unordered_map<std::string, std::string> byKey_;
};

}  // namespace

std::string regionCodeOf(std::string_view code, std::string_view name) {
    const std::string key = placeKey(name);
    if (key.empty()) return {};
    return RegionTable::instance().find(code, key);
}

}  // namespace varnel
