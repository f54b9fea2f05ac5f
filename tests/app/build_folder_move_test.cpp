// SPDX-License-Identifier: GPL-3.0-or-later
// A source build's files move out of its build folder into the data folder.
#include "app/build_folder_move.h"

#include <gtest/gtest.h>

#include "store/contact_file.h"
#include "store/file_io.h"
#include "support/contact_bytes.h"
#include "support/temp_dir.h"

namespace varnel {
namespace {

using testing::readFileBytes;
using testing::recordBytes;
using testing::TempDir;
using testing::writeFileBytes;

// Each test starts with an empty data folder and a build folder holding five files the first test
// expects to move and four it expects to stay.
class BuildFolderMoveTest : public ::testing::Test {
protected:
    BuildFolderMoveTest() {
        std::filesystem::create_directory(build);
        std::filesystem::create_directory(data);
        for (const auto& [name, bytes] : files) writeFileBytes(build / name, bytes);
    }
    TempDir dir;
    // Declared after `dir` so both paths are built from the temporary folder, since members are
    // initialized in declaration order.
    const std::filesystem::path build = dir / "build", data = dir / "data";
    // The last file's literal is split after its hex escape, since the letters E and F would
    // otherwise be read as more hex digits.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"CMakeCache.txt", "CMAKE_BUILD_TYPE:STRING=RelWithDebInfo\n"},
        {"VRN_Contacts.DAT", recordBytes("Ann") + recordBytes("Bo")},
        {"Family.DAT", recordBytes("Cy")},
        {"VRNPARAM.TXT", "ONTHEFLY| 1| 0\r\n"},
        {"VRNC_VRN_Contacts.csv", "First Name\r\n"},
        {"VRNV_VRN_Contacts.vcf", "BEGIN:VCARD\r\n"},
        {"unins000.DAT", "uninstaller"},
        {"vrnUman.pdf", "%PDF-1.4"},
        {"varnel",
         "\x7f"
         "ELF"},
    };
};

// Sorted so the listing compares with `move.moved`, which the tests expect in byte order ("VRN_"
// after "VRNV_", as '_' sorts after capital letters).
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(BuildFolderMoveTest, MovesTheUsersFilesAndLeavesTheBuildsOwn) {
    // The fixture's build folder is recognised as one, the empty data folder is not.
    EXPECT_TRUE(isBuildFolder(build));
    EXPECT_FALSE(isBuildFolder(data));
    const BuildFolderMove move = moveBuildFolderFiles(build, data);
    EXPECT_EQ(move.moved,
              (std::vector<std::string>{"Family.DAT", "VRNC_VRN_Contacts.csv", "VRNPARAM.TXT",
                                        "VRNV_VRN_Contacts.vcf", "VRN_Contacts.DAT"}));
    EXPECT_TRUE(move.leftBehind.empty());
    EXPECT_TRUE(move.failed.empty());
    // Every fixture file ends up in exactly one of the two folders, and each moved file keeps its
    // bytes.
    for (const auto& [name, bytes] : files) {
        const bool moved =
            std::find(move.moved.begin(), move.moved.end(), name) != move.moved.end();
        EXPECT_EQ(std::filesystem::exists(data / name), moved) << name;
        EXPECT_EQ(std::filesystem::exists(build / name), !moved) << name;
        if (moved) {
            EXPECT_EQ(readFileBytes(data / name), bytes) << name;
        }
    }
    EXPECT_EQ(describeMove(move),
              "Varnel now keeps your files in " + data.string() +
                  ", where deleting the build folder cannot take them. Moved there from " +
                  build.string() +
                  ": Family.DAT, VRNC_VRN_Contacts.csv, VRNPARAM.TXT, VRNV_VRN_Contacts.vcf, "
                  "VRN_Contacts.DAT.");
    // Told once: the next start finds nothing to move.
    EXPECT_TRUE(moveBuildFolderFiles(build, data).empty());
    // An empty move describes itself as no text at all.
    EXPECT_EQ(describeMove(moveBuildFolderFiles(build, data)), "");
}

TEST_F(BuildFolderMoveTest, NeverOverwritesNorTakesAFileInUse) {
    // The data folder has an address book of its own; a copy a killed move
    // left is the same bytes and only its original goes.
    writeFileBytes(data / "VRN_Contacts.DAT", recordBytes("Zed"));
    // The same bytes as the build folder's copy, so this one still counts as moved and is removed
    // from the build folder.
    writeFileBytes(data / "VRNPARAM.TXT", "ONTHEFLY| 1| 0\r\n");
    ContactFile inUse;
    // Held open, Family.DAT is neither moved nor listed as left behind.
    inUse.open(build / "Family.DAT");
    const BuildFolderMove move = moveBuildFolderFiles(build, data);
    EXPECT_EQ(move.moved, (std::vector<std::string>{"VRNC_VRN_Contacts.csv", "VRNPARAM.TXT",
                                                    "VRNV_VRN_Contacts.vcf"}));
    EXPECT_EQ(move.leftBehind, std::vector<std::string>{"VRN_Contacts.DAT"});
    EXPECT_EQ(readFileBytes(data / "VRN_Contacts.DAT"), recordBytes("Zed"));
    EXPECT_EQ(readFileBytes(build / "VRN_Contacts.DAT"), recordBytes("Ann") + recordBytes("Bo"));
    EXPECT_EQ(readFileBytes(build / "Family.DAT"), recordBytes("Cy"));
    EXPECT_FALSE(std::filesystem::exists(data / "Family.DAT"));
    EXPECT_NE(describeMove(move).find("\nLeft in " + build.string() + " because " + data.string() +
                                      " already holds a different file of that name: "
                                      "VRN_Contacts.DAT."),
              std::string::npos);
}

TEST_F(BuildFolderMoveTest, AFullDiskLeavesEveryFileWhereItWas) {
    // The first write fails with ENOSPC, which the move reports as Disk full for Family.DAT.
    fileio::setFault({fileio::Write, 1, fileio::Fault::Fail, ENOSPC});
    const BuildFolderMove move = moveBuildFolderFiles(build, data);
    fileio::clearFault();
    // ASSERT ends the test before failed[0] could be read from an empty list.
    ASSERT_EQ(move.failed.size(), 1u);
    EXPECT_EQ(move.failed[0], "Family.DAT: Disk full");
    EXPECT_EQ(readFileBytes(build / "Family.DAT"), recordBytes("Cy"));
    EXPECT_FALSE(std::filesystem::exists(data / "Family.DAT"));
    // The others moved, and nothing half-written stays in the data folder.
    EXPECT_EQ(namesIn(data), move.moved);
}

}  // namespace
}  // namespace varnel
