// SPDX-License-Identifier: GPL-3.0-or-later
// Addresses of twenty countries, written as address books write them,
// imported from a vCard and from a named-column CSV: the fields stored, what
// the import's notes tell, and the lines their labels print.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "exchange/contact_import.h"
#include "places/address_formats.h"
#include "store/contact_file.h"
#include "support/temp_dir.h"
#include "text/codepage.h"

namespace varnel {
namespace {

using Lines = std::vector<std::string>;

// One row per contact, read across: what the import file writes, what the contact file should hold
// afterwards, the label lines, and the expected note.
struct WorldCase {
    // Used as the first name, inside "first World" as the full name and as the e-mail's local
    // part, so it also forms each expected note's prefix and tags failures through SCOPED_TRACE.
    const char* first;
    // As the file writes them (UTF-8).
    const char* city;
    // The file's state or province; the table expects it abbreviated ("California" to "CA"),
    // dropped with a note ("Berlin"), or moved into the zip ("New South Wales" gives Zip "NSW
    // 2060").
    const char* region;
    const char* postcode;
    // Expected back unchanged as the stored Country, so "Deutschland" stays stored while the label
    // prints GERMANY; it is empty in the first row.
    const char* country;
    // As stored (UTF-8 here, Windows-1252 on file).
    const char* storedCity;
    // The state as the contact file keeps it, "" where the import drops or moves it.
    const char* storedState;
    // The zip as stored after tidying, e.g. "g1v2m2" becomes "G1V 2M2" and "1012 js" becomes "1012
    // JS".
    const char* storedZip;
    // Built by placeLines from the stored fields and converted back to UTF-8, so accents survive
    // uppercasing, as in "SÃO PAULO-SP".
    Lines label;       // the place lines of the label, mailed from the US
    const char* note;  // what the import tells about the contact, "" for nothing
};

// Order matters: kWorld[i] must come back as record i+1, and the expected notes are collected in
// this order; "Saint-Jean-sur-Richelieu" (24 characters) is expected cut to its first 16.
const WorldCase kWorld[] = {
    {"Una",
     "New York",
     "New York",
     "10118",
     "",
     "New York",
     "NY",
     "10118",
     {"New York, NY  10118"},
     ""},
    {"Sam",
     "San Francisco",
     "California",
     "94103",
     "United States",
     "San Francisco",
     "CA",
     "94103",
     {"San Francisco, CA  94103"},
     ""},
    {"Cal",
     "Ottawa",
     "Ontario",
     "K1A 0A9",
     "Canada",
     "Ottawa",
     "ON",
     "K1A 0A9",
     {"OTTAWA ON  K1A 0A9", "CANADA"},
     ""},
    {"Que",
     "Québec",
     "Québec",
     "g1v2m2",
     "Canada",
     "Québec",
     "QC",
     "G1V 2M2",
     {"QUÉBEC QC  G1V 2M2", "CANADA"},
     ""},
    {"Jean",
     "Saint-Jean-sur-Richelieu",
     "QC",
     "J3B 1A1",
     "Canada",
     "Saint-Jean-sur-R",
     "QC",
     "J3B 1A1",
     {"SAINT-JEAN-SUR-R QC  J3B 1A1", "CANADA"},
     "City \"Saint-Jean-sur-Richelieu\" cut to \"Saint-Jean-sur-R\""},
    {"Gwen",
     "London",
     "",
     "SW1A 2AA",
     "UK",
     "London",
     "",
     "SW1A 2AA",
     {"LONDON", "SW1A 2AA", "UNITED KINGDOM"},
     ""},
    {"Aoife",
     "Dublin 4",
     "",
     "D04 X285",
     "Ireland",
     "Dublin 4",
     "",
     "D04 X285",
     {"Dublin 4", "D04 X285", "IRELAND"},
     ""},
    {"Dieter",
     "Berlin",
     "Berlin",
     "10117",
     "Deutschland",
     "Berlin",
     "",
     "10117",
     {"10117 Berlin", "GERMANY"},
     "State \"Berlin\" not kept: the post of that country does not use it"},
    {"Fleur",
     "Paris 8e",
     "",
     "75008",
     "France",
     "Paris 8e",
     "",
     "75008",
     {"75008 PARIS 8E", "FRANCE"},
     ""},
    {"Nina",
     "Amsterdam",
     "",
     "1012 js",
     "Nederland",
     "Amsterdam",
     "",
     "1012 JS",
     {"1012 JS Amsterdam", "NETHERLANDS"},
     ""},
    {"Ilaria",
     "Roma",
     "Roma",
     "00184",
     "Italia",
     "Roma",
     "RM",
     "00184",
     {"00184 ROMA RM", "ITALY"},
     ""},
    {"Elena",
     "Madrid",
     "",
     "28013",
     "España",
     "Madrid",
     "",
     "28013",
     {"28013 MADRID", "SPAIN"},
     ""},
    {"Urs",
     "Zürich",
     "",
     "8001",
     "Schweiz",
     "Zürich",
     "",
     "8001",
     {"CH-8001 Zürich", "SWITZERLAND"},
     ""},
    {"Piotr",
     "Warszawa",
     "Mazowieckie",
     "00-950",
     "Polska",
     "Warszawa",
     "",
     "00-950",
     {"00-950 Warszawa", "POLAND"},
     "State \"Mazowieckie\" not kept: the post of that country does not use it"},
    {"Sven",
     "Stockholm",
     "",
     "114 55",
     "Sverige",
     "Stockholm",
     "",
     "114 55",
     {"SE-114 55 Stockholm", "SWEDEN"},
     ""},
    {"Bruce",
     "North Sydney",
     "New South Wales",
     "2060",
     "Australia",
     "North Sydney",
     "",
     "NSW 2060",
     {"NORTH SYDNEY NSW 2060", "AUSTRALIA"},
     ""},
    {"Aroha",
     "Wellington",
     "",
     "6011",
     "New Zealand",
     "Wellington",
     "",
     "6011",
     {"Wellington 6011", "NEW ZEALAND"},
     ""},
    {"Yuki",
     "Chiyoda-ku",
     "Tokyo",
     "100-0001",
     "Japan",
     "Chiyoda-ku",
     "13",
     "100-0001",
     {"Chiyoda-ku, TOKYO", "100-0001", "JAPAN"},
     ""},
    {"Joao",
     "São Paulo",
     "São Paulo",
     "01310-100",
     "Brasil",
     "São Paulo",
     "SP",
     "01310-100",
     {"SÃO PAULO-SP", "01310-100", "BRAZIL"},
     ""},
    {"Lupe",
     "Ciudad de Mexico",
     "CDMX",
     "06000",
     "México",
     "Ciudad de Mexico",
     "",
     "CDMX 06000",
     {"06000 CIUDAD DE MEXICO, CDMX", "MEXICO"},
     ""},
    {"Ravi",
     "Mumbai",
     "Maharashtra",
     "400001",
     "India",
     "Mumbai",
     "MH",
     "400001",
     {"Mumbai 400001", "Maharashtra", "INDIA"},
     ""},
    {"Thabo",
     "Cape Town",
     "",
     "8001",
     "South Africa",
     "Cape Town",
     "",
     "8001",
     {"Cape Town", "8001", "SOUTH AFRICA"},
     ""},
    {"Mei",
     "Singapore",
     "",
     "018956",
     "Singapore",
     "Singapore",
     "",
     "018956",
     {"SINGAPORE 018956", "SINGAPORE"},
     ""},
};

// A vCard 3.0 card with CRLF line ends; ADR's seven parts are box, extended, street, city, region,
// postcode and country, so the first two stay empty; no value in the table holds a ';' or ',', so
// nothing is escaped.
std::string vcardOf(const WorldCase& c) {
    return std::string("BEGIN:VCARD\r\nVERSION:3.0\r\nN:World;") + c.first +
           ";;;\r\nFN:" + c.first + " World\r\nEMAIL:" + c.first +
           "@example.com\r\nADR;TYPE=HOME:;;1 Main St;" + c.city + ";" + c.region + ";" +
           c.postcode + ";" + c.country + "\r\nEND:VCARD\r\n";
}

// One row in the order of the header that importAll writes; no value in the table holds a comma,
// so no field is quoted.
std::string csvOf(const WorldCase& c) {
    return std::string(c.first) + ",World," + c.first + "@example.com,1 Main St," + c.city + "," +
           c.region + "," + c.postcode + "," + c.country + "\r\n";
}

// The parameter picks the format: true writes every case as a vCard, false as rows of one CSV.
class WorldAddresses : public ::testing::TestWithParam<bool> {
protected:
    // Both formats go to the same file name, so only the contents differ; std::get throws
    // std::bad_variant_access, failing the test, if the import returns anything but a report.
    ImportReport importAll() {
        std::string text;
        if (GetParam()) {
            for (const WorldCase& c : kWorld) text += vcardOf(c);
        } else {
            // A header naming each column, which ties every row's values to a field by name rather
            // than by position.
            text =
                "First Name,Last Name,E-mail Address,Home Street,Home City,Home State,"
                "Home Postal Code,Home Country\r\n";
            for (const WorldCase& c : kWorld) text += csvOf(c);
        }
        testing::writeFileBytes(dir / "world.in", text);
        file.open(dir / "Contacts.DAT");
        return std::get<ImportReport>(importContacts(file, dir / "world.in", false));
    }

