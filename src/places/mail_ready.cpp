// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/mail_ready.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "text/strings.h"

namespace varnel {

namespace {

using Table = std::unordered_map<std::string, std::string>;

// USPS Publication 28, appendix C1: street suffixes (the primary name of
// each and its standard abbreviation).
const Table& streetSuffixes() {
    // Built on the first call and kept for the program's life. The keys are in capitals because
    // wordsOf upper-cases every word before it is looked up.
    static const Table t = {
        {"ALLEY", "ALY"},       {"ANNEX", "ANX"},       {"ARCADE", "ARC"},
        {"AVENUE", "AVE"},      {"BAYOU", "BYU"},       {"BEACH", "BCH"},
        {"BEND", "BND"},        {"BLUFF", "BLF"},       {"BLUFFS", "BLFS"},
        {"BOTTOM", "BTM"},      {"BOULEVARD", "BLVD"},  {"BRANCH", "BR"},
        {"BRIDGE", "BRG"},      {"BROOK", "BRK"},       {"BROOKS", "BRKS"},
        {"BURG", "BG"},         {"BYPASS", "BYP"},      {"CAMP", "CP"},
        {"CANYON", "CYN"},      {"CAPE", "CPE"},        {"CAUSEWAY", "CSWY"},
        {"CENTER", "CTR"},      {"CENTERS", "CTRS"},    {"CIRCLE", "CIR"},
        {"CIRCLES", "CIRS"},    {"CLIFF", "CLF"},       {"CLIFFS", "CLFS"},
        {"CLUB", "CLB"},        {"COMMON", "CMN"},      {"CORNER", "COR"},
        {"CORNERS", "CORS"},    {"COURSE", "CRSE"},     {"COURT", "CT"},
        {"COURTS", "CTS"},      {"COVE", "CV"},         {"COVES", "CVS"},
        {"CREEK", "CRK"},       {"CRESCENT", "CRES"},   {"CREST", "CRST"},
        {"CROSSING", "XING"},   {"CROSSROAD", "XRD"},   {"CURVE", "CURV"},
        {"DALE", "DL"},         {"DAM", "DM"},          {"DIVIDE", "DV"},
        {"DRIVE", "DR"},        {"DRIVES", "DRS"},      {"ESTATE", "EST"},
        {"ESTATES", "ESTS"},    {"EXPRESSWAY", "EXPY"}, {"EXTENSION", "EXT"},
        {"EXTENSIONS", "EXTS"}, {"FALLS", "FLS"},       {"FERRY", "FRY"},
        {"FIELD", "FLD"},       {"FIELDS", "FLDS"},     {"FLAT", "FLT"},
        {"FLATS", "FLTS"},      {"FORD", "FRD"},        {"FOREST", "FRST"},
        {"FORGE", "FRG"},       {"FORK", "FRK"},        {"FORKS", "FRKS"},
        {"FORT", "FT"},         {"FREEWAY", "FWY"},     {"GARDEN", "GDN"},
        {"GARDENS", "GDNS"},    {"GATEWAY", "GTWY"},    {"GLEN", "GLN"},
        {"GREEN", "GRN"},       {"GROVE", "GRV"},       {"HARBOR", "HBR"},
        {"HAVEN", "HVN"},       {"HEIGHTS", "HTS"},     {"HIGHWAY", "HWY"},
        {"HILL", "HL"},         {"HILLS", "HLS"},       {"HOLLOW", "HOLW"},
        {"INLET", "INLT"},      {"ISLAND", "IS"},       {"ISLANDS", "ISS"},
        {"JUNCTION", "JCT"},    {"KEY", "KY"},          {"KNOLL", "KNL"},
        {"KNOLLS", "KNLS"},     {"LAKE", "LK"},         {"LAKES", "LKS"},
        {"LANDING", "LNDG"},    {"LANE", "LN"},         {"LIGHT", "LGT"},
        {"LOAF", "LF"},         {"LOCK", "LCK"},        {"LOCKS", "LCKS"},
        {"LODGE", "LDG"},       {"MANOR", "MNR"},       {"MEADOW", "MDW"},
        {"MEADOWS", "MDWS"},    {"MILL", "ML"},         {"MILLS", "MLS"},
        {"MISSION", "MSN"},     {"MOTORWAY", "MTWY"},   {"MOUNT", "MT"},
        {"MOUNTAIN", "MTN"},    {"NECK", "NCK"},        {"ORCHARD", "ORCH"},
        {"OVERPASS", "OPAS"},   {"PARKWAY", "PKWY"},    {"PASSAGE", "PSGE"},
        {"PINES", "PNES"},      {"PLACE", "PL"},        {"PLAIN", "PLN"},
        {"PLAINS", "PLNS"},     {"PLAZA", "PLZ"},       {"POINT", "PT"},
        {"POINTS", "PTS"},      {"PORT", "PRT"},        {"PRAIRIE", "PR"},
        {"RADIAL", "RADL"},     {"RANCH", "RNCH"},      {"RAPIDS", "RPDS"},
        {"REST", "RST"},        {"RIDGE", "RDG"},       {"RIVER", "RIV"},
        {"ROAD", "RD"},         {"ROADS", "RDS"},       {"ROUTE", "RTE"},
        {"SHOAL", "SHL"},       {"SHOALS", "SHLS"},     {"SHORE", "SHR"},
        {"SHORES", "SHRS"},     {"SKYWAY", "SKWY"},     {"SPRING", "SPG"},
        {"SPRINGS", "SPGS"},    {"SQUARE", "SQ"},       {"STATION", "STA"},
        {"STRAVENUE", "STRA"},  {"STREAM", "STRM"},     {"STREET", "ST"},
        {"STREETS", "STS"},     {"SUMMIT", "SMT"},      {"TERRACE", "TER"},
        {"THROUGHWAY", "TRWY"}, {"TRACE", "TRCE"},      {"TRACK", "TRAK"},
        {"TRAFFICWAY", "TRFY"}, {"TRAIL", "TRL"},       {"TRAILER", "TRLR"},
        {"TUNNEL", "TUNL"},     {"TURNPIKE", "TPKE"},   {"UNDERPASS", "UPAS"},
        {"UNION", "UN"},        {"VALLEY", "VLY"},      {"VIADUCT", "VIA"},
        {"VIEW", "VW"},         {"VILLAGE", "VLG"},     {"VILLE", "VL"},
        {"VISTA", "VIS"},       {"WELL", "WL"},         {"WELLS", "WLS"},
    };
    return t;
}

// Appendix C2: secondary unit designators.
const Table& unitDesignators() {
    // Abbreviations are keys too, mapped to themselves, so a unit already written short ("APT 4")
    // is still found as a unit. The "#" key matches the separate "#" word that wordsOf emits.
    static const Table t = {
        {"APARTMENT", "APT"}, {"APT", "APT"},     {"BASEMENT", "BSMT"},
        {"BUILDING", "BLDG"}, {"BLDG", "BLDG"},   {"DEPARTMENT", "DEPT"},
        {"DEPT", "DEPT"},     {"FLOOR", "FL"},    {"FL", "FL"},
        {"FRONT", "FRNT"},    {"HANGAR", "HNGR"}, {"LOBBY", "LBBY"},
        {"LOT", "LOT"},       {"LOWER", "LOWR"},  {"OFFICE", "OFC"},
        {"PENTHOUSE", "PH"},  {"PIER", "PIER"},   {"REAR", "REAR"},
        {"ROOM", "RM"},       {"RM", "RM"},       {"SIDE", "SIDE"},
        {"SLIP", "SLIP"},     {"SPACE", "SPC"},   {"STOP", "STOP"},
        {"SUITE", "STE"},     {"STE", "STE"},     {"TRAILER", "TRLR"},
        {"UNIT", "UNIT"},     {"UPPER", "UPPR"},  {"#", "#"},
    };
    return t;
}

// Only full words are keys, so a directional already written short ("N") is not found and stays as
// it is.
const Table& directionals() {
    static const Table t = {
        {"NORTH", "N"},      {"SOUTH", "S"},      {"EAST", "E"},       {"WEST", "W"},
        {"NORTHEAST", "NE"}, {"NORTHWEST", "NW"}, {"SOUTHEAST", "SE"}, {"SOUTHWEST", "SW"},
    };
    return t;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// An empty word counts as not all digits.
bool allDigits(std::string_view w) {
    if (w.empty()) return false;
    for (char c : w) {
        if (!isDigit(c)) return false;
    }
    return true;
}

// Capitals, and every punctuation mark but the hyphen, slash, "#" and "&"
// made a blank.
std::vector<std::string> wordsOf(std::string_view line) {
    const std::string upper = toUpperCp1252(line);
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) words.push_back(word);
        word.clear();
    };
    // Dots and apostrophes are dropped without splitting the word. The listed marks end a word.
    // Every other byte, such as "-", "/" and "&", stays inside the word, so "12-B" stays one word.
    for (std::size_t i = 0; i < upper.size(); ++i) {
        const char c = upper[i];
        if (c == '.' || c == '\'' || c == '\x92') continue;  // "St." and "O'Neil" close up
        if (c == ' ' || c == ',' || c == ';' || c == ':' || c == '"' || c == '(' || c == ')' ||
            c == '!' || c == '?') {
            flush();
            continue;
        }
        // "Apt#4" becomes "APT", "#", "4", whether or not a blank stands around the "#".
        if (c == '#') {
            // "#4" is the unit designator "#" and the unit "4".
            flush();
            words.emplace_back("#");
            continue;
        }
        word += c;
    }
    flush();
    return words;
}

const std::string* find(const Table& t, const std::string& word) {
    const auto at = t.find(word);
    return at == t.end() ? nullptr : &at->second;
}

// The caller must pass a non-empty list whose first word starts with a digit. A later word that is
// a unit designator counts as the unit only if another word follows it.
void abbreviateStreet(std::vector<std::string>& w) {
    std::size_t unit = w.size();
    for (std::size_t i = 1; i < w.size(); ++i) {
        if (find(unitDesignators(), w[i]) != nullptr && i + 1 < w.size()) {
            unit = i;
            break;
        }
    }
    // start skips the house number, so index start is the first word of the street's name.
    const std::size_t start = allDigits(w.front()) || isDigit(w.front()[0]) ? 1 : 0;
    // The last suffix before the unit; a street named only by it keeps it.
    std::size_t suffix = unit;
    // The search walks back from the word before the unit and stops before index start. For "123
    // MAIN STREET APT 4", unit is 3 and start is 1, so STREET at index 2 becomes ST. For "12
    // COURT" the loop never runs, and COURT stays.
    for (std::size_t i = unit; i-- > start + 1;) {
        if (find(streetSuffixes(), w[i]) != nullptr) {
            suffix = i;
            break;
        }
    }
    if (suffix < unit) w[suffix] = *find(streetSuffixes(), w[suffix]);
    // Directionals before the street's name and after its suffix.
    if (unit > start + 2) {
        if (const std::string* d = find(directionals(), w[start])) w[start] = *d;
    }
    // A directional is shortened only when it sits between the suffix and the unit: "100 MAIN
    // STREET WEST" gives "100 MAIN ST W".
    if (suffix < unit && suffix + 1 < unit) {
        if (const std::string* d = find(directionals(), w[suffix + 1])) w[suffix + 1] = *d;
    }
    // The unit is non-null here, because it was chosen only where the unit table holds the word.
    // "APARTMENT" becomes "APT".
    if (unit < w.size()) w[unit] = *find(unitDesignators(), w[unit]);
}

}  // namespace

// Returns the line in capitals with single blanks and standard abbreviations. A line without words
// gives an empty string. Words are never empty, so reading front()[0] is in range.
std::string mailReadyLine(std::string_view line) {
    std::vector<std::string> w = wordsOf(line);
    if (w.empty()) return {};
    // A line is treated as a street when it starts with a digit, or when it is exactly a
    // designator and one more word ("Suite 200" gives "STE 200"). Any other line is only
    // upper-cased and re-spaced.
    const bool street =
        isDigit(w.front()[0]) || (find(unitDesignators(), w.front()) != nullptr && w.size() == 2);
    if (street && isDigit(w.front()[0])) {
        abbreviateStreet(w);
    } else if (street) {
        w.front() = *find(unitDesignators(), w.front());
    }
    std::string& last = w.back();
    // This applies to any line, so a city line ending in a ZIP+4 written without a hyphen also
    // changes: "SPRINGFIELD IL 627011234" ends in "62701-1234". A line that is a lone 9-digit
    // number is left as it is.
    if (last.size() == 9 && allDigits(last) && w.size() >= 2) last.insert(5, "-");
    std::string out;
    for (const std::string& word : w) {
        if (!out.empty()) out += ' ';
        out += word;
    }
    return out;
}

}  // namespace varnel
