// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command words, one file each (<word>_command.cpp), each with its
// syntax declared beside its run function.
#include <span>
#include <string_view>

#include "app/cli/command_line.h"
#include "app/cli/syntax.h"

namespace varnel::cli {

struct Command {
    std::string_view word;
    std::string_view summary;  // one line on what the word does
    Syntax syntax;
    int (*run)(const Args& args, CommandEnv& env);
    bool prints = false;  // needs a printer: Qt's fonts and painting
};

extern const Command kImportWord;
extern const Command kExportWord;
extern const Command kListWord;
extern const Command kCheckWord;
extern const Command kDeleteWord;
extern const Command kLabelsWord;
extern const Command kLabelWord;
extern const Command kEnvelopeWord;
extern const Command kReturnLabelsWord;
extern const Command kStocksWord;
extern const Command kTestPageWord;

// Every word, in the order --help and the man page list them.
std::span<const Command* const> commandWords();

int runImport(const Args& args, CommandEnv& env);
int runExport(const Args& args, CommandEnv& env);
int runList(const Args& args, CommandEnv& env);
int runCheck(const Args& args, CommandEnv& env);
int runDelete(const Args& args, CommandEnv& env);
// The printing words.
int runLabels(const Args& args, CommandEnv& env);
int runLabel(const Args& args, CommandEnv& env);
int runEnvelope(const Args& args, CommandEnv& env);
int runReturnLabels(const Args& args, CommandEnv& env);
int runTestPage(const Args& args, CommandEnv& env);
int runStocks(const Args& args, CommandEnv& env);

}  // namespace varnel::cli
