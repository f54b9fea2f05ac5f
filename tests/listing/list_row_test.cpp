// SPDX-License-Identifier: GPL-3.0-or-later
#include "listing/list_row.h"

#include <gtest/gtest.h>

#include "listing/contact_builder.h"
#include "listing/list_lines.h"

namespace varnel {
namespace {

using testing::makeContact;

// A row keeps each field it shows as stored, without its trailing blanks:
// padded again it is the stored field, leading blanks and all.
TEST(ListRow, KeepsTheShownFieldsAsStored) {
    ContactRecord r = makeContact({.first = "Ann",
                                   .mi = "Q",
                                   .last = "Lee",
                                   .street1 = "12 Elm St",
                                   .city = "Austin",
                                   .state = "TX",
                                   .zip = "78701",
                                   .country = "Mexico",
                                   .home = "555-0100",
                                   .email = "ann@example.com",
                                   .category = "Golf",
                                   .company = "Acme",
                                   .includeCompany = "1"});
    // Leading blanks as a file written elsewhere may hold them.
    std::string bytes(r.data(), ContactRecord::Size);
    bytes.replace(layoutOf(Field::City).offset, 8, "  Austin");
    r = ContactRecord::fromBytes(bytes.data());
    const ListRow row(r, 7);
    EXPECT_FALSE(row.isPasted());
    EXPECT_EQ(row.record(), 7);
    for (Field f : {Field::FirstName, Field::MI, Field::LastName, Field::Street1, Field::Street2,
                    Field::City, Field::State, Field::Zip, Field::Country, Field::HomePhone,
                    Field::CellPhone, Field::Email, Field::Company, Field::IncludeCompany}) {
        std::string padded(row.stored(f));
        padded.resize(layoutOf(f).width, ' ');
        EXPECT_EQ(padded, r.raw(f)) << static_cast<int>(f);
        EXPECT_EQ(row.trimmed(f), r.get(f)) << static_cast<int>(f);
    }
    EXPECT_EQ(row.stored(Field::City), "  Austin");
    // What no line, cell or label shows is not kept.
    EXPECT_EQ(row.stored(Field::Category), "");
    EXPECT_EQ(row.stored(Field::Notes), "");
    EXPECT_EQ(row.pastedText(), "");
}

TEST(ListRow, APastedRowIsItsTextAlone) {
    const ListRow row = ListRow::pasted("Al\tBo");
    EXPECT_TRUE(row.isPasted());
    EXPECT_EQ(row.record(), 0);
    EXPECT_EQ(row.pastedText(), "Al\tBo");
    EXPECT_EQ(row.stored(Field::FirstName), "");
    EXPECT_EQ(listLineText(row, LineFormat{}), "Al\tBo");
    EXPECT_EQ(listLineText(row, LineFormat{NameOrder::LastNameFirst, ListDisplay::Email, "GB"}),
              "Al\tBo");
}

}  // namespace
}  // namespace varnel
