// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/vcard_reader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <string>

#include "exchange/import_text.h"
#include "text/codepage.h"
#include "text/strings.h"

namespace varnel {

namespace {

char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = upperAscii(c);
    return out;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (upperAscii(a[i]) != upperAscii(b[i])) return false;
    }
    return true;
}

// The properties a card is read for; every other one is passed over.
enum class Name {
    Other,
    Begin,
    End,
    Tel,
    Email,
    Adr,
    Label,  // X-ABLABEL: the label of a group
    N,
    Fn,
    Bday,
    Org,
    Note,
    IncludeCompany,  // X-VARNEL-INCLUDE-COMPANY
    Categories,
    Skipped,  // PHOTO, LOGO, SOUND, KEY: pictures and keys may be large
};

Name nameOf(std::string_view name) {
    struct Known {
        std::string_view text;
        Name name;
    };
    static constexpr Known kKnown[] = {
        {"BEGIN", Name::Begin},
        {"END", Name::End},
        {"TEL", Name::Tel},
        {"EMAIL", Name::Email},
        {"ADR", Name::Adr},
        {"X-ABLABEL", Name::Label},
        {"N", Name::N},
        {"FN", Name::Fn},
        {"BDAY", Name::Bday},
        {"ORG", Name::Org},
        {"NOTE", Name::Note},
        {"X-VARNEL-INCLUDE-COMPANY", Name::IncludeCompany},
        {"CATEGORIES", Name::Categories},
        {"PHOTO", Name::Skipped},
        {"LOGO", Name::Skipped},
        {"SOUND", Name::Skipped},
        {"KEY", Name::Skipped},
    };
    // Upper-cased once into a buffer as long as the longest known name.
    char buffer[24];
    if (name.size() > sizeof buffer) return Name::Other;
    for (std::size_t i = 0; i < name.size(); ++i) buffer[i] = upperAscii(name[i]);
    const std::string_view upperName(buffer, name.size());
    for (const Known& k : kKnown) {
        if (upperName == k.text) return k.name;
    }
    return Name::Other;
}

// The parameter types a property's kind is told by, one bit each.
enum Type : unsigned {
    kHome = 1,
    kWork = 2,
    kCell = 4,
    kMobile = 8,
    kIPhone = 16,
    kFax = 32,
    kPager = 64,
};

struct Property {
    std::string group;  // upper case
    Name name = Name::Other;
    unsigned types = 0;
    int pref = 100;  // lower is preferred
    bool quotedPrintable = false;
    std::string charset;
    bool textValue = false;  // VALUE=text
    std::string value;       // raw, still escaped

    // As new, each text keeping its room: a reader reads every line into one.
    void clear() {
        group.clear();
        name = Name::Other;
        types = 0;
        pref = 100;
        quotedPrintable = false;
        charset.clear();
        textValue = false;
        value.clear();
    }
};

// Calls `f` with each part of `text` between `sep`s outside double quotes.
template <class F>
void forEachOutsideQuotes(std::string_view text, char sep, F&& f) {
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') quoted = !quoted;
        if (text[i] == sep && !quoted) {
            f(text.substr(start, i - start));
            start = i + 1;
        }
    }
    f(text.substr(start));
}

// TYPE=HOME,VOICE or, in vCard 4.0, TYPE="home,voice": quotes do not count.
void addTypes(Property& p, std::string_view list) {
    static constexpr std::pair<std::string_view, unsigned> kTypes[] = {
        {"HOME", kHome},     {"WORK", kWork}, {"CELL", kCell},   {"MOBILE", kMobile},
        {"IPHONE", kIPhone}, {"FAX", kFax},   {"PAGER", kPager},
    };
    std::string unquoted;
    for (std::size_t start = 0; start <= list.size();) {
        std::size_t end = list.find(',', start);
        if (end == std::string_view::npos) end = list.size();
        std::string_view t = list.substr(start, end - start);
        start = end + 1;
        // Quotes inside a type do not count.
        if (t.find('"') != std::string_view::npos) {
            unquoted.clear();
            for (char c : t) {
                if (c != '"') unquoted += c;
            }
            t = unquoted;
        }
        t = trimSpaces(t);
        if (equalsIgnoringCase(t, "PREF")) p.pref = std::min(p.pref, 1);
        for (const auto& [text, bit] : kTypes) {
            if (equalsIgnoringCase(t, text)) p.types |= bit;
        }
    }
}

