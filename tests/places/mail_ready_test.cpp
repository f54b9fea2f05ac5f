// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/mail_ready.h"

#include <gtest/gtest.h>

namespace varnel {
namespace {

// mailReadyLine uppercases, drops periods, commas and apostrophes, collapses runs of spaces,
// abbreviates street types, directions and unit words, spaces "#" from its number, and hyphenates
// a nine-digit zip after five digits.
TEST(MailReady, TwentyUsAddressesInPublication28Form) {
    const std::pair<const char*, const char*> cases[] = {
        {"1600 Pennsylvania Avenue NW", "1600 PENNSYLVANIA AVE NW"},
        {"350 Fifth Avenue, Suite 3300", "350 FIFTH AVE STE 3300"},
        {"12 North Elm Street, Apartment 4", "12 N ELM ST APT 4"},
        {"100 Main St.", "100 MAIN ST"},
        {"742 Evergreen Terrace", "742 EVERGREEN TER"},
        {"1 Infinite Loop", "1 INFINITE LOOP"},
        {"4059 Mt. Lee Drive", "4059 MT LEE DR"},
        {"233 South Wacker Drive, Floor 52", "233 S WACKER DR FL 52"},
        {"10 Court Street", "10 COURT ST"},
        {"55 Park Place", "55 PARK PL"},
        {"2400 Ocean Boulevard, Unit 12B", "2400 OCEAN BLVD UNIT 12B"},
        {"500 West Highway 20", "500 W HWY 20"},
        {"77 Massachusetts Ave.", "77 MASSACHUSETTS AVE"},
        {"1 Rocket Road", "1 ROCKET RD"},
        {"221B Baker Street", "221B BAKER ST"},
        {"3 Maple Lane #5", "3 MAPLE LN # 5"},
        {"9 Lakeview Parkway East", "9 LAKEVIEW PKWY E"},
        {"Apartment 7", "APT 7"},
        {"PO Box 1234", "PO BOX 1234"},
        {"Springfield, IL  627041234", "SPRINGFIELD IL 62704-1234"},
        {"New York, NY  10118-0110", "NEW YORK NY 10118-0110"},
        {"Mr. John O'Neil", "MR JOHN ONEIL"},
        {"Acme Tools & Dies, Inc.", "ACME TOOLS & DIES INC"},
        {"North Sydney NSW 2060", "NORTH SYDNEY NSW 2060"},
        {"", ""},
    };
    // Each case prints its input on failure; an empty line stays empty.
    for (const auto& [line, ready] : cases) EXPECT_EQ(mailReadyLine(line), ready) << line;
}

}  // namespace
}  // namespace varnel
