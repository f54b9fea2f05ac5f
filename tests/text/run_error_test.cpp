// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/run_error.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "store/file_io.h"
#include "text/problem.h"

namespace varnel {
namespace {

TEST(CommonErrorText, NamesNumberAndDescription) {
    EXPECT_EQ(
        commonErrorText(RunError(53)),
        "An error has occurred. Error number 53 -- File not found.  Try again, or notify author.");
    EXPECT_EQ(importErrorText(RunError(75)),
              "An error has occurred. Error number 75 -- Path/File access error.  Try again, or "
              "notify Varnel.");
}

// A problem gives the system's words for the command line, and its box the
// classic text the window always showed for the same failure.
TEST(FileProblem, GivesTheSystemsWordsAndBoxesTheClassicText) {
    struct Case {
        RunError error;
        const char* reason;
        const char* box;
    };
    const Case cases[] = {
        {fileio::errorFromErrno(ENOSPC), "No space left on device",
         "Error number 61 -- Disk full."},
        {fileio::errorFromErrno(EACCES), "Permission denied",
         "Error number 75 -- Path/File access error."},
        {fileio::errorFromErrno(ENAMETOOLONG), "File name too long",
         "Error number 57 -- Device I/O error."},
        {fileio::errorFromErrno(ENOENT), "No such file or directory",
         "Error number 76 -- Path not found."},
        // The program's own words are the reason and the box's alike.
        {RunError(75, "c.DAT is read-only: it can be read, not changed"),
         "c.DAT is read-only: it can be read, not changed",
         "Error number 75 -- c.DAT is read-only: it can be read, not changed."},
        {RunError(53), "File not found", "Error number 53 -- File not found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const Problem problem = fileProblem(c.error, "Family.DAT");
        EXPECT_EQ(problem.file, "Family.DAT");
        EXPECT_EQ(problem.reason, c.reason);
        EXPECT_EQ(problem.number, c.error.number());
        EXPECT_EQ(commonErrorText(boxError(problem)), commonErrorText(c.error));
        EXPECT_EQ(commonErrorText(boxError(problem)), std::string("An error has occurred. ") +
                                                          c.box + "  Try again, or notify author.");
    }
}

}  // namespace
}  // namespace varnel
