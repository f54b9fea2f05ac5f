// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/place_rules.h"

#include <algorithm>

#include "exchange/import_rules.h"
#include "places/address_formats.h"
#include "places/country_names.h"
#include "places/regions.h"
#include "store/contact_record.h"
#include "text/codepage.h"
#include "text/strings.h"

namespace varnel {

namespace {

bool hasDigitOrHash(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return c == '#' || (c >= '0' && c <= '9'); });
}

bool isAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string quoted(std::string_view cp1252) { return "\"" + cp1252ToUtf8(cp1252) + "\""; }

std::size_t widthOf(Field f) { return layoutOf(f).width; }

// The contacts of one file mostly share their country and region, and the
// look-ups in the tables of names cost more than all else a place needs: the
// last answer of each is kept (per thread, as imports may run on several).
const std::string& countryCodeOfText(std::string_view cp1252) {
    thread_local std::string text;
    thread_local std::string code;
    thread_local bool known = false;
    if (!known || cp1252 != text) {
        code = countryCodeOfField(cp1252);
        text = cp1252;
        known = true;
    }
    return code;
}

const std::string& regionCodeOfText(const std::string& country, std::string_view cp1252) {
    thread_local std::string lastCountry;
    thread_local std::string text;
    thread_local std::string code;
    thread_local bool known = false;
    if (!known || country != lastCountry || cp1252 != text) {
        code = regionCodeOf(country, cp1252ToUtf8(cp1252));
        lastCountry = country;
        text = cp1252;
        known = true;
    }
    return code;
}

// "k1a0b1" -> "K1A 0B1"
std::string canadianPostcode(std::string_view zip) {
    std::string packed;
    for (char c : zip) {
        if (c != ' ') packed += c;
    }
    packed = toUpperCp1252(packed);
    if (packed.size() != 6 || !std::all_of(packed.begin(), packed.end(), isAlnum)) {
        return toUpperCp1252(zip);
    }
    return packed.substr(0, 3) + " " + packed.substr(3);
}

// A region the State field cannot hold: before the postcode, or after the city.
void keepRegionElsewhere(ImportValues& v, const std::string& country, const std::string& region,
                         const std::string& written) {
    std::string& zip = v[Field::Zip];
    std::string& city = v[Field::City];
    std::string r;
    std::string p;
    const std::string joined = region + " " + zip;
    if (!zip.empty() && joined.size() <= widthOf(Field::Zip) && splitRegionZip(joined, r, p)) {
        zip = joined;
        return;
    }
    // After the city only where the label prints the region there anyway.
    const bool regionFollowsCity =
        std::string_view(addressFormatOf(country).format).find("%C %S") != std::string_view::npos;
    if (regionFollowsCity && !city.empty() &&
        city.size() + 1 + region.size() <= widthOf(Field::City)) {
        city += " " + region;
        return;
    }
    v.placeNotes.push_back("State " + quoted(written) + " not kept: no room for it");
}

void stateRule(ImportValues& v, const std::string& country) {
    std::string& state = v[Field::State];
    const std::string written(trimSpaces(state));
    state.clear();
    if (written.empty()) return;
    const std::string code = regionCodeOfText(country, written);
    if (!code.empty()) {
        if (code.size() <= widthOf(Field::State)) {
            state = code;
        } else {
            keepRegionElsewhere(v, country, code, written);
        }
        return;
    }
    if (country == "US") {
        if (written.size() <= widthOf(Field::State) && !hasDigitOrHash(written)) {
            state = toUpperCp1252(written);
        } else {
            v.placeNotes.push_back("State " + quoted(written) + " not kept: no US state");
        }
        return;
    }
    if (written.size() <= widthOf(Field::State)) {
        state = toUpperCp1252(written);
        return;
    }
    if (postIgnoresRegion(country)) {
        v.placeNotes.push_back("State " + quoted(written) +
                               " not kept: the post of that country does not use it");
        return;
    }
    keepRegionElsewhere(v, country, written, written);
}

void zipRule(ImportValues& v, const std::string& country) {
    std::string& zip = v[Field::Zip];
    zip = std::string(trimSpaces(zip));
    if (zip.empty()) return;
    if (country == "US") {
        if (cleanZip(zip).empty()) {
            v.placeNotes.push_back("Zip " + quoted(zip) + " not kept: no US ZIP code");
            zip.clear();
        }
        return;
    }
    zip = country == "CA" ? canadianPostcode(zip) : toUpperCp1252(zip);
}

}  // namespace

void cleanPlace(ImportValues& v) {
    std::string& countryText = v[Field::Country];
    if (cleanCountry(countryText).empty() && !countryText.empty()) {
        v.placeNotes.push_back("Country " + quoted(trimSpaces(countryText)) +
                               " not kept: no country");
        countryText.clear();
    }
    // A country that is not known is read by no country's rules but the
    // common ones.
    const std::string country =
        trimSpaces(countryText).empty() ? v.homeCountry : countryCodeOfText(countryText);
    // Zip first: a region may go in front of the postcode.
    zipRule(v, country);
    stateRule(v, country);
}

}  // namespace varnel
