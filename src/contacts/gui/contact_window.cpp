// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/gui/contact_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QStatusBar>
#include <QVBoxLayout>
#include <optional>

#include "contacts/address_lines.h"
#include "contacts/contact_save.h"
#include "ports/gui/qt_text.h"
#include "shell/gui/documents.h"
#include "shell/shell_open.h"
#include "text/run_error.h"
#include "text/strings.h"

namespace varnel {

// boxes_ builds its boxes on a new parentless QWidget. The constructor recovers that widget
// through the first box and hands it to setCentralWidget, which takes ownership.
ContactWindow::ContactWindow(AppState& state, WindowHost& host, QWidget* parent,
                             const char* objectName, const char* tickName,
                             const char* tickLabelName)
    : QMainWindow(parent), state_(state), host_(host), boxes_(new QWidget) {
    setObjectName(objectName);
    // An accepted close deletes the window, so no caller may keep using it after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    // ContactBoxes keeps no pointer to its parent, so the central widget is found through a box's
    // parentWidget.
    central_ = boxes_.first()->parentWidget();
    setCentralWidget(central_);
    // Must follow the boxes' creation: the txtAC names used below are null before it.
    bindTo(boxes_);

    companyTickLabel_ = new QLabel("Include Company Name in Address", central_);
    companyTickLabel_->setObjectName(tickLabelName);
    companyTick_ = new QCheckBox(central_);
    companyTick_->setObjectName(tickName);
    companyTick_->setToolTip("If checked, Company Name will be included when printing address");
    // The tick and its label start hidden; the derived window's companyChanged decides when they
    // show.
    companyTickLabel_->setVisible(false);
    companyTick_->setVisible(false);

    cmdSave = makeContactButton(central_, "cmdSave", "Save", nullptr);
    cmdCancel = makeContactButton(central_, "cmdCancel", "Close", "Return to main screen");
    cmdStateAbb = makeContactButton(central_, "cmdStateAbb", "?", "Look up State abbreviations");
    cmdStateAbb->setFixedWidth(28);
    cmdZipFinder = makeContactButton(central_, "cmdZipFinder", "Zip Code Finder", nullptr);
    cmdPeopleFind = makeContactButton(central_, "cmdPeopleFind", "People Finder", nullptr);

    txtACFStreet->setToolTip("For help in finding address, click 'People Finder'");
    txtACZip->setToolTip("For help in finding Zip Code, click 'Zip Code Finder'");
    txtACCategory->setToolTip(
        "Enter one or more categories, separated by a semicolon, to include this contact in "
        "subset(s).  Example: Christmas;Golf;Customers");
    txtACNotes->setToolTip("Notes may contain up to 160 characters");

    // Close goes through close(), so closeEvent's question about unsaved changes still runs.
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdStateAbb, &QPushButton::clicked, this, [this] {
        openStateList(state_);
        txtACState->setFocus();
    });
    connect(cmdZipFinder, &QPushButton::clicked, this,
            [this] { openZipLookup(state_.dialogs, state_.shell); });
    connect(cmdPeopleFind, &QPushButton::clicked, this,
            [this] { openPeopleSearch(state_.dialogs, state_.shell); });
    // Fires on every company text change, including each write() or setText from a loaded record.
    connect(txtACCompany, &QLineEdit::textChanged, this, [this] { companyChanged(); });

    // Close to a box's limit, the status bar says how many characters remain.
    for (ContactBox b : kAllContactBoxes) {
        // textEdited fires only for the user's edits, not setText, so loading a record puts no
        // message up.
        connect(boxes_.box(b), &QLineEdit::textEdited, this,
                [this, b](const QString& text) { showRoomLeft(b, text); });
    }
}

// Messages appear only when 5 or fewer characters remain, and never for a box whose limit is 5 or
// less. Example: with a limit of 30, text measuring 27 gives left 3, shown as "<caption> 3
// characters left". At 30 it shows "no characters left", and at 31 it shows "1 characters too
// many".
void ContactWindow::showRoomLeft(ContactBox box, const QString& text) {
    constexpr long kNear = 5;
    const auto limit = static_cast<long>(boxLimit(box));
    // Signed longs let an over-long text give a negative count rather than wrapping an unsigned
    // size.
    const long left = limit - static_cast<long>(measuredForLimit(box, toCp(text)).size());
    if (left > kNear || limit <= kNear) {
        statusBar()->clearMessage();
        return;
    }
    const QString caption = QString::fromLatin1(boxCaption(box));
    if (left < 0) {
        statusBar()->showMessage(caption + QString(" %1 characters too many").arg(-left));
    } else if (left == 0) {
        statusBar()->showMessage(caption + " no characters left");
    } else {
        statusBar()->showMessage(
            caption + QString(" %1 character%2 left").arg(left).arg(left == 1 ? "" : "s"));
    }
}

