// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/label_lines.h"

#include <initializer_list>
#include <string_view>
#include <vector>

#include "places/address_formats.h"
#include "places/country_names.h"
#include "places/regions.h"
#include "text/codepage.h"
#include "text/strings.h"

namespace varnel {

namespace {

std::string removeAll(std::string_view text, std::string_view what) {
    return replaceAll(text, what, "");
}

std::string left(std::string_view text, std::size_t n) { return std::string(text.substr(0, n)); }

// Asking for the whole length or more returns the text unchanged; otherwise it returns the last n
// characters.
std::string right(std::string_view text, std::size_t n) {
    if (n >= text.size()) return std::string(text);
    return std::string(text.substr(text.size() - n));
}

// Mid$(text, start, n) with a 1-based start.
std::string mid(std::string_view text, std::size_t start, std::size_t n) {
    // A start of 0 or past the end gives an empty string, and a count running past the end is
    // clipped by substr, so mid("abc", 2, 5) is "bc".
    if (start < 1 || start > text.size()) return "";
    return std::string(text.substr(start - 1, n));
}

std::string trimmed(std::string_view text) { return std::string(trimSpaces(text)); }

bool contains(std::string_view text, std::string_view needle) {
    return text.find(needle) != std::string_view::npos;
}

// The title removal applies to the first 18 characters only (the name box
// is never wider); `rest` is what lies beyond them.
std::string removeTitles(std::string w) {
    // Dotted titles and "Miss " are removed wherever they occur, and "Mrs." is listed before "Mr."
    // so it is not left as "s.". The undotted forms are tested only at the start, but once one is
    // found every occurrence is removed: "Mrs Jane" becomes " Jane".
    for (const char* title : {"Mrs.", "Mr.", "Ms.", "Dr.", "Miss "}) w = removeAll(w, title);
    if (startsWith(w, "Mrs")) w = removeAll(w, "Mrs");
    if (startsWith(w, "Miss ")) w = removeAll(w, "Miss");
    if (startsWith(w, "Mr")) w = removeAll(w, "Mr");
    if (startsWith(w, "Ms")) w = removeAll(w, "Ms");
    if (startsWith(w, "Dr ")) w = removeAll(w, "Dr");
    return w;
}

// Applied to the trimmed line. "Mr" also covers "Mrs", while Dr needs a dot or a blank after it,
// so "Drake" is not taken as a title.
bool beginsWithTitle(std::string_view t) {
    return startsWith(t, "Mr") || startsWith(t, "Ms") || startsWith(t, "Dr.") ||
           startsWith(t, "Dr ") || startsWith(t, "Miss ");
}

// A rule applies when any of `tests` is found, matched case as written, from 1-based position
// testFrom. The cut text is then searched from cutFrom, in lower case on both sides when
// cutAnyCase is set, and the line is kept up to n characters.
struct CutRule {
    std::vector<std::string_view> tests;
    std::size_t testFrom;
    std::string_view cut;
    bool cutAnyCase;
    std::size_t cutFrom;
    int offset;  // n = position of the cut text + offset
};

// Rules are tried in this order and the first that applies decides, so a comma cuts the line
// before any street word is looked at. Example for " st": "5 Elm st Apt 2" finds " st" at 6, so n
// = 9 and "5 Elm st " is kept; the caller trims it.
const std::vector<CutRule>& cutRules() {
    static const std::vector<CutRule> rules = {
        {{","}, 1, ",", false, 6, -1},
        {{" ave "}, 1, " Ave", true, 1, 4},
        {{" AVENUE", " Avenue", " avenue"}, 1, " Avenue", true, 1, 7},
        {{" st "}, 1, " st", true, 1, 3},
        {{" STREET", " Street", " street"}, 1, " Street", true, 1, 7},
        {{" blvd ", " Blvd", " blvd"}, 1, " blvd ", true, 6, 5},
        {{" BOULEVARD", " Boulevard", " boulevard"}, 1, " Boulevard", true, 6, 10},
        {{" cir "}, 1, " Cir ", true, 6, 4},
        {{" CIRCLE", " Circle", " circle"}, 1, " Circle", true, 6, 7},
        {{" ct ", " CT"}, 1, " Ct ", true, 6, 3},
        {{" COURT", " Court", " court"}, 1, " Court", true, 6, 6},
        {{" Dr ", " dr ", " DR "}, 1, " Dr", true, 6, 3},
        {{" DRIVE", " Drive", " drive"}, 1, " Drive", true, 1, 6},
        {{" hwy ", " HWY"}, 1, " Hwy", true, 6, 4},
        {{" HIGHWAY", " Highway", " highway"}, 1, " Highway", true, 6, 8},
        {{" ln ", " LN"}, 1, " Ln ", true, 6, 3},
        {{" LANE", " Lane", " lane"}, 1, " Lane", true, 6, 5},
        {{" pkwy ", " PKWY"}, 1, " Pkwy", true, 6, 5},
        {{" PARKWAY", " Parkway", " parkway"}, 1, " Parkway", true, 6, 8},
        {{" pl ", " PL "}, 1, " Pl ", true, 6, 3},
        {{" PLACE", " Place", " place"}, 1, " Place", true, 6, 6},
        {{" Rd", " rd ", " RD"}, 1, " Rd", true, 6, 3},
        {{" ROAD", " Road", " road"}, 1, " Road", true, 1, 5},
        {{" ter ", " TER "}, 1, " Ter ", true, 6, 4},
        {{" TERRACE", " Terrace", " terrace"}, 1, " Terrace", true, 6, 8},
        {{" WAY", " Way", " way"}, 8, " Way", true, 6, 4},
        {{" #"}, 1, "#", false, 6, -2},
    };
    return rules;
}

}  // namespace

NameParts splitNameLine(const std::string& line1) {
    NameParts parts;
    const std::string t = trimmed(line1);
    // w is limited to 18 characters and gives the first name; withoutTitle is the whole line with
    // titles removed and is used for the last name.
    std::string w = removeTitles(left(line1, 18));
    const std::string withoutTitle =
        trimmed(w + (line1.size() > 18 ? line1.substr(18) : std::string()));
    w = std::string(trimLeadingSpaces(w));

    // The last name is counted from the end of the line without its title, so
    // "Mrs. Jane Doe" gives Doe and not "Jane Doe".
    const bool titled = beginsWithTitle(t);
    const std::string& nameText = titled ? withoutTitle : t;

    // A blank in w makes the first name w's first word: "Mrs. Jane Doe" gives w = "Jane Doe" and
    // first = "Jane".
    if (std::size_t space = w.find(' '); space != std::string::npos) {
        parts.first = trimmed(w.substr(0, space));
    } else if (titled && !contains(nameText, " ")) {
        // A title and one word: "Mrs. Smith" names a last name.
        parts.first.clear();
    } else {
        // When the first 18 characters hold no blank, the first name is nameText's first word, or
        // all of nameText if it has no blank.
        parts.first = trimmed(nameText.substr(0, nameText.find(' ')));
    }

    // Each character from 'A' to 'z' is tried as an initial between blanks, with or without a dot,
    // searching from position 3. A later character overwrites an earlier match, and the six
    // punctuation characters between 'Z' and 'a' set an empty middle instead of a letter.
    for (int code = 65; code <= 122; ++code) {
        const char k = static_cast<char>(code);
        const std::string dotted = std::string(" ") + k + ". ";
        const std::string plain = std::string(" ") + k + " ";
        if (instr(t, dotted, 3) != 0 || instr(t, plain, 3) != 0) {
            parts.middle = (code >= 91 && code <= 96) ? std::string() : std::string(1, k);
        }
    }

    // used counts the first name and the initial but no blanks, so the slice still begins with the
    // initial. "Mrs. Jane Q. Doe" gives nameText "Jane Q. Doe" and used = 5. The slice is "Q.
    // Doe", which becomes "Q Doe" without dots and then "Doe" once the one-letter word and its
    // blank are dropped.
    const std::size_t used = parts.first.size() + (parts.middle ? parts.middle->size() : 0);
    std::string last = nameText.size() > used ? right(nameText, nameText.size() - used) : "";
    last = removeAll(last, ".");
    if (last.size() >= 2 && last[1] == ' ') last = last.substr(2);
    parts.last = trimmed(last);
    return parts;
}

std::string cutStreetLine(const std::string& s) {
    const std::string folded = toLowerCp1252(s);
    for (const CutRule& rule : cutRules()) {
        bool applies = false;
        for (std::string_view test : rule.tests) {
            // Tests are case-sensitive on the line as given; only the cut search can ignore case.
            if (instr(s, test, rule.testFrom) != 0) applies = true;
        }
        if (!applies) continue;
        const std::size_t pos = rule.cutAnyCase
                                    ? instr(folded, toLowerCp1252(rule.cut), rule.cutFrom)
                                    : instr(s, rule.cut, rule.cutFrom);
        // A test text without its cut text keeps the whole line rather than a stub.
        if (pos == 0) return s;
        // The offset sets how much of the cut text is kept. For "12 Elm #4", "#" is at 8 and
        // offset -2 gives n = 6, which keeps "12 Elm".
        const long n = static_cast<long>(pos) + rule.offset;
        return n <= 0 ? s : left(s, static_cast<std::size_t>(n));
    }
    return s;
}

CityLine splitCityLine(const std::string& line) {
    CityLine out;
    // Only the first 16 characters are read for the city; a head under 12 characters leaves all
    // three pieces unset.
    const std::string h = left(line, 16);
    if (h.empty() || h.size() < 12) return out;

    // For "Springfield, IL 62704" the comma is at 12, so the city is "Springfield". Without a
    // comma, the city ends before the first blank found from position 5.
    const std::size_t cityEnd = contains(h, ",") ? instr(h, ",", 3) : instr(h, " ", 5);
    // No break where the rule looks for one: the whole head is the city.
    out.city = trimmed(cityEnd == 0 ? h : left(h, cityEnd - 1));

    const std::string q = right(line, 15);
    // In the example, q = "field, IL 62704" has its comma at 6, so state = mid(q, 8, 2) = "IL".
    out.state = contains(q, ",") ? trimmed(mid(q, instr(q, ",") + 2, 2))
                                 : trimmed(mid(q, instr(q, " ") + 1, 2));

    const std::string z = right(line, 10);
    // In the example, z = ", IL 62704" has no hyphen, so zip is its last five characters, "62704".
    // A hyphen keeps all ten characters, as in "62704-1234".
    out.zip = trimmed(contains(z, "-") ? z : right(z, 5));
    return out;
}

namespace {

bool hasDigit(std::string_view text) {
    for (char c : text) {
        if (c >= '0' && c <= '9') return true;
    }
    return false;
}

// Only ASCII capitals count, and empty text is false, so an empty prefix before a hyphen is never
// stripped.
bool isUpperLetters(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < 'A' || c > 'Z') return false;
    }
    return true;
}

