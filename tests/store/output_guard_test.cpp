// SPDX-License-Identifier: GPL-3.0-or-later
// Which files an output may replace: never a contact file.
#include "store/output_guard.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "store/contact_file.h"
#include "support/contact_bytes.h"
#include "support/temp_dir.h"
#include "text/run_error.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;
using testing::numberedRecords;
using testing::TempDir;
using testing::writeFileBytes;

TEST(OutputGuard, RefusesEveryFormOfAContactFile) {
    TempDir dir;
    writeFileBytes(dir / "c.DAT", numberedRecords(3));
    writeFileBytes(dir / "renamed.txt", numberedRecords(1));
    writeFileBytes(dir / "cut.bin", numberedRecords(2).substr(0, 700));
    writeFileBytes(dir / "new.dat", "");
    writeFileBytes(dir / "empty.pdf", "");
    writeFileBytes(dir / "notes.txt", "Ann|Lee|555-1234\r\nBo|Lu|555-9876\r\n");
    writeFileBytes(dir / "old.pdf", "%PDF-1.4\n");
    fs::create_hard_link(dir / "c.DAT", dir / "hard.pdf");
    fs::create_symlink(dir / "renamed.txt", dir / "soft.csv");
    writeFileBytes(dir / "open.DAT", "");
    ContactFile open;
    open.open(dir / "open.DAT");
    const std::string openOne = "is the contact file being read; an output never replaces it";
    const std::string anyOne = "is a Varnel contact file; an output never replaces one";
    struct Case {
        const char* name;
        std::string reason;  // empty: may be written
    };
    const Case cases[] = {
        {"c.DAT", anyOne},    {"renamed.txt", anyOne}, {"cut.bin", anyOne},   {"new.dat", anyOne},
        {"empty.pdf", ""},    {"notes.txt", ""},       {"old.pdf", ""},       {"missing.pdf", ""},
        {"hard.pdf", anyOne}, {"soft.csv", anyOne},    {"open.DAT", openOne},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(contactFileTargetReason(dir / c.name).value_or(""), c.reason) << c.name;
    }
    // A contact file opened read-only holds a reader's lock, which counts as well.
    writeFileBytes(dir / "shared.pdf", "");
    ::chmod((dir / "shared.pdf").c_str(), 0444);
    ContactFile reader;
    reader.open(dir / "shared.pdf");
    ASSERT_TRUE(reader.readOnly());
    EXPECT_EQ(contactFileTargetReason(dir / "shared.pdf").value_or(""), openOne);
    reader.close();
    EXPECT_EQ(contactFileTargetReason(dir / "shared.pdf").value_or(""), "");
    // The contact file being read, under another name, even when it holds no lock.
    writeFileBytes(dir / "plain.pdf", "");
    fs::create_hard_link(dir / "plain.pdf", dir / "same.pdf");
    EXPECT_EQ(contactFileTargetReason(dir / "same.pdf", dir / "plain.pdf").value_or(""), openOne);
    try {
        refuseContactFileTarget(dir / "hard.pdf", dir / "c.DAT");
        ADD_FAILURE() << "no error raised";
    } catch (const RunError& e) {
        EXPECT_EQ(e.number(), RunError::PathFileAccessError);
        EXPECT_EQ(e.description(), "hard.pdf " + openOne);
    }
}

}  // namespace
}  // namespace varnel
