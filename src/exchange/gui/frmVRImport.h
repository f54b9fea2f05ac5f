// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The import window: choose a CSV file, import its new contacts into the
// open contact file.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <filesystem>

#include "ports/app_state.h"
#include "ports/window_host.h"

namespace varnel {

class frmVRImport : public QMainWindow {
    Q_OBJECT
public:
    frmVRImport(AppState& state, WindowHost& host, QWidget* parent = nullptr);

    void Form_Load();

    // The chosen file, kept between clicks; empty until one is chosen.
    const QString& chosenPath() const { return path_; }
    const QString& chosenTitle() const { return title_; }

    // A CSV or vCard file dropped here or on the main window: chosen as
    // "Open csv file" chooses, then imported, with the same boxes.
    void importDropped(const std::filesystem::path& file);

public slots:
    void cmdCsvOpen_Click();
    void cmdStartImport_Click();
    void cmdImpCancel_Click();
    void mnuITFileExit_Click();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The file to import, shown and checked; false when it cannot be read.
    bool choose(const std::filesystem::path& file);
    // Cancel in the error box: the window goes, the main window comes back.
    void afterError(bool cancelled);

    QLabel* lblImpHdr;
    QPushButton* cmdCsvOpen;
    QPushButton* cmdStartImport;
    QPushButton* cmdImpCancel;
    QLineEdit* txtImpFilename;
    QMenu* mnuITFile;
    QAction* mnuITFileExit;

    AppState& ctx_;
    WindowHost& host_;
    QString path_;
    QString title_;
};

}  // namespace varnel
