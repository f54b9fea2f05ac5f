// SPDX-License-Identifier: GPL-3.0-or-later
// Files whose shape differs from a plain comma list: other separators, an
// Excel "sep=" line, notes lines before the header, no header at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/import_fixture.h"

namespace varnel {
namespace {

using testing::ImportTest;

class CsvShapes : public ImportTest {};

TEST_F(CsvShapes, EverySeparatorIsFoundWithQuotesAroundIt) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Each file: a company holding its own separator, quoted, and a street with a quote.
    const Case cases[] = {
        {"comma",
         "First Name,Last Name,Company,Street,Email\r\n"
         "Ann,Lee,\"Lee, Sons; Co|Ltd\",\"1 \"\"Old\"\" Rd\",ann@x.com\r\n"},
        {"semicolon",
         "First Name;Last Name;Company;Street;Email\r\n"
         "Ann;Lee;\"Lee, Sons; Co|Ltd\";\"1 \"\"Old\"\" Rd\";ann@x.com\r\n"},
        {"tab",
         "First Name\tLast Name\tCompany\tStreet\tEmail\n"
         "Ann\tLee\t\"Lee, Sons; Co|Ltd\"\t\"1 \"\"Old\"\" Rd\"\tann@x.com\n"},
        {"bar",
         "First Name|Last Name|Company|Street|Email\r\n"
         "Ann|Lee|\"Lee, Sons; Co|Ltd\"|\"1 \"\"Old\"\" Rd\"|ann@x.com\r\n"},
        // Excel's first line names the separator; the header then has one column only
        // that a comma would split.
        {"sep= line",
         "sep=;\r\nFirst Name;Last Name;Company;Street;Email\r\n"
         "Ann;Lee;\"Lee, Sons; Co|Ltd\";\"1 \"\"Old\"\" Rd\";ann@x.com\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startOver();
        ImportResult result = import(c.text);
        EXPECT_EQ(result.outcome, ImportResult::Completed);
        ASSERT_EQ(records().size(), 1u);
        const ContactRecord r = records()[0];
        EXPECT_EQ(r.get(Field::FirstName), "Ann");
        EXPECT_EQ(r.get(Field::LastName), "Lee");
        EXPECT_EQ(r.get(Field::Company), "Lee, Sons; Co|Ltd");
        EXPECT_EQ(r.get(Field::Street1), "1 \"Old\" Rd");
        EXPECT_EQ(r.get(Field::Email), "ann@x.com");
        // The sep= line is no contact and no note.
        EXPECT_EQ(dialogs.messages(), std::vector<std::string>{completed(1)});
    }
}

TEST_F(CsvShapes, AFileWithoutAHeaderRowSaysSo) {
    const std::string texts[] = {
        "Ann,Lee,ann@x.com\r\nBob,Stone,bob@x.com\r\n",
        "Notes:\r\nexported today\r\n\r\nTitle;Phone\r\nDr;555\r\n",
    };
    for (const std::string& text : texts) {
        startOver();
        ImportResult result = import(text);
        EXPECT_EQ(result.outcome, ImportResult::NotCompatible);
        ASSERT_EQ(dialogs.log.size(), 1u);
        EXPECT_EQ(dialogs.log[0].text, "CSV file not compatible with import function.");
        EXPECT_EQ(dialogs.log[0].details,
                  "No header row: none of the first 20 lines names a name, company or e-mail "
                  "column.");
        EXPECT_TRUE(records().empty());
    }
    // A header past the first twenty lines is not looked for.
    startOver();
    std::string late;
    for (int i = 0; i < 20; ++i) late += "note " + std::to_string(i) + "\r\n";
    EXPECT_EQ(import(late + "Email\r\nann@x.com\r\n").outcome, ImportResult::NotCompatible);
    startOver();
    late.erase(late.rfind("note"));
    EXPECT_EQ(import(late + "Email\r\nann@x.com\r\n").outcome, ImportResult::Completed);
    EXPECT_EQ(records().size(), 1u);
}

}  // namespace
}  // namespace varnel
