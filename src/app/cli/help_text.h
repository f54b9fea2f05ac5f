// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help the command line prints, made from the words' syntax.
#include <iosfwd>

#include "app/cli/commands.h"

namespace varnel::cli {

// `varnel --help`: every word with its synopsis, then what each does.
void writeOverview(std::ostream& out);

// `varnel WORD --help`: the word's synopsis and summary, then a line for each
// of its arguments and options.
void writeWordHelp(std::ostream& out, const Command& command);

}  // namespace varnel::cli