// Blanks and commas both separate words, and runs of them give no empty words.
std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == ',') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

std::string joined(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i) {
        if (!out.empty()) out += ' ';
        out += words[i];
    }
    return out;
}

}  // namespace

CityLine splitPlaceAbroad(const std::string& place, const std::string& code) {
    CityLine out;
    std::vector<std::string> w = wordsOf(place);
    if (w.empty()) return out;
    const std::string_view format = addressFormatOf(code).format;
    const std::size_t c = format.find("%C");
    const std::size_t z = format.find("%Z");
    // The postcode is read first only when the format names both city and postcode with %Z before
    // %C. A format lacking either reads the postcode from the end.
    const bool postcodeFirst = z != std::string_view::npos && c != std::string_view::npos && z < c;
    std::size_t from = 0;
    std::size_t to = w.size();
    std::string postcode;
    if (postcodeFirst && hasDigit(w.front())) {
        // "CH-8001", "D-10117": the country letters before the postcode go.
        std::string first = w.front();
        // The prefix must be one or two capitals before the hyphen: "D-10117" gives "10117", while
        // "-10117" keeps its hyphen.
        if (const std::size_t dash = first.find('-');
            dash != std::string::npos && dash <= 2 && isUpperLetters(first.substr(0, dash))) {
            first = first.substr(dash + 1);
        }
        postcode = first;
        from = 1;
        // "1012 JS", "114 55": a second part of the postcode.
        if (from < to && (hasDigit(w[from]) || (w[from].size() == 2 && isUpperLetters(w[from])))) {
            postcode += " " + w[from++];
        }
    } else if (!postcodeFirst && hasDigit(w.back())) {
        postcode = w.back();
        to = w.size() - 1;
        // "SW1A 2AA", "K1A 0B1": an outward part with a digit.
        if (to > from + 1 && hasDigit(w[to - 1]) && w[to - 1].size() <= 4) {
            postcode = w[to - 1] + " " + postcode;
            --to;
        }
    }
    // A region code right after the city ("ON", "NSW"), where the format has one.
    std::string region;
    // The word is looked up after conversion to UTF-8. It is taken when regionCodeOf answers (the
    // answer is kept) or when it is two capitals, as in "OTTAWA ON K1A 0A9".
    if (to > from + 1 && format.find("%S") != std::string_view::npos) {
        const std::string maybe = regionCodeOf(code, cp1252ToUtf8(w[to - 1]));
        if (!maybe.empty() || (w[to - 1].size() == 2 && isUpperLetters(w[to - 1]))) {
            region = maybe.empty() ? w[to - 1] : maybe;
            --to;
        }
    }
    out.city = joined(w, from, to);
    // A longer region moves only when there is a postcode to carry it; otherwise it stays as the
    // state.
    if (region.size() > 2 && !postcode.empty()) {
        postcode = region + " " + postcode;
        region.clear();
    }
    out.state = region;
    out.zip = postcode;
    return out;
}

