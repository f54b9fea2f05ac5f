// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/gui/frmEdDelViewContact.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <optional>

#include "contacts/contact_delete.h"
#include "contacts/contact_display.h"
#include "contacts/gui/detail_sheet_print.h"
#include "contacts/gui/find_list_combo.h"
#include "contacts/gui/find_list_model.h"
#include "contacts/one_contact_label.h"
#include "ports/gui/qt_text.h"
#include "shell/gui/window_chrome.h"
#include "text/run_error.h"

namespace varnel {

// The window, tick and label get their names here. Menus are built before controls, and editing
// stays off until a record is shown.
frmEdDelViewContact::frmEdDelViewContact(AppState& state, WindowHost& host, QWidget* parent)
    : ContactWindow(state, host, parent, "frmEdDelViewContact", "chkCompanyInclude",
                    "lblACCompOnLabel") {
    buildMenus();
    buildControls();
    addKeyboardActions(*this, cmdSave, true);
    setEditing(false);
}

void frmEdDelViewContact::buildMenus() {
    QMenu* file = addNamedMenu(*this, "mnuEDVFile", "&File");
    QAction* print = addMenuItem(file, "mnuEDVPrint", "Print");
    print->setShortcut(QKeySequence::Print);
    QAction* preview = addMenuItem(file, "mnuEDVPreview", "Print Preview");
    // Both menu items run the same printDetailSheet, differing only in mode.
    connect(print, &QAction::triggered, this, [this] { printDetailSheet(PrintMode::Print); });
    connect(preview, &QAction::triggered, this, [this] { printDetailSheet(PrintMode::Preview); });
    addEditAndHelpMenus({"mnuEDVEdit", "mnuEDVCut", "mnuEDVCopy", "mnuEDVPaste"},
                        {"mnuEDVHelp", "mnuEDVManual", "mnuEDVAbout"});
}

void frmEdDelViewContact::buildControls() {
    QWidget* central = centralWidget();
    cmdSave->setText("Save changes");
    cmdZipFinder->setToolTip("Look up Zip Code");

    findModel_ = new FindListModel(this);
    cboFindContact = new FindListCombo(central);
    cboFindContact->setObjectName("cboFindContact");
    // The model is parented to the window, not the combo.
    cboFindContact->setModel(findModel_);
    cboFindContact->setPlaceholderText("Select Contact");
    cboFindContact->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboFindContact->setMinimumContentsLength(30);
    cboFindContact->setMaxVisibleItems(20);
    // With no current entry, the placeholder "Select Contact" shows until a contact is chosen.
    cboFindContact->setCurrentIndex(-1);

    auto button = [central](const char* name, const char* caption, const char* tip) {
        return makeContactButton(central, name, caption, tip);
    };
    cmdFirst = button("cmdFirst", "|<", "Jump to first contact in file");
    cmdPrevious = button("cmdPrevious", "<", "Previous contact");
    cmdNext = button("cmdNext", ">", "Next contact");
    cmdLast = button("cmdLast", ">|", "Jump to last contact in file");
    for (QPushButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast}) b->setFixedWidth(36);
    lblRecordPosition = new QLabel(central);
    lblRecordPosition->setObjectName("lblRecordPosition");
    // Wide enough for "Record 1000000 of 1000000" so the steps never shift.
    lblRecordPosition->setMinimumWidth(
        lblRecordPosition->fontMetrics().horizontalAdvance("Record 0000000 of 0000000"));
    cmdDelete = button("cmdDelete", "Delete contact", nullptr);
    cmdPrintLabel = button("cmdPrintLabel", "Print Label", nullptr);

