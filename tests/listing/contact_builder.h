// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Contacts for the listing tests, written field by field.
#include <string>

#include "store/contact_record.h"

namespace varnel::testing {

// Every field is empty by default and includeCompany is "0", so a test spells out only the fields
// it needs.
struct ContactSpec {
    std::string first = "", mi = "", last = "", street1 = "", street2 = "", city = "", state = "",
                zip = "", country = "";
    std::string home = "", cell = "", email = "", category = "", company = "", includeCompany = "0";
};

// Sets all fifteen fields, empty ones included; any field not named here keeps what a fresh
// ContactRecord holds.
inline ContactRecord makeContact(const ContactSpec& s) {
    ContactRecord r;
    r.set(Field::FirstName, s.first);
    r.set(Field::MI, s.mi);
    r.set(Field::LastName, s.last);
    r.set(Field::Street1, s.street1);
    r.set(Field::Street2, s.street2);
    r.set(Field::City, s.city);
    r.set(Field::State, s.state);
    r.set(Field::Zip, s.zip);
    r.set(Field::Country, s.country);
    r.set(Field::HomePhone, s.home);
    r.set(Field::CellPhone, s.cell);
    r.set(Field::Email, s.email);
    r.set(Field::Category, s.category);
    r.set(Field::Company, s.company);
    r.set(Field::IncludeCompany, s.includeCompany);
    return r;
}

}  // namespace varnel::testing
