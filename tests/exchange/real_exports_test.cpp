// SPDX-License-Identifier: GPL-3.0-or-later
// Files as services export them, built from their documented columns: every
// contact each gives, checked field by field.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "exchange/import_fixture.h"

namespace varnel {
namespace {

using testing::ImportTest;
using testing::readFileBytes;

using Expected = std::map<Field, std::string>;

// Every imported field; what a case does not name is empty ("0" for the company flag).
constexpr Field kFields[] = {
    Field::FirstName, Field::MI,        Field::LastName,
    Field::Street1,   Field::Street2,   Field::City,
    Field::State,     Field::Zip,       Field::Country,
    Field::HomePhone, Field::CellPhone, Field::WorkPhone,
    Field::Email,     Field::Birthdate, Field::Category,
    Field::Notes,     Field::Company,   Field::IncludeCompany,
};

struct Kind {
    const char* fixture;
    std::vector<Expected> contacts;  // in file order
    std::vector<std::string> notAdded;
};

class RealExports : public ImportTest {
protected:
    ImportResult importFixture(const std::string& name) {
        return import(readFileBytes(std::filesystem::path(VARNEL_SOURCE_DIR) / "tests" /
                                    "exchange" / "fixtures" / name));
    }
};

TEST_F(RealExports, EveryKindGivesItsContactsFieldByField) {
    const Kind kinds[] = {
        // LinkedIn: three notes lines before the header; a company without an address.
        {"linkedin_connections.csv",
         {{{Field::FirstName, "Ann"},
           {Field::LastName, "Lee"},
           {Field::Email, "ann.lee@example.com"},
           {Field::Company, "Lee & Sons, Inc."},
           {Field::IncludeCompany, "1"}},
          {{Field::FirstName, "Bob"},
           {Field::LastName, "Stone"},
           {Field::Company, "Acme"},
           {Field::IncludeCompany, "1"}}},
         {}},
        // Excel in a German locale: semicolons, Windows-1252, German headers.
        {"excel_de.csv",
         {{{Field::FirstName, "J\xFCrgen"},
           {Field::LastName, "M\xFCller"},
           {Field::Street1,
            "Hauptstra\xDF"
            "e 5"},
           {Field::City, "Berlin"},
           {Field::Zip, "10115"},
           {Field::Country, "Deutschland"},
           {Field::HomePhone, "030 1234567"},
           {Field::CellPhone, "0171 2345678"},
           {Field::Email, "juergen.mueller@example.de"},
           {Field::Birthdate, "19750314"},
           {Field::Notes, "Kunde seit 2019; bevorzugt Post"}},
          {{Field::FirstName,
            "Ren\xE9"
            "e"},
           {Field::LastName, "Wei\xDF"},
           {Field::Street1, "K\xF6nigsallee 12"},
           {Field::City, "D\xFCsseldorf"},
           {Field::Zip, "40212"},
           {Field::Country, "Deutschland"},
           {Field::HomePhone, "0211 998877"},
           {Field::Company,
            "B\xE4"
            "ckerei Wei\xDF GmbH"},
           {Field::IncludeCompany, "1"}}},
         {}},
        // Cards as some writers break them: a colon in an unquoted LABEL, a LABEL quote
        // never closed, a whole address in the extended address.
        {"vcard_malformed.vcf",
         {{{Field::FirstName, "Ann"},
           {Field::LastName, "Lee"},
           {Field::Street1, "42 Quay St"},
           {Field::City, "Hull"},
           {Field::Zip, "HU1 1AA"},
           {Field::Country, "United Kingdom"},
           {Field::Email, "ann@example.co.uk"}},
          {{Field::FirstName, "Bob"},
           {Field::LastName, "Stone"},
           {Field::Street1, "12 Elm St"},
           {Field::City, "Springfield"},
           {Field::State, "IL"},
           {Field::Zip, "62701"},
           {Field::Country, "USA"}},
          {{Field::FirstName, "Cy"},
           {Field::LastName, "Ray"},
           {Field::Street1, "123 Main St"},
           {Field::City, "Springfield"},
           {Field::State, "IL"},
           {Field::Zip, "62701"},
           {Field::Country, "USA"}}},
         {}},
        // Shopify: the order number is no name; two line items an order; the
        // shipping address before the billing one; an order without a shipping
        // address by its billing one; the same customer again is a duplicate.
        {"shopify_orders.csv",
         {{{Field::FirstName, "Ann"},
           {Field::LastName, "Lee"},
           {Field::Street1, "12 Oak St"},
           {Field::Street2, "Apt 4"},
           {Field::City, "Portland"},
           {Field::State, "OR"},
           {Field::Zip, "97201"},
           {Field::Country, "US"},
           {Field::HomePhone, "503-555-0101"},
           {Field::Email, "ann.lee@example.com"},
           {Field::Notes, "Gift wrap please"}},
          {{Field::FirstName, "Bob"},
           {Field::LastName, "Stone"},
           {Field::Street1, "5 Pine Rd"},
           {Field::City, "Denver"},
           {Field::State, "CO"},
           {Field::Zip, "80202"},
           {Field::Country, "US"},
           {Field::HomePhone, "303-555-0199"},
           {Field::Email, "bob.stone@example.com"}}},
         {"Line 6: Ann Lee <ann.lee@example.com>: duplicate of record 1 (Ann Lee "
          "<ann.lee@example.com>)"}},
        // Etsy's sold order items: "Ship Name", "Ship Address1", one row an item.
        {"etsy_sold_order_items.csv",
         {{{Field::FirstName, "Kirsty"},
           {Field::LastName, "Kerr"},
           {Field::Street1, "Flat 3"},
           {Field::Street2, "22 Mill Lane"},
           {Field::City, "York"},
           {Field::Zip, "YO1 7HH"},
           {Field::Country, "United Kingdom"}}},
         {}},
        // eBay: "Ship To ..." before the buyer's own address; a gift's recipient.
        {"ebay_orders.csv",
         {{{Field::FirstName, "Dee"},
           {Field::LastName, "Ray"},
           {Field::Street1, "77 Gift Blvd"},
           {Field::Street2, "Unit 5"},
           {Field::City, "Tampa"},
           {Field::State, "FL"},
           {Field::Zip, "33602"},
           {Field::Country, "United States"},
           {Field::HomePhone, "305-555-0142"},
           {Field::Email, "cy.ray@example.com"}}},
         {}},
        // WooCommerce: "Shipping First Name"; the billing company is not the parcel's.
        {"woocommerce_orders.csv",
         {{{Field::FirstName, "Eva"},
           {Field::LastName, "Holm"},
           {Field::Street1, "8 Rose Court"},
           {Field::City, "Harrogate"},
           {Field::Zip, "HG1 2AB"},
           {Field::Country, "GB"},
           {Field::HomePhone, "0113 496 0000"},
           {Field::Email, "eva@holm.example"},
           {Field::Notes, "Leave at the back door"}}},
         {}},
        // Square: "Recipient ..." columns, the order in "Order", one row an item.
        {"square_orders.csv",
         {{{Field::FirstName, "Gus"},
           {Field::LastName, "Park"},
           {Field::Street1, "400 Bay St"},
           {Field::Street2, "Floor 2"},
           {Field::City, "San Francisco"},
           {Field::State, "CA"},
           {Field::Zip, "94133"},
           {Field::Country, "US"},
           {Field::HomePhone, "(415) 555-0177"},
           {Field::Email, "gus@example.com"}}},
         {}},
        // PayPal: the whole "Shipping Address" in one cell is passed over for its
        // parts in their own columns; the payer's e-mail before the shop's.
        {"paypal_activity.csv",
         {{{Field::FirstName, "Hana"},
           {Field::LastName, "Ito"},
           {Field::Street1, "7 Cedar Ln"},
           {Field::Street2, "Apt 9"},
           {Field::City, "Eugene"},
           {Field::State, "OR"},
           {Field::Zip, "97401"},
           {Field::Country, "United States"},
           {Field::HomePhone, "541-555-0123"},
           {Field::Email, "hana@example.com"},
           {Field::Notes, "Thanks!"}}},
         {}},
        // Squarespace: a gift shipped to another name than the billing one.
        {"squarespace_orders.csv",
         {{{Field::FirstName, "Jon"},
           {Field::LastName, "Chen"},
           {Field::Street1, "88 Elm Ave"},
           {Field::City, "Salem"},
           {Field::State, "MA"},
           {Field::Zip, "01970"},
           {Field::Country, "US"},
           {Field::HomePhone, "978-555-0188"},
           {Field::Email, "ivy@example.com"}}},
         {}},
        // A company's card: ORG and ADR, no person; FN repeats the company.
        {"company_only.vcf",
         {{{Field::Street1, "200 Harbor Way"},
           {Field::Street2, "Dock 4"},
           {Field::City, "Seattle"},
           {Field::State, "WA"},
           {Field::Zip, "98104"},
           {Field::Country, "USA"},
           {Field::WorkPhone, "206-555-0100"},
           {Field::Company, "Northwind Traders"},
           {Field::IncludeCompany, "1"}}},
         {}},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.fixture);
        startOver();
        const ImportResult result = importFixture(kind.fixture);
        EXPECT_EQ(result.outcome, ImportResult::Completed);
        const std::vector<ContactRecord> stored = records();
        ASSERT_EQ(stored.size(), kind.contacts.size());
        for (std::size_t i = 0; i < stored.size(); ++i) {
            for (Field f : kFields) {
                const auto it = kind.contacts[i].find(f);
                const std::string want = it != kind.contacts[i].end() ? it->second
                                         : f == Field::IncludeCompany ? "0"
                                                                      : "";
                EXPECT_EQ(stored[i].get(f), want)
                    << "contact " << i + 1 << ", field " << static_cast<int>(f);
            }
        }
        std::string notAdded;
        for (const std::string& line : kind.notAdded) notAdded += "\n" + line;
        const std::string& details = dialogs.log.back().details;
        if (notAdded.empty()) {
            EXPECT_EQ(details.find("Not added"), std::string::npos) << details;
        } else {
            EXPECT_NE(details.find(notAdded), std::string::npos) << details;
        }
    }
}

TEST_F(RealExports, HeaderNamesAreReadByTheirWordsInSevenLanguages) {
    struct Case {
        const char* header;
        const char* line;
        Expected want;
    };
    const Expected ann = {{Field::FirstName, "Ann"},     {Field::LastName, "Lee"},
                          {Field::Street1, "1 Main St"}, {Field::City, "Town"},
                          {Field::Zip, "12345"},         {Field::Email, "ann@x.com"}};
    const Case cases[] = {
        {"Given;Family;Address;Town;Postal Code;Email Home",
         "Ann;Lee;1 Main St;Town;12345;ann@x.com", ann},
        {"Pr\xC3\xA9nom;Nom;Adresse;Ville;Code postal;Courriel",
         "Ann;Lee;1 Main St;Town;12345;ann@x.com", ann},
        {"Voornaam;Achternaam;Straat;Woonplaats;Postcode;E-mailadres",
         "Ann;Lee;1 Main St;Town;12345;ann@x.com", ann},
        {"Nombre;Apellidos;Direcci\xC3\xB3"
         "n;Ciudad;C\xC3\xB3"
         "digo postal;Correo electr\xC3\xB3"
         "nico",
         "Ann;Lee;1 Main St;Town;12345;ann@x.com", ann},
        {"Nome;Cognome;Indirizzo;Citt\xC3\xA0;CAP;Posta elettronica",
         "Ann;Lee;1 Main St;Town;12345;ann@x.com", ann},
        {"Nome;Sobrenome;Endere\xC3\xA7o;Cidade;CEP;E-mail",
         "Ann;Lee;1 Main St;Town;12345;ann@x.com", ann},
        // German "Name" beside "Vorname" is the last name.
        {"Vorname;Name;Stra\xC3\x9F"
         "e;Ort;PLZ;E-Mail-Adresse",
         "Ann;Lee;1 Main St;Town;12345;ann@x.com", ann},
        // Qualifiers; the second e-mail stands in for an empty first one; a column whose
        // values refuse its guess (no "@", no digit) gives nothing.
        {"First;Last;E-mail 1;E-mail 2;Street 1;Street 2;City;Zip;Phone Work;Phone Mobile",
         "Ann;Lee;;ann@x.com;1 Main St;Apt 2;Town;12345;555-0100;none",
         {{Field::FirstName, "Ann"},
          {Field::LastName, "Lee"},
          {Field::Street1, "1 Main St"},
          {Field::Street2, "Apt 2"},
          {Field::City, "Town"},
          {Field::Zip, "12345"},
          {Field::WorkPhone, "555-0100"},
          {Field::Email, "ann@x.com"}}},
        {"First;Last;Email Work;Postcode (home)",
         "Ann;Lee;on leave;n/a",
         {{Field::FirstName, "Ann"}, {Field::LastName, "Lee"}}},
        // Google's old sections: the address's place is in the section's description.
        {"Name;Section 1 - Description;Section 1 - Email;Section 1 - Address;Section 2 - "
         "Description;Section 2 - Address",
         "Ann Lee;Business;ann@x.com;9 Work Rd;Personal;1 Main St",
         {{Field::FirstName, "Ann"},
          {Field::LastName, "Lee"},
          {Field::Street1, "1 Main St"},
          {Field::Email, "ann@x.com"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        startOver();
        importLines({c.header, c.line});
        ASSERT_EQ(records().size(), 1u);
        for (Field f : kFields) {
            if (f == Field::IncludeCompany) continue;
            const auto it = c.want.find(f);
            EXPECT_EQ(records()[0].get(f), it != c.want.end() ? it->second : "")
                << "field " << static_cast<int>(f);
        }
    }
    // A long text is a notes line, not a header, whatever words it holds.
    startOver();
    EXPECT_EQ(
        importLines({"Your e-mail address and street follow below this line", "ann@x.com"}).outcome,
        ImportResult::NotCompatible);
}

TEST_F(RealExports, ACompanyWithoutAPersonIsAContactAndIsNotRepeated) {
    importLines({
        "First Name;Last Name;Company;Street;City;State;Zip;Email",
        ";;Bluebird Bakery;12 Elm St;Springfield;IL;62701;",
        ";;Bluebird Bakery;12 Elm St;Springfield;IL;62701;",
        ";;;12 Elm St;Springfield;IL;62701;",
        ";;Corner Shop;;;;;",
    });
    ASSERT_EQ(records().size(), 2u);
    EXPECT_EQ(records()[0].get(Field::Company), "Bluebird Bakery");
    EXPECT_EQ(records()[0].get(Field::IncludeCompany), "1");
    EXPECT_EQ(records()[0].get(Field::Street1), "12 Elm St");
    EXPECT_EQ(records()[0].get(Field::LastName), "");
    EXPECT_EQ(records()[1].get(Field::Company), "Corner Shop");
    EXPECT_EQ(dialogs.log.back().details,
              "Not added (2):\n"
              "Line 3: Bluebird Bakery: duplicate of record 1 (Bluebird Bakery)\n"
              "Line 4: no name and no e-mail");
    // A company already on file is not added again; a person at the company is.
    importLines({"Company,First Name,Last Name", "bluebird bakery ,,", "Bluebird Bakery,Ann,Lee"});
    ASSERT_EQ(records().size(), 3u);
    EXPECT_EQ(records()[2].get(Field::LastName), "Lee");
}

}  // namespace
}  // namespace varnel
