// SPDX-License-Identifier: GPL-3.0-or-later
// An append that a kill cut short between two pages is mended on the next
// opening: the whole records stay, the piece is set aside beside the file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <random>

#include "store/contact_file.h"
#include "store/contact_file_check.h"
#include "store/file_io.h"
#include "support/contact_bytes.h"
#include "support/temp_dir.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;
using testing::bytesOf;
using testing::numberedRecords;
using testing::readFileBytes;
using testing::TempDir;
using testing::testContact;
using testing::writeFileBytes;

std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    return date;
}

// Runs `work` in a child process; its exit status.
int inChild(const std::function<void()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        work();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(TornAppend, APieceCutBetweenPagesIsSetAsideOnTheNextOpening) {
    TempDir dir;
    const fs::path contacts = dir / "Family.DAT";
    writeFileBytes(contacts, numberedRecords(7));  // record 8 starts at 3626: 470 bytes to a page
    const std::string added = bytesOf(testContact("Newcomer", "Tester", "new@x.org"));
    EXPECT_EQ(inChild([&] {
                  ContactFile file;
                  file.open(contacts);
                  fileio::setFault({fileio::Write, 1, fileio::Fault::Torn, 0});
                  file.appendRecord(testContact("Newcomer", "Tester", "new@x.org"));
              }),
              fileio::kFaultExitStatus);
    ASSERT_EQ(readFileBytes(contacts), numberedRecords(7) + added.substr(0, 470));

    std::vector<std::pair<fs::path, std::uint64_t>> told;
    const ContactFile::MendListener before =
        ContactFile::setMendListener([&](const fs::path& file, const ContactFile::SetAside& s) {
            told.emplace_back(file, s.bytes);
        });
    ContactFile file;
    file.open(contacts);
    const fs::path aside = dir / ("Family incomplete contact " + today() + ".txt");
    EXPECT_EQ(file.setAside().path, aside);
    EXPECT_EQ(file.setAside().bytes, 470u);
    EXPECT_EQ(setAsideMessage(file.setAside()),
              "The last contact added before the program stopped was incomplete and has been set "
              "aside in Family incomplete contact " +
                  today() + ".txt.");
    EXPECT_EQ(readFileBytes(contacts), numberedRecords(7));
    EXPECT_EQ(readFileBytes(aside), added.substr(0, 470));
    EXPECT_EQ(file.recordCount(), 7);
    file.appendRecord(testContact("Again"));
    EXPECT_EQ(readFileBytes(contacts).size(), 8u * 518);

    // Told once: the next opening finds a whole file.
    file.close();
    file.open(contacts);
    EXPECT_TRUE(file.setAside().path.empty());
    file.close();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].first, contacts);

    // A second mend the same day takes a name of its own.
    writeFileBytes(contacts, numberedRecords(2) + added.substr(0, 100));
    file.open(contacts);
    EXPECT_EQ(file.setAside().path.filename(), "Family incomplete contact " + today() + " (2).txt");
    EXPECT_EQ(readFileBytes(aside), added.substr(0, 470));
    ContactFile::setMendListener(before);
}

TEST(TornAppend, OnlyACutLastRecordIsMended) {
    TempDir dir;
    const fs::path contacts = dir / "Family.DAT";
    std::string damaged = numberedRecords(3);
    damaged[518 + 14] = 'x';
    const std::string piece = numberedRecords(4).substr(std::size_t{3} * 518, 300);
    std::string badPiece = piece;
    badPiece[35] = 'x';
    const std::string notContacts(2000, 'z');
    for (const std::string& bytes :
         {damaged + piece, numberedRecords(3) + badPiece, notContacts, numberedRecords(3)}) {
        writeFileBytes(contacts, bytes);
        ContactFile file;
        file.open(contacts);
        EXPECT_TRUE(file.setAside().path.empty());
        file.close();
        EXPECT_EQ(readFileBytes(contacts), bytes);
        EXPECT_EQ(dir.names(), std::vector<std::string>{"Family.DAT"});
    }
}

TEST(TornAppend, RealKillsDuringAppendsLeaveOnlyWholeRecords) {
    // Each run: a program appends records one by one and is killed at a
    // random moment; the next opening must find whole, sound records only.
    std::mt19937 random(20261213);
    int torn = 0;
    constexpr int kRuns = 40;
    for (int run = 0; run < kRuns; ++run) {
        TempDir dir;
        const fs::path contacts = dir / "Family.DAT";
        writeFileBytes(contacts, "");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ContactFile file;
            file.open(contacts);
            for (int k = 0; k < 20000; ++k) file.appendRecord(testContact("N" + std::to_string(k)));
            ::_exit(0);
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(500, 20000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::uint64_t length = fs::file_size(contacts);
        if (length % ContactRecord::Size != 0) ++torn;
        ContactFile file;
        file.open(contacts);
        EXPECT_EQ(file.byteLength() % ContactRecord::Size, 0u);
        EXPECT_EQ(file.setAside().bytes, length % ContactRecord::Size);
        EXPECT_TRUE(checkContactFile(file).damaged.empty());
    }
    RecordProperty("torn", torn);
    std::printf("%d of %d killed appends were torn; all mended\n", torn, kRuns);
}

}  // namespace
}  // namespace varnel
