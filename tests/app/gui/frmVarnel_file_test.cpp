// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the File commands and shutdown of the main window.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMimeData>
#include <QScreen>
#include <QUrl>

#include "app/gui/frmVarnel.h"
#include "contacts/one_contact_label.h"
#include "ports/window_host.h"
#include "support/fixed_clock.h"
#include "support/gui/find_control.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_printer.h"
#include "support/scripted_program.h"
#include "support/temp_dir.h"

namespace varnel {
namespace {

using testing::FixedClock;
using testing::readFileBytes;
using testing::ScriptedDialogs;
using testing::ScriptedPrinter;
using testing::ShownBox;
using testing::TempDir;
using testing::writeFileBytes;

// Builds one contact record as raw bytes. It sets the given first name, a fixed last name, company
// flag "0" and the given birthday-reminder flag, then copies exactly ContactRecord::Size bytes
// from the record's buffer. Joining several results therefore gives a file of whole records that
// the window reads back as record 1, record 2 and so on.
std::string record(const std::string& first, const std::string& reminder) {
    ContactRecord r;
    r.set(Field::FirstName, first);
    r.set(Field::LastName, "Tester");
    r.set(Field::IncludeCompany, "0");
    r.set(Field::BdayReminder, reminder);
    return std::string(r.data(), ContactRecord::Size);
}

// Each test shares the ScriptedProgram's context ctx, temporary folder dir and scripted dialogs.
// The window is not built until start() or a test builds it, so a test can first write files into
// dir and have the start-up see them.
class MainWindow : public ::testing::Test, protected testing::ScriptedProgram {
protected:
    MainWindow() = default;

    template <typename T>
    T* control(const char* name) {
        // Finds a child of the current window by object name and type; window must already exist,
        // so call it only after start() or an explicit construction.
        return testing::find<T>(window.get(), name);
    }

    // Construction alone leaves the commands off; Form_Load is where the start-up runs, opening
    // the default file, setting the menus and placing the window, so most tests go through here.
    frmVarnel& start() {
        window = std::make_unique<frmVarnel>(ctx);
        window->Form_Load();
        return *window;
    }

    // The contact commands that Close disables, by name.
    std::map<std::string, bool> contactCommands() {
        std::map<std::string, bool> enabled;
        for (const char* name :
             {"cmdAddContact", "cmdFindContact", "mnuAdd", "mnuEdit", "mnuDelete", "mnuFind",
              "mnuViewOne", "mnuViewAll", "mnuSrchContacts"}) {
            // Reads the enabled property through QObject so that actions and push buttons are
            // handled alike; std::map keeps the names sorted, so a whole set can be compared with
            // one EXPECT_EQ.
            enabled[name] = control<QObject>(name)->property("enabled").toBool();
        }
        return enabled;
    }
    // Reports the first command whose state differs as a failure naming it, then returns false, so
    // a caller can wrap it in EXPECT_TRUE and still learn which command was wrong.
    bool allContactCommands(bool enabled) {
        for (const auto& [name, on] : contactCommands()) {
            if (on != enabled) {
                ADD_FAILURE() << name << " is " << (on ? "enabled" : "disabled");
                return false;
            }
        }
        return true;
    }