    // Members are destroyed in reverse order, so file goes before dir.
    testing::TempDir dir;
    ContactFile file;
};

TEST_P(WorldAddresses, StoredFieldsNotesAndLabelLines) {
    const ImportReport report = importAll();
    // ASSERT rather than EXPECT, because the loop below reads records 1 to 23 and would read past
    // the end if fewer were imported.
    ASSERT_EQ(report.imported, static_cast<int>(std::size(kWorld)));
    std::vector<std::string> expectedNotes;
    for (std::size_t i = 0; i < std::size(kWorld); ++i) {
        const WorldCase& c = kWorld[i];
        const ContactRecord r = file.readRecord(static_cast<std::int32_t>(i + 1));
        SCOPED_TRACE(c.first);
        // Stored text is Windows-1252 and the table is UTF-8, so each field is converted before
        // comparing, e.g. "Zürich".
        EXPECT_EQ(cp1252ToUtf8(r.get(Field::City)), c.storedCity);
        EXPECT_EQ(cp1252ToUtf8(r.get(Field::State)), c.storedState);
        EXPECT_EQ(cp1252ToUtf8(r.get(Field::Zip)), c.storedZip);
        EXPECT_EQ(cp1252ToUtf8(r.get(Field::Country)), c.country);
        Lines label;
        // placeLines gets the stored bytes as they are and "US" as the sending country; only its
        // output lines are converted.
        for (const std::string& line : placeLines({r.get(Field::City), r.get(Field::State),
                                                   r.get(Field::Zip), r.get(Field::Country)},
                                                  "US")) {
            label.push_back(cp1252ToUtf8(line));
        }
        EXPECT_EQ(label, c.label);
        // An empty note means the import should report nothing for this contact.
        if (*c.note != '\0') {
            expectedNotes.push_back(std::string(c.first) + " World <" + c.first +
                                    "@example.com>: " + c.note);
        }
    }
    // Notes begin with where the contact stands in the file.
    std::vector<std::string> notes;
    // find takes the first ": ", which ends the position prefix, so the ": " after the e-mail
    // address stays in the compared text.
    for (const std::string& n : report.notes) notes.push_back(n.substr(n.find(": ") + 2));
    EXPECT_EQ(notes, expectedNotes);
}

// Bool yields false then true, so the CSV and vCard imports each run once.
INSTANTIATE_TEST_SUITE_P(VCardAndCsv, WorldAddresses, ::testing::Bool());

}  // namespace
}  // namespace varnel
