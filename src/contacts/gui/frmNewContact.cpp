// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/gui/frmNewContact.h"

#include <QVBoxLayout>

#include "contacts/contact_save.h"
#include "ports/gui/qt_text.h"

namespace varnel {

// The base is given the form's name and the names of the include-company tick and its label.
// Ending with markUnchanged means the tooltips, the preset tick and the layout built here do not
// count as the user's edits.
frmNewContact::frmNewContact(AppState& state, WindowHost& host, QWidget* parent)
    : ContactWindow(state, host, parent, "frmNewContact", "chkIncComp", "lblIncCompName") {
    addEditAndHelpMenus({"mnuNewEdit", "mnuNewCut", "mnuNewCopy", "mnuNewPaste"},
                        {"mnuNewHelp", "mnuNewManual", "mnuNewAbout"});

    txtACFName->setToolTip("14 characters maximum");
    txtACLName->setToolTip("18 characters maximum");
    txtACBirthdate->setToolTip("Use approximate year if necessary");
    companyTick_->setChecked(true);
    cmdSave->setToolTip("Saves contact to file");

    makeFormLayout({cmdSave, cmdCancel});
    // Each setTabOrder call chains the previous widget to the next, so Tab runs from the notes box
    // through the tick, Save, Cancel and the three helper buttons.
    QWidget* previous = txtACNotes;
    for (QWidget* w : {static_cast<QWidget*>(companyTick_), static_cast<QWidget*>(cmdSave),
                       static_cast<QWidget*>(cmdCancel), static_cast<QWidget*>(cmdStateAbb),
                       static_cast<QWidget*>(cmdZipFinder), static_cast<QWidget*>(cmdPeopleFind)}) {
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
    connect(cmdSave, &QPushButton::clicked, this, &frmNewContact::cmdSave_Click);
    addKeyboardActions(*this, cmdSave, true);
    markUnchanged();
}

void frmNewContact::Form_Load() {
    host_.hideMain();
    show();
    setWindowTitle(fromCp("Add Contact  [" + state_.contactTitle + "]"));
    activateWindow();
    txtACFName->setFocus();
}

void frmNewContact::fillFromLabelLines(const LabelLineContact& c) {
    // Only the pieces the label-line rules set are written; an unset optional leaves whatever the
    // box already holds.
    auto put = [](QLineEdit* edit, const std::optional<std::string>& text) {
        if (text) edit->setText(fromCp(*text));
    };
    put(txtACFName, c.firstName);
    put(txtACMiddleInit, c.middleInitial);
    put(txtACLName, c.lastName);
    put(txtACFStreet, c.street1);
    put(txtACSStreet, c.street2);
    put(txtACCity, c.city);
    put(txtACState, c.state);
    put(txtACZip, c.zip);
    put(txtACCountry, c.country);
    markUnchanged();  // what the label lines gave is not yet the user's typing
}

// Shown from the first change on; the tick is the user's.
void frmNewContact::companyChanged() {
    companyTickLabel_->setVisible(true);
    companyTick_->setVisible(true);
}

void frmNewContact::cmdSave_Click() {
    // Any other SaveResult leaves the form open so the entry can be corrected.
    const SaveResult r = saveForm(SaveKind::NewContact, 0);
    if (r == SaveResult::Saved || r == SaveResult::Abandoned) closeWithoutAsking();
}

// Used when the window closes with changes: it runs the same save as the Save button but leaves
// the closing to the caller.
ContactWindow::SaveResult frmNewContact::saveBeforeClosing() {
    return saveForm(SaveKind::NewContact, 0);
}

ContactWindow::Question frmNewContact::saveQuestion() const {
    // The name is read from the form as it stands; with no name typed the question falls back to
    // the generic wording.
    const std::string name = nameOf(readForm());
    return {"Add Contact",
            name.empty() ? "Save the new contact?" : "Save the new contact " + name + "?"};
}

}  // namespace varnel