    // Owned by the fixture and destroyed with it; tests that build frmVarnel as a local leave it
    // null, and control() must not be used in those.
    std::unique_ptr<frmVarnel> window;
};

TEST_F(MainWindow, FirstStartInAnEmptyFolderCreatesAnEmptyDefaultFile) {
    frmVarnel& w = start();
    // With no records there is no reminder setting to read, so both reminder items stay off even
    // though the contact commands are on.
    EXPECT_TRUE(std::filesystem::exists(dir / "VRN_Contacts.DAT"));
    EXPECT_EQ(std::filesystem::file_size(dir / "VRN_Contacts.DAT"), 0u);
    EXPECT_TRUE(dialogs.log.empty());
    EXPECT_FALSE(control<QAction>("mnuFileBdayOn")->isEnabled());
    EXPECT_FALSE(control<QAction>("mnuFileBdayOff")->isEnabled());
    EXPECT_TRUE(allContactCommands(true));
    EXPECT_TRUE(control<QAction>("mnuImport")->isEnabled());
    EXPECT_TRUE(control<QAction>("mnuExport")->isEnabled());
    EXPECT_EQ(ctx.contactPath.string(), (dir / "VRN_Contacts.DAT").string());
    EXPECT_EQ(ctx.contactTitle, "VRN_Contacts");
    // Opening the default file keeps the idle title.
    EXPECT_EQ(w.windowTitle(), "Varnel - Address Book and Label Printer");
    EXPECT_TRUE(ctx.contactFile.isOpen());
}

TEST_F(MainWindow, BeforeStartEveryContactCommandIsDisabled) {
    // Built without Form_Load: the enabled states here are the ones the constructor leaves, before
    // any file is opened.
    window = std::make_unique<frmVarnel>(ctx);
    EXPECT_TRUE(allContactCommands(false));
    EXPECT_FALSE(control<QAction>("mnuImport")->isEnabled());
    EXPECT_FALSE(control<QAction>("mnuFileBdayOn")->isEnabled());
}

TEST_F(MainWindow, StartUpReadsTheReminderSettingOfRecordOne) {
    // Only record 1 decides the reminder items. Its "0" offers "on" and not "off", and record 2's
    // "1" has no effect.
    writeFileBytes(dir / "VRN_Contacts.DAT", record("Ann", "0") + record("Bo", "1"));
    start();
    EXPECT_TRUE(control<QAction>("mnuFileBdayOn")->isEnabled());
    EXPECT_FALSE(control<QAction>("mnuFileBdayOff")->isEnabled());
}

TEST_F(MainWindow, ComposerStartsAsTheLoadSetsIt) {
    frmVarnel& w = start();
    EXPECT_TRUE(control<QRadioButton>("optPortrait")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("optVRLeftjust")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("optVRLabel")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("optVREnvelope")->isChecked());
    EXPECT_EQ(control<QLineEdit>("txtVRLeftPad")->text(), "2");
    EXPECT_EQ(control<QLineEdit>("txtVRToppad")->text(), "3");
    // The six US sizes keep their places; DL, C5 and C6 follow them.
    const auto* sizes = control<QComboBox>("cboVREnvelope");
    // Asserted first so that the itemText calls below never index past the list. Items 0 and 5 are
    // the first and last of the six US sizes, and items 6 and 8 are the first and last metric
    // ones.
    ASSERT_EQ(sizes->count(), 9);
    EXPECT_EQ(sizes->itemText(0).toStdString(),
              "#10 Standard Business envelope (4 1/8 in x 9 1/2 in)");
    EXPECT_EQ(sizes->itemText(5).toStdString(),
              "#A10 Lrg Greeting Card envelope (6 in x 9 1/2 in)");
    EXPECT_EQ(sizes->itemText(6).toStdString(), "DL envelope (110 mm x 220 mm)");
    EXPECT_EQ(sizes->itemText(8).toStdString(), "C6 envelope (114 mm x 162 mm)");
    // At load only the features frame shows; the size list, the three style boxes and the
    // return-address button stay hidden.
    EXPECT_TRUE(control<QComboBox>("cboVREnvelope")->isHidden());
    EXPECT_TRUE(control<QCheckBox>("chkBold")->isHidden());
    EXPECT_TRUE(control<QCheckBox>("chkLargeFont")->isHidden());
    EXPECT_TRUE(control<QCheckBox>("chkReturnAddress")->isHidden());
    EXPECT_FALSE(control<QGroupBox>("frFeatures")->isHidden());
    EXPECT_TRUE(control<QPushButton>("cmdRetAddress")->isHidden());
    EXPECT_EQ(control<QLabel>("lblVRInstruct")->text().toStdString(),
              "Varnel prints mailing labels (use Avery 5160 or 8160 labels) and envelopes.\r\n"
              "Power tip: click 'Search Contacts' to print labels for a specific subset of your "
              "contacts.");
    EXPECT_EQ(w.focusWidget(), control<QLineEdit>("txtVRLine1"));
}

TEST_F(MainWindow, OpenShowsTheFileTitleAndReadsItsReminderSetting) {
    frmVarnel& w = start();
    writeFileBytes(dir / "My List.DAT", record("Ann", "1"));
    // The scripted dialog hands back the queued path. Its log records how the box was asked for:
    // the start folder is the program folder and the filter admits only *.DAT.
    dialogs.queueFile((dir / "My List.DAT").string(), "My List.DAT");
    control<QAction>("mnuFileOpen")->trigger();
    ASSERT_EQ(dialogs.log.size(), 1u);
    const ShownBox& box = dialogs.log[0];
    EXPECT_EQ(box.kind, ShownBox::OpenFile);
    EXPECT_EQ(box.title, "Open");
    EXPECT_EQ(box.file.initialFolder, dir.path().string());
    EXPECT_EQ(box.file.filterDescription, "Data Files (*.DAT)");
    EXPECT_EQ(box.file.filterPattern, "*.DAT");
    // The title strips ".DAT" and puts the name in brackets. Record 1 has reminder "1", so now
    // "off" is the item offered.
    EXPECT_EQ(w.windowTitle(), "Varnel  [My List]");
    EXPECT_EQ(ctx.contactTitle, "My List");
    EXPECT_EQ(ctx.contactFile.path(), dir / "My List.DAT");
    EXPECT_FALSE(control<QAction>("mnuFileBdayOn")->isEnabled());
    EXPECT_TRUE(control<QAction>("mnuFileBdayOff")->isEnabled());
    EXPECT_TRUE(allContactCommands(true));
}

TEST_F(MainWindow, OnlyUpperCaseDatLeavesTheTitle) {
    frmVarnel& w = start();
    dialogs.queueFile((dir / "my list.dat").string(), "my list.dat");
    control<QAction>("mnuFileOpen")->trigger();
    // Only an exact upper-case ".DAT" suffix is stripped, so a lower-case ".dat" stays in the
    // title. Opening a name not yet on disk creates the file.
    EXPECT_EQ(w.windowTitle(), "Varnel  [my list.dat]");
    EXPECT_TRUE(std::filesystem::exists(dir / "my list.dat"));
}

TEST_F(MainWindow, NewCreatesTheFileWithRemindersOn) {
    frmVarnel& w = start();
    // A name typed without an extension gets ".DAT".
    dialogs.queueFile((dir / "Family").string(), "Family");
    control<QAction>("mnuFileNew")->trigger();
    EXPECT_EQ(dialogs.log.at(0).title, "New");
    // The new file is empty, yet unlike the empty default file the reminders start on, so "off" is
    // the item offered.
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"Family.DAT", "VRN_Contacts.DAT"}));
    EXPECT_EQ(std::filesystem::file_size(dir / "Family.DAT"), 0u);
    EXPECT_EQ(ctx.contactPath, dir / "Family.DAT");
    EXPECT_EQ(w.windowTitle(), "Varnel  [Family]");
    EXPECT_FALSE(control<QAction>("mnuFileBdayOn")->isEnabled());
    EXPECT_TRUE(control<QAction>("mnuFileBdayOff")->isEnabled());
    EXPECT_TRUE(allContactCommands(true));
}

