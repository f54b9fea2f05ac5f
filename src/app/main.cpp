// SPDX-License-Identifier: GPL-3.0-or-later
// `varnel`: the command words that print nothing run here, with Qt's core
// part alone, so a script's import or list starts in a few milliseconds. The
// window and the printing words need Qt's GUI part: for them this program
// becomes varnel-qt, the whole program, which stands beside it.
#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include "app/cli/command_line.h"
#include "app/gui/command_start.h"
#include "app/gui/desktop_identity.h"

#ifdef _WIN32
#include <process.h>

#include <cstdint>
#else
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
constexpr const char* kQtProgram = "varnel-qt.exe";
#else
constexpr const char* kQtProgram = "varnel-qt";
#endif

// Replaces this process with varnel-qt given the same arguments; returns
// only when that fails.
int becomeQtProgram(char** argv) {
    std::string path = (QCoreApplication::applicationDirPath() + '/' + kQtProgram).toStdString();
    argv[0] = path.data();
#ifdef _WIN32
    const intptr_t status = _spawnv(_P_WAIT, path.c_str(), argv);
    if (status != -1) return static_cast<int>(status);
#else
    execv(path.c_str(), argv);
#endif
    std::cerr << "varnel: " << path << ": " << std::strerror(errno) << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    varnel::keepQtWarningsOffStderr();
    QCoreApplication app(argc, argv);
    const varnel::cli::Args args(argv + 1, argv + argc);
    if (args.empty() || varnel::cli::wordPrints(args)) return becomeQtProgram(argv);
    varnel::applyProgramNames();
    return varnel::runCommandWords(args, nullptr);
}
