// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/address_formats.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "places/country_names.h"

namespace varnel {
namespace {

using Lines = std::vector<std::string>;

// countryCodeOf ignores case and surrounding spaces, takes English and native names, common
// aliases and two- and three-letter codes, and returns an empty string for unknown or empty text.
TEST(CountryNames, NamesAndCodesInAnyLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"United Kingdom", "GB"},
        {"UK", "GB"},
        {"GB", "GB"},
        {"England", "GB"},
        {"gbr", "GB"},
        {"Deutschland", "DE"},
        {"Allemagne", "DE"},
        {"Germany", "DE"},
        {"USA", "US"},
        {"U.S.A.", "US"},
        {"United States", "US"},
        {"États-Unis", "US"},
        {"Österreich", "AT"},
        {"  japan ", "JP"},
        {"Nippon", ""},
        {"Atlantis", ""},
        {"", ""},
        {"Schweiz", "CH"},
        {"Brasil", "BR"},
        {"México", "MX"},
        {"Sverige", "SE"},
        {"Polska", "PL"},
        {"Nederland", "NL"},
        {"España", "ES"},
    };
    // The input text is printed on failure to name the failing case.
    for (const auto& [text, code] : cases) EXPECT_EQ(countryCodeOf(text), code) << text;
    EXPECT_EQ(countryCodeOfField("\xC9tats-Unis"), "US");  // Windows-1252
    // Mail names are the English country name in capitals.
    EXPECT_EQ(countryMailName("GB"), "UNITED KINGDOM");
    EXPECT_EQ(countryMailName("DE"), "GERMANY");
    // An empty country counts as domestic; an unknown one counts as foreign.
    EXPECT_TRUE(isDomestic("", "US"));
    EXPECT_TRUE(isDomestic("U.S.A.", "US"));
    EXPECT_FALSE(isDomestic("Canada", "US"));
    // Domestic is judged against the given home code, so Canada is domestic from CA.
    EXPECT_TRUE(isDomestic("Canada", "CA"));
    EXPECT_FALSE(isDomestic("Atlantis", "US"));
}

// Whether the codes and aliases or the English names answer first, every
// country reads as itself by its code, its three-letter code and its name.
TEST(CountryNames, EveryCountryByItsCodesAndEnglishName) {
    const icu::Locale english("en");
    // ICU's list of two-letter country codes ends with a null pointer.
    for (const char* const* codes = icu::Locale::getISOCountries(); *codes != nullptr; ++codes) {
        const icu::Locale place("", *codes);
        icu::UnicodeString name;
        // English display name, converted to UTF-8 to match what countryCodeOf takes.
        place.getDisplayCountry(english, name);
        std::string utf8;
        name.toUTF8String(utf8);
        EXPECT_EQ(countryCodeOf(*codes), *codes);
        // The three-letter code of the same country.
        EXPECT_EQ(countryCodeOf(place.getISO3Country()), *codes);
        EXPECT_EQ(countryCodeOf(utf8), *codes) << utf8;
    }
}

// One stored address and the lines its label prints after the street.
struct PlaceCase {
    const char* city;
    const char* state;
    const char* zip;
    const char* country;
    Lines lines;
};

