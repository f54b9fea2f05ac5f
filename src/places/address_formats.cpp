// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/address_formats.h"

#include <algorithm>
#include <iterator>

#include "places/country_names.h"
#include "places/regions.h"
#include "text/codepage.h"
#include "text/strings.h"

namespace varnel {

namespace {

// Address formats of every country that has its own, from Google's address
// metadata (google/libaddressinput, testdata/countryinfo.txt and the
// per-country data it is built into), licensed CC-BY 4.0 by Google.
// Changed here: the Latin-script format ("lfmt") where the country has one;
// two blanks before the US ZIP code and the Canadian postcode, as USPS and
// Canada Post ask; "upper" only where the data gives it.
// Columns: code, format, required, upper, region kind. Sorted by code.
constexpr AddressFormat kFormats[] = {
    {"AD", "%N%n%O%n%A%n%Z %C", "A", "S", "parish"},
    {"AE", "%N%n%O%n%A%n%C", "AC", "", "emirate"},
    {"AM", "%N%n%O%n%A%n%Z%n%C%n%S", "", "", "province"},
    {"AR", "%N%n%O%n%A%n%Z %C%n%S", "", "ACZ", "state"},
    {"AS", "%N%n%O%n%A%n%C %S %Z", "ACSZ", "ACNOS", "state"},
    {"AT", "%O%n%N%n%A%n%Z %C", "ACZ", "", "province"},
    {"AU", "%O%n%N%n%A%n%C %S %Z", "ACSZ", "CS", "state"},
    {"AX", "%O%n%N%n%A%nAX-%Z %C%n\xC5LAND", "ACZ", "", "province"},
    {"AZ", "%N%n%O%n%A%nAZ %Z %C", "", "", "province"},
    {"BA", "%N%n%O%n%A%n%Z %C", "", "", "province"},
    {"BD", "%N%n%O%n%A%n%C - %Z", "", "", "province"},
    {"BE", "%O%n%N%n%A%n%Z %C", "ACZ", "", "province"},
    {"BF", "%N%n%O%n%A%n%C %X", "", "", "province"},
    {"BG", "%N%n%O%n%A%n%Z %C", "", "", "province"},
    {"BH", "%N%n%O%n%A%n%C %Z", "", "", "province"},
    {"BJ", "%N%n%O%n%A%n%C", "", "AC", "province"},
    {"BL", "%O%n%N%n%A%n%Z %C %X", "ACZ", "ACX", "province"},
    {"BM", "%N%n%O%n%A%n%C %Z", "", "", "province"},
    {"BN", "%N%n%O%n%A%n%C %Z", "", "", "province"},
    {"BO", "%N%n%O%n%A%n%C", "", "AC", "province"},
    {"BR", "%O%n%N%n%A%n%C-%S%n%Z", "ASCZ", "CS", "state"},
    {"BS", "%N%n%O%n%A%n%C, %S", "", "", "island"},
    {"BY", "%S%n%Z %C %X%n%A%n%O%n%N", "", "", "province"},
    {"CA", "%N%n%O%n%A%n%C %S  %Z", "ACSZ", "ACNOSZ", "province"},
    {"CC", "%O%n%N%n%A%n%C %S %Z", "", "CS", "province"},
    {"CD", "%N%n%O%n%A%n%C %X", "", "", "province"},
    {"CH", "%O%n%N%n%A%nCH-%Z %C", "ACZ", "", "canton"},
    {"CI", "%N%n%O%n%X %A %C %X", "", "", "province"},
    {"CK", "%N%n%O%n%A%n%C %Z", "", "", "province"},
    {"CL", "%N%n%O%n%A%n%Z %C%n%S", "", "", "state"},
    {"CN", "%N%n%O%n%A%n%D%n%C%n%S, %Z", "ACSZ", "S", "province"},
    {"CO", "%N%n%O%n%A%n%C, %S", "", "", "department"},
    {"CR", "%N%n%O%n%A%n%Z %C", "", "", "province"},
    {"CV", "%N%n%O%n%A%n%Z %C%n%S", "", "", "island"},
    {"CX", "%O%n%N%n%A%n%C %S %Z", "", "CS", "province"},
    {"CY", "%N%n%O%n%A%n%Z %C", "", "", "province"},
    {"CZ", "%N%n%O%n%A%n%Z %C", "", "", "province"},
    {"DE", "%N%n%O%n%A%n%Z %C", "ACZ", "", "state"},
    {"DK", "%N%n%O%n%A%n%Z %C", "ACZ", "", "province"},
    {"DO", "%N%n%O%n%A%n%Z %C", "", "", "province"},
    {"DZ", "%N%n%O%n%A%n%Z %C", "", "", "province"},
    {"EC", "%N%n%O%n%A%n%Z%n%C", "", "CZ", "province"},
    {"EE", "%N%n%O%n%A%n%Z %C", "", "", "province"},
    {"EG", "%N%n%O%n%A%n%C%n%S%n%Z", "", "", "province"},
    {"EH", "%N%n%O%n%A%n%Z %C", "", "", "province"},
    {"ES", "%N%n%O%n%A%n%Z %C %S", "ACSZ", "CS", "province"},
    {"ET", "%N%n%O%n%A%n%Z %C", "", "", "province"},
    {"FI", "%O%n%N%n%A%nFI-%Z %C", "ACZ", "", "province"},
    {"FK", "%N%n%O%n%A%n%X%n%C%n%Z", "ACZ", "CZ", "province"},
    {"FM", "%N%n%O%n%A%n%C %S %Z", "ACSZ", "ACNOS", "state"},
    {"FO", "%N%n%O%n%A%nFO%Z %C", "", "", "province"},
    {"FR", "%O%n%N%n%A%n%Z %C %X", "ACZ", "CX", "province"},
    {"GB", "%N%n%O%n%A%n%C%n%S%n%Z", "ACZ", "CZ", "county"},
    {"GE", "%N%n%O%n%A%n%Z %C", "", "", "province"},
    {"GF", "%O%n%N%n%A%n%Z %C %X", "ACZ", "ACX", "province"},
    {"GG", "%N%n%O%n%A%n%X%n%C%nGUERNSEY%n%Z", "ACZ", "CZ", "province"},
    {"GI", "%N%n%O%n%A%nGIBRALTAR%n%Z", "A", "", "province"},
    {"GL", "%N%n%O%n%A%n%Z %C", "ACZ", "", "province"},
    {"GN", "%N%n%O%n%Z %A %C", "", "", "province"},
    {"GP", "%O%n%N%n%A%n%Z %C %X", "ACZ", "ACX", "province"},
    {"GR", "%N%n%O%n%A%n%Z %C", "ACZ", "", "province"},
    {"GS", "%N%n%O%n%A%n%X%n%C%n%Z", "ACZ", "CZ", "province"},
    {"GT", "%N%n%O%n%A%n%Z- %C", "", "", "province"},
    {"GU", "%N%n%O%n%A%n%C %S %Z", "ACSZ", "ACNOS", "state"},
    {"GW", "%N%n%O%n%A%n%Z %C", "", "", "province"},
    {"HK", "%N%n%O%n%A%n%C%n%S", "AS", "S", "area"},
    {"HM", "%O%n%N%n%A%n%C %S %Z", "", "CS", "province"},
    {"HN", "%N%n%O%n%A%n%C, %S%n%Z", "ACS", "", "province"},
    {"HR", "%N%n%O%n%A%nHR-%Z %C", "", "", "province"},
    {"HT", "%N%n%O%n%A%nHT%Z %C %X", "", "", "province"},
    {"HU", "%N%n%O%n%C%n%A%n%Z", "", "ACNO", "province"},
    {"ID", "%N%n%O%n%A%n%C%n%S %Z", "", "", "district"},
    {"IE", "%N%n%O%n%A%n%C%n%S", "", "", "county"},
    {"IL", "%N%n%O%n%A%n%C %Z", "", "", "province"},
    {"IM", "%N%n%O%n%A%n%X%n%C%n%Z", "ACZ", "CZ", "province"},
    {"IN", "%N%n%O%n%A%n%C %Z%n%S", "ACSZ", "", "state"},
    {"IO", "%N%n%O%n%A%n%X%n%C%n%Z", "ACZ", "CZ", "province"},
    {"IQ", "%O%n%N%n%A%n%C, %S%n%Z", "ACS", "CS", "province"},
    {"IR", "%O%n%N%n%S%n%C, %D%n%A%n%Z", "", "", "province"},
    {"IS", "%N%n%O%n%A%n%Z %C", "", "", "province"},
    {"IT", "%N%n%O%n%A%n%Z %C %S", "ACSZ", "CS", "province"},
    {"JE", "%N%n%O%n%A%n%X%n%C%nJERSEY%n%Z", "ACZ", "CZ", "province"},
    {"JM", "%N%n%O%n%A%n%C%n%S %X", "ACS", "", "parish"},
    {"JO", "%N%n%O%n%A%n%C %Z", "", "", "province"},
    {"JP", "%N%n%O%n%A%n%C, %S%n%Z", "ACSZ", "S", "prefecture"},
    {"KE", "%N%n%O%n%A%n%C%n%Z", "", "", "province"},
    {"KG", "%Z %C %X%n%A%n%O%n%N", "", "", "province"},
    {"KH", "%N%n%O%n%A%n%C %Z", "", "", "province"},
    {"KI", "%N%n%O%n%A%n%S%n%C", "", "ACNOS", "island"},
    {"KM", "%N%n%O%n%A%n%C", "", "AC", "province"},
    {"KN", "%N%n%O%n%A%n%C, %S", "ACS", "", "island"},
    {"KR", "%N%n%O%n%A%n%D%n%C%n%S%n%Z", "ACSZ", "Z", "do_si"},
    {"KW", "%N%n%O%n%A%n%Z %C", "", "", "province"},
    {"KY", "%N%n%O%n%A%n%S %Z", "AS", "", "island"},
    {"KZ", "%Z%n%S%n%C%n%A%n%O%n%N", "", "", "province"},
    {"LA", "%N%n%O%n%A%n%Z %C", "", "", "province"},
    {"LB", "%N%n%O%n%A%n%C %Z", "", "", "province"},
    {"LI", "%O%n%N%n%A%nFL-%Z %C", "ACZ", "", "province"},
    {"LK", "%N%n%O%n%A%n%C%n%Z", "", "", "province"},
    {"LR", "%N%n%O%n%A%n%Z %C %X", "", "", "province"},
    {"LS", "%N%n%O%n%A%n%C %Z", "", "", "province"},
    {"LT", "%O%n%N%n%A%nLT-%Z %C", "", "", "province"},
    {"LU", "%O%n%N%n%A%nL-%Z %C", "ACZ", "", "province"},
    {"LV", "%N%n%O%n%A%n%C, %Z", "", "", "province"},
    {"MA", "%N%n%O%n%A%n%Z %C", "", "", "province"},
    {"MC", "%N%n%O%n%A%nMC-%Z %C %X", "", "", "province"},
    {"MD", "%N%n%O%n%A%nMD-%Z %C", "", "", "province"},
    {"ME", "%N%n%O%n%A%n%Z %C", "", "", "province"},
    {"MF", "%O%n%N%n%A%n%Z %C %X", "ACZ", "ACX", "province"},
    {"MG", "%N%n%O%n%A%n%Z %C", "", "", "province"},
    {"MH", "%N%n%O%n%A%n%C %S %Z", "ACSZ", "ACNOS", "state"},
    {"MK", "%N%n%O%n%A%n%Z %C", "", "", "province"},
    {"MM", "%N%n%O%n%A%n%C, %Z", "", "", "province"},
    {"MN", "%N%n%O%n%A%n%S %C-%X%n%Z", "", "", "province"},
    {"MO", "%N%n%O%n%A", "A", "", "province"},
    {"MP", "%N%n%O%n%A%n%C %S %Z", "ACSZ", "ACNOS", "state"},
    {"MQ", "%O%n%N%n%A%n%Z %C %X", "ACZ", "ACX", "province"},
    {"MR", "%N%n%O%n%A%n%C", "", "AC", "province"},
    {"MT", "%N%n%O%n%A%n%C %Z", "", "CZ", "province"},
    {"MU", "%N%n%O%n%A%n%Z%n%C", "", "CZ", "province"},
    {"MV", "%N%n%O%n%A%n%C %Z", "", "", "province"},
    {"MW", "%N%n%O%n%A%n%C %X", "", "", "province"},
    {"MX", "%N%n%O%n%A%n%D%n%Z %C, %S", "ACZ", "CSZ", "state"},
    {"MY", "%N%n%O%n%A%n%D%n%Z %C%n%S", "ACZ", "CS", "state"},
    {"NC", "%O%n%N%n%A%n%Z %C %X", "ACZ", "ACX", "province"},
    {"NE", "%N%n%O%n%A%n%Z %C", "", "", "province"},
    {"NF", "%O%n%N%n%A%n%C %S %Z", "", "CS", "province"},
    {"NG", "%N%n%O%n%A%n%C %Z%n%S", "", "CS", "state"},
    {"NI", "%N%n%O%n%A%n%Z%n%C, %S", "", "CS", "department"},
    {"NL", "%O%n%N%n%A%n%Z %C", "ACZ", "", "province"},
    {"NO", "%N%n%O%n%A%n%Z %C", "ACZ", "", "province"},
    {"NP", "%N%n%O%n%A%n%C %Z", "", "", "province"},
    {"NR", "%N%n%O%n%A%n%S", "AS", "", "district"},
    {"NZ", "%N%n%O%n%A%n%D%n%C %Z", "ACZ", "", "province"},
    {"OM", "%N%n%O%n%A%n%Z%n%C", "", "", "province"},
    {"PA", "%N%n%O%n%A%n%C%n%S", "", "CS", "province"},
    {"PF", "%N%n%O%n%A%n%Z %C %S", "ACSZ", "CS", "island"},
    {"PG", "%N%n%O%n%A%n%C %Z %S", "ACS", "", "province"},
    {"PH", "%N%n%O%n%A%n%D, %C%n%Z %S", "", "", "province"},
    {"PK", "%N%n%O%n%A%n%C-%Z", "", "", "province"},
    {"PL", "%N%n%O%n%A%n%Z %C", "ACZ", "", "province"},
    {"PM", "%O%n%N%n%A%n%Z %C %X", "ACZ", "ACX", "province"},
    {"PN", "%N%n%O%n%A%n%X%n%C%n%Z", "ACZ", "CZ", "province"},
    {"PR", "%N%n%O%n%A%n%C PR %Z", "ACZ", "ACNO", "province"},
    {"PT", "%N%n%O%n%A%n%Z %C", "ACZ", "", "province"},
    {"PW", "%N%n%O%n%A%n%C %S %Z", "ACSZ", "ACNOS", "state"},
    {"PY", "%N%n%O%n%A%n%Z %C", "", "", "province"},
    {"QA", "%N%n%O%n%A%n%C", "", "AC", "province"},
    {"RE", "%O%n%N%n%A%n%Z %C %X", "ACZ", "ACX", "province"},
    {"RO", "%N%n%O%n%A%n%Z %C", "", "AC", "province"},
    {"RS", "%N%n%O%n%A%n%Z %C", "", "", "province"},
    {"RU", "%N%n%O%n%A%n%C%n%S%n%Z", "ACZ", "AC", "oblast"},
    {"RW", "%N%n%O%n%A%n%C", "", "AC", "province"},
    {"SA", "%N%n%O%n%A%n%C %Z", "", "", "province"},
    {"SC", "%N%n%O%n%A%n%C%n%S", "", "S", "island"},
    {"SE", "%O%n%N%n%A%nSE-%Z %C", "ACZ", "", "province"},
    {"SG", "%N%n%O%n%A%nSINGAPORE %Z", "AZ", "", "province"},
    {"SH", "%N%n%O%n%A%n%X%n%C%n%Z", "ACZ", "CZ", "province"},
    {"SI", "%N%n%O%n%A%nSI- %Z %C", "", "", "province"},
    {"SJ", "%N%n%O%n%A%n%Z %C", "ACZ", "", "province"},
    {"SK", "%N%n%O%n%A%n%Z %C", "", "", "province"},
    {"SM", "%N%n%O%n%A%n%Z %C", "AZ", "", "province"},
    {"SN", "%N%n%O%n%A%n%Z %C", "", "", "province"},
    {"SO", "%N%n%O%n%A%n%C, %S %Z", "ACS", "ACS", "province"},
    {"SR", "%N%n%O%n%A%n%C %X%n%S", "", "AS", "province"},
    {"ST", "%N%n%O%n%A%n%C %X", "", "", "province"},
    {"SV", "%N%n%O%n%A%n%Z-%C%n%S", "ACS", "CS", "province"},
    {"SZ", "%N%n%O%n%A%n%C%n%Z", "", "ACZ", "province"},
    {"TC", "%N%n%O%n%A%n%X%n%C%n%Z", "ACZ", "CZ", "province"},
    {"TH", "%N%n%O%n%A%n%D, %C%n%S %Z", "", "S", "province"},
    {"TJ", "%N%n%O%n%A%n%Z %C", "", "", "province"},
    {"TM", "%N%n%O%n%A%n%Z %C", "", "", "province"},
    {"TN", "%N%n%O%n%A%n%Z %C", "", "", "province"},
    {"TR", "%N%n%O%n%A%n%Z %C/%S", "ACZ", "", "province"},
    {"TV", "%N%n%O%n%A%n%X%n%C%n%S", "", "ACS", "island"},
    {"TW", "%N%n%O%n%A%n%C, %S %Z", "ACSZ", "", "county"},
    {"UA", "%N%n%O%n%A%n%C%n%S%n%Z", "ACZ", "", "oblast"},
    {"UM", "%N%n%O%n%A%n%C %S %Z", "ACS", "ACNOS", "state"},
    {"US", "%N%n%O%n%A%n%C, %S  %Z", "ACSZ", "CS", "state"},
    {"UY", "%N%n%O%n%A%n%Z %C %S", "", "CS", "province"},
    {"UZ", "%N%n%O%n%A%n%Z %C%n%S", "", "CS", "province"},
    {"VA", "%N%n%O%n%A%n%Z %C", "", "", "province"},
    {"VE", "%N%n%O%n%A%n%C %Z, %S", "ACS", "CS", "state"},
    {"VG", "%N%n%O%n%A%n%C%n%Z", "A", "", "province"},
    {"VI", "%N%n%O%n%A%n%C %S %Z", "ACSZ", "ACNOS", "state"},
    {"VN", "%N%n%O%n%A%n%C%n%S %Z", "", "", "province"},
    {"WF", "%O%n%N%n%A%n%Z %C %X", "ACZ", "ACX", "province"},
    {"XK", "%N%n%O%n%A%n%Z %C", "", "", "province"},
    {"YT", "%O%n%N%n%A%n%Z %C %X", "ACZ", "ACX", "province"},
    {"ZA", "%N%n%O%n%A%n%D%n%C%n%Z", "ACZ", "", "province"},
    {"ZM", "%N%n%O%n%A%n%Z %C", "", "", "province"},
};

constexpr AddressFormat kPlain = {"", "%N%n%O%n%A%n%C", "AC", "", "province"};

bool hasLetter(std::string_view text, char letter) {
    return text.find(letter) != std::string_view::npos;
}

bool hasDigit(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isLetterWord(std::string_view word) {
    if (word.empty()) return false;
    return std::all_of(word.begin(), word.end(), [](char c) {
        const unsigned char u = static_cast<unsigned char>(c);
        return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u >= 0xC0;
    });
}

// One line of the format with its fields filled; literals stand only between
// fields that are there, or in front of the first one.
struct Used {
    bool city = false;
    bool region = false;
    bool postcode = false;
};

std::string fillLine(std::string_view line, const std::string& city, const std::string& region,
                     const std::string& postcode, Used& used) {
    std::string out;
    std::string pending;
    bool anyField = false;
    bool emitted = false;
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] == '%' && i + 1 < line.size()) {
            const char f = line[i + 1];
            i += 2;
            anyField = true;
            const std::string* value = nullptr;
            if (f == 'C') {
                value = &city;
                used.city = true;
            }
            if (f == 'S') {
                value = &region;
                used.region = true;
            }
            if (f == 'Z') {
                value = &postcode;
                used.postcode = true;
            }
            if (value == nullptr || value->empty()) {
                // A missing field takes the literal before it along.
                pending.clear();
                continue;
            }
            out += pending;
            pending.clear();
            out += *value;
            emitted = true;
            continue;
        }
        const std::size_t next = line.find('%', i);
        const std::string_view literal = line.substr(i, next == line.npos ? line.npos : next - i);
        if (emitted || i == 0) pending = std::string(literal);
        i += literal.size();
    }
    if (!anyField) return std::string(line);  // a fixed line: "JERSEY"
    return out;
}

