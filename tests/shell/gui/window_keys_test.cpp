// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard in every window beside the main one: Enter presses the
// window's main action, or the button that has the focus; Escape closes the
// window as its close box would, and the main window comes back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "contacts/gui/frmEdDelViewContact.h"
#include "contacts/gui/frmNewContact.h"
#include "exchange/gui/frmVRExport.h"
#include "exchange/gui/frmVRImport.h"
#include "listing/gui/frmViewAll.h"
#include "store/contact_record.h"
#include "support/gui/find_control.h"
#include "support/scripted_program.h"
#include "support/scripted_window_host.h"
#include "support/temp_dir.h"

namespace varnel::testing {
namespace {

struct WindowCase {
    const char* name;
    std::function<QMainWindow*(AppState&, WindowHost&)> open;
    const char* mainAction;  // the default button
    const char* keyFrom;     // a control that leaves Enter to the window, or the window
    const char* closeButton;
};

QMainWindow* browserOnBob(AppState& ctx, WindowHost& host) {
    auto* b = new frmEdDelViewContact(ctx, host);
    b->Form_Load();
    b->setAttribute(Qt::WA_DeleteOnClose);
    auto* pickList = find<QComboBox>(b, "cboFindContact");
    pickList->setCurrentIndex(0);
    emit pickList->activated(0);
    return b;
}

const WindowCase kWindows[] = {
    {"new contact",
     [](AppState& ctx, WindowHost& host) -> QMainWindow* {
         auto* f = new frmNewContact(ctx, host);
         f->Form_Load();
         return f;
     },
     "cmdSave", nullptr, "cmdCancel"},
    {"browser", browserOnBob, "cmdSave", "cboFindContact", "cmdCancel"},
    {"list",
     [](AppState& ctx, WindowHost& host) -> QMainWindow* { return frmViewAll::open(ctx, host); },
     "cmdACGetReport", "optLnameSort", "cmdViewAllClose"},
    {"import",
     [](AppState& ctx, WindowHost& host) -> QMainWindow* {
         auto* w = new frmVRImport(ctx, host);
         w->show();
         // Import is the main action once a file is chosen.
         const std::filesystem::path csv = ctx.programFolder / "people.csv";
         writeFileBytes(csv, "First Name,Last Name\r\nAnn,Lee\r\n");
         static_cast<ScriptedDialogs&>(ctx.dialogs).queueFile(csv.string(), "people.csv");
         find<QPushButton>(w, "cmdCsvOpen")->click();
         return w;
     },
     "cmdStartImport", nullptr, "cmdImpCancel"},
    {"export",
     [](AppState& ctx, WindowHost& host) -> QMainWindow* {
         auto* w = new frmVRExport(ctx, host);
         w->show();
         find<QRadioButton>(w, "optExpCGTXT")->click();  // a kind chosen: Create is the action
         return w;
     },
     "cmdExpCreate", "optExpCGTXT", "cmdExpCancel"},
};

class WindowKeys : public ::testing::Test, protected ScriptedProgram {
protected:
    WindowKeys() {
        ctx.contactPath = dir / "VRN_Contacts.DAT";
        ctx.contactTitle = "VRN_Contacts";
        ctx.remindersOn = true;
        ctx.contactFile.open(ctx.contactPath);
        ContactRecord bob;
        bob.set(Field::FirstName, "Bob");
        bob.set(Field::LastName, "Baker");
        bob.set(Field::IncludeCompany, "0");
        bob.set(Field::BdayReminder, "1");
        ctx.contactFile.appendRecord(bob);
    }
    ~WindowKeys() override { closeAll(); }

    QMainWindow* open(const WindowCase& c) {
        host.calls.clear();
        window = c.open(ctx, host);
        window->setAttribute(Qt::WA_DeleteOnClose);
        return window;
    }
    bool closed() {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull() || !window->isVisible();
    }
    void closeAll() {
        host.endingNow = true;  // nothing asks on the way out
        if (window) window->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        host.endingNow = false;
    }

    ScriptedWindowHost host;
    QPointer<QMainWindow> window;
};

TEST_F(WindowKeys, EnterPressesTheMainActionOrTheFocusedButton) {
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        QMainWindow* w = open(c);
        auto* mainAction = find<QPushButton>(w, c.mainAction);
        EXPECT_TRUE(mainAction->isDefault());
        QSignalSpy pressed(mainAction, &QPushButton::clicked);
        QWidget* from = c.keyFrom ? find<QWidget>(w, c.keyFrom) : w;
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Return);
        EXPECT_EQ(pressed.count(), 1);
        if (closed()) {  // an action that ends with the window
            closeAll();
            w = open(c);
        }

        // A focused button is pressed itself, not the main action.
        auto* close = find<QPushButton>(w, c.closeButton);
        QSignalSpy pressedAgain(find<QPushButton>(w, c.mainAction), &QPushButton::clicked);
        close->setFocus();
        QTest::keyClick(close, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(pressedAgain.count(), 0);
        EXPECT_TRUE(closed());
        closeAll();
    }
}

TEST_F(WindowKeys, EscapeClosesAndGivesTheMainWindowBack) {
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        QMainWindow* w = open(c);
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
        EXPECT_TRUE(closed());
        ASSERT_FALSE(host.calls.empty());
        EXPECT_EQ(host.calls.back(), "showMain");
        closeAll();
    }
}

// Escape is the close box: unsaved typing brings the question first, and
// Cancel keeps the window with what was typed.
TEST_F(WindowKeys, EscapeAsksAboutUnsavedChanges) {
    QMainWindow* w = open(kWindows[0]);
    auto* first = find<QLineEdit>(w, "txtACFName");
    first->setFocus();
    QTest::keyClicks(first, "Ann");
    dialogs.queueAnswer(Answer::Cancel);
    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_FALSE(closed());
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{"Add Contact|Save the new contact Ann?"}));
    EXPECT_EQ(first->text(), "Ann");
    dialogs.queueAnswer(Answer::No);
    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_TRUE(closed());
    EXPECT_EQ(ctx.contactFile.recordCount(), 1);
}

}  // namespace
}  // namespace varnel::testing