LabelLineResult contactFromLabelLines(const std::array<std::string, 5>& lines) {
    LabelLineResult result;
    bool allEmpty = true;
    // Five empty lines give a result with nothing set and refused false.
    for (const std::string& l : lines) allEmpty = allEmpty && l.empty();
    if (allEmpty) return result;

    LabelLineContact& c = result.contact;
    const std::string& line1 = lines[0];
    if (!line1.empty()) {
        // Refusal ends the work before any box is set.
        if (!contains(line1, " ")) {
            result.refused = true;
            return result;
        }
        NameParts name = splitNameLine(line1);
        c.firstName = name.first;
        if (name.middle) c.middleInitial = *name.middle;
        c.lastName = name.last;
    }

    const std::string line2 = trimmed(lines[1]);
    if (line2.empty()) return result;
    const std::string s = removeAll(line2, ".");
    // Only a line starting with "PO B" or a digit counts as a street; otherwise only the name
    // boxes are filled.
    const bool isStreet = startsWith(s, "PO B") || (!s.empty() && s[0] >= '0' && s[0] <= '9');
    if (!isStreet) return result;

    const std::string cut = cutStreetLine(s);
    const std::string street = trimmed(cut);
    c.street1 = street;

    // r is line2 without its first cut.size() characters. For "123 Main St, Apt 4" the comma rule
    // keeps 11 characters, so r is ", Apt 4", which becomes "Apt 4".
    std::string r = right(line2, line2.size() > cut.size() ? line2.size() - cut.size() : 0);
    r = trimmed(removeAll(removeAll(r, ","), "."));
    // A leftover that starts with the street's last character and a blank loses both. Street "10
    // Main Dr" with r = "r Apt 5" gives "Apt 5", keeping at most 12 characters.
    if (r.size() >= 2 && r[1] == ' ' && r[0] != '#' && !street.empty() && r[0] == street.back()) {
        r = mid(r, 3, 12);
    }

    const std::string& line3 = lines[2];
    bool line3HasUnit = false;
    for (const char* unit : {"#", "SUITE", "STE", "UNIT", "APT", "Suite", "Ste", "Unit", "Apt"}) {
        if (contains(line3, unit)) line3HasUnit = true;
    }
    std::string cityLine;
    std::size_t cityIndex = 2;
    if (!line3HasUnit || !r.empty() || line3.size() > 11) {
        c.street2 = trimmed(r);
        cityLine = line3;
    } else {
        c.street2 = trimmed(line3);
        cityLine = lines[3];
        cityIndex = 3;
    }

    // The last line names a country: what lies between the streets and it is
    // the place, read in that country's order.
    std::size_t last = lines.size();
    while (last > 0 && trimmed(lines[last - 1]).empty()) --last;
    // A country is looked for only when a non-blank line follows the city line. The code "US"
    // falls through to the US-style city line below.
    if (last > cityIndex + 1) {
        const std::string named = trimmed(lines[last - 1]);
        const std::string code = countryCodeOfField(named);
        if (!code.empty()) {
            c.country = named;
            if (code != "US") {
                std::string place;
                // Every non-blank line from the city line up to the country line is joined, so a
                // place typed over two lines is read as one.
                for (std::size_t i = cityIndex; i + 1 < last; ++i) {
                    const std::string piece = trimmed(lines[i]);
                    if (piece.empty()) continue;
                    if (!place.empty()) place += ' ';
                    place += piece;
                }
                const CityLine abroad = splitPlaceAbroad(place, code);
                // Abroad, the city, state and ZIP boxes are always set, to empty where nothing was
                // found.
                c.city = abroad.city.value_or("");
                c.state = abroad.state.value_or("");
                c.zip = abroad.zip.value_or("");
                return result;
            }
        }
    }

    // Only the pieces found are set; a city line shorter than 12 characters leaves these boxes as
    // the form holds them.
    CityLine place = splitCityLine(cityLine);
    if (place.city) c.city = place.city;
    if (place.state) c.state = place.state;
    if (place.zip) c.zip = place.zip;
    return result;
}

}  // namespace varnel
