// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/regions.h"

#include <gtest/gtest.h>

namespace varnel {
namespace {

// A region as a file writes it, the code kept in the State field, and the
// name the label prints (empty where the post prints the code itself).
TEST(Regions, WrittenOutRegionsKeepACodeAndPrintTheirName) {
    struct Case {
        const char* country;
        const char* written;
        const char* code;
        const char* printed;
    };
    const Case cases[] = {
        {"US", "new york", "NY", ""},
        {"US", "Armed Forces Europe", "AE", ""},
        {"CA", "Québec", "QC", ""},
        {"AU", "New South Wales", "NSW", ""},
        {"IT", "Roma", "RM", ""},
        {"IT", "Forlì-Cesena", "FC", ""},
        {"MX", "Nuevo León", "NL", ""},
        {"MX", "Ciudad de México", "CDMX", ""},
        {"IN", "Maharashtra", "MH", "Maharashtra"},
        {"IN", "mh", "MH", "Maharashtra"},
        {"ES", "Barcelona", "B", "BARCELONA"},
        {"IE", "County Cork", "C", "Co. Cork"},
        {"IE", "Co. Dublin", "D", "Co. Dublin"},
        {"JP", "Tokyo", "13", "TOKYO"},
        {"CN", "Beijing", "11", "BEIJING SHI"},
        {"AR", "Córdoba", "X", "Córdoba"},
        {"KR", "Gyeonggi", "41", "Gyeonggi"},
        // Not a region of that country: nothing is made up.
        {"IN", "Bavaria", "", ""},
        {"DE", "Bayern", "", ""},
        {"ES", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.written);
        const std::string code = regionCodeOf(c.country, c.written);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(regionMailName(c.country, code), c.printed);
    }
}

}  // namespace
}  // namespace varnel
