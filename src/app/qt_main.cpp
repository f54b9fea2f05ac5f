// SPDX-License-Identifier: GPL-3.0-or-later
// varnel-qt: the whole program, the window and every command word; `varnel`
// becomes it for the window and the printing words.
#include <QApplication>
#include <QPrinterInfo>
#include <iostream>
#include <memory>

#include "app/cli/command_line.h"
#include "app/gui/command_start.h"
#include "app/gui/desktop_identity.h"
#include "app/gui/frmVarnel.h"
#include "app/gui/program_folder.h"
#include "ports/app_state.h"
#include "ports/gui/qt_busy_indicator.h"
#include "ports/gui/qt_clipboard.h"
#include "ports/gui/qt_dialogs.h"
#include "ports/gui/qt_file_chooser.h"
#include "ports/gui/qt_settings.h"
#include "ports/gui/qt_shell.h"
#include "printing/gui/qt_printer.h"
#include "text/codepage.h"

namespace {

// A printer that prints without a dialog: to the PDF file of -o, or to the
// system printer --printer names (none when no such printer exists).
std::unique_ptr<varnel::Printer> makePrinter(const varnel::cli::PrintTarget& target) {
    auto printer = std::make_unique<varnel::QtPrinter>();
    if (target.printerName.empty()) {
        printer->printToPdf(QString::fromStdString(target.pdfPath.string()));
        return printer;
    }
    const QString name = QString::fromStdString(target.printerName);
    if (!QPrinterInfo::availablePrinterNames().contains(name)) return nullptr;
    printer->printTo(name);
    return printer;
}

// A command word runs without a window. Only the printing words need Qt's
// GUI part (fonts, painting, the offscreen platform unless the caller chose
// one); the others start without it.
int runCommandLine(int argc, char** argv) {
    varnel::keepQtWarningsOffStderr();
    varnel::cli::Args args(argv + 1, argv + argc);
    std::unique_ptr<QCoreApplication> app;
    if (varnel::cli::wordPrints(args)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
        varnel::applyDesktopIdentity();
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
        varnel::applyProgramNames();
    }
    return varnel::runCommandWords(args, makePrinter);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) return runCommandLine(argc, argv);
    // Qt would abort with a long text of its own.
    if (!varnel::hasDisplay()) {
        std::cerr << "varnel: no display to open the window on; start it in a desktop session, "
                     "or give a command word (varnel --help)\n";
        return 1;
    }

    QApplication app(argc, argv);
    varnel::applyDesktopIdentity();
    QApplication::setStyle("Fusion");

    varnel::QtDialogs dialogs;
    varnel::QtFileChooser fileChooser;
    varnel::QtClipboard clipboard;
    varnel::QtShell shell;
    varnel::QtBusyIndicator busy;
    varnel::QtSettings settings;
    varnel::QtPrinter printer;
    varnel::SystemClock clock;
    const std::filesystem::path folder = varnel::programFolder();
    if (const std::string moved = varnel::adoptBuildFolderFiles(folder); !moved.empty())
        dialogs.message("Varnel", varnel::utf8ToCp1252(moved), varnel::Icon::Information);
    varnel::AppState context(dialogs, fileChooser, clipboard, shell, busy, settings, printer, clock,
                             folder);

    varnel::frmVarnel window(context);
    window.Form_Load();
    if (window.isClosed()) return 0;
    return app.exec();
}
