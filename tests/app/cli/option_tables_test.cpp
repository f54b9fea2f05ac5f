// SPDX-License-Identifier: GPL-3.0-or-later
// Each word's option table is the one source of its parsing, its --help and
// the man page's synopsis: what one accepts the others show.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/cli_outcome.h"
#include "app/cli/commands.h"
#include "app/cli/man_synopsis.h"

namespace varnel::cli {
namespace {

// Escapes each hyphen as "\-", the form the man page uses, so "--sort" matches "\-\-sort".
std::string roff(std::string_view text) {
    std::string out;
    for (const char c : text) out += c == '-' ? std::string("\\-") : std::string(1, c);
    return out;
}

// The lines of the man page's synopsis of `word`, after its ".B varnel WORD".
std::vector<std::string> manLines(std::string_view word) {
    // Collects the lines after ".B varnel WORD" up to the next ".br". A word missing from the page
    // gives an empty list.
    std::istringstream page(manSynopsis());
    std::vector<std::string> lines;
    bool in = false;
    for (std::string line; std::getline(page, line);) {
        if (line == ".B varnel " + roff(word)) {
            in = true;
        } else if (in && line == ".br") {
            break;
        } else if (in) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Splits each line on whitespace and compares each token with the escaped name, so ".RB [
// \-\-bold" contains the token "\-\-bold".
bool manShows(const std::vector<std::string>& lines, std::string_view name) {
    for (const std::string& line : lines) {
        std::istringstream words(line);
        for (std::string w; words >> w;) {
            if (w == roff(name)) return true;
        }
    }
    return false;
}

// For every word, --help must show its usage indented under the overview, and the word's own
// --help must begin with the usage line and summary. Every option and positional must appear in
// that help, and every option in the man synopsis.
TEST(OptionTables, EveryArgumentIsInTheHelpAndTheManSynopsis) {
    const Outcome overview = run({"--help"});
    for (const Command* c : commandWords()) {
        SCOPED_TRACE(c->word);
        const std::string usage = "varnel " + std::string(c->word) + ' ' + synopsis(c->syntax);
        EXPECT_NE(overview.out.find("       " + usage + '\n'), std::string::npos);
        const Outcome help = run({std::string(c->word), "--help"});
        EXPECT_EQ(help.code, Success);
        EXPECT_EQ(help.err, "");
        EXPECT_TRUE(help.out.starts_with("Usage: " + usage + '\n' + std::string(c->summary)));
        const std::vector<std::string> man = manLines(c->word);
        EXPECT_FALSE(man.empty());
        std::set<std::string_view> names;
        for (const Option& o : c->syntax.options) {
            SCOPED_TRACE(o.name);
            // insert returns false as its second member when the name is already in the set, which
            // marks an option declared twice.
            EXPECT_TRUE(names.insert(o.name).second) << "declared twice";
            EXPECT_FALSE(o.help.empty());
            // A long usage has its help on the next line.
            const std::string line = "\n  " + optionUsage(o);
            EXPECT_TRUE(help.out.find(line + ' ') != std::string::npos ||
                        help.out.find(line + '\n') != std::string::npos);
            // Each help text must end a line of the word's help output.
            EXPECT_NE(help.out.find(std::string(o.help) + '\n'), std::string::npos);
            EXPECT_TRUE(manShows(man, o.name));
        }
        for (const Positional& p : c->syntax.positionals) {
            SCOPED_TRACE(p.name);
            EXPECT_NE(help.out.find("\n  " + std::string(p.name) + ' '), std::string::npos);
            EXPECT_NE(help.out.find(std::string(p.help) + '\n'), std::string::npos);
        }
    }
}

// The options of every word, plus two that no word declares. Any word given an option missing from
// its own table must exit with Usage and print nothing on stdout.
TEST(OptionTables, AnOptionOutsideTheWordsTableIsAUsageError) {
    std::set<std::string> every = {"--no-such-option", "-x"};
    for (const Command* c : commandWords()) {
        for (const Option& o : c->syntax.options) every.emplace(o.name);
    }
    for (const Command* c : commandWords()) {
        for (const std::string& name : every) {
            // Options the word declares are skipped: they may need values, and accepting them is
            // not the point here.
            if (c->syntax.find(name) != nullptr) continue;
            SCOPED_TRACE(std::string(c->word) + ' ' + name);
            const Outcome outcome = run({std::string(c->word), name});
            EXPECT_EQ(outcome.code, Usage);
            EXPECT_EQ(outcome.out, "");
            EXPECT_EQ(outcome.err, "varnel " + std::string(c->word) + ": unknown option " + name +
                                       "\nTry 'varnel --help'.\n");
        }
    }
}

// The full help of list, character for character: the usage line, the summary, then aligned
// columns for arguments and options.
TEST(OptionTables, HelpOfAWordListsItsArgumentsAndOptions) {
    const Outcome help = run({"list", "--help"});
    EXPECT_EQ(help.out,
              "Usage: varnel list [CONTACTS.DAT] [--search FIELD=TEXT] [--sort first|last]\n"
              "the contacts as tab-separated text\n"
              "\n"
              "Arguments:\n"
              "  CONTACTS.DAT         the contact file; without it, the one the window opens\n"
              "\n"
              "Options:\n"
              "  --search FIELD=TEXT  only the contacts whose FIELD contains TEXT\n"
              "  --sort first|last    order by first or last name\n");
}

// Alternatives are joined by "|", optional groups are bracketed, and a required choice between -o
// and --printer is parenthesised.
TEST(OptionTables, SynopsisShowsGroupsAsTheyAreTyped) {
    struct Case {
        const Command* command;
        std::string synopsis;
    };
    const Case cases[] = {
        {&kEnvelopeWord,
         "--line TEXT... --size 10|6-3/4|A2|A7|A8|A10|DL|C5|C6 [--bold|--large] "
         "[--return-address] [--mail-ready] (-o OUT.pdf | --printer NAME) [--force]"},
        {&kStocksWord,
         "[--add NAME --paper letter|a4 --figures \"COLUMNS ROWS WIDTH HEIGHT LEFT TOP PITCH-X "
         "PITCH-Y\"]"},
        {&kDeleteWord, "[CONTACTS.DAT] RECORD"},
        {&kImportWord, "SOURCE [CONTACTS.DAT] [--dry-run] [--home-country CODE]"},
    };
    for (const Case& c : cases) EXPECT_EQ(synopsis(c.command->syntax), c.synopsis);
}

// Option names are set bold and placeholders italic. The page must open with the bare "varnel"
// form before any word's form.
TEST(OptionTables, ManSynopsisSetsNamesBoldAndPlaceholdersItalic) {
    EXPECT_EQ(manLines("envelope"),
              (std::vector<std::string>{
                  ".B \\-\\-line", ".IR TEXT ...", ".B \\-\\-size",
                  ".BR 10 | 6\\-3/4 | A2 | A7 | A8 | A10 | DL | C5 | C6",
                  ".RB [ \\-\\-bold | \\-\\-large ]", ".RB [ \\-\\-return\\-address ]",
                  ".RB [ \\-\\-mail\\-ready ]", ".RB ( \\-o", ".I OUT.pdf", "|", ".B \\-\\-printer",
                  ".IR NAME )", ".RB [ \\-\\-force ]"}));
    const std::string figures =
        ".RI \\(dq COLUMNS \" \" ROWS \" \" WIDTH \" \" HEIGHT \" \" LEFT \" \" TOP \" \" "
        "PITCH\\-X \" \" PITCH\\-Y \\(dq]";
    EXPECT_EQ(manLines("stocks"),
              (std::vector<std::string>{".RB [ \\-\\-add", ".I NAME", ".B \\-\\-paper",
                                        ".BR letter | a4", ".B \\-\\-figures", figures}));
    EXPECT_TRUE(manSynopsis().starts_with(".B varnel\n.br\n.B varnel\n"));
}

}  // namespace
}  // namespace varnel::cli
