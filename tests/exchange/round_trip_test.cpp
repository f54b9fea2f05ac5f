// SPDX-License-Identifier: GPL-3.0-or-later
// Export and import read each other: a file of 1,000 contacts exported to CSV,
// UTF-8 CSV or vCard imports nothing back into itself and reproduces itself in
// an empty file.
#include <gtest/gtest.h>

#include "exchange/contact_export.h"
#include "exchange/import_boxes.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace varnel {
namespace {

using testing::ScriptedDialogs;
using testing::TempDir;

const char* const kFirst[] = {"James",   "Mary",  "Robert", "Patricia",  "John",    "Jennifer",
                              "Michael", "Linda", "David",  "Elizabeth", "Jos\xE9", "Zo\xEB"};
const char* const kLast[] = {"Smith",  "Johnson", "Williams", "Brown",  "Jones",
                             "Garcia", "Miller",  "Davis",    "O'Neil", "M\xFCller"};
const char* const kCity[] = {"Austin", "Springfield", "Portland", "Fort Worth", "Saint Paul"};
const char* const kState[] = {"TX", "IL", "OR", "MN", "CA", "NY"};

ContactRecord person(int i) {
    ContactRecord r;
    r.set(Field::FirstName, std::string(kFirst[i % 12]) + std::to_string(i));
    r.set(Field::MI, i % 3 ? std::string(1, static_cast<char>('A' + i % 26)) : "");
    r.set(Field::LastName, kLast[i % 10]);
    r.set(Field::Street1, std::to_string(100 + i) + " Elm Street");
    r.set(Field::Street2, i % 4 == 0 ? "Apt " + std::to_string(i % 50) + "B" : "");
    r.set(Field::City, kCity[i % 5]);
    r.set(Field::State, kState[i % 6]);
    r.set(Field::Zip, i % 5 == 0 ? "12345-6789" : std::to_string(10000 + i * 7));
    r.set(Field::Country, i % 9 == 0 ? "CANADA" : "USA");
    r.set(Field::HomePhone, i % 7 == 0 ? "" : "512-555-" + std::to_string(1000 + i));
    r.set(Field::CellPhone, i % 2 ? "512 555 " + std::to_string(2000 + i) : "");
    r.set(Field::WorkPhone, i % 3 == 0 ? "555-" + std::to_string(3000 + i) + " x1" : "");
    r.set(Field::Email, i % 6 == 0 ? "" : "person" + std::to_string(i) + "@mail.com");
    if (i % 16 == 8) {
        r.set(Field::Birthdate, "00000" + std::to_string(1 + i % 9) + "1" + std::to_string(i % 9));
    } else if (i % 8) {
        r.set(Field::Birthdate, std::to_string(1940 + i % 70) + (i % 12 < 9 ? "0" : "") +
                                    std::to_string(i % 12 + 1) + (i % 28 < 9 ? "0" : "") +
                                    std::to_string(i % 28 + 1));
    }
    r.set(Field::Category, i % 2 ? "Family;Friends" : "Work");
    r.set(Field::Notes, i % 10 == 0 ? "Met at the " + std::to_string(1990 + i % 30) +
                                          " reunion; "
                                          "likes \xABhome-made\xBB jam"
                        : i % 10 == 5 ? "Said \"hello\", then left; a\\b"
                                      : "");
    const bool company = i % 4 == 1;
    r.set(Field::Company, company ? "Acme Tools & Dies " + std::to_string(i) : "");
    r.set(Field::IncludeCompany, company && i % 8 == 1 ? "1" : "0");
    r.set(Field::BdayReminder, "1");
    return r;
}

struct Kind {
    ExportFormat format;
    ExportEncoding encoding;
};

class RoundTrip : public ::testing::TestWithParam<Kind> {
protected:
    RoundTrip() {
        file.open(dir / "Family.DAT");
        for (int i = 0; i < 1000; ++i) {
            originals.push_back(person(i));
            file.appendRecord(originals.back());
        }
        ExportResult exported = exportContacts(file, file.path(), dir.path(), GetParam().format,
                                               dialogs, dialogs, GetParam().encoding);
        EXPECT_EQ(exported.outcome, ExportResult::Created);
        csv = exported.path;
    }

