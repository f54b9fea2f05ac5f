// SPDX-License-Identifier: GPL-3.0-or-later
// An import that fails says so as a value naming the file at fault: the
// source when it could not be read, the contact file when it could not be
// written, in the system's words where it gave them.
#include <gtest/gtest.h>

#include <functional>
#include <variant>

#include "exchange/contact_import.h"
#include "store/file_io.h"
#include "support/contact_bytes.h"
#include "support/temp_dir.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;
using testing::numberedRecords;
using testing::TempDir;
using testing::writeFileBytes;

constexpr const char* kPeople =
    "First Name,Last Name,Email\r\nAnn,Lee,ann@x.com\r\nBo,Ray,bo@x.com\r\n";

struct FailedImport {
    const char* what;
    std::string source;  // a name in the folder
    std::function<void(const TempDir&, ContactFile&)> before;
    bool atContactFile;
    std::string reason;
    int number;
    std::string box;  // the description the window's box shows
    std::uintmax_t recordsAfter = 2;
};

TEST(ImportProblems, NameTheFileAtFaultWithTheReason) {
    const auto none = [](const TempDir&, ContactFile&) {};
    const FailedImport cases[] = {
        {"a missing source", "gone.csv", none, false, "File not found", 53, "File not found"},
        {"a folder for a source", "folder.csv",
         [](const TempDir& dir, ContactFile&) { fs::create_directory(dir / "folder.csv"); }, false,
         "not a file", 75, "not a file"},
        {"an overlong source name", std::string(300, 's') + ".csv", none, false,
         "File name too long", 75, "Path/File access error"},
        {"an empty source", "empty.csv",
         [](const TempDir& dir, ContactFile&) { writeFileBytes(dir / "empty.csv", ""); }, false,
         "Input past end of file", 62, "Input past end of file"},
        {"a full disk", "people.csv",
         [](const TempDir&, ContactFile&) {
             fileio::setFault({fileio::Write, 1});
         },
         true, "Disk full; 1 contact was added before it", 61,
         "Disk full; 1 contact was added before it", 3},
        {"a failing disk", "people.csv",
         [](const TempDir&, ContactFile&) {
             fileio::setFault({fileio::Write, 1, fileio::Fault::Fail, EIO});
         },
         true, "Device I/O error; 1 contact was added before it", 57,
         "Device I/O error; 1 contact was added before it", 3},
        {"a closed contact file", "people.csv",
         [](const TempDir&, ContactFile& file) { file.close(); }, true, "Bad file name or number",
         52, "Bad file name or number"},
    };
    for (const FailedImport& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        writeFileBytes(dir / "people.csv", kPeople);
        const fs::path contacts = dir / "Family.DAT";
        writeFileBytes(contacts, numberedRecords(2));
        ContactFile file;
        file.open(contacts);
        c.before(dir, file);
        const ImportOutcome outcome = importContacts(file, dir / c.source, true);
        fileio::clearFault();
        const auto* problem = std::get_if<Problem>(&outcome);
        ASSERT_NE(problem, nullptr);
        EXPECT_EQ(problem->kind, Problem::Kind::File);
        EXPECT_EQ(problem->file, c.atContactFile ? contacts : dir / c.source);
        EXPECT_EQ(problem->reason, c.reason);
        EXPECT_EQ(problem->number, c.number);
        EXPECT_EQ(boxError(*problem).description(), c.box);
        // What went in whole before the failure stays; nothing half-added does.
        EXPECT_EQ(fs::file_size(contacts), c.recordsAfter * 518);
    }
}

TEST(ImportProblems, NotAContactFileNamesTheContactFile) {
    TempDir dir;
    writeFileBytes(dir / "people.csv", kPeople);
    writeFileBytes(dir / "notes.DAT", "a line of a letter, not contacts\r\n");
    ContactFile file;
    file.open(dir / "notes.DAT");
    const ImportOutcome outcome = importContacts(file, dir / "people.csv", true);
    const auto* problem = std::get_if<Problem>(&outcome);
    ASSERT_NE(problem, nullptr);
    EXPECT_EQ(problem->file, dir / "notes.DAT");
    EXPECT_EQ(problem->reason, "notes.DAT is not a Varnel contact file");
    EXPECT_EQ(problem->number, 75);
}

// The contacts appended before the disk filled stay, and the problem counts them.
TEST(ImportProblems, AFullDiskKeepsAndCountsTheContactsAddedBeforeIt) {
    TempDir dir;
    std::string csv = "First Name,Last Name,Email\r\n";
    for (int i = 0; i < 5; ++i)
        csv += "P" + std::to_string(i) + ",Lee,p" + std::to_string(i) + "@x.com\r\n";
    writeFileBytes(dir / "people.csv", csv);
    ContactFile file;
    file.open(dir / "Family.DAT");
    fileio::setFault({fileio::Write, 1});
    const ImportOutcome outcome = importContacts(file, dir / "people.csv", true);
    fileio::clearFault();
    const auto* problem = std::get_if<Problem>(&outcome);
    ASSERT_NE(problem, nullptr);
    EXPECT_EQ(problem->file, dir / "Family.DAT");
    EXPECT_EQ(problem->reason, "Disk full; 2 contacts were added before it");
    EXPECT_EQ(file.recordCount(), 2);
}

}  // namespace
}  // namespace varnel
