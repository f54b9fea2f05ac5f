// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/help_text.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace varnel::cli {

namespace {

using HelpLine = std::pair<std::string, std::string_view>;  // what is typed, what it does

// A longer usage puts its help on the next line rather than push every help aside.
constexpr std::size_t kWidestColumn = 24;

// Help always starts at column + 2. A short usage is padded by column - size spaces after its
// two-space indent. A longer one gets its own line and the help begins on the next, indented
// column + 2. Example: column 20 and usage "--bold" (6) pad 14 spaces, so the help starts at 22.
void writeSection(std::ostream& out, const char* title, const std::vector<HelpLine>& lines,
                  std::size_t column) {
    // An empty list prints no heading, so a word without positionals shows no "Arguments:"
    // section.
    if (lines.empty()) return;
    out << '\n' << title << ":\n";
    for (const auto& [usage, help] : lines) {
        out << "  " << usage;
        if (usage.size() + 2 > column)
            out << '\n' << std::string(column + 2, ' ');
        else
            out << std::string(column - usage.size(), ' ');
        out << help << '\n';
    }
}

}  // namespace

// commandWords() is walked twice: first for the synopsis lines, then for the summaries. The
// summaries are separated by two spaces, not aligned.
void writeOverview(std::ostream& out) {
    out << "Usage: varnel                  start the address book and label printer\n"
           "       varnel --help | --version\n";
    for (const Command* c : commandWords())
        out << "       varnel " << c->word << ' ' << synopsis(c->syntax) << '\n';
    out << "\nCommands:\n";
    for (const Command* c : commandWords()) out << "  " << c->word << "  " << c->summary << '\n';
    out << "\nA printing command names on stderr the labels whose lines had to be cut short or\n"
           "whose text falls in the printer's unprintable margin, and then prints nothing and\n"
           "exits 1 unless --force is given.\n";
    out << "\nExit status: 0 success, 1 failure, 2 wrong usage. Text is UTF-8.\n";
}

void writeWordHelp(std::ostream& out, const Command& command) {
    out << "Usage: varnel " << command.word << ' ' << synopsis(command.syntax) << '\n'
        << command.summary << '\n';
    std::vector<HelpLine> arguments;
    for (const Positional& p : command.syntax.positionals)
        arguments.emplace_back(std::string(p.name), p.help);
    std::vector<HelpLine> options;
    for (const Option& o : command.syntax.options) options.emplace_back(optionUsage(o), o.help);
    // One column for the help of both lists.
    std::size_t column = 0;
    // column is the widest usage plus 2, counting only usages of at most 22 characters. Example:
    // usages of 10 and 18 give 20, while a 30-character usage is skipped and later breaks to its
    // own line. If every usage is too long, column stays 0 and each help goes on the next line,
    // indented two spaces.
    for (const auto* list : {&arguments, &options}) {
        for (const HelpLine& line : *list) {
            if (line.first.size() + 2 <= kWidestColumn)
                column = std::max(column, line.first.size() + 2);
        }
    }
    writeSection(out, "Arguments", arguments, column);
    writeSection(out, "Options", options, column);
}

}  // namespace varnel::cli