// "item1.TEL;TYPE=CELL;PREF=1" -> group, name and parameters.
void parseHead(std::string_view head, Property& p) {
    bool first = true;
    forEachOutsideQuotes(head, ';', [&](std::string_view part) {
        if (first) {
            first = false;
            std::string_view name = trimSpaces(part);
            if (std::size_t dot = name.find('.'); dot != std::string_view::npos) {
                p.group = upper(name.substr(0, dot));
                name.remove_prefix(dot + 1);
            }
            p.name = nameOf(name);
            return;
        }
        std::string_view param = trimSpaces(part);
        std::size_t eq = param.find('=');
        if (eq == std::string_view::npos) {
            // vCard 2.1 writes bare values: "TEL;HOME;VOICE", "QUOTED-PRINTABLE".
            if (equalsIgnoringCase(param, "QUOTED-PRINTABLE"))
                p.quotedPrintable = true;
            else
                addTypes(p, param);
            return;
        }
        const std::string_view key = trimSpaces(param.substr(0, eq));
        std::string_view value = trimSpaces(param.substr(eq + 1));
        if (equalsIgnoringCase(key, "TYPE")) {
            addTypes(p, value);
        } else if (equalsIgnoringCase(key, "ENCODING")) {
            p.quotedPrintable = equalsIgnoringCase(value, "QUOTED-PRINTABLE");
        } else if (equalsIgnoringCase(key, "CHARSET")) {
            p.charset = upper(value);
        } else if (equalsIgnoringCase(key, "PREF")) {
            int n = 0;
            for (char c : value) {
                if (c >= '0' && c <= '9') n = std::min(n * 10 + (c - '0'), 100);
            }
            p.pref = std::min(p.pref, n);
        } else if (equalsIgnoringCase(key, "VALUE")) {
            p.textValue = equalsIgnoringCase(value, "text");
        }
    });
}

std::size_t unescapedSemicolons(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == ';')
            ++n;
    }
    return n;
}

// A writer that leaves a colon in an unquoted parameter (ADR;LABEL=Suite: 5:...),
// or a quote open, ends the head too early or never: an address value has six
// ";", so the head ends at the last colon that leaves them all to the value.
void reparseAddress(std::string_view head, bool hadColon, Property& p) {
    // The usual line: its only colon ends the head.
    if (hadColon && head.find(':') == std::string_view::npos &&
        p.value.find(':') == std::string::npos) {
        return;
    }
    const std::string whole = std::string(head) + (hadColon ? ":" : "") + p.value;
    const std::size_t first = hadColon ? head.size() : std::string::npos;
    std::size_t chosen = std::string::npos;
    for (std::size_t i = whole.find(':'); i != std::string::npos; i = whole.find(':', i + 1)) {
        if (unescapedSemicolons(std::string_view(whole).substr(i + 1)) < 6) break;
        chosen = i;
    }
    if (chosen == std::string::npos || chosen == first) return;
    Property fixed;
    parseHead(std::string_view(whole).substr(0, chosen), fixed);
    fixed.value = whole.substr(chosen + 1);
    p = std::move(fixed);
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string decodeQuotedPrintable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '=' && i + 2 < text.size()) {
            int hi = hexValue(text[i + 1]);
            int lo = hexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// The value as UTF-8 text, still escaped: the property's own, or `decoded`.
std::string_view decodedValue(const Property& p, std::string& decoded) {
    if (!p.quotedPrintable) return p.value;
    std::string bytes = decodeQuotedPrintable(p.value);
    const bool utf8 = p.charset.empty() ? isValidUtf8(bytes) : p.charset == "UTF-8";
    decoded = utf8 && isValidUtf8(bytes) ? std::move(bytes) : cp1252ToUtf8(bytes);
    return decoded;
}

// `text` without its escapes: "\n" a line break, "\x" the x.
void unescapeInto(std::string& out, std::string_view text) {
    if (text.find('\\') == std::string_view::npos) {
        out.assign(text);
        return;
    }
    out.clear();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            char c = text[++i];
            out += (c == 'n' || c == 'N') ? '\n' : c;
            continue;
        }
        out += text[i];
    }
}

