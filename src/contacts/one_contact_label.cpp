// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/one_contact_label.h"

#include <array>
#include <vector>

#include "contacts/address_lines.h"
#include "places/address_formats.h"
#include "places/country_names.h"
#include "text/strings.h"

namespace varnel {

namespace {

// Each text box is copied with its surrounding blanks removed, while includeCompany and
// homeCountry are copied as they are. Every public function below works on this copy, so blanks
// typed around a value never reach a label line.
OneContactFields trimmedFields(const OneContactFields& in) {
    auto t = [](const std::string& s) { return std::string(trimSpaces(s)); };
    OneContactFields f = in;
    f.firstName = t(in.firstName);
    f.middleInitial = t(in.middleInitial);
    f.lastName = t(in.lastName);
    f.company = t(in.company);
    f.street1 = t(in.street1);
    f.street2 = t(in.street2);
    f.city = t(in.city);
    f.state = t(in.state);
    f.zip = t(in.zip);
    f.country = t(in.country);
    return f;
}

// Every doubled blank made single, so an empty initial leaves one blank.
std::string labelNameLine(const OneContactFields& f) {
    return replaceAll(nameLine(f.firstName, f.middleInitial, f.lastName), "  ", " ");
}

std::string labelCityLine(const OneContactFields& f) { return cityLine(f.city, f.state, f.zip); }

// Any address but a domestic US one: the country's own lines.
void fillPlaceAbroad(std::array<std::string, 5>& out, const OneContactFields& f) {
    std::vector<std::string> head = {labelNameLine(f)};
    if (!f.company.empty() && f.includeCompany) head.push_back(f.company);
    std::string street1 = f.street1;
    std::vector<std::string> place = placeLines({f.city, f.state, f.zip, f.country}, f.homeCountry);
    const bool abroad = !isDomestic(f.country, f.homeCountry);
    const auto count = [&] { return head.size() + 1 + (f.street2.empty() ? 0 : 1) + place.size(); };
    bool streetsJoined = false;
    if (count() > out.size() && !f.street2.empty()) {
        street1 += " " + f.street2;
        streetsJoined = true;
    }
    const std::size_t fixedTail = abroad ? 1 : 0;  // the country's line stays on its own
    // Example abroad with name, company, two streets and the place lines city, region and country:
    // 2+1+1+3 = 7 is more than 5, so the streets join (6), then city and region share one line
    // (5). The country's line is never merged, but at home the place can shrink to a single line.
    // Any lines still past the fifth are not copied.
    while (head.size() + 1 + (f.street2.empty() || streetsJoined ? 0 : 1) + place.size() >
               out.size() &&
           place.size() > fixedTail + 1) {
        place[0] += "  " + place[1];
        place.erase(place.begin() + 1);
    }
    std::vector<std::string> lines = head;
    lines.push_back(street1);
    if (!f.street2.empty() && !streetsJoined) lines.push_back(f.street2);
    lines.insert(lines.end(), place.begin(), place.end());
    // Every slot is written, so slots past the last line are emptied rather than keeping an
    // earlier label's text.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = i < lines.size() ? lines[i] : "";
}

}  // namespace

std::string oneContactNameLine(const OneContactFields& fields) {
    return labelNameLine(trimmedFields(fields));
}

std::string oneContactCityLine(const OneContactFields& fields) {
    return labelCityLine(trimmedFields(fields));
}

void fillOneContactLabel(ComposerModel& composer, const OneContactFields& fields) {
    const OneContactFields f = trimmedFields(fields);
    auto& lines = composer.lines;
    composer.focus = ComposerField::Line1;
    composer.envelopeBold = false;
    // Only a US home with a domestic contact takes the layout below; a domestic address under any
    // other home country goes through fillPlaceAbroad as well.
    if (!(f.homeCountry == "US" && isDomestic(f.country, f.homeCountry))) {
        fillPlaceAbroad(lines, f);
        return;
    }

    lines[0] = labelNameLine(f);
    // No city means no city line, even when the state or zip is filled.
    const std::string city = f.city.empty() ? std::string() : labelCityLine(f);
    // The lines after the name: company when it is printed, then the streets.
    std::size_t next = 1;
    if (!f.company.empty() && f.includeCompany) lines[next++] = f.company;
    lines[next++] = f.street1;
    // Without a second street the city follows street1 directly; otherwise street2 takes its slot,
    // then the city. At most this is name, company, two streets and city, which is five lines, so
    // next never passes the array's end.
    if (f.street2.empty() && !f.city.empty()) {
        lines[next++] = city;
    } else {
        lines[next++] = f.street2;
        lines[next++] = city;
    }
    for (; next < lines.size(); ++next) lines[next].clear();
}

}  // namespace varnel