TEST_F(MainWindow, CancelledDialogKeepsThePreviousFileOpen) {
    frmVarnel& w = start();
    // With nothing queued the scripted dialog acts as Cancel. No box is shown and everything from
    // the start-up stays as it was.
    control<QAction>("mnuFileOpen")->trigger();  // no file queued: cancel
    EXPECT_TRUE(ctx.contactFile.isOpen());
    EXPECT_EQ(ctx.contactFile.path(), dir / "VRN_Contacts.DAT");
    EXPECT_EQ(w.windowTitle(), "Varnel - Address Book and Label Printer");
    EXPECT_TRUE(allContactCommands(true));
    EXPECT_EQ(dialogs.messages().size(), 0u);
}

TEST_F(MainWindow, CloseDisablesContactCommandsButNotImportAndExport) {
    frmVarnel& w = start();
    writeFileBytes(dir / "A.DAT", record("Ann", "1"));
    dialogs.queueFile((dir / "A.DAT").string(), "A.DAT");
    control<QAction>("mnuFileOpen")->trigger();
    // Close clears the path, the title and the file. It turns off the contact commands and both
    // reminder items, while Import and Export stay on.
    control<QAction>("mnuFileClose")->trigger();
    EXPECT_TRUE(allContactCommands(false));
    EXPECT_FALSE(control<QAction>("mnuFileBdayOn")->isEnabled());
    EXPECT_FALSE(control<QAction>("mnuFileBdayOff")->isEnabled());
    EXPECT_TRUE(control<QAction>("mnuImport")->isEnabled());
    EXPECT_TRUE(control<QAction>("mnuExport")->isEnabled());
    EXPECT_EQ(w.windowTitle(), "Varnel - Address Book and Label Printer");
    EXPECT_TRUE(ctx.contactPath.empty());
    EXPECT_TRUE(ctx.contactTitle.empty());
    EXPECT_FALSE(ctx.contactFile.isOpen());
}

TEST_F(MainWindow, UninstallerFileIsHiddenOnlyWhileTheDialogIsOpen) {
    // The uninstaller's file matches the *.DAT filter. Start-up leaves it untouched and under its
    // own name.
    writeFileBytes(dir / "unins000.DAT", "uninstall data");
    frmVarnel& w = start();
    EXPECT_TRUE(std::filesystem::exists(dir / "unins000.DAT"));
    EXPECT_FALSE(std::filesystem::exists(dir / "unins000.DAK"));

    // Seen from inside the dialog, the file carries the other name.
    std::vector<std::string> duringDialog;
    // The hook runs while the scripted dialog is showing, so this snapshot shows the folder as the
    // dialog would list it.
    dialogs.onFileDialog = [&] { duringDialog = dir.names(); };
    dialogs.queueFile((dir / "B.DAT").string(), "B.DAT");
    control<QAction>("mnuFileNew")->trigger();
    EXPECT_EQ(duringDialog, (std::vector<std::string>{"VRN_Contacts.DAT", "unins000.DAK"}));
    // Once the dialog ends the file has its .DAT name back and its bytes are unchanged.
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"B.DAT", "VRN_Contacts.DAT", "unins000.DAT"}));
    EXPECT_EQ(readFileBytes(dir / "unins000.DAT"), "uninstall data");
    (void)w;
}

TEST_F(MainWindow, BothUninstallerNamesPresentEndInTheErrorBox) {
    writeFileBytes(dir / "unins000.DAT", "a");
    writeFileBytes(dir / "unins000.DAK", "b");
    // The answer is queued before start() because the box appears during Form_Load. With both
    // names taken the rename cannot happen, and start-up reports error 58 in a Retry/Cancel box.
    dialogs.queueAnswer(Answer::Retry);
    frmVarnel& w = start();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0],
              "Error|An error has occurred. Error number 58 -- File already exists.  Try again, or "
              "notify author.");
    EXPECT_EQ(dialogs.log[0].buttons, Buttons::RetryCancel);
    // Retry closes the contact file and ends the start-up there.
    EXPECT_FALSE(ctx.contactFile.isOpen());
    // Retry leaves the window up and closes the contact file, so the contact commands stay off.
    // Neither uninstaller file is changed.
    EXPECT_FALSE(w.isClosed());
    EXPECT_TRUE(allContactCommands(false));
    EXPECT_EQ(readFileBytes(dir / "unins000.DAT"), "a");
    EXPECT_EQ(readFileBytes(dir / "unins000.DAK"), "b");
}