    // The cast holds because makeFormLayout creates a QVBoxLayout.
    auto* layout =
        static_cast<QVBoxLayout*>(makeFormLayout({cmdSave, cmdDelete, cmdPrintLabel, cmdCancel}));
    auto* findRow = new QHBoxLayout;
    findRow->addWidget(cboFindContact, 1);
    findRow->addSpacing(12);
    for (QPushButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast}) findRow->addWidget(b);
    findRow->addSpacing(8);
    findRow->addWidget(lblRecordPosition);
    // Both inserts go to index 0: the spacing first, then the find row in front of it, so the find
    // row ends up at the top with 8 pixels below it.
    layout->insertSpacing(0, 8);
    layout->insertLayout(0, findRow);

    // Tab goes from the drop-down into the boxes, whose chain ContactBoxes set. After notes, it
    // runs through the tick, the action and stepping buttons, Close, and then the look-up buttons.
    QWidget::setTabOrder(cboFindContact, txtACFName);
    QWidget* previous = txtACNotes;
    for (QWidget* w : std::initializer_list<QWidget*>{
             companyTick_, cmdSave, cmdDelete, cmdPrintLabel, cmdFirst, cmdPrevious, cmdNext,
             cmdLast, cmdCancel, cmdStateAbb, cmdZipFinder, cmdPeopleFind}) {
        QWidget::setTabOrder(previous, w);
        previous = w;
    }

    connect(cboFindContact, &QComboBox::activated, this,
            &frmEdDelViewContact::cboFindContact_Click);
    connect(cmdFirst, &QPushButton::clicked, this, &frmEdDelViewContact::cmdFirst_Click);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmEdDelViewContact::cmdPrevious_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmEdDelViewContact::cmdNext_Click);
    connect(cmdLast, &QPushButton::clicked, this, &frmEdDelViewContact::cmdLast_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmEdDelViewContact::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmEdDelViewContact::cmdDelete_Click);
    connect(cmdPrintLabel, &QPushButton::clicked, this, &frmEdDelViewContact::cmdPrintLabel_Click);
}

// A RunError from the action becomes a Problem for the contact path and goes to failed. Since
// nothing is returned, callers set a flag at the end of the action to learn whether it finished.
void frmEdDelViewContact::trapped(const std::function<void()>& action, bool duringLoad) {
    try {
        action();
    } catch (const RunError& e) {
        failed(fileProblem(e, state_.contactPath), duringLoad);
    }
}

// On Retry this returns and leaves the window as it is; the action is not run again here. On
// Cancel during a load, only the main window is shown again. Otherwise this window closes and
// brings the main window back.
void frmEdDelViewContact::failed(const Problem& problem, bool duringLoad) {
    if (retryAfterError(state_.dialogs, problem)) return;
    if (duringLoad) {
        host_.showMain();
    } else {
        closeWithoutAsking();
    }
}

// Any other visible browser closes without the question and without showing the main window, which
// this one is about to hide.
void frmEdDelViewContact::Form_Load() {
    // One browser at a time: one left open by a failed load gives way.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* other = qobject_cast<frmEdDelViewContact*>(w);
        if (other != nullptr && other != this && other->isVisible())
            other->closeWithoutAsking(false);
    }
    // The main window is hidden before the list fills; a failed fill's Cancel shows it again
    // through failed.
    host_.hideMain();
    show();
    setWindowTitle(fromCp("Contact Information  [" + state_.contactTitle + "]"));
    activateWindow();
    bool filled = false;
    trapped(
        [&] {
            findModel_->setEntries(buildFindList(state_.contactFile));
            cboFindContact->setCurrentIndex(-1);
            filled = true;
        },
        true);
    // If filling failed, the window stays shown without a list.
    if (!filled) return;
    cboFindContact->setFocus();
    companyTickLabel_->setVisible(false);
    companyTick_->setVisible(false);
    if (txtACFName->text().isEmpty() && txtACLName->text().isEmpty() &&
        txtACEmail->text().isEmpty()) {
        setEditing(false);
    }
}

// The look-up buttons and Close stay enabled whether or not editing is on.
void frmEdDelViewContact::setEditing(bool enabled) {
    boxes_.setEnabled(enabled);
    companyTick_->setEnabled(enabled);
    cmdSave->setEnabled(enabled);
    cmdDelete->setEnabled(enabled);
    cmdPrintLabel->setEnabled(enabled);
}

void frmEdDelViewContact::showPosition() {
    // A CurrentRecord below 1 means no record is shown, so the position is blank.
    if (state_.CurrentRecord < 1) {
        lblRecordPosition->clear();
        return;
    }
    lblRecordPosition->setText(
        QString("Record %1 of %2").arg(state_.CurrentRecord).arg(state_.contactFile.recordCount()));
}

// write() fires the company rule, which shows the tick and ticks it from the text. The record's
// own value then overrides that tick, and the tick is hidden again when the shown contact has no
// company controls. The snapshot comes last, so loading does not count as an edit.
void frmEdDelViewContact::showContactRecord(const ContactRecord& record) {
    ShownContact shown = showContact(record);
    boxes_.write(shown.form);  // the company text fires the company rule first
    companyTick_->setChecked(shown.form.includeCompany);
    if (!shown.companyControlsVisible) {
        companyTickLabel_->setVisible(false);
        companyTick_->setVisible(false);
    }
    markUnchanged();
}

