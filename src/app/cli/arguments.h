// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arguments of one command word, read by its syntax: positional values,
// options with a value ("--sort last", "--sort=last") and flags. An option
// that takes several values, such as "--line", takes every argument up to the
// next one that starts with "--" or names another option, and may be repeated.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/command_line.h"
#include "app/cli/syntax.h"

namespace varnel::cli {

class Arguments {
public:
    // Empty with `error` set when the arguments do not follow the syntax.
    [[nodiscard]] static std::optional<Arguments> parse(const Args& args, const Syntax& syntax,
                                                        std::string& error);

    const std::vector<std::string>& positional() const { return positional_; }
    bool has(std::string_view option) const;
    // The last value given for the option.
    std::optional<std::string> value(std::string_view option) const;
    // Every value given for the option, in order.
    std::vector<std::string> values(std::string_view option) const;

private:
    std::vector<std::string> positional_;
    std::multimap<std::string, std::string, std::less<>> options_;
};

// The contact file a word works on: the positional argument at `index` when
// all `full` positional arguments are given, else the default contact file the
// window opens, so the command line and the window share one address book.
std::filesystem::path contactFileArgument(const Arguments& args, std::size_t index,
                                          std::size_t full, const CommandEnv& env);

// The country mail leaves from: "--home-country CODE" when given, else the
// window's saved choice (the US when there is none). Empty with `error` set
// when the option names no country.
[[nodiscard]] std::optional<std::string> homeCountryArgument(const Arguments& args, CommandEnv& env,
                                                             std::string& error);

// The usage error of a word: "varnel WORD: REASON" and a pointer to --help; returns Usage.
int usageError(CommandEnv& env, std::string_view word, std::string_view reason);
// The failure line: "varnel: FILE: REASON"; returns Failure.
int failure(CommandEnv& env, const std::string& file, std::string_view reason);

}  // namespace varnel::cli
