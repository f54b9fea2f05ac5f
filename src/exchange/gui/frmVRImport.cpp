// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/gui/frmVRImport.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "exchange/exchange_folder.h"
#include "exchange/import_boxes.h"
#include "ports/gui/qt_text.h"
#include "shell/gui/window_chrome.h"

namespace varnel {

frmVRImport::frmVRImport(AppState& state, WindowHost& host, QWidget* parent)
    : QMainWindow(parent), ctx_(state), host_(host) {
    setObjectName("frmVRImport");
    setAttribute(Qt::WA_DeleteOnClose);
    showMainWhenClosed(*this, host_);

    mnuITFile = addNamedMenu(*this, "mnuITFile", "&File");
    mnuITFileExit = addMenuItem(mnuITFile, "mnuITFileExit", "Exit");
    addEditMenu(*this, ctx_.clipboard,
                {"mnuITEdit", "mnuITEditCut", "mnuITEditCopy", "mnuITEditPaste"});
    addHelpMenu(*this, host_, {"mnuITHelp", "mnuITHelpUM", "mnuITHelpAbout"});

    auto* central = new QWidget(this);
    lblImpHdr = new QLabel(central);
    lblImpHdr->setObjectName("lblImpHdr");
    lblImpHdr->setWordWrap(true);
    cmdCsvOpen = new QPushButton("&Open csv file", central);
    cmdCsvOpen->setObjectName("cmdCsvOpen");
    txtImpFilename = new QLineEdit(central);
    txtImpFilename->setObjectName("txtImpFilename");
    cmdStartImport = new QPushButton("&Import", central);
    cmdStartImport->setObjectName("cmdStartImport");
    cmdImpCancel = new QPushButton("&Close", central);
    cmdImpCancel->setObjectName("cmdImpCancel");

    auto* column = new QVBoxLayout(central);
    column->addWidget(lblImpHdr);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(cmdCsvOpen);
    fileRow->addWidget(txtImpFilename, 1);
    column->addLayout(fileRow);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdStartImport);
    buttons->addStretch();
    buttons->addWidget(cmdImpCancel);
    column->addLayout(buttons);
    setCentralWidget(central);
    resize(620, 200);
    // Without this Qt never calls dragEnterEvent or dropEvent, and a file dragged onto the window
    // would be refused.
    setAcceptDrops(true);

    connect(cmdCsvOpen, &QPushButton::clicked, this, &frmVRImport::cmdCsvOpen_Click);
    connect(cmdStartImport, &QPushButton::clicked, this, &frmVRImport::cmdStartImport_Click);
    connect(cmdImpCancel, &QPushButton::clicked, this, &frmVRImport::cmdImpCancel_Click);
    connect(mnuITFileExit, &QAction::triggered, this, &frmVRImport::mnuITFileExit_Click);
    addKeyboardActions(*this, cmdStartImport, true);

    Form_Load();
}

void frmVRImport::Form_Load() {
    setWindowTitle("Import Contacts  [" + fromCp(ctx_.contactTitle) + "]");
    // The file name box stays hidden and Import disabled until choose() shows a file and enables
    // it.
    txtImpFilename->setVisible(false);
    cmdStartImport->setEnabled(false);
    lblImpHdr->setText(
        "First, download contacts (as a csv file) from your email provider or other source, and "
        "save to PC.\r\nWhen ready, click 'Open csv file' to select the file to import.  Click "
        "'Import' to begin importing.");
}

void frmVRImport::cmdCsvOpen_Click() {
    FileDialogRequest request;
    request.title = "Open";
    // Where the last export or import was: the Varnel folder to begin with.
    request.initialFolder = exchangeFolder(ctx_.settings, ctx_.programFolder).string();
    request.filterDescription =
        "CSV Files (*.CSV);;vCard Files (*.VCF);;Text Files (*.TXT);;All Files (*.*)";
    request.filterPattern = "*.CSV";
    request.mustExist = true;
    FileDialogResult chosen = ctx_.fileChooser.openFileDialog(request);
    // An empty path means no file came back from the dialog; an earlier choice, if any, stays in
    // place.
    if (chosen.path.empty()) return;
    choose(chosen.path);
}

// The file and its folder are recorded before the readability check, so even an unreadable file
// moves the remembered folder. True only when Import was enabled; importDropped relies on that to
// start at once.
bool frmVRImport::choose(const std::filesystem::path& file) {
    path_ = QString::fromStdString(file.string());
    title_ = QString::fromStdString(file.filename().string());
    txtImpFilename->setText(title_);
    txtImpFilename->setVisible(true);
    rememberExchangeFolder(ctx_.settings, file);
    // Retry is the starting answer; afterError closes the window only when the check leaves it as
    // Cancel.
    Answer answer = Answer::Retry;
    if (!checkImportFileReadable(file, ctx_.dialogs, answer)) {
        afterError(answer == Answer::Cancel);
        return false;
    }
    cmdStartImport->setEnabled(true);
    return true;
}

void frmVRImport::importDropped(const std::filesystem::path& file) {
    // A dropped file is chosen and, when it passes the check, imported at once without pressing
    // Import.
    if (choose(file)) cmdStartImport_Click();
}

void frmVRImport::dragEnterEvent(QDragEnterEvent* event) {
    // The drag is accepted only when droppedFile, testing names with isImportFileName, yields a
    // file; otherwise Qt refuses the drop and dropEvent is not called.
    if (droppedFile(event->mimeData(), isImportFileName)) event->acceptProposedAction();
}

void frmVRImport::dropEvent(QDropEvent* event) {
    // The mime data is read again here because only the drop gives the path to import.
    const std::optional<std::filesystem::path> file =
        droppedFile(event->mimeData(), isImportFileName);
    if (!file) return;
    event->acceptProposedAction();
    importDropped(*file);
}

void frmVRImport::cmdStartImport_Click() {
    // Import without a chosen file gets a beep and a hint instead of an import.
    if (path_.isEmpty()) {
        ctx_.dialogs.beep();
        ctx_.dialogs.messageBox("No csv file selected",
                                "Click 'Open csv file' to select a file to import.",
                                Icon::Information, Buttons::Ok);
        return;
    }
    ImportResult result =
        importContactsFile(ctx_.contactFile, path_.toStdString(), ctx_.remindersOn, ctx_.dialogs,
                           ctx_.busy, ctx_.homeCountry);
    // Completed, NotCompatible and NotText all end the work on this file: Import stays disabled
    // until another file is chosen, and focus goes to Close.
    switch (result.outcome) {
        case ImportResult::Completed:
        case ImportResult::NotCompatible:
        case ImportResult::NotText:
            cmdStartImport->setEnabled(false);
            cmdImpCancel->setFocus();
            break;
        // A failed import disables Import; Cancel in the error dialog also closes the window.
        case ImportResult::Failed:
            afterError(result.errorAnswer == Answer::Cancel);
            break;
    }
}

// Shared by choose and cmdStartImport_Click: after an error the chosen file cannot be imported
// until a new choice, and Cancel closes the window.
void frmVRImport::afterError(bool cancelled) {
    cmdStartImport->setEnabled(false);
    if (cancelled) close();
}

void frmVRImport::cmdImpCancel_Click() { close(); }

void frmVRImport::mnuITFileExit_Click() { exitProgram(*this, ctx_.contactFile, host_); }

}  // namespace varnel