// CurrentRecord changes only after the read succeeds, and editing is turned on for the shown
// record.
void frmEdDelViewContact::showRecord(std::int32_t k) {
    trapped([&] {
        ContactRecord record = state_.contactFile.readRecord(k);
        showContactRecord(record);
        state_.CurrentRecord = k;
        showPosition();
        setEditing(true);
    });
}

// Index -1 or an out-of-range row gives 0, and nothing is shown.
void frmEdDelViewContact::cboFindContact_Click(int index) {
    const std::int32_t k = findModel_->recordAt(index);
    if (k < 1) return;
    showRecord(k);
}

void frmEdDelViewContact::stepTo(std::int32_t k) {
    trapped([&] {
        ContactRecord record = state_.contactFile.readRecord(k);
        showContactRecord(record);
        // Entries queued by saves are applied here, each replace resetting the model. The
        // selection is then set to -1 because a reset leaves no meaningful row.
        for (FindEntry& e : savedEntries_) findModel_->replaceEntry(std::move(e));
        savedEntries_.clear();
        cboFindContact->setCurrentIndex(-1);
        state_.CurrentRecord = k;
        showPosition();
    });
}

void frmEdDelViewContact::cmdFirst_Click() { stepTo(1); }

// The count is read inside trapped; if reading fails, nothing more happens.
void frmEdDelViewContact::cmdLast_Click() {
    std::int32_t n = 0;
    bool counted = false;
    trapped([&] {
        n = state_.contactFile.recordCount();
        counted = true;
    });
    if (!counted) return;
    // An empty file has no last contact: say so instead of asking for record 0.
    if (n < 1) {
        state_.dialogs.messageBox("No more contacts", "End of file.", Icon::None, Buttons::Ok);
        return;
    }
    stepTo(n);
}

// Record k is present when the file holds at least k whole records. With nothing shown,
// CurrentRecord is 0, so Next asks for record 1, which needs one record's worth of bytes.
void frmEdDelViewContact::cmdNext_Click() {
    const std::int32_t k = state_.CurrentRecord + 1;
    bool present = false;
    bool measured = false;
    trapped([&] {
        present =
            state_.contactFile.byteLength() >= static_cast<std::uint64_t>(k) * ContactRecord::Size;
        measured = true;
    });
    if (!measured) return;
    if (!present) {
        state_.dialogs.messageBox("No more contacts", "End of file.", Icon::None, Buttons::Ok);
        return;
    }
    stepTo(k);
}

void frmEdDelViewContact::cmdPrevious_Click() {
    const std::int32_t k = state_.CurrentRecord - 1;
    // With record 1 shown, or none (0), k is below 1 and only the message appears.
    if (k < 1) {
        state_.dialogs.messageBox("Start of file reached", "Beginning of file.", Icon::None,
                                  Buttons::Ok);
        return;
    }
    stepTo(k);
}

// Saves over the current record. On success, the contact's new find text is queued with its record
// number, to be placed in the list at the next step.
ContactWindow::SaveResult frmEdDelViewContact::saveChanges() {
    const SaveResult r = saveForm(SaveKind::ChangeContact, state_.CurrentRecord);
    if (r == SaveResult::Saved) {
        savedEntries_.push_back({findEntryText(savedRecord_), state_.CurrentRecord});
    }
    return r;
}

void frmEdDelViewContact::cmdSave_Click() {
    // Only Abandoned closes; Refused and Retried leave the window open for the user.
    if (saveChanges() == SaveResult::Abandoned) closeWithoutAsking();
}

ContactWindow::SaveResult frmEdDelViewContact::saveBeforeClosing() { return saveChanges(); }

// The name comes from the snapshot, the contact as loaded or last saved, not from the boxes'
// edits.
ContactWindow::Question frmEdDelViewContact::saveQuestion() const {
    const std::string name = nameOf(unchangedForm());
    return {"Contact Information",
            "Save the changes to " + (name.empty() ? std::string("this contact") : name) + "?"};
}

