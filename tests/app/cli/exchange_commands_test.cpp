// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's import, export and list: exit codes, stdout and stderr.
#include <gtest/gtest.h>

#include <sstream>

#include "app/cli/command_line.h"
#include "store/contact_file.h"
#include "support/temp_dir.h"

namespace varnel::cli {
namespace {

using varnel::testing::readFileBytes;
using varnel::testing::TempDir;
using varnel::testing::writeFileBytes;

// The exit code and the full stdout and stderr text of one command-line run.
struct Outcome {
    int code;
    std::string out;
    std::string err;
};

// Unlike the safety fixture, no printer factory is set here, because none of these tests prints.
class ExchangeCommands : public ::testing::Test {
protected:
    // Fresh streams per call, rooted in the temporary folder, so each Outcome holds one run's
    // output.
    Outcome run(const Args& args) {
        std::ostringstream out, err;
        CommandEnv env{out, err, dir.path(), nullptr};
        int code = runCommandLine(args, env);
        return {code, out.str(), err.str()};
    }
    // Builds a path inside the temporary folder; the same string is used in arguments and in
    // expected messages.
    std::string path(const std::string& name) const { return (dir / name).string(); }

    TempDir dir;
};

// A header row and four contacts. The first has names in multibyte UTF-8 and a quoted note
// containing a comma; the third differs from the second only in letter case; the last has neither
// name nor e-mail.
const char* const kPeople =
    "First Name,Last Name,Email,Notes\r\n"
    "\xC5\x81ukasz,Dvo\xC5\x99\xC3\xA1k,lukasz@example.com,\"Likes tea, not coffee\"\r\n"
    "Ann,Lee,ann@x.com,\r\n"
    "ANN,lee,,\r\n"
    ",,,just a note\r\n";

// The header line of list's tab-separated table: 20 column names, then a newline.
const char* const kTableHeader =
    "Record\tFirstName\tMI\tLastName\tStreet1\tStreet2\tCity\tState\tZip\tCountry\tHomePhone\t"
    "CellPhone\tWorkPhone\tEmail\tBirthdate\tCategory\tNotes\tCompany\tIncludeCompany\t"
    "BdayReminder\n";

TEST_F(ExchangeCommands, ImportPrintsWhatItDidNotAddThenTheCounts) {
    writeFileBytes(dir / "people.csv", kPeople);
    Outcome dry = run({"import", path("people.csv"), path("c.DAT"), "--dry-run"});
    EXPECT_EQ(dry.code, Success);
    EXPECT_EQ(dry.out,
              "Line 4: ANN lee: duplicate of record 2 (Ann Lee <ann@x.com>)\n"
              "Line 5: no name and no e-mail\n"
              "imported 2, duplicates 1, skipped 1\n");
    // What the contacts that went in lost on the way is told on stderr.
    EXPECT_EQ(dry.err,
              "Line 2: \xC5\x81ukasz Dvo\xC5\x99\xC3\xA1k stored as Lukasz Dvor\xC3\xA1k\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "c.DAT"));  // a dry run leaves no file

    // The real run prints the same report as the dry run and stores 2 records of 518 bytes.
    Outcome real = run({"import", path("people.csv"), path("c.DAT")});
    EXPECT_EQ(real.code, Success);
    EXPECT_EQ(real.out, dry.out);
    EXPECT_EQ(std::filesystem::file_size(dir / "c.DAT"), 2u * 518);

    Outcome again = run({"import", path("people.csv"), path("c.DAT")});
    // All three named contacts now match stored records, and the nameless row is still skipped.
    // rfind finds the last "imported", which starts the counts line after the per-row notes.
    EXPECT_EQ(again.out.substr(again.out.rfind("imported")),
              "imported 0, duplicates 3, skipped 1\n");

    writeFileBytes(dir / "far.csv",
                   "First Name,Last Name,Email,Home City,Home State,Home Country\r\n"
                   "Ravi,Rao,ravi@x.com,Mumbai,Maharashtra,India\r\n");
    Outcome far = run({"import", path("far.csv"), path("c.DAT")});
    EXPECT_EQ(far.out, "imported 1, duplicates 0, skipped 0\n");
    // A state outside the US is kept as it stands, so stderr stays empty.
    EXPECT_EQ(far.err, "");  // the state is kept by its code

    // A contact with no country is read by the home country's rules: a UK
    // postcode is no US ZIP code, but kept when the mail leaves from the UK.
    writeFileBytes(dir / "uk.csv",
                   "First Name,Last Name,Home City,Home Postal Code\r\n"
                   "Ann,Hale,London,SW1A 2AA\r\n");
    // Without --home-country, a UK postcode is dropped with a note. Given the country by name, the
    // second import keeps it, and reading record 1 back confirms it.
    Outcome us = run({"import", path("uk.csv"), path("us.DAT"), "--dry-run"});
    EXPECT_EQ(us.err, "Line 2: Ann Hale: Zip \"SW1A 2AA\" not kept: no US ZIP code\n");
    Outcome uk =
        run({"import", path("uk.csv"), path("uk.DAT"), "--home-country", "United Kingdom"});
    ASSERT_EQ(uk.code, Success) << uk.err;
    EXPECT_EQ(uk.err, "");
    ContactFile kept;
    kept.open(dir / "uk.DAT");
    EXPECT_EQ(kept.readRecord(1).get(Field::Zip), "SW1A 2AA");
    // An unknown country is a usage error and points to --help.
    EXPECT_EQ(
        run({"import", path("uk.csv"), path("uk.DAT"), "--home-country", "Atlantis"}).err,
        "varnel import: --home-country takes a country's code or name\nTry 'varnel --help'.\n");
}

TEST_F(ExchangeCommands, ImportNamesEveryLineItCouldNotReadWhole) {
    // Semicolons; a zero byte in line 3; a quote never closed in line 4; a
    // company too long for its field; no person in line 6 but a company; line 7
    // empty but for its separators.
    writeFileBytes(
        dir / "shop.csv",
        std::string("Vorname;Nachname;Firma;E-Mail\r\n"
                    "Ann;Lee;;ann@x.com\r\n"
                    "B\0b;Ray;;bob@x.com\r\n"
                    "Cy;\"Ray;;cy@x.com\r\n"
                    "Di;Fox;The Very Long Company Name Incorporated Worldwide;di@x.com\r\n"
                    ";;Bluebird Bakery;\r\n"
                    ";;;\r\n"
                    "Ann;Lee;;ann@x.com\r\n",
                    202));
    Outcome o = run({"import", path("shop.csv"), path("c.DAT")});
    EXPECT_EQ(o.code, Success);
    EXPECT_EQ(o.out,
              "Line 3: a zero byte; the line was not read\n"
              "Line 8: Ann Lee <ann@x.com>: duplicate of record 1 (Ann Lee <ann@x.com>)\n"
              "imported 4, duplicates 1, skipped 1\n");
    // Both of these rows were still imported; stderr notes what they lost. The company is cut to
    // its first 30 characters.
    EXPECT_EQ(o.err,
              "Line 4: a quote is never closed; the line was read as it stands\n"
              "Line 5: Di Fox <di@x.com>: Company \"The Very Long Company Name Incorporated "
              "Worldwide\" cut to \"The Very Long Company Name Inc\"\n");
}

// Every failure here writes only to stderr: a missing source, a CSV with no usable header, a
// binary file, and two usage errors.
TEST_F(ExchangeCommands, ImportFailuresAndWrongUsage) {
    writeFileBytes(dir / "odd.csv", "Title,Phone\r\nDr,555\r\n");
    // Eight bytes containing zero bytes, so the file is rejected as neither CSV nor vCard text.
    writeFileBytes(dir / "bin.csv", std::string("\x89PNG\0\0\0\r", 8));
    struct Case {
        Args args;
        int code;
        std::string err;
    };
    const Case cases[] = {
        {{"import", path("missing.csv"), path("c.DAT")},
         Failure,
         "varnel: " + path("missing.csv") + ": File not found\n"},
        {{"import", path("odd.csv"), path("c.DAT")},
         Failure,
         "varnel: " + path("odd.csv") +
             ": CSV file not compatible with import function. No header row: none of the first "
             "20 lines names a name, company or e-mail column.\n"},
        {{"import", path("bin.csv"), path("c.DAT")},
         Failure,
         "varnel: " + path("bin.csv") + ": not a CSV or vCard text file\n"},
        {{"import"}, Usage, "varnel import: missing argument\nTry 'varnel --help'.\n"},
        {{"import", "a", "b", "--dryrun"},
         Usage,
         "varnel import: unknown option --dryrun\nTry 'varnel --help'.\n"},
    };
    // Each case checks code and message together; stdout must stay empty.
    for (const Case& c : cases) {
        Outcome o = run(c.args);
        EXPECT_EQ(o.code, c.code) << c.err;
        EXPECT_EQ(o.err, c.err);
        EXPECT_EQ(o.out, "");
    }
}

TEST_F(ExchangeCommands, ListPrintsTheTableInUtf8) {
    writeFileBytes(dir / "people.csv", kPeople);
    // The import's outcome is not checked here; the list output below shows what it stored.
    run({"import", path("people.csv"), path("c.DAT")});
    Outcome all = run({"list", path("c.DAT")});
    EXPECT_EQ(all.code, Success);
    // Each row has all 20 columns. IncludeCompany is 0 and BdayReminder is 1 for both imported
    // contacts.
    EXPECT_EQ(all.out, std::string(kTableHeader) +
                           "1\tLukasz\t\tDvor\xC3\xA1k\t\t\t\t\t\t\t\t\t\tlukasz@example.com\t\t\t"
                           "Likes tea, not coffee\t\t0\t1\n"
                           "2\tAnn\t\tLee\t\t\t\t\t\t\t\t\t\tann@x.com\t\t\t\t\t0\t1\n");
    Outcome sorted = run({"list", path("c.DAT"), "--sort", "first"});
    // Sorting by first name puts record 2 (Ann) before record 1. The two characters right after
    // the header are the first row's number and its tab.
    EXPECT_EQ(sorted.out.substr(std::string(kTableHeader).size(), 2), "2\t");
    Outcome found = run({"list", path("c.DAT"), "--search", "lastname=dvo"});
    EXPECT_EQ(found.out.substr(std::string(kTableHeader).size(), 2), "1\t");
    // Two newlines: the header plus the single matching row.
    EXPECT_EQ(std::count(found.out.begin(), found.out.end(), '\n'), 2);

    // list on a missing file fails and does not create it.
    Outcome missing = run({"list", path("none.DAT")});
    EXPECT_EQ(missing.code, Failure);
    EXPECT_EQ(missing.err, "varnel: " + path("none.DAT") + ": File not found\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "none.DAT"));
    // An unknown search field and an unknown sort key are usage errors.
    EXPECT_EQ(run({"list", path("c.DAT"), "--search", "Shoe=9"}).code, Usage);
    EXPECT_EQ(run({"list", path("c.DAT"), "--sort", "age"}).code, Usage);
}

// Without CONTACTS.DAT every word works on the contact file the window opens.
TEST_F(ExchangeCommands, WordsWithoutAContactFileShareTheWindowsAddressBook) {
    // When a word is given no contact file, it uses VRN_Contacts.DAT in the folder the command
    // runs in, as each call below checks.
    writeFileBytes(dir / "people.csv", kPeople);
    const std::string book = path("VRN_Contacts.DAT");
    EXPECT_EQ(run({"import", path("people.csv")}).code, Success);
    EXPECT_EQ(std::filesystem::file_size(book), 2u * 518);
    EXPECT_EQ(run({"list"}).out, run({"list", book}).out);
    // check reports 2 records, because the dropped duplicate and the nameless row never went in.
    EXPECT_EQ(run({"check"}).out, book + ": 2 records, 0 damaged\n");
    EXPECT_EQ(run({"export", "--format", "text", "-o", path("out.txt")}).code, Success);
    EXPECT_NE(readFileBytes(dir / "out.txt").find("\nLukasz"), std::string::npos);
    // Deleting record 1 leaves one record, so the file drops to 518 bytes.
    EXPECT_EQ(run({"delete", "1"}).out,
              "deleted record 1 (Lukasz Dvor\xC3\xA1k), 1 records left\n");
    EXPECT_EQ(std::filesystem::file_size(book), 518u);
}

// Without -o, export writes VRNC_<name>.csv or VRNT_<name>.txt into the folder and prints that
// path. The default CSV encoding stores the accented letter as one byte.
TEST_F(ExchangeCommands, ExportWritesTheChosenFormatAndEncoding) {
    writeFileBytes(dir / "people.csv", kPeople);
    run({"import", path("people.csv"), path("c.DAT")});
    // Without -o: the window's file in the program folder.
    Outcome csv = run({"export", path("c.DAT"), "--format", "csv"});
    EXPECT_EQ(csv.code, Success);
    EXPECT_EQ(csv.out, path("VRNC_c.csv") + "\n");
    const std::string windows = readFileBytes(dir / "VRNC_c.csv");
    EXPECT_NE(windows.find("Lukasz,,Dvor\xE1k,"), std::string::npos);

    // The --format=csv spelling is accepted as well. With utf-8-bom, the 3-byte BOM plus "First
    // Name" makes up the first 13 bytes.
    Outcome bom = run({"export", path("c.DAT"), "--format=csv", "--encoding", "utf-8-bom", "-o",
                       path("out.csv")});
    EXPECT_EQ(bom.code, Success);
    const std::string utf8 = readFileBytes(dir / "out.csv");
    EXPECT_EQ(utf8.substr(0, 13),
              "\xEF\xBB\xBF"
              "First Name");
    EXPECT_NE(utf8.find("Lukasz,,Dvor\xC3\xA1k,"), std::string::npos);

    EXPECT_EQ(run({"export", path("c.DAT"), "--format", "vcard", "-o", path("c.vcf")}).code,
              Success);
    // A vCard export starts with its 26-byte BEGIN and VERSION lines.
    EXPECT_EQ(readFileBytes(dir / "c.vcf").substr(0, 26), "BEGIN:VCARD\r\nVERSION:3.0\r\n");
    EXPECT_EQ(run({"export", path("c.DAT"), "--format", "text"}).out, path("VRNT_c.txt") + "\n");

    struct Case {
        Args args;
        int code;
        std::string err;
    };
    // Opening and then closing a ContactFile leaves an empty file on disk. The export below then
    // fails for having no contacts, not with "File not found".
    ContactFile empty;
    empty.open(dir / "empty.DAT");
    empty.close();
    const Case cases[] = {
        {{"export", path("c.DAT")},
         Usage,
         "varnel export: --format takes csv, text or vcard\nTry 'varnel --help'.\n"},
        {{"export", path("c.DAT"), "--format", "vcard", "--encoding", "windows-1252"},
         Usage,
         "varnel export: a vCard file is always utf-8\nTry 'varnel --help'.\n"},
        {{"export", path("c.DAT"), "--format", "csv", "--encoding", "latin1"},
         Usage,
         "varnel export: --encoding takes utf-8, utf-8-bom or windows-1252\nTry 'varnel "
         "--help'.\n"},
        {{"export", path("none.DAT"), "--format", "csv"},
         Failure,
         "varnel: " + path("none.DAT") + ": File not found\n"},
        {{"export", path("empty.DAT"), "--format", "csv"},
         Failure,
         "varnel: " + path("empty.DAT") + ": There were no contacts on file.\n"},
        {{"export", path("c.DAT"), "--format", "csv", "-o", path("no/such/dir/x.csv")},
         Failure,
         "varnel: " + path("no/such/dir/x.csv") + ": Path not found\n"},
        {{"export", path("c.DAT"), "--format", "csv", "-o", path(std::string(300, 'x') + ".csv")},
         Failure,
         "varnel: " + path(std::string(300, 'x') + ".csv") + ": File name too long\n"},
    };
    // Usage errors end with the --help hint; failures name the file and the system's reason.
    for (const Case& c : cases) {
        Outcome o = run(c.args);
        EXPECT_EQ(o.code, c.code) << c.err;
        EXPECT_EQ(o.err, c.err);
    }
}

}  // namespace
}  // namespace varnel::cli