std::string unescape(std::string_view text) {
    std::string out;
    unescapeInto(out, text);
    return out;
}

// Calls `f` with each component of a structured value (N, ADR, ORG) at
// unescaped ";", or each list item (CATEGORIES) at unescaped ",", still escaped.
template <class F>
void forEachComponent(std::string_view text, char sep, F&& f) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
            continue;
        }
        if (text[i] == sep) {
            f(text.substr(start, i - start));
            start = i + 1;
        }
    }
    f(text.substr(start));
}

// The first components of a structured value, unescaped into `targets`;
// those the value does not have are emptied.
template <std::size_t N>
void components(std::string_view text, const std::array<std::string*, N>& targets) {
    std::size_t i = 0;
    forEachComponent(text, ';', [&](std::string_view c) {
        if (i < N) unescapeInto(*targets[i], c);
        ++i;
    });
    for (; i < N; ++i) targets[i]->clear();
}

enum class Kind { Home, Work, Cell, Other, Skip };

// A whole address written into the extended address, one line each: the
// street first; then, from the end, a country (a line without digits), the
// place line ("Springfield, IL 62701" or "10115 Berlin"), and what lies
// between as the second street line.
void splitAddressLines(const std::string& text, AddressParts& target) {
    std::vector<std::string> lines;
    forEachOutsideQuotes(text, '\n', [&](std::string_view l) {
        if (!trimSpaces(l).empty()) lines.emplace_back(trimSpaces(l));
    });
    std::string poBox = std::move(target.street3);
    target = AddressParts();
    target.street3 = std::move(poBox);
    if (lines.empty()) return;
    const auto digits = [](std::string_view l) { return l.find_first_of("0123456789") != l.npos; };
    target.street = lines.front();
    std::size_t end = lines.size();
    if (end > 2 && !digits(lines[end - 1])) target.country = lines[--end];
    if (end > 1) {
        const std::string_view place = lines[--end];
        if (const std::size_t comma = place.find(','); comma != place.npos) {
            target.city = std::string(trimSpaces(place.substr(0, comma)));
            const std::string_view rest = trimSpaces(place.substr(comma + 1));
            const std::size_t space = rest.find(' ');
            if (space != rest.npos && digits(rest.substr(space))) {
                target.state = std::string(rest.substr(0, space));
                target.zip = std::string(trimSpaces(rest.substr(space)));
            } else {
                target.state = std::string(rest);
            }
        } else if (const std::size_t space = place.find(' ');
                   space != place.npos && digits(place.substr(0, space))) {
            target.zip = std::string(place.substr(0, space));
            target.city = std::string(trimSpaces(place.substr(space)));
        } else {
            target.city = std::string(place);
        }
    }
    for (std::size_t i = 1; i < end; ++i) {
        if (!target.street2.empty()) target.street2 += ' ';
        target.street2 += lines[i];
    }
}

// What a card's properties hold before the preferred one of each kind is chosen.
// One for all cards of a reader: what it holds keeps its room for the next card.
struct CardBuilder {
    // TEL, ADR and EMAIL wait for their group's label: the first `count` of `deferred`.
    std::vector<Property> deferred;
    std::size_t count = 0;
    std::map<std::string, std::string> groupLabels;
    std::vector<const Property*> emails;

