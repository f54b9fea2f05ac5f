// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/arguments.h"

#include <algorithm>
#include <cstddef>
#include <ostream>

#include "app/contact_file_commands.h"
#include "places/country_names.h"
#include "shell/home_country.h"

namespace varnel::cli {

namespace {

bool looksLikeOption(std::string_view arg) { return arg.size() > 1 && arg[0] == '-'; }

}  // namespace

std::optional<Arguments> Arguments::parse(const Args& args, const Syntax& syntax,
                                          std::string& error) {
    Arguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        if (!looksLikeOption(arg) || arg == "--") {
            if (arg == "--") {
                const auto rest = args.begin() + static_cast<std::ptrdiff_t>(i) + 1;
                parsed.positional_.insert(parsed.positional_.end(), rest, args.end());
                break;
            }
            parsed.positional_.push_back(arg);
            continue;
        }
        std::string inlineValue;
        bool hasInline = false;
        if (auto eq = arg.find('='); eq != std::string::npos && arg.starts_with("--")) {
            inlineValue = arg.substr(eq + 1);
            arg.resize(eq);
            hasInline = true;
        }
        const Option* option = syntax.find(arg);
        if (option == nullptr) {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        switch (option->takes) {
            case Takes::Nothing:
                if (hasInline) {
                    error = "option " + arg + " takes no value";
                    return std::nullopt;
                }
                parsed.options_.emplace(arg, "");
                break;
            case Takes::Values: {
                std::size_t taken = 0;
                if (hasInline) {
                    parsed.options_.emplace(arg, inlineValue);
                    ++taken;
                }
                while (i + 1 < args.size() && !std::string_view(args[i + 1]).starts_with("--") &&
                       syntax.find(args[i + 1]) == nullptr) {
                    parsed.options_.emplace(arg, args[++i]);
                    ++taken;
                }
                if (taken == 0) {
                    error = "option " + arg + " needs a value";
                    return std::nullopt;
                }
                break;
            }
            case Takes::Value:
            case Takes::Choice:
                if (hasInline) {
                    parsed.options_.emplace(arg, inlineValue);
                } else if (i + 1 < args.size()) {
                    parsed.options_.emplace(arg, args[++i]);
                } else {
                    error = "option " + arg + " needs a value";
                    return std::nullopt;
                }
                break;
        }
    }
    const auto& positionals = syntax.positionals;
    const auto least = static_cast<std::size_t>(std::count_if(
        positionals.begin(), positionals.end(), [](const Positional& p) { return !p.optional; }));
    if (parsed.positional_.size() < least) {
        error = "missing argument";
        return std::nullopt;
    }
    if (parsed.positional_.size() > positionals.size()) {
        error = "unexpected argument " + parsed.positional_[positionals.size()];
        return std::nullopt;
    }
    return parsed;
}

bool Arguments::has(std::string_view option) const {
    return options_.find(option) != options_.end();
}

std::optional<std::string> Arguments::value(std::string_view option) const {
    auto [first, last] = options_.equal_range(option);
    if (first == last) return std::nullopt;
    return std::prev(last)->second;
}

std::vector<std::string> Arguments::values(std::string_view option) const {
    std::vector<std::string> all;
    auto [first, last] = options_.equal_range(option);
    for (auto it = first; it != last; ++it) all.push_back(it->second);
    return all;
}

std::filesystem::path contactFileArgument(const Arguments& args, std::size_t index,
                                          std::size_t full, const CommandEnv& env) {
    if (args.positional().size() == full) return args.positional()[index];
    return env.programFolder / kDefaultContactFile;
}

int usageError(CommandEnv& env, std::string_view word, std::string_view reason) {
    env.err << "varnel " << word << ": " << reason << "\nTry 'varnel --help'.\n";
    return Usage;
}

int failure(CommandEnv& env, const std::string& file, std::string_view reason) {
    env.err << "varnel: " << file << ": " << reason << '\n';
    return Failure;
}

std::optional<std::string> homeCountryArgument(const Arguments& args, CommandEnv& env,
                                               std::string& error) {
    const auto written = args.value("--home-country");
    if (!written) return env.settings != nullptr ? savedHomeCountry(*env.settings) : "US";
    std::string code = countryCodeOf(*written);
    if (code.empty()) {
        error = "--home-country takes a country's code or name";
        return std::nullopt;
    }
    return code;
}

}  // namespace varnel::cli
