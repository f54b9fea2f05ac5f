// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/contact_file_open.h"

#include <gtest/gtest.h>

#include "support/contact_bytes.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace varnel {
namespace {

using testing::numberedRecords;
using testing::readFileBytes;
using testing::ScriptedDialogs;
using testing::TempDir;
using testing::writeFileBytes;

std::string tornRecords(std::string bytes, std::initializer_list<int> numbers) {
    for (int k : numbers) bytes[static_cast<std::size_t>(k - 1) * 518 + 14] = 'x';
    return bytes;
}

TEST(OpenCheckedContactFile, RefusesOrWarnsWithOneBoxNamingTheFile) {
    struct Case {
        const char* name;
        std::string bytes;
        bool opens;
        std::vector<std::string> boxes;  // "title|text"
    };
    const Case cases[] = {
        {"new file", "", true, {}},
        {"sound", numberedRecords(3), true, {}},
        {"picture",
         "\x89PNG\r\n\x1a\n" + std::string(2000, 'p'),
         false,
         {"Open|Family.DAT is not a Varnel contact file."}},
        {"cut-off last record that is no torn append",
         numberedRecords(3) + "N4" + std::string(98, '#'),
         true,
         {"Open|Family.DAT has a damaged record: 4.\r\nFind it in the contact browser to mend or "
          "delete it."}},
        {"many torn records",
         tornRecords(numberedRecords(40), {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24}),
         true,
         {"Open|Family.DAT has damaged records: 2, 4, 6, 8, 10, 12, 14, 16, 18, 20 and 2 more.\r\n"
          "Find them in the contact browser to mend or delete them."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        if (!std::string(c.name).starts_with("new")) writeFileBytes(dir / "Family.DAT", c.bytes);
        ScriptedDialogs dialogs;
        ContactFile file;
        EXPECT_EQ(static_cast<bool>(openCheckedContactFile(file, dir / "Family.DAT", dialogs)),
                  c.opens);
        EXPECT_EQ(file.isOpen(), c.opens);
        EXPECT_EQ(dialogs.messages(), c.boxes);
        EXPECT_EQ(readFileBytes(dir / "Family.DAT"), c.bytes);
    }
}

TEST(OpenCheckedContactFile, AFileOpenElsewhereIsRefusedByName) {
    TempDir dir;
    ContactFile elsewhere;
    elsewhere.open(dir / "My List.DAT");
    ScriptedDialogs dialogs;
    ContactFile file;
    EXPECT_FALSE(openCheckedContactFile(file, dir / "My List.DAT", dialogs));
    EXPECT_FALSE(file.isOpen());
    ASSERT_EQ(dialogs.log.size(), 1u);
    EXPECT_EQ(dialogs.log[0].title, "Open");
    EXPECT_EQ(dialogs.log[0].text, "My List.DAT is already open in another Varnel.");
    EXPECT_EQ(dialogs.log[0].icon, Icon::Exclamation);
}

}  // namespace
}  // namespace varnel

namespace varnel {
namespace {

TEST(OpenCheckedContactFile, ATornAppendIsSetAsideAndToldOnce) {
    TempDir dir;
    writeFileBytes(dir / "Family.DAT",
                   numberedRecords(3) + numberedRecords(4).substr(std::size_t{3} * 518, 470));
    ScriptedDialogs dialogs;
    ContactFile file;
    ASSERT_TRUE(openCheckedContactFile(file, dir / "Family.DAT", dialogs));
    const std::string aside = file.setAside().path.filename().string();
    EXPECT_TRUE(aside.starts_with("Family incomplete contact ")) << aside;
    EXPECT_EQ(dialogs.messages(),
              std::vector<std::string>{"Open|The last contact added before the program stopped "
                                       "was incomplete and has been set aside in " +
                                       aside + "."});
    EXPECT_EQ(readFileBytes(dir / "Family.DAT"), numberedRecords(3));
    file.close();
    dialogs.log.clear();
    ASSERT_TRUE(openCheckedContactFile(file, dir / "Family.DAT", dialogs));
    EXPECT_TRUE(dialogs.messages().empty());
}

}  // namespace
}  // namespace varnel

namespace varnel {
namespace {

// What cannot be opened at all is a problem with the file, in the system's
// words where it gave them, and shows no box of its own.
TEST(OpenContactFile, AFileThatCannotBeOpenedIsAProblemNamingIt) {
    struct Case {
        const char* what;
        std::string name;
        std::string reason;
        int number;
        const char* box;  // the description the main window's box shows
    };
    const Case cases[] = {
        {"an overlong name", std::string(300, 'o') + ".DAT", "File name too long", 57,
         "Device I/O error"},
        {"a folder", "Folder.DAT", "Is a directory", 75, "Path/File access error"},
        {"a missing folder", "no folder/Family.DAT", "Path not found", 76, "Path not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::filesystem::create_directory(dir / "Folder.DAT");
        ContactFile file;
        const ContactFileOpening opening = openContactFile(file, dir / c.name);
        const auto* problem = std::get_if<Problem>(&opening);
        ASSERT_NE(problem, nullptr);
        EXPECT_EQ(problem->file, dir / c.name);
        EXPECT_EQ(problem->reason, c.reason);
        EXPECT_EQ(problem->number, c.number);
        EXPECT_EQ(boxError(*problem).description(), c.box);
        EXPECT_FALSE(file.isOpen());

        ScriptedDialogs dialogs;
        const FileOpenResult opened = openCheckedContactFile(file, dir / c.name, dialogs);
        EXPECT_FALSE(opened);
        ASSERT_TRUE(opened.problem.has_value());
        EXPECT_EQ(opened.problem->reason, c.reason);
        EXPECT_TRUE(dialogs.log.empty());
    }
}

// A refusal and the notices are values, with the boxes' texts and icons.
TEST(OpenContactFile, RefusalsAndNoticesAreTheBoxesToShow) {
    TempDir dir;
    writeFileBytes(dir / "Photo.DAT", "\x89PNG\r\n\x1a\n" + std::string(2000, 'p'));
    writeFileBytes(dir / "Family.DAT", tornRecords(numberedRecords(3), {2}));
    ContactFile file;
    const ContactFileOpening refused = openContactFile(file, dir / "Photo.DAT");
    ASSERT_TRUE(std::holds_alternative<ContactFileRefused>(refused));
    EXPECT_EQ(std::get<ContactFileRefused>(refused).box.text,
              "Photo.DAT is not a Varnel contact file.");
    EXPECT_EQ(std::get<ContactFileRefused>(refused).box.icon, Icon::Exclamation);
    EXPECT_FALSE(file.isOpen());

    const ContactFileOpening opened = openContactFile(file, dir / "Family.DAT");
    ASSERT_TRUE(std::holds_alternative<ContactFileOpened>(opened));
    const std::vector<OpenBox>& notices = std::get<ContactFileOpened>(opened).notices;
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text,
              "Family.DAT has a damaged record: 2.\r\nFind it in the contact browser to mend or "
              "delete it.");
    EXPECT_TRUE(file.isOpen());
}

}  // namespace
}  // namespace varnel