TEST_F(MainWindow, CancelInTheErrorBoxEndsTheProgram) {
    frmVarnel& w = start();
    // A folder where the chosen file should be cannot be opened as a contact file.
    std::filesystem::create_directory(dir / "Folder.DAT");
    dialogs.queueFile((dir / "Folder.DAT").string(), "Folder.DAT");
    dialogs.queueAnswer(Answer::Cancel);
    control<QAction>("mnuFileOpen")->trigger();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0],
              "Error|An error has occurred. Error number 75 -- Path/File access error.  Try again, "
              "or notify author.");
    // Cancel in that box closes the main window, which is how the program ends.
    EXPECT_TRUE(w.isClosed());
}

// A name the system refuses shows the classic box, not the system's words;
// Retry leaves no file open and the window up.
TEST_F(MainWindow, AnOverlongNameEndsInTheClassicErrorBox) {
    frmVarnel& w = start();
    // The name is longer than the 255-byte name limit of common file systems, so creating it
    // fails. The failure comes back as error 57 rather than the system's own text.
    const std::string overlong = std::string(300, 'o') + ".DAT";
    dialogs.queueFile((dir / overlong).string(), overlong);
    dialogs.queueAnswer(Answer::Retry);
    control<QAction>("mnuFileOpen")->trigger();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0],
              "Error|An error has occurred. Error number 57 -- Device I/O error.  Try again, or "
              "notify author.");
    EXPECT_FALSE(ctx.contactFile.isOpen());
    EXPECT_FALSE(w.isClosed());
}

TEST_F(MainWindow, FilesThatCannotBeOpenedAreRefusedAndThePreviousFileStaysOpen) {
    // The header bytes contain a NUL, so the explicit length 16 is needed; without it the string
    // would stop at that NUL. The padding then makes the file long and plainly not made of
    // records.
    const std::string picture =
        std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + std::string(3000, '\x7f');
    writeFileBytes(dir / "notes.DAT", "just some text\nnot 518 bytes long\n");
    writeFileBytes(dir / "Photo.DAT", picture);
    // A second ContactFile in this process holds Busy.DAT open, and the window must treat it as
    // held by another running copy.
    ContactFile elsewhere;  // as another Varnel holds it
    elsewhere.open(dir / "Busy.DAT");
    struct Case {
        const char* name;
        const char* command;
        std::string box;
    };
    // Open and New both refuse a file that exists but is not a contact file. The box is titled
    // "Open" in either case, and New does not overwrite the file.
    const Case cases[] = {
        {"notes.DAT", "mnuFileOpen", "Open|notes.DAT is not a Varnel contact file."},
        {"Photo.DAT", "mnuFileOpen", "Open|Photo.DAT is not a Varnel contact file."},
        {"Photo.DAT", "mnuFileNew", "Open|Photo.DAT is not a Varnel contact file."},
        {"Busy.DAT", "mnuFileOpen", "Open|Busy.DAT is already open in another Varnel."},
    };
    frmVarnel& w = start();
    writeFileBytes(dir / "A.DAT", record("Ann", "0"));
    dialogs.queueFile((dir / "A.DAT").string(), "A.DAT");
    // A.DAT, whose record 1 has reminder "0", is the file every refusal must leave open.
    control<QAction>("mnuFileOpen")->trigger();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bytes are read before the command so the check after it can prove the refused file
        // was not written. Clearing the log first leaves only this case's box in messages().
        const std::string before = readFileBytes(dir / c.name);
        dialogs.log.clear();
        dialogs.queueFile((dir / c.name).string(), c.name);
        control<QAction>(c.command)->trigger();
        EXPECT_EQ(dialogs.messages(), std::vector<std::string>{c.box});
        EXPECT_EQ(readFileBytes(dir / c.name), before);
        // After each refusal A.DAT is still open, with its title, path, commands and its "on"
        // reminder item unchanged.
        EXPECT_EQ(ctx.contactFile.path(), dir / "A.DAT");
        EXPECT_TRUE(ctx.contactFile.isOpen());
        EXPECT_EQ(w.windowTitle(), "Varnel  [A]");
        EXPECT_EQ(ctx.contactPath.string(), (dir / "A.DAT").string());
        EXPECT_TRUE(allContactCommands(true));
        EXPECT_TRUE(control<QAction>("mnuFileBdayOn")->isEnabled());
    }
}

TEST_F(MainWindow, AFileWithADamagedRecordOpensAndNamesIt) {
    frmVarnel& w = start();
    // A last record cut short and with a wrong separator: no torn append to set aside.
    std::string piece = record("Bo", "1").substr(0, 400);
    piece[14] = 'x';
    const std::string bytes = record("Ann", "1") + piece;
    writeFileBytes(dir / "Torn.DAT", bytes);
    dialogs.queueFile((dir / "Torn.DAT").string(), "Torn.DAT");
    control<QAction>("mnuFileOpen")->trigger();
    // The file still opens. The box names record 2 as damaged, and the bytes on disk stay exactly
    // as written: nothing is cut off or set aside.
    EXPECT_EQ(dialogs.messages(),
              std::vector<std::string>{"Open|Torn.DAT has a damaged record: 2.\r\nFind it in the "
                                       "contact browser to mend or delete it."});
    EXPECT_EQ(ctx.contactFile.path(), dir / "Torn.DAT");
    EXPECT_EQ(w.windowTitle(), "Varnel  [Torn]");
    EXPECT_EQ(readFileBytes(dir / "Torn.DAT"), bytes);
}