void ContactWindow::addEditAndHelpMenus(const EditMenuNames& edit, const HelpMenuNames& help) {
    addEditMenu(*this, state_.clipboard, edit);
    addHelpMenu(*this, host_, help);
}

// The vertical layout is installed on central_, with the grid first and then a row of Zip Code
// Finder, People Finder, a stretch, and rightButtons in the order given. It is returned so a
// window can insert rows above the grid.
QLayout* ContactWindow::makeFormLayout(const std::vector<QPushButton*>& rightButtons) {
    auto* layout = new QVBoxLayout(central_);
    layout->addLayout(boxes_.makeLayout(cmdStateAbb, companyTickLabel_, companyTick_));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdZipFinder);
    buttons->addWidget(cmdPeopleFind);
    buttons->addStretch();
    for (QPushButton* b : rightButtons) buttons->addWidget(b);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    return layout;
}

// The box texts plus the tick, the same form that is compared with the snapshot for unsaved
// changes.
ContactForm ContactWindow::readForm() const {
    ContactForm form = boxes_.read();
    form.includeCompany = companyTick_->isChecked();
    return form;
}

// Each name piece is trimmed before joining, and the whole is trimmed again after, so empty pieces
// leave no outer blanks.
std::string ContactWindow::nameOf(const ContactForm& f) {
    return std::string(
        trimSpaces(nameLine(trimSpaces(f[ContactBox::FName]), trimSpaces(f[ContactBox::MiddleInit]),
                            trimSpaces(f[ContactBox::LName]), MissingInitial::OneBlank)));
}

void ContactWindow::markUnchanged() { unchanged_ = readForm(); }

// The whole form is compared, tick included, so changing only the tick also counts as a change.
bool ContactWindow::hasUnsavedChanges() const { return readForm() != unchanged_; }

// The save works on a copy, and the tidying saveContact does shows up as differences between
// `before` and `form`. writeChanged then rewrites only those boxes, both after a file error and
// after a normal outcome. A refused save focuses the failing box. A successful one records the
// written record and takes a new snapshot.
ContactWindow::SaveResult ContactWindow::saveForm(SaveKind kind, std::int32_t record) {
    const ContactForm before = readForm();
    ContactForm form = before;
    const bool reminderOn = state_.remindersOn;
    std::optional<SaveOutcome> outcome;
    try {
        outcome = saveContact(state_.contactFile, form, kind, reminderOn, record);
    } catch (const RunError& e) {
        boxes_.writeChanged(before, form);  // the tidying already done stays
        // The answer from retryAfterError picks between Retried and Abandoned. The window is not
        // closed here; the caller acts on Abandoned.
        return retryAfterError(state_.dialogs, e) ? SaveResult::Retried : SaveResult::Abandoned;
    }
    boxes_.writeChanged(before, form);
    // The save can change includeCompany, so the tick is set from the form afterwards.
    companyTick_->setChecked(form.includeCompany);
    if (outcome->failure) {
        state_.dialogs.messageBox(outcome->failure->title, outcome->failure->message, Icon::None,
                                  Buttons::Ok);
        boxes_.box(outcome->failure->focus)->setFocus();
        return SaveResult::Refused;
    }
    savedRecord_ = outcome->record;
    // The snapshot taken after a save means closing asks nothing until the boxes change again.
    markUnchanged();
    // The record carries a reminder: the main window offers to turn them off.
    if (reminderOn) host_.stateChanged();
    state_.dialogs.messageBox(outcome->savedTitle, outcome->savedText, Icon::None, Buttons::Ok);
    return SaveResult::Saved;
}

// With asking_ false, closeConfirmed returns true at once. closeEvent reads returnToMain_ to
// decide whether the main window comes back.
void ContactWindow::closeWithoutAsking(bool showMain) {
    asking_ = false;
    returnToMain_ = showMain;
    close();
}

// Closes without asking when asking is off, the host is ending, or nothing changed. Yes saves, and
// the window closes only on Saved or Abandoned, while Refused and Retried keep it open. No closes
// without saving, and Cancel or any other answer keeps the window open.
bool ContactWindow::closeConfirmed() {
    if (!asking_ || host_.ending() || !hasUnsavedChanges()) return true;
    const Question q = saveQuestion();
    switch (state_.dialogs.messageBox(q.title, q.text, Icon::Question, Buttons::YesNoCancel)) {
        case Answer::Yes: {
            const SaveResult r = saveBeforeClosing();
            return r == SaveResult::Saved || r == SaveResult::Abandoned;
        }
        case Answer::No:
            return true;
        default:
            return false;
    }
}

// A refused close resets both flags to their defaults, so the next close asks again and returns to
// the main window. closing() runs before the main window is brought back.
void ContactWindow::closeEvent(QCloseEvent* event) {
    if (!closeConfirmed()) {
        event->ignore();
        asking_ = true;
        returnToMain_ = true;
        return;
    }
    event->accept();
    closing();
    if (returnToMain_) returnToMain(host_);
}

}  // namespace varnel
