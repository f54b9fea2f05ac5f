// SPDX-License-Identifier: GPL-3.0-or-later
#include "ports/gui/qt_file_chooser.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

#include "ports/gui/qt_text.h"

namespace varnel {

namespace {

// The chosen file's path and name; empty when the user cancelled.
FileDialogResult chosenFile(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString path = dialog.selectedFiles().first();
    return {path.toStdString(), QFileInfo(path).fileName().toStdString()};
}

}  // namespace

FileDialogResult QtFileChooser::openFileDialog(const FileDialogRequest& request) {
    QFileDialog dialog(QApplication::activeWindow(), fromCp(request.title),
                       QString::fromStdString(request.initialFolder),
                       fromCp(request.filterDescription));
    dialog.setNameFilter(fromCp(request.filterDescription));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString());  // a typed name gets no extension added
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    return chosenFile(dialog);
}

FileDialogResult QtFileChooser::saveFileDialog(const FileDialogRequest& request) {
    QFileDialog dialog(QApplication::activeWindow(), fromCp(request.title),
                       QString::fromStdString(request.initialFolder),
                       fromCp(request.filterDescription));
    dialog.setNameFilter(fromCp(request.filterDescription));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(QString::fromStdString(request.suggestedName));
    return chosenFile(dialog);
}

}  // namespace varnel