TEST_F(MainWindow, StartUpOnADefaultFileThatIsNoContactFileOpensNone) {
    // A default file whose bytes are not records is refused at start-up. Start-up then goes on
    // with no file open, an empty path and the file untouched.
    const std::string random(518, '\x13');
    writeFileBytes(dir / "VRN_Contacts.DAT", random);
    start();
    EXPECT_EQ(dialogs.messages(),
              std::vector<std::string>{"Open|VRN_Contacts.DAT is not a Varnel contact file."});
    EXPECT_FALSE(ctx.contactFile.isOpen());
    EXPECT_TRUE(allContactCommands(false));
    EXPECT_TRUE(ctx.contactPath.empty());
    EXPECT_EQ(readFileBytes(dir / "VRN_Contacts.DAT"), random);
    // File > Open still works.
    writeFileBytes(dir / "A.DAT", record("Ann", "1"));
    dialogs.queueFile((dir / "A.DAT").string(), "A.DAT");
    control<QAction>("mnuFileOpen")->trigger();
    EXPECT_TRUE(ctx.contactFile.isOpen());
    EXPECT_TRUE(allContactCommands(true));
}

// The shared state follows the reminder items whatever changes them, and
// what other windows change in it comes back into the items and boxes.
TEST_F(MainWindow, SharedStateFollowsTheRemindersAndTheLabelStyle) {
    writeFileBytes(dir / "VRN_Contacts.DAT", record("Ann", "0"));
    frmVarnel& w = start();
    // Encodes both items' enabled states and ctx.remindersOn in one string, for example "on- off+
    // remindersOn" when reminders are on, so each step checks all three at once.
    auto menus = [&] {
        return std::string(control<QAction>("mnuFileBdayOn")->isEnabled() ? "on+" : "on-") +
               (control<QAction>("mnuFileBdayOff")->isEnabled() ? " off+" : " off-") +
               (ctx.remindersOn ? " remindersOn" : "");
    };
    EXPECT_EQ(menus(), "on+ off-");
    // Each item, once triggered, disables itself, enables the other and sets or clears
    // ctx.remindersOn.
    control<QAction>("mnuFileBdayOn")->trigger();
    EXPECT_EQ(menus(), "on- off+ remindersOn");
    control<QAction>("mnuFileBdayOff")->trigger();
    EXPECT_EQ(menus(), "on+ off-");

    // Another window switched reminders on, then the label style.
    ctx.remindersOn = true;
    ctx.labelStyle = {true, false};
    w.host().stateChanged();
    EXPECT_EQ(menus(), "on- off+ remindersOn");
    EXPECT_TRUE(control<QCheckBox>("chkLblBold")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("chkLblItalic")->isChecked());
    ctx.labelStyle = {false, true};
    w.hide();
    // showMain refreshes from ctx as well, so changes made while the window was hidden reach the
    // boxes.
    w.host().showMain();
    EXPECT_FALSE(control<QCheckBox>("chkLblBold")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("chkLblItalic")->isChecked());
    // The other direction: ticking a box writes into ctx.labelStyle and leaves italic as it was.
    control<QCheckBox>("chkLblBold")->setChecked(true);
    EXPECT_TRUE(ctx.labelStyle.bold);
    EXPECT_TRUE(ctx.labelStyle.italic);

    dialogs.queueFile((dir / "Club.DAT").string(), "Club.DAT");
    // A new file keeps reminders on when they are already on. Close then disables both items
    // without clearing ctx.remindersOn.
    control<QAction>("mnuFileNew")->trigger();
    EXPECT_EQ(menus(), "on- off+ remindersOn");
    control<QAction>("mnuFileClose")->trigger();
    EXPECT_EQ(menus(), "on- off- remindersOn");
    // With no file open, stateChanged does not turn the reminder items back on, even though
    // remindersOn is still set.
    w.host().stateChanged();
    EXPECT_EQ(menus(), "on- off- remindersOn");
}

TEST_F(MainWindow, AnEmptyFileKeepsBothReminderItemsOffUntilItsFirstContact) {
    frmVarnel& w = start();
    // Both reminder items stay off for an empty file, even after a refresh.
    w.host().stateChanged();
    EXPECT_FALSE(control<QAction>("mnuFileBdayOn")->isEnabled());
    EXPECT_FALSE(control<QAction>("mnuFileBdayOff")->isEnabled());
    // Once the file holds a record, the next refresh offers only "off".
    ctx.contactFile.appendRecord(ContactRecord());
    w.host().stateChanged();
    EXPECT_FALSE(control<QAction>("mnuFileBdayOn")->isEnabled());
    EXPECT_TRUE(control<QAction>("mnuFileBdayOff")->isEnabled());
}

