// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/command_line.h"

#include <gtest/gtest.h>

#include "app/cli/arguments.h"
#include "app/cli/cli_outcome.h"

namespace varnel::cli {
namespace {

// Help and version print to standard output and succeed; an unknown word prints nothing there and
// gives a usage error with the help hint.
TEST(CommandLine, HelpVersionAndUnknownWords) {
    Outcome help = run({"--help"});
    EXPECT_EQ(help.code, Success);
    EXPECT_NE(help.out.find("Usage: varnel"), std::string::npos);
    EXPECT_EQ(help.err, "");

    Outcome version = run({"--version"});
    EXPECT_EQ(version.code, Success);
    EXPECT_EQ(version.out, std::string("varnel ") + VARNEL_VERSION + "\n");

    Outcome unknown = run({"frobnicate"});
    EXPECT_EQ(unknown.code, Usage);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err, "varnel: unknown command 'frobnicate'\nTry 'varnel --help'.\n");
}

TEST(CommandLine, ArgumentsFollowTheirRules) {
    // The third field on SECOND lets a lone first positional pass, while none at all is refused,
    // as the first cases show.
    const Positional positionals[] = {{"FIRST", ""}, {"SECOND", "", true}};
    const Option options[] = {choice("--sort", "first|last", ""), value("-o", "OUT", ""),
                              flag("--bold", ""), values("--line", "TEXT", "")};
    const Syntax syntax{positionals, options};
    struct Case {
        Args args;
        std::string error;  // empty when the arguments are accepted
    };
    // Each case fails on its first broken rule; a flag given a value with "=" is refused.
    const Case cases[] = {
        {{"a.DAT"}, ""},
        {{"a.DAT", "b", "c"}, "unexpected argument c"},
        {{}, "missing argument"},
        {{"a.DAT", "--sort"}, "option --sort needs a value"},
        {{"a.DAT", "--bold=yes"}, "option --bold takes no value"},
        {{"a.DAT", "--line"}, "option --line needs a value"},
        {{"a.DAT", "--colour", "red"}, "unknown option --colour"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto parsed = Arguments::parse(c.args, syntax, error);
        // An accepted parse leaves `error` empty.
        EXPECT_EQ(parsed.has_value(), c.error.empty()) << c.error;
        EXPECT_EQ(error, c.error);
    }

    std::string error;
    // Each --line takes every following argument up to the next option, even "-3 below", and
    // repeats add in order; "--sort=last" gives its value inline, and after "--" the argument
    // "--odd name" is positional.
    auto parsed = Arguments::parse(
        {"--line", "Ann Lee", "12 Oak St", "--sort=last", "x.DAT", "--line", "-3 below", "--bold",
         "--line", "PO Box 4", "-o", "out.pdf", "--", "--odd name"},
        syntax, error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->values("--line"),
              (std::vector<std::string>{"Ann Lee", "12 Oak St", "-3 below", "PO Box 4"}));
    EXPECT_EQ(parsed->value("--sort"), "last");
    EXPECT_EQ(parsed->value("-o"), "out.pdf");
    EXPECT_TRUE(parsed->has("--bold"));
    // An option never given has no value at all.
    EXPECT_FALSE(parsed->value("--missing"));
    EXPECT_EQ(parsed->positional(), (std::vector<std::string>{"x.DAT", "--odd name"}));
}

}  // namespace
}  // namespace varnel::cli
