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
