// SPDX-License-Identifier: GPL-3.0-or-later
// The two documents shipped with the program cover what it offers.
#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace varnel {
namespace {

// This reads a file from the docs folder under VARNEL_SOURCE_DIR, a macro the build has to define
// for this test to compile.
std::string source(const std::string& name) {
    return testing::readFileBytes(std::filesystem::path(VARNEL_SOURCE_DIR) / "docs" / name);
}

// Each caption only has to appear somewhere in the manual as a case-sensitive substring; where it
// appears is not checked.
TEST(UserManual, NamesEveryCommandAUserCanReach) {
    const std::string manual = source("user-manual.md");
    for (const char* caption : {"New",
                                "Open",
                                "Close",
                                "Enable Birthday Reminders",
                                "Disable Birthday Reminders",
                                "Return Address Labels",
                                "State Abbreviations",
                                "Print",
                                "Exit",
                                "Cut",
                                "Copy",
                                "Paste",
                                "Add Contact",
                                "Edit Contact",
                                "Find Contact",
                                "Delete Contact",
                                "Search Contacts",
                                "Import Contacts",
                                "Export Contacts",
                                "One Contact",
                                "All Contacts",
                                "On-The-Fly label",
                                "Search-result labels",
                                "Envelope",
                                "Return Address labels",
                                "User Manual",
                                "About Varnel",
                                "View Birthdays",
                                "Zip Code Finder",
                                "People Finder",
                                "Label stock",
                                "Left-Justified",
                                "Centered",
                                "Large Font",
                                "Clear Form",
                                "Open csv file",
                                "Save changes",
                                "Delete contact",
                                "Print Label",
                                "Get report",
                                "Print labels",
                                "VRN_Contacts.DAT",
                                "VRNPARAM.TXT",
                                "VRNC_",
                                "VRNT_",
                                "vrnUman.pdf"}) {
        // Streaming the caption makes the failure name the missing entry.
        EXPECT_NE(manual.find(caption), std::string::npos) << caption;
    }
}

// Each code must appear wrapped in double asterisks, so a code that occurs only inside other words
// or unmarked text does not count.
TEST(StateList, HoldsEveryPostalCode) {
    const std::string list = source("state-abbreviations.md");
    for (const char* code :
         {"AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "DC", "FL", "GA", "HI", "ID",
          "IL", "IN", "IA", "KS", "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO",
          "MT", "NE", "NV", "NH", "NJ", "NM", "NY", "NC", "ND", "OH", "OK", "OR", "PA",
          "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA", "WV", "WI", "WY", "AS",
          "FM", "GU", "MH", "MP", "PW", "PR", "VI", "AA", "AE", "AP"}) {
        // The failure message names the missing code.
        EXPECT_NE(list.find(std::string("**") + code + "**"), std::string::npos) << code;
    }
}

}  // namespace
}  // namespace varnel