    void clear() {
        count = 0;
        groupLabels.clear();
    }

    void defer(const Property& p) {
        if (count == deferred.size()) deferred.emplace_back();
        deferred[count++] = p;
    }

    Kind kindOf(const Property& p, bool phone) const {
        if (phone && (p.types & (kCell | kMobile | kIPhone))) return Kind::Cell;
        if (phone && (p.types & (kFax | kPager))) return Kind::Skip;
        if (p.types & kHome) return Kind::Home;
        if (p.types & kWork) return Kind::Work;
        // Address books that label grouped properties ("item1.X-ABLabel").
        if (auto it = groupLabels.find(p.group); !p.group.empty() && it != groupLabels.end()) {
            std::string label = upper(it->second);
            if (phone && (label.find("MOBILE") != std::string::npos ||
                          label.find("CELL") != std::string::npos)) {
                return Kind::Cell;
            }
            if (label.find("HOME") != std::string::npos) return Kind::Home;
            if (label.find("WORK") != std::string::npos) return Kind::Work;
        }
        return Kind::Other;
    }

    // Of the properties named `name` of that kind, the preferred, else the first.
    const Property* best(Name name, Kind kind) const {
        const Property* chosen = nullptr;
        for (std::size_t i = 0; i < count; ++i) {
            const Property& p = deferred[i];
            if (p.name != name || kindOf(p, name == Name::Tel) != kind) continue;
            if (!chosen || p.pref < chosen->pref) chosen = &p;
        }
        return chosen;
    }

    void finish(ContactParts& parts) {
        std::string decoded;
        auto phone = [&](Kind k, std::string& target) {
            if (const Property* p = best(Name::Tel, k)) {
                unescapeInto(target, decodedValue(*p, decoded));
            }
        };
        phone(Kind::Home, parts.homePhone);
        phone(Kind::Cell, parts.cellPhone);
        phone(Kind::Work, parts.workPhone);
        phone(Kind::Other, parts.otherPhone);
        emails.clear();
        for (std::size_t i = 0; i < count; ++i) {
            if (deferred[i].name == Name::Email) emails.push_back(&deferred[i]);
        }
        if (emails.size() > 1) {
            std::stable_sort(
                emails.begin(), emails.end(),
                [](const Property* a, const Property* b) { return a->pref < b->pref; });
        }
        for (const Property* e : emails)
            parts.emails.push_back(unescape(decodedValue(*e, decoded)));
        auto address = [&](Kind k, AddressParts& target) {
            const Property* p = best(Name::Adr, k);
            if (!p) return;
            // Post office box; extended address; street; locality; region; code; country.
            components(decodedValue(*p, decoded),
                       std::array{&target.street3, &target.street2, &target.street, &target.city,
                                  &target.state, &target.zip, &target.country});
            // A whole address written into the extended address: its lines.
            if (trimSpaces(target.street).empty() && trimSpaces(target.city).empty() &&
                target.street2.find('\n') != std::string::npos) {
                splitAddressLines(std::string(target.street2), target);
            }
        };
        address(Kind::Home, parts.home);
        address(Kind::Work, parts.work);
        address(Kind::Other, parts.other);
        // A card without names whose FN only repeats its e-mail or company has no name to split.
        if (parts.first.empty() && parts.last.empty()) {
            const std::string fn(trimSpaces(parts.fullName));
            if (fn == trimSpaces(parts.company) ||
                std::find(parts.emails.begin(), parts.emails.end(), fn) != parts.emails.end()) {
                parts.fullName.clear();
            }
        }
    }
};

