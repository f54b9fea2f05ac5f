// SPDX-License-Identifier: GPL-3.0-or-later
// An export that fails says so as a value naming the file at fault, in the
// system's words where it gave them; the window's box stays the classic one.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <variant>

#include "exchange/contact_export.h"
#include "store/file_io.h"
#include "support/contact_bytes.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;
using testing::numberedRecords;
using testing::readFileBytes;
using testing::ScriptedDialogs;
using testing::TempDir;
using testing::writeFileBytes;

struct FailedExport {
    const char* what;
    std::string target;  // a path in the folder
    std::function<void(const TempDir&, ContactFile&)> before;
    bool atContactFile;
    std::string reason;
    int number;
    std::string box;  // the description the window's box shows
};

class ExportProblems : public ::testing::Test {
protected:
    void SetUp() override {
        writeFileBytes(contacts, numberedRecords(2));
        file.open(contacts);
    }
    TempDir dir;
    fs::path contacts = dir / "Family.DAT";
    ContactFile file;
};

TEST_F(ExportProblems, NameTheFileAtFaultWithTheReason) {
    const auto none = [](const TempDir&, ContactFile&) {};
    const FailedExport cases[] = {
        {"an overlong name", std::string(300, 'e') + ".csv", none, false, "File name too long", 57,
         "Device I/O error"},
        {"a missing folder", "no folder/x.csv", none, false, "Path not found", 76,
         "Path not found"},
        {"a folder in the way", "folder.csv",
         [](const TempDir& d, ContactFile&) { fs::create_directory(d / "folder.csv"); }, false,
         "Path/File access error", 75, "Path/File access error"},
        {"a read-only file", "old.csv",
         [](const TempDir& d, ContactFile&) {
             writeFileBytes(d / "old.csv", "an older export\r\n");
             ::chmod((d / "old.csv").c_str(), 0444);
         },
         false, "Path/File access error", 75, "Path/File access error"},
        {"a full disk", "x.csv",
         [](const TempDir&, ContactFile&) {
             fileio::setFault({fileio::Write, 1});
         },
         false, "No space left on device", 61, "Disk full"},
        {"the contact file itself", "Family.DAT", none, false,
         "Family.DAT is the contact file being read; an output never replaces it", 75,
         "Family.DAT is the contact file being read; an output never replaces it"},
        {"a closed contact file", "x.csv", [](const TempDir&, ContactFile& f) { f.close(); }, true,
         "Bad file name or number", 52, "Bad file name or number"},
    };
    for (const FailedExport& c : cases) {
        SCOPED_TRACE(c.what);
        if (!file.isOpen()) file.open(contacts);
        c.before(dir, file);
        const ExportWrite written =
            writeExport(file, contacts, dir / c.target, ExportFormat::Csv, ExportEncoding::Utf8);
        fileio::clearFault();
        const auto* problem = std::get_if<Problem>(&written);
        ASSERT_NE(problem, nullptr);
        EXPECT_EQ(problem->kind, Problem::Kind::File);
        EXPECT_EQ(problem->file, c.atContactFile ? contacts : dir / c.target);
        EXPECT_EQ(problem->reason, c.reason);
        EXPECT_EQ(problem->number, c.number);
        EXPECT_EQ(boxError(*problem).description(), c.box);
        EXPECT_EQ(readFileBytes(contacts), numberedRecords(2));
    }
    EXPECT_EQ(readFileBytes(dir / "old.csv"), "an older export\r\n");
    EXPECT_FALSE(fs::exists(dir / "x.csv"));
}

TEST_F(ExportProblems, AWrittenExportIsItsPathAndAnEmptyFileNone) {
    const ExportWrite written =
        writeExport(file, contacts, dir / "x.csv", ExportFormat::Csv, ExportEncoding::Utf8);
    ASSERT_TRUE(std::holds_alternative<fs::path>(written));
    EXPECT_EQ(std::get<fs::path>(written), dir / "x.csv");
    EXPECT_TRUE(readFileBytes(dir / "x.csv").starts_with("First Name,MI"));

    ContactFile empty;
    empty.open(dir / "empty.DAT");
    EXPECT_TRUE(std::holds_alternative<NoContacts>(writeExport(
        empty, dir / "empty.DAT", dir / "y.csv", ExportFormat::Csv, ExportEncoding::Utf8)));
    EXPECT_FALSE(fs::exists(dir / "y.csv"));
}

// The window's dialogue shows the problem's box under the classic number.
TEST_F(ExportProblems, TheWindowShowsTheClassicBoxForAProblem) {
    ScriptedDialogs dialogs;
    fileio::setFault({fileio::Write, 1});
    dialogs.queueAnswer(Answer::Cancel);
    const ExportResult result =
        exportContacts(file, contacts, dir.path(), ExportFormat::Csv, dialogs, dialogs);
    fileio::clearFault();
    EXPECT_EQ(result.outcome, ExportResult::Failed);
    EXPECT_EQ(result.errorAnswer, Answer::Cancel);
    EXPECT_EQ(dialogs.messages(),
              std::vector<std::string>{"Error|An error has occurred. Error number 61 -- Disk "
                                       "full.  Try again, or notify author."});
    EXPECT_EQ(dialogs.log[0].buttons, Buttons::RetryCancel);
    EXPECT_EQ(dialogs.busyChanges.back(), false);
}

}  // namespace
}  // namespace varnel