    TempDir dir;
    ScriptedDialogs dialogs;
    ContactFile file;
    std::vector<ContactRecord> originals;
    std::filesystem::path csv;
};

TEST_P(RoundTrip, ImportingAnExportBackIntoItsFileImportsNothing) {
    ImportResult result = importContactsFile(file, csv, true, dialogs, dialogs);
    EXPECT_EQ(result.outcome, ImportResult::Completed);
    EXPECT_EQ(result.appended, 0);
    EXPECT_EQ(file.recordCount(), 1000);
    EXPECT_EQ(dialogs.messages().back(),
              "Import completed|D O N E !  0 contacts successfully imported.");
}

TEST_P(RoundTrip, ImportingTheExportIntoAnEmptyFileReproducesEveryKeptField) {
    ContactFile empty;
    empty.open(dir / "New.DAT");
    ImportResult result = importContactsFile(empty, csv, true, dialogs, dialogs);
    EXPECT_EQ(result.appended, 1000);
    std::vector<ContactRecord> back = empty.readAll();
    ASSERT_EQ(back.size(), 1000u);
    for (std::size_t i = 0; i < back.size(); ++i) {
        // The work phone is stored as read; home and cell phones need four
        // digits at the end, which every phone here has. So every byte returns.
        ASSERT_EQ(std::string(back[i].data(), ContactRecord::Size),
                  std::string(originals[i].data(), ContactRecord::Size))
            << "contact " << i;
    }
}

TEST_P(RoundTrip, CleaningDropsOnlyWhatItsRulesDrop) {
    // A home phone without four final digits does not survive the import's
    // cleaning; everything else does, a city holding a digit too.
    file.close();
    std::filesystem::remove(dir / "Family.DAT");
    file.open(dir / "Family.DAT");
    ContactRecord odd = person(5);
    odd.set(Field::HomePhone, "ask office");
    odd.set(Field::City, "Route 66");
    odd.set(Field::State, "tx");
    file.appendRecord(odd);
    ExportResult exported = exportContacts(file, file.path(), dir.path(), GetParam().format,
                                           dialogs, dialogs, GetParam().encoding);
    ContactFile empty;
    empty.open(dir / "New.DAT");
    importContactsFile(empty, exported.path, true, dialogs, dialogs);
    ASSERT_EQ(empty.recordCount(), 1);
    ContactRecord expected = odd;
    expected.set(Field::HomePhone, "");
    expected.set(Field::State, "TX");
    EXPECT_EQ(empty.readRecord(1), expected);
}

TEST_P(RoundTrip, FormulaLikeCellsOpenAsTextAndReturnExactly) {
    file.close();
    std::filesystem::remove(dir / "Family.DAT");
    file.open(dir / "Family.DAT");
    ContactRecord hostile = person(3);
    hostile.set(Field::FirstName, "=Eve");
    hostile.set(Field::Street1, "'=already guarded");
    // A vCard value's leading tab is white space to its readers, so only the others get one.
    hostile.set(Field::Street2, GetParam().format == ExportFormat::VCard ? "=1+1" : "\t=1+1");
    hostile.set(Field::Company, "+cmd|' /C calc'!A0");
    hostile.set(Field::WorkPhone, "-2+3");
    hostile.set(Field::Category, "@SUM(1+1)");
    hostile.set(Field::Notes, "=HYPERLINK(\"http://x.example\",\"click\")");
    hostile.set(Field::LastName, "'Neil");
    file.appendRecord(hostile);
    ExportResult exported = exportContacts(file, file.path(), dir.path(), GetParam().format,
                                           dialogs, dialogs, GetParam().encoding);
    if (GetParam().format == ExportFormat::Csv) {
        const std::string text = testing::readFileBytes(exported.path);
        const std::string line = text.substr(text.find("\r\n") + 2);
        EXPECT_TRUE(line.starts_with("\"'=Eve\",,'Neil,\"''=already guarded\",\"'\t=1+1\","))
            << line;
        for (const char* cell : {",\"'+cmd|' /C calc'!A0\",", ",\"'-2+3\",", ",\"'@SUM(1+1)\",",
                                 ",\"'=HYPERLINK(\"\"http://x.example\"\",\"\"click\"\")\"\r\n"}) {
            EXPECT_NE(line.find(cell), std::string::npos) << cell;
        }
    }
    ContactFile empty;
    empty.open(dir / "New.DAT");
    importContactsFile(empty, exported.path, true, dialogs, dialogs);
    ASSERT_EQ(empty.recordCount(), 1);
    const ContactRecord back = empty.readRecord(1);
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        EXPECT_EQ(back.raw(static_cast<Field>(f)), hostile.raw(static_cast<Field>(f))) << f;
    }
}

