// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The working values of one imported contact: Windows-1252 text per record
// field, and what was rewritten to fit the code page.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "store/contact_record.h"
#include "text/codepage.h"

namespace varnel {

class ImportValues {
public:
    std::string& operator[](Field f) { return values_[index(f)]; }
    const std::string& operator[](Field f) const { return values_[index(f)]; }

    // Stores UTF-8 text from the import file in the code page; a name that
    // needed other letters keeps its original for the report. Inline for
    // the usual value, ASCII and no name: an import assigns every value.
    void assign(Field f, std::string_view utf8) {
        if (f != Field::FirstName && f != Field::LastName && isAscii(utf8)) {
            values_[index(f)].assign(utf8);
        } else {
            assignText(f, utf8);
        }
    }

    // Empty again for the next contact, each value keeping its room: an
    // import fills one set of values per contact.
    void clear();

    bool namesTransliterated() const { return !originalName_.empty(); }
    // "Łukasz Dvořák": first and last name as the file wrote them (UTF-8).
    const std::string& originalName() const { return originalName_; }

    // ISO code of the country whose contacts have no country written.
    std::string homeCountry = "US";
    // The shop order the contact came from; rows of one order give one contact.
    std::string order;
    // What the place rules could not keep, one line each (UTF-8).
    std::vector<std::string> placeNotes;

private:
    static std::size_t index(Field f) { return static_cast<std::size_t>(f); }
    void assignText(Field f, std::string_view utf8);

    std::array<std::string, kFieldCount - 1> values_;
    std::array<std::string, 2> originals_;  // first and last name as written
    std::string originalName_;
};

}  // namespace varnel