// Another window takes the main window's place; closing it brings the main
// window back where it was, wherever the platform would have put it.
TEST_F(MainWindow, ComesBackWhereItWas) {
    frmVarnel& w = start();
    // This geometry is where the user put the window.
    w.setGeometry(137, 91, 880, 470);
    const QRect before = w.geometry();
    w.host().hideMain();
    EXPECT_FALSE(w.isVisible());
    // A geometry set while hidden stands for the platform's own placement. showMain must undo it
    // and also give focus back to the first line box.
    w.setGeometry(0, 0, 640, 400);  // placed anew while hidden
    w.host().showMain();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.geometry(), before);
    EXPECT_EQ(w.focusWidget(), control<QLineEdit>("txtVRLine1"));
}

// A window manager that places a window anew each time it is shown.
class PlacesAnewOnShow : public QObject {
public:
    // On every Show event the watched widget is moved to 0,0 at 640 by 400. Returning false lets
    // the show go on, so the window's own handling must put it back afterwards.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            static_cast<QWidget*>(watched)->setGeometry(0, 0, 640, 400);
        return false;
    }
};

// Every window that hides the main window gives it back where the user put
// it, whatever the platform does when it shows the window again.
TEST_F(MainWindow, StaysWhereTheUserPutItWhenOtherWindowsComeAndGo) {
    frmVarnel& w = start();
    w.setGeometry(137, 91, 880, 470);
    const QRect before = w.geometry();
    PlacesAnewOnShow manager;
    w.installEventFilter(&manager);
    // Each kind of window hides the main window when opened. Closing every other visible
    // QMainWindow must bring the main window back at its earlier place.
    for (WindowKind kind : {WindowKind::Import, WindowKind::Export, WindowKind::ContactList,
                            WindowKind::ContactBrowser}) {
        SCOPED_TRACE(static_cast<int>(kind));
        w.host().openWindow(kind);
        EXPECT_FALSE(w.isVisible());
        for (QWidget* other : QApplication::topLevelWidgets()) {
            if (other != &w && other->isVisible() && qobject_cast<QMainWindow*>(other)) {
                other->close();
            }
        }
        // Runs the pending deleteLater calls, so the closed windows are destroyed and their close
        // handling has finished before the checks.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.geometry(), before);
    }
    w.host().hideMain();
    // Sending fields to the composer from a hidden main window also shows it again at the user's
    // place.
    w.host().sendToComposer(OneContactFields{});  // the browser's "Print Label"
    EXPECT_EQ(w.geometry(), before);
    w.removeEventFilter(&manager);
}

// Where the data is: the file's name, its number of contacts and its folder,
// kept up to date as the file changes and closes.
TEST_F(MainWindow, TheStatusBarShowsTheOpenFileItsContactsAndItsFolder) {
    writeFileBytes(dir / "VRN_Contacts.DAT", record("Ann", "1"));
    frmVarnel& w = start();
    // The folder label uses native separators, which means backslashes on Windows.
    const QString folder = QDir::toNativeSeparators(QString::fromStdString(dir.path().string()));
    // Joins the three status labels with "|" so that one comparison covers all of them.
    const auto status = [this] {
        return control<QLabel>("lblFileName")->text() + "|" +
               control<QLabel>("lblContactCount")->text() + "|" +
               control<QLabel>("lblFileFolder")->text();
    };
    EXPECT_EQ(status(), "VRN_Contacts.DAT|1 contact|" + folder);
    EXPECT_TRUE(control<QLabel>("lblFileName")->isVisible());

    // A contact added in another window shows when the main window comes back.
    ctx.contactFile.appendRecord(ContactRecord());
    w.host().hideMain();
    w.host().showMain();
    EXPECT_EQ(status(), "VRN_Contacts.DAT|2 contacts|" + folder);

    // After Close the name label says no file is open and the other two labels are empty.
    control<QAction>("mnuFileClose")->trigger();
    EXPECT_EQ(status(), "No contact file open||");

    std::filesystem::create_directory(dir / "Club");
    dialogs.queueFile((dir / "Club" / "Members.DAT").string(), "Members.DAT");
    control<QAction>("mnuFileNew")->trigger();
    // A file made in a subfolder shows that subfolder, joined with the native separator, and an
    // empty file reads "0 contacts".
    EXPECT_EQ(status(), "Members.DAT|0 contacts|" + folder + QDir::separator() + "Club");
}

TEST_F(MainWindow, ShutdownWritesThePositionInTwips) {
    frmVarnel& w = start();
    // Closing writes four position keys under Varnel/Settings and closes the contact file.
    w.close();
    EXPECT_TRUE(w.isClosed());
    for (const char* key : {"MainLeft", "MainTop", "MainWidth", "MainHeight"}) {
        EXPECT_EQ(dialogs.settings.count(std::string("Varnel/Settings/") + key), 1u) << key;
    }
    const double width = std::stod(dialogs.settings["Varnel/Settings/MainWidth"]);
    // Twips are 1440 per inch. At 96 logical dpi, for example, an 880-pixel frame is 880 × 1440 /
    // 96 = 13200 twips; the 0.5 margin allows for rounding.
    EXPECT_NEAR(width, w.frameGeometry().width() * 1440.0 / w.screen()->logicalDotsPerInch(), 0.5);
    EXPECT_FALSE(ctx.contactFile.isOpen());
}