void frmEdDelViewContact::cmdDelete_Click() {
    // The contact as the file holds it, named under the question; No is
    // what Enter gives.
    const std::string name = nameOf(unchangedForm());
    Answer a = state_.dialogs.messageBoxWithDefault(
        "Confirm deletion.",
        "WARNING!  This will delete entire contact from your file.\r\n"
        "Do you REALLY want to delete this contact?" +
            (name.empty() ? std::string() : "\r\n\r\n" + name),
        Icon::None, Buttons::YesNo, Answer::No);
    // Any answer other than Yes counts as a refusal and deletes nothing.
    if (a != Answer::Yes) {
        state_.dialogs.messageBox("Deletion not performed.", "Nothing deleted...", Icon::None,
                                  Buttons::Ok);
        cmdCancel->setFocus();
        return;
    }
    bool deleted = false;
    std::optional<Problem> problem;
    trapped([&] {
        // The message follows the compaction, so it is never shown for a
        // deletion that did not happen.
        const std::int32_t k = state_.CurrentRecord;
        // The record is read before deleting so it can be kept as the last deleted contact; with k
        // below 1 an empty record is kept.
        DeletedContact gone{state_.contactPath, k,
                            k >= 1 ? state_.contactFile.readRecord(k) : ContactRecord()};
        // A refused deletion comes back as a Problem rather than a RunError, and is passed to
        // failed once trapped has returned.
        problem = deleteContact(state_.contactFile, k);
        if (problem) return;
        state_.lastDeleted = std::move(gone);
        deleted = true;
    });
    if (problem) failed(*problem);
    if (!deleted) return;
    state_.dialogs.messageBox("Contact deleted.", "Contact deleted!", Icon::None, Buttons::Ok);
    // Only a contact chosen through the drop-down has a selected row to remove.
    if (cboFindContact->currentIndex() >= 0) {
        findModel_->removeEntry(cboFindContact->currentIndex());
        cboFindContact->setCurrentIndex(-1);
    }
    boxes_.clear();
    cmdCancel->setFocus();
    // After a deletion the window closes without the question and brings the main window back.
    closeWithoutAsking();
}

void frmEdDelViewContact::cmdPrintLabel_Click() {
    OneContactFields f;
    f.firstName = toCp(txtACFName->text());
    f.middleInitial = toCp(txtACMiddleInit->text());
    f.lastName = toCp(txtACLName->text());
    f.company = toCp(txtACCompany->text());
    f.includeCompany = companyTick_->isChecked();
    f.street1 = toCp(txtACFStreet->text());
    f.street2 = toCp(txtACSStreet->text());
    f.city = toCp(txtACCity->text());
    f.state = toCp(txtACState->text());
    f.zip = toCp(txtACZip->text());
    f.country = toCp(txtACCountry->text());
    f.homeCountry = state_.homeCountry;
    // The fields as shown go to the composer, which brings the main window back.
    closeWithoutAsking(false);
    host_.sendToComposer(f);
}

// After close, CurrentRecord reads as no record shown.
void frmEdDelViewContact::closing() { state_.CurrentRecord = 0; }

// Runs on every company text change, so a loaded record's company ticks the box before
// showContactRecord sets the saved value.
void frmEdDelViewContact::companyChanged() {
    companyTickLabel_->setVisible(true);
    companyTick_->setVisible(true);
    companyTick_->setChecked(!txtACCompany->text().isEmpty());
}

// The detail sheet prints the boxes as they stand, unsaved edits included.
void frmEdDelViewContact::printDetailSheet(PrintMode mode) {
    const ContactForm f = readForm();
    using B = ContactBox;
    // DetailValues is filled by position, so this order, ending with company, must match its
    // fields.
    const DetailValues values{f[B::FName],   f[B::MiddleInit], f[B::LName],    f[B::FStreet],
                              f[B::SStreet], f[B::City],       f[B::State],    f[B::Zip],
                              f[B::Country], f[B::Birthdate],  f[B::HPhone],   f[B::CPhone],
                              f[B::WPhone],  f[B::Email],      f[B::Category], f[B::Notes],
                              f[B::Company]};
    std::vector<const QWidget*> textBoxes;
    textBoxes.reserve(kAllContactBoxes.size());
    // Every box, so a selection in any of them can be printed with the Selection choice.
    for (ContactBox b : kAllContactBoxes) textBoxes.push_back(boxes_.box(b));
    printDetailSheetOf(values, focusWidget(), textBoxes, state_, mode);
}

}  // namespace varnel
