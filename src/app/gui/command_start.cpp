// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/command_start.h"

#include <QString>
#include <QtGlobal>
#include <iostream>

#include "app/gui/program_folder.h"
#include "ports/gui/qt_settings.h"

namespace varnel {

void keepQtWarningsOffStderr() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << text.toStdString() << '\n';
    });
}

int runCommandWords(const cli::Args& args, decltype(cli::CommandEnv::makePrinter) makePrinter) {
    QtSettings settings;
    const std::filesystem::path folder = programFolder();
    if (const std::string moved = adoptBuildFolderFiles(folder); !moved.empty())
        std::cerr << "varnel: " << moved << '\n';
    cli::CommandEnv env{std::cout, std::cerr, folder, std::move(makePrinter), &settings};
    return cli::runCommandLine(args, env);
}

}  // namespace varnel