void apply(const Property& p, VCard& card, CardBuilder& builder) {
    ContactParts& parts = card.parts;
    std::string decoded;
    switch (p.name) {
        case Name::Tel:
        case Name::Email:
        case Name::Adr:
            builder.defer(p);
            break;
        case Name::Label:
            builder.groupLabels[p.group] = unescape(decodedValue(p, decoded));
            break;
        case Name::N:
            components(decodedValue(p, decoded),
                       std::array{&parts.last, &parts.first, &parts.middle});
            break;
        case Name::Fn:
            unescapeInto(parts.fullName, decodedValue(p, decoded));
            break;
        case Name::Bday:
            if (!p.textValue) parts.birthdate = birthdateFromText(decodedValue(p, decoded));
            break;
        case Name::Org:
            components(decodedValue(p, decoded), std::array{&parts.company});
            break;
        case Name::Note:
            if (parts.notes.empty()) unescapeInto(parts.notes, decodedValue(p, decoded));
            break;
        case Name::IncludeCompany:
            parts.includeCompany = std::string(trimSpaces(decodedValue(p, decoded)));
            break;
        case Name::Categories:
            forEachComponent(decodedValue(p, decoded), ',',
                             [&](std::string_view c) { parts.categories.push_back(unescape(c)); });
            break;
        case Name::Other:
        case Name::Begin:
        case Name::End:
        case Name::Skipped:
            break;
    }
}

}  // namespace

bool looksLikeVCard(std::string_view utf8) {
    std::size_t start = utf8.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return false;
    return equalsIgnoringCase(utf8.substr(start, 11), "BEGIN:VCARD");
}

// Physical lines, each without its line break. Text that comes in pieces is
// held from the line being read on; a line given stays valid until the next
// call.
class VCardReader::Lines {
public:
    explicit Lines(MoreText more) : more_(std::move(more)) {}
    explicit Lines(std::string_view text) : text_(text), ended_(true) {}

    bool next(std::string_view& line) {
        std::size_t end = 0, after = 0;
        if (!whole(end, after)) return false;
        line = text_.substr(pos_, end - pos_);
        pos_ = after;
        ++number_;
        return true;
    }
    // The next line without taking it.
    std::string_view peek() {
        std::size_t end = 0, after = 0;
        return whole(end, after) ? text_.substr(pos_, end - pos_) : std::string_view();
    }
    bool atEnd() {
        std::size_t end = 0, after = 0;
        return !whole(end, after);
    }
    std::size_t number() const { return number_; }

private:
    // Where the line from pos_ ends and the next begins, holding more text
    // until both are known; false at the end of the text.
    bool whole(std::size_t& end, std::size_t& after) {
        // A line is looked at up to three times (atEnd, peek, next): found once.
        if (foundAt_ == pos_) {
            end = foundEnd_;
            after = foundAfter_;
            return true;
        }
        for (std::size_t from = pos_;;) {
            end = lineEnd(from);
            const bool crAtEnd = end + 1 == text_.size() && text_[end] == '\r';
            if ((end < text_.size() && !crAtEnd) || ended_) {
                if (pos_ >= text_.size()) return false;
                after = end;
                if (after < text_.size() && text_[after] == '\r') ++after;
                if (after < text_.size() && text_[after] == '\n') ++after;
                foundAt_ = pos_;
                foundEnd_ = end;
                foundAfter_ = after;
                return true;
            }
            from = end - pos_;
            fill();
            from += pos_;
        }
    }

    // Where the line from `from` ends: its first CR or LF, else the end of
    // the text. Two memchr calls: find_first_of would search its set once
    // per character.
    std::size_t lineEnd(std::size_t from) const {
        if (from >= text_.size()) return from;
        const char* start = text_.data() + from;
        std::size_t length = text_.size() - from;
        if (const void* lf = std::memchr(start, '\n', length)) {
            length = static_cast<std::size_t>(static_cast<const char*>(lf) - start);
        }
        if (const void* cr = std::memchr(start, '\r', length)) {
            length = static_cast<std::size_t>(static_cast<const char*>(cr) - start);
        }
        return from + length;
    }

    void fill() {
        foundAt_ = std::string::npos;
        holdMore(held_, pos_, more_, ended_);
        pos_ = 0;
        text_ = held_;
    }