std::vector<std::string_view> formatLines(std::string_view format) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = format.find("%n", start);
        lines.push_back(format.substr(start, at == format.npos ? format.npos : at - start));
        if (at == format.npos) return lines;
        start = at + 2;
    }
}

// A line made only of the unused fields (name, company, street, ...).
bool placeLine(std::string_view line) {
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        if (line[i] == '%' && (line[i + 1] == 'C' || line[i + 1] == 'S' || line[i + 1] == 'Z')) {
            return true;
        }
    }
    return line.find('%') == line.npos;
}

}  // namespace

const AddressFormat& addressFormatOf(std::string_view code) {
    const auto* at = std::lower_bound(
        std::begin(kFormats), std::end(kFormats), code,
        [](const AddressFormat& f, std::string_view c) { return std::string_view(f.code) < c; });
    if (at != std::end(kFormats) && at->code == code) return *at;
    return kPlain;
}

bool postIgnoresRegion(std::string_view code) {
    const AddressFormat& format = addressFormatOf(code);
    return &format != &kPlain &&
           std::string_view(format.format).find("%S") == std::string_view::npos;
}

bool splitRegionZip(std::string_view zip, std::string& region, std::string& postcode) {
    const std::size_t blank = zip.find(' ');
    if (blank == zip.npos) return false;
    const std::string_view head = zip.substr(0, blank);
    const std::string_view rest = trimSpaces(zip.substr(blank + 1));
    if (!isLetterWord(head) || !hasDigit(rest)) return false;
    region = std::string(head);
    postcode = std::string(rest);
    return true;
}

