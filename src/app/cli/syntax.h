// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a command word accepts, declared once as data: its positional
// arguments and its options, each with the line --help shows for it. The
// parser, `varnel WORD --help`, the overview and the man page's synopsis are
// all made from it, so they cannot disagree.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varnel::cli {

// What follows an option.
enum class Takes {
    Nothing,  // a flag: "--bold"
    Value,    // one value, a placeholder: "--stock NAME", "--start N|next"
    Choice,   // one value, one of the words shown: "--sort first|last"
    Values,   // every following argument up to the next option: "--line TEXT..."; may repeat
};

// How the synopsis shows an option.
enum class Shown {
    Optional,      // "[--bold]"
    Required,      // "--format csv|text|vcard"
    OrPrevious,    // an alternative to the option before it: "[--bold|--large]", "(-o F | --printer
                   // P)"
    WithPrevious,  // only together with the option before it, inside its brackets
};

struct Option {
    std::string_view name;      // "--sort", "-o"
    std::string_view argument;  // "first|last", "NAME"; empty for a flag
    std::string_view help;      // one line, for WORD --help
    Takes takes = Takes::Nothing;
    Shown shown = Shown::Optional;

    constexpr Option required() const { return with(Shown::Required); }
    constexpr Option orPrevious() const { return with(Shown::OrPrevious); }
    constexpr Option withPrevious() const { return with(Shown::WithPrevious); }

private:
    constexpr Option with(Shown how) const {
        Option o = *this;
        o.shown = how;
        return o;
    }
};

constexpr Option flag(std::string_view name, std::string_view help) {
    return {name, {}, help, Takes::Nothing};
}
constexpr Option value(std::string_view name, std::string_view argument, std::string_view help) {
    return {name, argument, help, Takes::Value};
}
constexpr Option choice(std::string_view name, std::string_view words, std::string_view help) {
    return {name, words, help, Takes::Choice};
}
constexpr Option values(std::string_view name, std::string_view argument, std::string_view help) {
    return {name, argument, help, Takes::Values};
}

struct Positional {
    std::string_view name;  // "CONTACTS.DAT"
    std::string_view help;
    bool optional = false;
};

// A word's arguments: its positional ones in order, then its options in the
// order the synopsis shows them.
struct Syntax {
    std::span<const Positional> positionals;
    std::span<const Option> options;

    const Option* find(std::string_view name) const;
};

// A synopsis is words parted by spaces, each made of pieces in the font the
// man page sets them in: option names and choice words bold, placeholders
// italic, brackets and bars roman.
enum class Font { Roman, Bold, Italic };
struct Piece {
    Font font;
    std::string text;
};
using SynopsisWord = std::vector<Piece>;
std::vector<SynopsisWord> synopsisWords(const Syntax& syntax);

// The option as the synopsis and --help write it: "--sort first|last", "--line TEXT...".
std::string optionUsage(const Option& option);

// One line of the arguments: "[CONTACTS.DAT] [--sort first|last] (-o OUT.pdf | --printer NAME)".
std::string synopsis(const Syntax& syntax);

}  // namespace varnel::cli