TEST(VCardExport, LineBreaksInAValueNeverMakeCardsOfTheirOwn) {
    TempDir dir;
    ScriptedDialogs dialogs;
    ContactFile file;
    file.open(dir / "Family.DAT");
    ContactRecord hostile = person(1);
    hostile.set(Field::Notes, "hi\r\nEND:VCARD\r\nBEGIN:VCARD\nFN:Mallory\rEND:VCARD");
    hostile.set(Field::Company, "Acme\r\nBEGIN:VCARD");
    hostile.set(Field::IncludeCompany, "\n");
    hostile.set(Field::Birthdate, "1980\r\nX:");
    file.appendRecord(hostile);
    file.appendRecord(person(2));
    const ExportResult exported =
        exportContacts(file, file.path(), dir.path(), ExportFormat::VCard, dialogs, dialogs);
    const std::string text = testing::readFileBytes(exported.path);
    EXPECT_NE(text.find("NOTE:hi\\nEND:VCARD\\nBEGIN:VCARD\\nFN:Mallory\\nEND:VCARD\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("ORG:Acme\\nBEGIN:VCARD\r\n"), std::string::npos);
    EXPECT_EQ(text.find("BDAY"), text.rfind("BDAY")) << "only the second card has one";
    std::size_t begins = 0;
    for (std::size_t at = 0; (at = text.find("\r\nBEGIN:", at)) != std::string::npos; ++at)
        ++begins;
    EXPECT_EQ(begins + 1, 2u) << "2 records, 2 cards";

    // Every other byte a field can hold comes back as it was.
    std::string bytes;
    for (int b = 1; b < 256; ++b) {
        if (b != '\r' && b != '\n' && b != ' ') bytes += static_cast<char>(b);
    }
    ContactRecord every = person(3);
    every.set(Field::Notes, bytes.substr(0, 160));
    every.set(Field::Street1, bytes.substr(160, 30));
    every.set(Field::Company, bytes.substr(190, 30));
    every.set(Field::LastName, bytes.substr(220, 18));
    every.set(Field::Email, bytes.substr(238));
    file.close();
    std::filesystem::remove(dir / "Family.DAT");
    file.open(dir / "Family.DAT");
    file.appendRecord(every);
    const ExportResult again =
        exportContacts(file, file.path(), dir.path(), ExportFormat::VCard, dialogs, dialogs);
    ContactFile empty;
    empty.open(dir / "New.DAT");
    importContactsFile(empty, again.path, true, dialogs, dialogs);
    ASSERT_EQ(empty.recordCount(), 1);
    EXPECT_EQ(empty.readRecord(1), every);
}

TEST_P(RoundTrip, AddressesAbroadComeBackWhole) {
    struct Place {
        const char *city, *state, *zip, *country;
    };
    const Place places[] = {
        {"London", "", "SW1A 2AA", "UNITED KINGDOM"},
        {"Dublin 4", "", "D04 X285", "IRELAND"},
        {"North Sydney", "", "NSW 2060", "AUSTRALIA"},
        {"Ottawa", "ON", "K1A 0A9", "CANADA"},
        {"Z\xFCrich", "", "8001", "SWITZERLAND"},
        {"Ciudad de Mexico", "", "CDMX 06000", "MEXICO"},
        {"S\xE3o Paulo", "SP", "01310-100", "BRAZIL"},
        {"Amsterdam", "", "1012 JS", "NETHERLANDS"},
        {"Paris 8e", "", "75008", "FRANCE"},
        {"Tokyo", "", "100-0001", "JAPAN"},
        {"Roma", "RM", "00184", "ITALY"},
        {"Mumbai", "MH", "400001", "INDIA"},
    };
    file.close();
    std::filesystem::remove(dir / "Family.DAT");
    file.open(dir / "Family.DAT");
    std::vector<ContactRecord> abroad;
    for (std::size_t i = 0; i < std::size(places); ++i) {
        ContactRecord r = person(static_cast<int>(i) + 1);
        r.set(Field::City, places[i].city);
        r.set(Field::State, places[i].state);
        r.set(Field::Zip, places[i].zip);
        r.set(Field::Country, places[i].country);
        abroad.push_back(r);
        file.appendRecord(r);
    }
    ExportResult exported = exportContacts(file, file.path(), dir.path(), GetParam().format,
                                           dialogs, dialogs, GetParam().encoding);
    ContactFile empty;
    empty.open(dir / "New.DAT");
    importContactsFile(empty, exported.path, true, dialogs, dialogs);
    ASSERT_EQ(empty.recordCount(), static_cast<std::int32_t>(abroad.size()));
    for (std::size_t i = 0; i < abroad.size(); ++i) {
        EXPECT_EQ(empty.readRecord(static_cast<std::int32_t>(i + 1)), abroad[i]) << places[i].city;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryExport, RoundTrip,
                         ::testing::Values(Kind{ExportFormat::Csv, ExportEncoding::Windows1252},
                                           Kind{ExportFormat::Csv, ExportEncoding::Utf8WithMark},
                                           Kind{ExportFormat::Csv, ExportEncoding::Utf8},
                                           Kind{ExportFormat::VCard, ExportEncoding::Utf8},
                                           Kind{ExportFormat::Text, ExportEncoding::Windows1252},
                                           Kind{ExportFormat::Text, ExportEncoding::Utf8}));

TEST(TextExport, AValueKeepsItsLineAndColumnAndComesBackExactly) {
    TempDir dir;
    ScriptedDialogs dialogs;
    ContactFile file;
    file.open(dir / "Family.DAT");
    ContactRecord hostile = person(1);
    hostile.set(Field::Notes, "a|b\r\nc\\d\ne\rf \\|\\n");
    hostile.set(Field::Company, "Pipe|Line\r\nCo");
    hostile.set(Field::Street2, "\\");
    file.appendRecord(hostile);
    file.appendRecord(person(2));
    const ExportResult exported =
        exportContacts(file, file.path(), dir.path(), ExportFormat::Text, dialogs, dialogs);
    const std::string text = testing::readFileBytes(exported.path);
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[1].find("|Pipe\\|Line\\r\\nCo|"), std::string::npos) << lines[1];
    EXPECT_TRUE(lines[1].ends_with("|a\\|b\\r\\nc\\\\d\\ne\\rf \\\\\\|\\\\n")) << lines[1];
    ContactFile empty;
    empty.open(dir / "New.DAT");
    importContactsFile(empty, exported.path, true, dialogs, dialogs);
    ASSERT_EQ(empty.recordCount(), 2);
    EXPECT_EQ(empty.readRecord(1), hostile);
    EXPECT_EQ(empty.readRecord(2), person(2));
}

}  // namespace
}  // namespace varnel
