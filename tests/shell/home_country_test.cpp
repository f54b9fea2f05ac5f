// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/home_country.h"

#include <gtest/gtest.h>

#include "support/scripted_program.h"

namespace varnel {
namespace {

TEST(HomeCountry, AskedByNameKeptByCodeAndSaved) {
    testing::ScriptedProgram p;
    EXPECT_EQ(savedHomeCountry(p.dialogs), "US");
    EXPECT_EQ(p.ctx.homeCountry, "US");

    p.dialogs.queueInput("Deutschland");
    askHomeCountry(p.ctx);
    EXPECT_EQ(p.ctx.homeCountry, "DE");
    EXPECT_EQ(p.dialogs.settings.at("Varnel/Settings/HomeCountry"), "DE");
    EXPECT_EQ(savedHomeCountry(p.dialogs), "DE");
    ASSERT_EQ(p.dialogs.log.size(), 1u);
    EXPECT_EQ(p.dialogs.log[0].preset, "UNITED STATES");

    // A name of no country says so; Cancel says nothing. Neither changes it.
    p.dialogs.queueInput("Atlantis");
    askHomeCountry(p.ctx);
    p.dialogs.queueInput("");
    askHomeCountry(p.ctx);
    EXPECT_EQ(p.ctx.homeCountry, "DE");
    EXPECT_EQ(p.dialogs.messages(),
              std::vector<std::string>{"Home Country|\"Atlantis\" names no country."});
}

}  // namespace
}  // namespace varnel