// The next run opens where the last one ended, while that place lies on a
// screen present; a place off every screen gives the usual placement.
TEST_F(MainWindow, OpensWhereTheLastRunEndedWhenThatIsOnAScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    // Converts each edge to twips with the same formula the shutdown uses, at the primary screen's
    // dpi. std::to_string writes six decimals, and the load parses those back.
    const auto save = [&](const QRect& r) {
        const auto twips = [dpi](int px) { return std::to_string(px * 1440.0 / dpi); };
        dialogs.settings["Varnel/Settings/MainLeft"] = twips(r.x());
        dialogs.settings["Varnel/Settings/MainTop"] = twips(r.y());
        dialogs.settings["Varnel/Settings/MainWidth"] = twips(r.width());
        dialogs.settings["Varnel/Settings/MainHeight"] = twips(r.height());
    };
    // Inset by 30 and 20 pixels inside the available area, so the whole rectangle lies on the
    // screen.
    const QRect place(screen.x() + 30, screen.y() + 20, screen.width() - 60, screen.height() - 40);
    save(place);
    {
        // Built in its own scope so this window is gone before the next is made. The saved place
        // must come back as its frame geometry.
        frmVarnel w(ctx);
        w.Form_Load();
        EXPECT_EQ(w.frameGeometry(), place);
        w.close();
    }
    frmVarnel usual(ctx);
    // The settings are cleared after construction but before Form_Load, so the load finds no saved
    // place; its frame geometry serves as the platform's usual placement.
    dialogs.settings.clear();
    usual.Form_Load();
    const QRect usualPlace = usual.frameGeometry();
    // This close writes its own place into the settings, but save() below overwrites all four
    // keys.
    usual.close();

    // A left edge 200 pixels past the screen's right edge lies on no screen, so the load must fall
    // back to the usual place.
    save(QRect(screen.right() + 200, screen.y() + 20, 700, 400));  // a screen unplugged
    frmVarnel w(ctx);
    w.Form_Load();
    EXPECT_EQ(w.frameGeometry(), usualPlace);
}

// File lists the last five files opened, newest first with its number as
// accelerator; choosing one opens it as Open would, and it moves to the top.
TEST_F(MainWindow, RecentFilesListTheLastFiveOpened) {
    start();
    // Collects the visible mnuRecent1 to mnuRecent5 texts in menu order. Hidden slots are skipped,
    // so an empty result means no recent files.
    const auto recentTexts = [this] {
        std::vector<std::string> texts;
        for (int i = 1; i <= 5; ++i) {
            auto* item = control<QAction>(("mnuRecent" + std::to_string(i)).c_str());
            if (item->isVisible()) texts.push_back(item->text().toStdString());
        }
        return texts;
    };
    // The path as the menu shows it, with native separators.
    const auto shown = [this](const char* name) {
        return QDir::toNativeSeparators(QString::fromStdString((dir / name).string()))
            .toStdString();
    };
    EXPECT_TRUE(recentTexts().empty());
    // Six files are made, so the oldest, A.DAT, drops off and F.DAT to B.DAT fill slots 1 to 5.
    for (const char* name : {"A.DAT", "B.DAT", "C.DAT", "D.DAT", "E.DAT", "F.DAT"}) {
        dialogs.queueFile((dir / name).string(), name);
        control<QAction>("mnuFileNew")->trigger();
    }
    EXPECT_EQ(recentTexts(),
              (std::vector<std::string>{"&1 " + shown("F.DAT"), "&2 " + shown("E.DAT"),
                                        "&3 " + shown("D.DAT"), "&4 " + shown("C.DAT"),
                                        "&5 " + shown("B.DAT")}));

    // Slot 3 holds D.DAT. Choosing it opens that file and moves it to the top, so the list becomes
    // D, F, E, C, B.
    control<QAction>("mnuRecent3")->trigger();
    EXPECT_EQ(ctx.contactPath, dir / "D.DAT");
    EXPECT_EQ(ctx.contactTitle, "D");
    EXPECT_EQ(recentTexts().front(), "&1 " + shown("D.DAT"));
    EXPECT_EQ(recentTexts()[1], "&2 " + shown("F.DAT"));

    // A file gone since: said so, and the open file stays.
    std::filesystem::remove(dir / "B.DAT");
    dialogs.log.clear();
    control<QAction>("mnuRecent5")->trigger();
    EXPECT_EQ(dialogs.messages(),
              std::vector<std::string>{"Open|" + (dir / "B.DAT").string() +
                                       "\r\n\r\nThis file is not there any more."});
    EXPECT_EQ(ctx.contactPath, dir / "D.DAT");
    EXPECT_TRUE(ctx.contactFile.isOpen());
}

