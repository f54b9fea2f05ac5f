// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What both programs do to run a command word: the start without a window.
#include "app/cli/command_line.h"

namespace varnel {

// Qt's own warnings (a missing runtime folder, font fallbacks) are no
// business of a script reading stderr; its critical ones still show.
void keepQtWarningsOffStderr();

// Runs `args` once the application object stands: the settings store, the
// program folder (with files a build folder left behind moved into it) and
// `makePrinter` for the printing words (null where printing is not loaded).
int runCommandWords(const cli::Args& args, decltype(cli::CommandEnv::makePrinter) makePrinter);

}  // namespace varnel