// Real-shaped addresses of twenty countries as stored, and the lines their
// labels print after the street, mailed from the United States.
const PlaceCase kWorld[] = {
    {"New York", "NY", "10118", "", {"New York, NY  10118"}},
    {"New York", "NY", "10118", "USA", {"New York, NY  10118"}},
    {"Ottawa", "ON", "K1A 0A9", "Canada", {"OTTAWA ON  K1A 0A9", "CANADA"}},
    {"London", "", "SW1A 2AA", "United Kingdom", {"LONDON", "SW1A 2AA", "UNITED KINGDOM"}},
    {"Dublin 4", "", "D04 X285", "Ireland", {"Dublin 4", "D04 X285", "IRELAND"}},
    {"Berlin", "", "10117", "Germany", {"10117 Berlin", "GERMANY"}},
    {"Paris 8e", "", "75008", "France", {"75008 PARIS 8E", "FRANCE"}},
    {"Amsterdam", "", "1012 JS", "Netherlands", {"1012 JS Amsterdam", "NETHERLANDS"}},
    {"Roma", "RM", "00184", "Italy", {"00184 ROMA RM", "ITALY"}},
    {"Madrid", "", "28013", "Spain", {"28013 MADRID", "SPAIN"}},
    {"Z\xFCrich", "", "8001", "Switzerland", {"CH-8001 Z\xFCrich", "SWITZERLAND"}},
    {"Warszawa", "", "00-950", "Poland", {"00-950 Warszawa", "POLAND"}},
    {"Stockholm", "", "114 55", "Sweden", {"SE-114 55 Stockholm", "SWEDEN"}},
    {"North Sydney", "", "NSW 2060", "Australia", {"NORTH SYDNEY NSW 2060", "AUSTRALIA"}},
    {"Wellington", "", "6011", "New Zealand", {"Wellington 6011", "NEW ZEALAND"}},
    {"Tokyo", "", "100-0001", "Japan", {"Tokyo", "100-0001", "JAPAN"}},
    {"S\xE3o Paulo", "SP", "01310-100", "Brazil", {"S\xC3O PAULO-SP", "01310-100", "BRAZIL"}},
    {"Ciudad de Mexico", "", "06000", "Mexico", {"06000 CIUDAD DE MEXICO", "MEXICO"}},
    {"Mumbai", "MH", "400001", "India", {"Mumbai 400001", "Maharashtra", "INDIA"}},
    {"Cape Town", "", "8001", "South Africa", {"Cape Town", "8001", "SOUTH AFRICA"}},
    {"Singapore", "", "018956", "Singapore", {"SINGAPORE 018956", "SINGAPORE"}},
    {"Poseidonia", "", "", "Atlantis", {"Poseidonia", "ATLANTIS"}},
    {"", "", "", "", {}},
};

TEST(PlaceLines, EachCountryInItsOwnOrder) {
    for (const PlaceCase& c : kWorld) {
        // Every case is mailed from the US, so only US addresses drop the country line.
        EXPECT_EQ(placeLines({c.city, c.state, c.zip, c.country}, "US"), c.lines)
            << c.city << " / " << c.country;
    }
}

TEST(PlaceLines, HomeCountryDecidesWhatIsDomestic) {
    // From Canada, a Canadian address has no country line and a US one has.
    EXPECT_EQ(placeLines({"Ottawa", "ON", "K1A 0A9", ""}, "CA"), Lines{"OTTAWA ON  K1A 0A9"});
    EXPECT_EQ(placeLines({"New York", "NY", "10118", "USA"}, "CA"),
              (Lines{"NEW YORK, NY  10118", "UNITED STATES"}));
    // Domestic US lines stay as they always were, even with pieces missing.
    EXPECT_EQ(placeLines({"Springfield", "", "", ""}, "US"), Lines{"Springfield,   "});
}

TEST(PlaceLines, RegionKeptBeforeThePostcode) {
    std::string region;
    std::string postcode;
    // A leading letter region before a numeric postcode splits: the call returns true and sets
    // both parts.
    EXPECT_TRUE(splitRegionZip("NSW 2060", region, postcode));
    EXPECT_EQ(region, "NSW");
    EXPECT_EQ(postcode, "2060");
    // Postcodes mixing letters and digits, as these British, Dutch and Canadian ones, are not
    // split.
    EXPECT_FALSE(splitRegionZip("SW1A 2AA", region, postcode));
    EXPECT_FALSE(splitRegionZip("1012 JS", region, postcode));
    EXPECT_FALSE(splitRegionZip("K1A 0A9", region, postcode));
    // A format without a region keeps the Zip field whole.
    EXPECT_EQ(placeLines({"Valletta", "", "VLT 1117", "Malta"}, "US"),
              (Lines{"VALLETTA VLT 1117", "MALTA"}));
}

}  // namespace
}  // namespace varnel
