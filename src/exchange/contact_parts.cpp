// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/contact_parts.h"

#include "calendar/date.h"
#include "contacts/birthdate_rules.h"
#include "contacts/field_rules.h"
#include "exchange/import_rules.h"
#include "exchange/place_rules.h"
#include "text/strings.h"

namespace varnel {

namespace {

// Expects n in 0..99: 7 gives "07", 12 gives "12".
std::string twoDigits(int n) { return std::string(1, char('0' + n / 10)) + char('0' + n % 10); }

// Returns YYYYMMDD, or 0000MMDD when the year is 0 (unknown), or empty for a day that does not
// exist or a year outside 1900-2099.
std::string storedDate(int year, int month, int day) {
    // 1604 is the year some address books write when they know none.
    if (year == 1604) year = 0;
    if (month < 1 || month > 12 || day < 1) return {};
    // With no year the day is checked against 2000, a leap year, so a yearless 29 February is
    // kept.
    if (!isValidDate(year == 0 ? 2000 : year, month, day)) return {};
    if (year != 0 && (year < 1900 || year > 2099)) return {};
    std::string y = std::to_string(year);
    // Pads the year to four digits, so year 0 is written "0000".
    return std::string(4 - std::min<std::size_t>(4, y.size()), '0') + y + twoDigits(month) +
           twoDigits(day);
}

// Keeps empty parts, so the count of parts tells the form: "07--04" split at '-' gives "07", ""
// and "04", and empty text gives one empty part.
std::vector<std::string_view> splitAt(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? text.npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// Plain loops: find_first_not_of searches its set once per character, and
// this runs for every value of every contact imported.
std::string_view trimmedView(std::string_view text) {
    // Only space, tab, CR and LF count as blank.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t b = 0, e = text.size();
    while (b < e && blank(text[b])) ++b;
    while (e > b && blank(text[e - 1])) --e;
    return text.substr(b, e - b);
}

std::string trimmed(std::string_view text) { return std::string(trimmedView(text)); }

bool isBlank(std::string_view text) { return trimmedView(text).empty(); }

// Blank pieces add nothing, and there is one space between the pieces that are added.
void joinInto(std::string& out, std::string_view piece) {
    std::string_view p = trimmedView(piece);
    if (p.empty()) return;
    if (!out.empty()) out += ' ';
    out += p;
}

// Tries home then work if its street is filled, then home then work if any part is filled, else
// other, which may be empty. The reference points into p.
const AddressParts& chosenAddress(const ContactParts& p) {
    if (!isBlank(p.home.street)) return p.home;
    if (!isBlank(p.work.street)) return p.work;
    if (!p.home.empty()) return p.home;
    if (!p.work.empty()) return p.work;
    return p.other;
}

// A phone as written when it fits its field; tidied as the contact form
// tidies typed phones when it does not.
std::string fittedPhone(std::string_view phone, Field field) {
    // The "tel:" prefix is dropped before trimming, so it only goes when it is the very first
    // text.
    if (startsWith(phone, "tel:")) phone.remove_prefix(4);
    phone = trimmedView(phone);
    // A phone whose size fits the field's width is kept exactly as trimmed; only a longer one goes
    // through tidyPhone.
    return phone.size() > layoutOf(field).width ? tidyPhone(phone) : std::string(phone);
}

// "#1001" or "1001": a shop's order number, not a person's name.
bool looksLikeOrderNumber(std::string_view text) {
    // "#1001" and "#A-12" qualify because after "#" only a space is refused; "#" alone and "# 10"
    // do not. Without "#", every character must be a digit.
    text = trimSpaces(text);
    if (text.starts_with('#')) {
        text.remove_prefix(1);
        return !text.empty() && text.find(' ') == std::string_view::npos;
    }
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A fold rather than a loop over pointers: the compiler writes each clear
// out, and an import clears the parts of every row it reads.
template <class... Texts>
void clearAll(Texts&... texts) {
    (texts.clear(), ...);
}

}  // namespace

// A part holding only blanks counts as empty.
bool AddressParts::empty() const {
    for (const std::string* s : {&street, &street2, &street3, &city, &state, &zip, &country}) {
        if (!isBlank(*s)) return false;
    }
    return true;
}

void AddressParts::clear() { clearAll(street, street2, street3, city, state, zip, country); }

void ShopParty::clear() {
    clearAll(first, last, fullName, company, phone);
    address.clear();
}

void ContactParts::clear() {
    clearAll(first, middle, last, fullName, homePhone, cellPhone, workPhone, otherPhone, company,
             birthdate, notes, includeCompany, order, emails, categories);
    for (AddressParts* a : {&home, &work, &other}) a->clear();
    shipping.clear();
    billing.clear();
}

std::string birthdateFromParts(std::string_view year, std::string_view month,
                               std::string_view day) {
    // Month and day must both read as positive. A blank year becomes 0, so storedDate writes
    // 0000MMDD, and a year that reads as negative rejects the date.
    int m = datePart(month);
    int d = datePart(day);
    if (m <= 0 || d <= 0) return {};
    int y = trimSpaces(year).empty() ? 0 : datePart(year);
    if (y < 0) return {};
    return storedDate(y, m, d);
}

std::string birthdateFromText(std::string_view raw) {
    std::string text = trimmed(raw);
    // Cuts a time only when "T" is at index 6 or later, so "19850704T120000" becomes "19850704".
    if (std::size_t t = text.find('T'); t != std::string::npos && t >= 6) text.resize(t);
    std::string_view s(text);
    if (s.empty()) return {};
    // "--0704" is read as month 07 and day 04; "--07-04" is split at the dash instead.
    if (startsWith(s, "--")) {
        s.remove_prefix(2);
        if (s.size() == 4) return birthdateFromParts("", s.substr(0, 2), s.substr(2, 2));
        auto parts = splitAt(s, '-');
        if (parts.size() == 2) return birthdateFromParts("", parts[0], parts[1]);
        return {};
    }
    if (s.size() == 8 && datePart(s.substr(0, 4)) >= 0 && datePart(s.substr(4, 4)) >= 0) {
        return birthdateFromParts(s.substr(0, 4), s.substr(4, 2), s.substr(6, 2));
    }
    // Each separator is tried in turn. The first one that splits the text into exactly three parts
    // decides the form, and a year of any other length then fails without trying the rest.
    for (char sep : {'-', '/', '.'}) {
        auto parts = splitAt(s, sep);
        if (parts.size() != 3) continue;
        if (parts[0].size() == 4) return birthdateFromParts(parts[0], parts[1], parts[2]);
        // Month first, as the US-made exports write it.
        std::string_view year = parts[2];
        if (year.size() == 2) {
            int yy = datePart(year);
            if (yy < 0) return {};
            // Two-digit years as the usual window reads them: 30-99 in the 1900s.
            std::string full = std::to_string(yy < 30 ? 2000 + yy : 1900 + yy);
            return birthdateFromParts(full, parts[0], parts[1]);
        }
        if (year.size() == 4) return birthdateFromParts(year, parts[0], parts[1]);
        return {};
    }
    return {};
}

void splitFullName(std::string_view full, std::string& first, std::string& last) {
    std::string name = trimmed(full);
    first.clear();
    last.clear();
    if (name.empty()) return;
    // Only the first comma splits the name, so "Lee, Ann, Jr" gives the last name "Lee" and the
    // first name "Ann, Jr".
    if (std::size_t comma = name.find(','); comma != std::string::npos) {
        last = trimmed(std::string_view(name).substr(0, comma));
        first = trimmed(std::string_view(name).substr(comma + 1));
        return;
    }
    std::size_t space = name.find_last_of(' ');
    if (space == std::string::npos) {
        last = name;
        return;
    }
    first = trimmed(std::string_view(name).substr(0, space));
    // The name is trimmed and has a space, so the last name is the non-empty word after its final
    // space.
    last = name.substr(space + 1);
}

void partsToValues(const ContactParts& p, ImportValues& v) {
    std::string fullName = p.fullName;
    v.order = trimmed(p.order);
    // Only the full name is tested. An order number there fills the order when it is empty and is
    // never used as a name.
    if (looksLikeOrderNumber(fullName)) {
        if (v.order.empty()) v.order = trimmed(fullName);
        fullName.clear();
    }
    // A shop order: the shipping address and its name, else the billing ones.
    const ShopParty* party = !p.shipping.address.empty()  ? &p.shipping
                             : !p.billing.address.empty() ? &p.billing
                                                          : nullptr;
    std::string first = trimmed(p.first);
    std::string last = trimmed(p.last);
    // The party's names replace the contact's only when it has some name, and its full name is
    // split only when its first and last names are both blank.
    if (party) {
        std::string partyFirst = trimmed(party->first);
        std::string partyLast = trimmed(party->last);
        if (partyFirst.empty() && partyLast.empty()) {
            splitFullName(party->fullName, partyFirst, partyLast);
        }
        if (!partyFirst.empty() || !partyLast.empty()) {
            first = partyFirst;
            last = partyLast;
        }
    }
    if (first.empty() && last.empty()) splitFullName(fullName, first, last);
    v.assign(Field::FirstName, first);
    v.assign(Field::LastName, last);
    v.assign(Field::MI, trimmedView(p.middle));
    // Of the middle name, only what leftOf gives for 1 is kept.
    v[Field::MI] = std::string(leftOf(v[Field::MI], 1));

    const AddressParts* a = party ? &party->address : &chosenAddress(p);
    // Etsy writes "Street 1" without its "Ship" beside "Ship City".
    AddressParts merged;
    // A party address with a blank street takes each blank part from the contact's own chosen
    // address; the filled parts stay the party's.
    if (party && isBlank(a->street)) {
        merged = *a;
        const AddressParts& plain = chosenAddress(p);
        for (auto [to, from] : {std::pair{&merged.street, &plain.street},
                                {&merged.street2, &plain.street2},
                                {&merged.street3, &plain.street3},
                                {&merged.city, &plain.city},
                                {&merged.state, &plain.state},
                                {&merged.zip, &plain.zip},
                                {&merged.country, &plain.country}}) {
            if (isBlank(*to)) *to = *from;
        }
        a = &merged;
    }
    std::string_view street = trimmedView(a->street);
    std::string street2;
    // Text after a line break in the street comes first in Street2. For example, "1 Main St\nApt
    // 2" with street2 "Bldg C" gives Street2 "Apt 2 Bldg C".
    if (std::size_t br = street.find_first_of("\r\n"); br != std::string::npos) {
        joinInto(street2, street.substr(br + 1));
        street = trimmedView(street.substr(0, br));
    }
    joinInto(street2, a->street2);
    joinInto(street2, a->street3);
    v.assign(Field::Street1, street);
    v.assign(Field::Street2, street2);
    v.assign(Field::City, trimmedView(a->city));
    v.assign(Field::State, trimmedView(a->state));
    v.assign(Field::Zip, trimmedView(a->zip));
    v.assign(Field::Country, trimmedView(a->country));

    // The home phone falls back to the other phone, then, only for a shop order, to the phones of
    // the party, the shipping and the billing, in that order.
    std::string home = phoneRule(fittedPhone(p.homePhone, Field::HomePhone), false);
    if (home.empty()) home = phoneRule(fittedPhone(p.otherPhone, Field::HomePhone), false);
    for (const ShopParty* shop : {party, &p.shipping, &p.billing}) {
        if (home.empty() && party && shop) {
            home = phoneRule(fittedPhone(shop->phone, Field::HomePhone), false);
        }
    }
    v.assign(Field::HomePhone, home);
    v.assign(Field::CellPhone, phoneRule(fittedPhone(p.cellPhone, Field::CellPhone), false));
    // The work phone is kept as written, as the program's own export keeps it.
    v.assign(Field::WorkPhone, fittedPhone(p.workPhone, Field::WorkPhone));

    std::string_view email;
    // Takes the first e-mail that is not blank; when every one is blank, the value stays empty.
    // The view points into p.
    for (const std::string& e : p.emails) {
        email = trimmedView(e);
        if (!email.empty()) break;
    }
    v.assign(Field::Email, email);
    v.assign(Field::Birthdate, p.birthdate);
    std::string categories;
    // Blank categories are skipped and the rest are joined with ';'. Each category keeps its inner
    // spaces; only the ends of the whole list are trimmed.
    for (const std::string& c : p.categories) {
        if (isBlank(c)) continue;
        if (!categories.empty()) categories += ';';
        categories += c;
    }
    v.assign(Field::Category, trimmedView(categories));
    v.assign(Field::Notes, trimmedView(p.notes));
    // A shop party's company wins when it is not blank.
    v.assign(Field::Company, party && !isBlank(party->company) ? trimmedView(party->company)
                                                               : trimmedView(p.company));
    // Only an exact "0" turns the company off; " 0" or "no" gives "1".
    v[Field::IncludeCompany] = p.includeCompany == "0" ? "0" : "1";

    // Runs last, so it sees every place field already assigned.
    cleanPlace(v);
}

}  // namespace varnel
