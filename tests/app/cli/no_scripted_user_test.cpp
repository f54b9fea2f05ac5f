// SPDX-License-Identifier: GPL-3.0-or-later
// The command line asks nobody anything: none of its sources answers the
// program's boxes or stands in for its printer. Its words call the commands'
// job functions and print what they return.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A class deriving from a port the user meets (the boxes, file choice,
// clipboard, shell, busy pointer) or from the printer port, its base list
// written on one line or over several; not a member after "private:".
const std::regex kPortImplementation(
    R"((^|[^:]):\s*((public|protected|private)\s+)?(varnel::)?)"
    R"((Dialogs|FileChooser|Clipboard|Shell|BusyIndicator|Printer)\s*[{,])");

// The port implementations declared in `text`, as "line N: ..." entries.
std::vector<std::string> portImplementations(const std::string& text) {
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kPortImplementation);
         it != std::sregex_iterator(); ++it) {
        const auto at = text.begin() + it->position();
        const std::size_t line = 1 + static_cast<std::size_t>(std::count(text.begin(), at, '\n'));
        found.push_back("line " + std::to_string(line) + ": " + it->str());
    }
    return found;
}

TEST(CommandLineSources, TheCheckFindsAPortImplementation) {
    struct Case {
        const char* text;
        bool implementation;
    };
    const Case cases[] = {
        {"class BatchDialogs : public Dialogs {", true},
        {"class CountingPrinter : public Printer {", true},
        {"struct Answers\n    : varnel::Dialogs {", true},
        {"class Quiet final : private Dialogs {};", true},
        {"class Both : public Printer, public Other {", true},
        {"class Files : public varnel::FileChooser {", true},
        {"class Paste : public Clipboard, public Other {", true},
        {"struct Pointer : BusyIndicator {", true},
        {"class Viewer final : private varnel::Shell {};", true},
        {"    Dialogs* dialogs = nullptr;", false},
        {"private:\n    Printer& printer_;", false},
        {"void run(varnel::Dialogs& settings, Printer& printer);", false},
        {"explicit Words(Dialogs& d) : dialogs_(d) {}", false},
        {"class DialogsLike : public Other {", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!portImplementations(c.text).empty(), c.implementation) << c.text;
}

TEST(CommandLineSources, NoneImplementsTheDialogsOrThePrinter) {
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(VARNEL_CLI_SOURCE_DIR)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        for (const std::string& found : portImplementations(text))
            ADD_FAILURE() << entry.path().filename().string() << " " << found;
    }
    EXPECT_GT(files, 10) << "the command line's sources were not found";
}

}  // namespace