// Dropped on the main window: a contact file opens as Open opens it; a CSV
// file goes through the import window and its boxes.
TEST_F(MainWindow, DroppedFilesOpenOrImport) {
    frmVarnel& w = start();
    writeFileBytes(dir / "Club.DAT", record("Ann", "0"));
    writeFileBytes(dir / "people.csv", "First Name,Last Name,Email\r\nBob,Ray,bob@x.com\r\n");
    // Sends a drag-enter with the file's URL. If the window does not accept it, no drop follows
    // and the lambda returns false; otherwise the drop event is sent as well.
    const auto drop = [&w](const std::filesystem::path& file) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&w, &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &dropped);
        return true;
    };
    writeFileBytes(dir / "notes.txt", "hello");
    // A .txt file is refused already at drag-enter.
    EXPECT_FALSE(drop(dir / "notes.txt"));

    EXPECT_TRUE(drop(dir / "Club.DAT"));
    EXPECT_EQ(ctx.contactPath, dir / "Club.DAT");
    EXPECT_EQ(ctx.contactFile.recordCount(), 1);

    dialogs.log.clear();
    // A CSV file opens the import window, hides the main window and runs the import up to its
    // completion box.
    EXPECT_TRUE(drop(dir / "people.csv"));
    EXPECT_FALSE(w.isVisible());
    QWidget* import = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == "frmVRImport" && top->isVisible()) import = top;
    }
    ASSERT_NE(import, nullptr);
    EXPECT_EQ(dialogs.messages(),
              std::vector<std::string>{"Import completed|D O N E !  1 contacts successfully "
                                       "imported."});
    // The imported contact is appended after Ann as record 2; readRecord counts from 1.
    ASSERT_EQ(ctx.contactFile.recordCount(), 2);
    EXPECT_EQ(ctx.contactFile.readRecord(2).get(Field::FirstName), "Bob");
    import->close();
    // Closing the import window brings the main window back.
    EXPECT_TRUE(w.isVisible());
}

TEST_F(MainWindow, ShutdownWhileMinimizedWritesNoPosition) {
    frmVarnel& w = start();
    // Closed while minimized, the window writes none of the position keys.
    w.setWindowState(Qt::WindowMinimized);
    w.close();
    EXPECT_TRUE(dialogs.settings.empty());
}

TEST_F(MainWindow, ExitMenuClosesTheFileAndTheWindow) {
    frmVarnel& w = start();
    // The Exit menu closes the window and the file and clears the path.
    control<QAction>("mnuFileExit")->trigger();
    EXPECT_TRUE(w.isClosed());
    EXPECT_TRUE(ctx.contactPath.empty());
    EXPECT_FALSE(ctx.contactFile.isOpen());
}

TEST_F(MainWindow, ExitButtonKeepsTheFileFields) {
    frmVarnel& w = start();
    // The Exit button closes the window and the file but leaves contactTitle as it was.
    control<QPushButton>("cmdVRExit")->click();
    EXPECT_TRUE(w.isClosed());
    EXPECT_EQ(ctx.contactTitle, "VRN_Contacts");
    EXPECT_FALSE(ctx.contactFile.isOpen());
}

}  // namespace
}  // namespace varnel

namespace varnel {
namespace {

TEST_F(MainWindow, AReadOnlyContactFileOpensWithItsWritingCommandsOff) {
    // Read-only by its mode bits, which hold for root as well.
    writeFileBytes(dir / "VRN_Contacts.DAT", record("Ann", "1") + record("Bo", "1"));
    // Both files are made read-only before start(), so the start-up itself opens a read-only
    // default file.
    writeFileBytes(dir / "Family.DAT", record("Cy", "0"));
    ::chmod((dir / "VRN_Contacts.DAT").c_str(), 0444);
    ::chmod((dir / "Family.DAT").c_str(), 0444);
    frmVarnel& w = start();
    EXPECT_TRUE(dialogs.log.empty());
    // No box is shown. The title gains "(read-only)", and only the commands that write are
    // switched off.
    EXPECT_EQ(w.windowTitle(), "Varnel - Address Book and Label Printer  (read-only)");
    const std::map<std::string, bool> expected = {
        {"cmdAddContact", false}, {"cmdFindContact", true}, {"mnuAdd", false},
        {"mnuEdit", false},       {"mnuDelete", false},     {"mnuFind", true},
        {"mnuViewOne", true},     {"mnuViewAll", true},     {"mnuSrchContacts", true}};
    // Comparing the whole map checks all nine commands. Add, Edit and Delete are off, while
    // finding and viewing stay on.
    EXPECT_EQ(contactCommands(), expected);
    // Import and both reminder items write to the file, so they are off; Export stays on.
    for (const char* name : {"mnuImport", "mnuFileBdayOn", "mnuFileBdayOff"}) {
        EXPECT_FALSE(control<QAction>(name)->isEnabled()) << name;
    }
    EXPECT_TRUE(control<QAction>("mnuExport")->isEnabled());

    dialogs.queueFile((dir / "Family.DAT").string(), "Family.DAT");
    // Opening another read-only file keeps the same command set, shows "(read-only)" after the
    // bracketed name and reads its single record.
    control<QAction>("mnuFileOpen")->trigger();
    EXPECT_EQ(w.windowTitle(), "Varnel  [Family]  (read-only)");
    EXPECT_EQ(contactCommands(), expected);
    EXPECT_EQ(ctx.contactFile.readAll().size(), 1u);
}

}  // namespace
}  // namespace varnel
