// SPDX-License-Identifier: GPL-3.0-or-later
// A deletion that fails says so as a value: the contact file, the system's
// reason where it gave one and the number the window's box shows.
#include "contacts/contact_delete.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "store/file_io.h"
#include "support/contact_bytes.h"
#include "support/temp_dir.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;
using testing::numberedRecords;
using testing::readFileBytes;
using testing::TempDir;
using testing::writeFileBytes;

struct FailedDeletion {
    const char* what;
    std::function<void(const fs::path& file)> before;  // run with the file open
    std::int32_t k;
    bool needsNonRoot;
    const char* reason;
    int number;
    const char* box;  // the description the window's box shows
};

TEST(ContactDelete, AFailureIsAProblemWithTheContactFile) {
    const FailedDeletion cases[] = {
        {"a full disk",
         [](const fs::path&) {
             fileio::setFault({fileio::Write, 1});
         },
         2, false, "No space left on device", 61, "Disk full"},
        {"a failing disk",
         [](const fs::path&) {
             fileio::setFault({fileio::Sync, 1, fileio::Fault::Fail, EIO});
         },
         2, false, "Input/output error", 57, "Device I/O error"},
        {"a read-only folder",
         [](const fs::path& file) { ::chmod(file.parent_path().c_str(), 0555); }, 2, true,
         "Permission denied", 75, "Path/File access error"},
        {"a vanished file", [](const fs::path& file) { fs::remove(file); }, 2, false,
         "File not found", 53, "File not found"},
        {"no such record", [](const fs::path&) {}, 4, false, "Bad record number", 63,
         "Bad record number"},
    };
    for (const FailedDeletion& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsNonRoot && ::geteuid() == 0) continue;  // root may write any folder
        TempDir dir;
        const fs::path path = dir / "Family.DAT";
        writeFileBytes(path, numberedRecords(3));
        ContactFile file;
        file.open(path);
        c.before(path);
        const std::optional<Problem> problem = deleteContact(file, c.k);
        fileio::clearFault();
        ::chmod(dir.path().c_str(), 0755);
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->kind, Problem::Kind::File);
        EXPECT_EQ(problem->file, path);
        EXPECT_EQ(problem->reason, c.reason);
        EXPECT_EQ(problem->number, c.number);
        EXPECT_EQ(boxError(*problem).description(), c.box);
        if (fs::exists(path)) {
            EXPECT_EQ(readFileBytes(path), numberedRecords(3));
        }
    }
}

TEST(ContactDelete, ASuccessReturnsNothingAndCompacts) {
    TempDir dir;
    writeFileBytes(dir / "Family.DAT", numberedRecords(3));
    ContactFile file;
    file.open(dir / "Family.DAT");
    EXPECT_EQ(deleteContact(file, 2), std::nullopt);
    EXPECT_EQ(file.recordCount(), 2);
    EXPECT_EQ(file.readRecord(2).get(Field::FirstName), "N3");
}

}  // namespace
}  // namespace varnel