std::vector<std::string> placeLines(const PlaceFields& place, std::string_view homeCode) {
    std::vector<std::string> lines;
    const bool domestic = isDomestic(place.country, homeCode);
    const std::string code = domestic ? std::string(homeCode) : countryCodeOfField(place.country);
    if (domestic && code == "US") {
        if (place.city.empty() && place.state.empty() && place.zip.empty()) return lines;
        std::string line(place.city);
        line.append(", ").append(place.state).append("  ").append(place.zip);
        lines.push_back(std::move(line));
        return lines;
    }
    const AddressFormat& format = addressFormatOf(code);
    std::string city(place.city);
    std::string region(place.state);
    std::string postcode(place.zip);
    // A region kept by its ISO code prints as its post writes it: by name.
    if (const std::string name = regionMailName(code, region); !name.empty()) {
        region = utf8ToCp1252(name);
    }
    if (region.empty() && std::string_view(format.format).find("%S") != std::string_view::npos) {
        std::string r;
        std::string p;
        if (splitRegionZip(place.zip, r, p)) {
            region = r;
            postcode = p;
        }
    }
    const std::string_view upper = format.upper;
    if (hasLetter(upper, 'C')) city = toUpperCp1252(city);
    if (hasLetter(upper, 'S')) region = toUpperCp1252(region);
    if (hasLetter(upper, 'Z')) postcode = toUpperCp1252(postcode);
    Used used;
    const bool anyPlace = !city.empty() || !region.empty() || !postcode.empty();
    if (anyPlace) {
        for (std::string_view line : formatLines(format.format)) {
            if (!placeLine(line)) continue;
            std::string filled = fillLine(line, city, region, postcode, used);
            if (!trimSpaces(filled).empty()) lines.push_back(std::move(filled));
        }
    }
    // Nothing stored is left off the label; a city the format spells out
    // itself ("SINGAPORE") is not repeated.
    if (!used.city && !city.empty()) {
        const std::string upperCity = toUpperCp1252(city);
        const bool spelled = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return toUpperCp1252(l).find(upperCity) != std::string::npos;
        });
        if (!spelled) lines.insert(lines.begin(), city);
    }
    if (!used.region && !region.empty() && !postIgnoresRegion(code)) lines.push_back(region);
    if (!used.postcode && !postcode.empty()) lines.push_back(postcode);
    if (!domestic) {
        std::string name = countryMailName(code);
        if (name.empty()) name = toUpperCp1252(place.country);
        lines.push_back(std::move(name));
    }
    return lines;
}

}  // namespace varnel