    MoreText more_;
    std::string held_;
    std::string_view text_;
    std::size_t pos_ = 0;
    bool ended_ = false;
    std::size_t number_ = 0;
    std::size_t foundAt_ = std::string::npos;  // the line last found: where it starts,
    std::size_t foundEnd_ = 0;                 // ends,
    std::size_t foundAfter_ = 0;               // and where the next begins

public:
    // Kept here for their room, from line to line and card to card.
    Property property;
    CardBuilder builder;
};

VCardReader::VCardReader(MoreText more) : lines_(std::make_unique<Lines>(std::move(more))) {}
VCardReader::VCardReader(std::string_view utf8) : lines_(std::make_unique<Lines>(utf8)) {}
VCardReader::~VCardReader() = default;

bool VCardReader::next(VCard& out) {
    Lines& lines = *lines_;
    std::string_view physical;
    bool open = false;
    // Read into the caller's card, whose parts keep their room from the card before.
    VCard& card = out;
    card.parts.clear();
    card.line = 0;
    card.complete = false;
    CardBuilder& builder = lines.builder;
    builder.clear();
    if (pendingBegin_ != 0) {
        open = true;
        card.line = pendingBegin_;
        pendingBegin_ = 0;
    }
    auto close = [&](bool complete) {
        card.complete = complete;
        if (complete) builder.finish(card.parts);
        return true;
    };
    while (lines.next(physical)) {
        if (physical.empty() || physical[0] == ' ' || physical[0] == '\t') continue;
        const std::size_t lineNumber = lines.number();
        std::size_t colon = std::string_view::npos;
        bool quoted = false;
        for (std::size_t i = 0; i < physical.size(); ++i) {
            if (physical[i] == '"') quoted = !quoted;
            if (physical[i] == ':' && !quoted) {
                colon = i;
                break;
            }
        }
        const std::string_view headText =
            physical.substr(0, colon == std::string_view::npos ? physical.size() : colon);
        Property& p = lines.property;
        p.clear();
        parseHead(headText, p);
        if (p.name == Name::Skipped) {
            // Step over the picture's folded lines without joining them.
            while (!lines.atEnd()) {
                std::string_view next = lines.peek();
                if (next.empty() || (next[0] != ' ' && next[0] != '\t')) break;
                lines.next(next);
            }
            continue;
        }
        if (colon != std::string_view::npos) p.value.assign(physical.substr(colon + 1));
        // The line is not held once the next is looked at.
        const std::string head = p.name == Name::Adr ? std::string(headText) : std::string();
        // Unfold: a line that starts with a blank continues the one before;
        // a quoted-printable value ending in "=" continues on the next line.
        for (;;) {
            if (lines.atEnd()) break;
            std::string_view next = lines.peek();
            if (!next.empty() && (next[0] == ' ' || next[0] == '\t')) {
                lines.next(next);
                p.value.append(next.substr(1));
            } else if (p.quotedPrintable && !p.value.empty() && p.value.back() == '=') {
                lines.next(next);
                p.value.pop_back();
                p.value.append(trimLeadingSpaces(next));
            } else {
                break;
            }
        }
        if (p.name == Name::Adr) reparseAddress(head, colon != std::string_view::npos, p);
        if (p.name == Name::Begin && equalsIgnoringCase(trimSpaces(p.value), "VCARD")) {
            if (open) {
                // The card before never ended: it is given now, and this one next time.
                pendingBegin_ = lineNumber;
                return close(false);
            }
            open = true;
            card.line = lineNumber;
            continue;
        }
        if (!open) continue;
        if (p.name == Name::End && equalsIgnoringCase(trimSpaces(p.value), "VCARD")) {
            return close(true);
        }
        apply(p, card, builder);
    }
    if (open) return close(false);
    return false;
}

std::vector<VCard> readVCards(std::string_view utf8) {
    std::vector<VCard> cards;
    VCardReader reader(utf8);
    for (VCard card; reader.next(card);) cards.push_back(std::move(card));
    return cards;
}

}  // namespace varnel
