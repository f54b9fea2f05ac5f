// SPDX-License-Identifier: GPL-3.0-or-later
// The list window as a user drives it: searches typed on the window, the
// built list under its column headings, sorting by a heading, the Edit
// menu's working set, printing from it, opening a contact and closing.
#include "listing/gui/frmViewAll.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include "listing/contact_builder.h"
#include "listing/gui/contact_list_model.h"
#include "listing/placements.h"
#include "support/fixed_clock.h"
#include "support/gui/find_control.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_printer.h"
#include "support/scripted_window_host.h"
#include "support/temp_dir.h"
#include "text/run_error.h"

namespace varnel {
namespace {

using testing::ContactSpec;
using testing::Items;
using testing::makeContact;
using testing::printedRows;

// Builds blank runs that spell out the padding in the expected lines.
std::string blanks(std::size_t n) { return std::string(n, ' '); }

// The three sample contacts' lines in the street display, first name first:
// what Copy puts on the clipboard, byte for byte.
const std::string kAlLine = "al Young\t2 Oak" + blanks(13) + "Apt 3\tCold Springs    \tCO\t29021" +
                            blanks(11) + "\t" + blanks(22) + "\t" + blanks(22);
// Pieces are padded to fixed widths. The city takes 16 characters ("Boston" plus 10 blanks, "Cold
// Springs" plus 4) and the zip "02108" gets 11 blanks. The street piece is "3 Ash" plus 13 blanks,
// with Bea's empty second street adding nothing, while al's line puts "Apt 3" there. Names in this
// display are not padded.
const std::string kBeaLine = "Bea Moss\t3 Ash" + blanks(13) + "\tBoston          \tMA\t02108" +
                             blanks(11) + "\t" + blanks(22) + "\t" + blanks(22);
// Zoe's middle initial "Q" appears as "Q." in the list line, and her home phone fills the first
// phone piece.
const std::string kZoeLine = "Zoe Q. Adams\t1 Elm" + blanks(13) + "\tSpringfield     \tCA\t90210" +
                             blanks(11) + "\t555-0100       \t" + blanks(22);

class ListWindow : public ::testing::Test {
protected:
    // Every dialog role of AppState is the one scripted object, so dialogs.log and
    // dialogs.clipboard see all of them. The contact file is opened in the temporary directory
    // before any window exists, and the window reaches it through ctx.
    ListWindow()
        : ctx(dialogs, dialogs, dialogs, dialogs, dialogs, dialogs, printer, clock, dir.path()) {
        ctx.contactPath = dir / "VRN_Contacts.DAT";
        ctx.contactTitle = "VRN_Contacts";
        ctx.contactFile.open(ctx.contactPath);
    }
    ~ListWindow() override {
        // The window deletes itself when it closes or opens a contact, which nulls the QPointer.
        // Only a window still alive is deleted here.
        if (window) delete window.data();
    }

    // Records number in append order, so addSample gives Zoe 1, al 2 and Bea 3, as recordAt checks
    // later.
    void add(const ContactSpec& contact) { ctx.contactFile.appendRecord(makeContact(contact)); }
    void addSample() {
        // al is lower case, so ordering has to ignore case. Only Zoe has a home phone, and al has
        // no email, which the email search relies on.
        add({.first = "Zoe",
             .mi = "Q",
             .last = "Adams",
             .street1 = "1 Elm",
             .city = "Springfield",
             .state = "CA",
             .zip = "90210",
             .home = "555-0100",
             .email = "zoe@x.org"});
        add({.first = "al",
             .last = "Young",
             .street1 = "2 Oak",
             .street2 = "Apt 3",
             .city = "Cold Springs",
             .state = "CO",
             .zip = "29021"});
        add({.first = "Bea",
             .last = "Moss",
             .street1 = "3 Ash",
             .city = "Boston",
             .state = "MA",
             .zip = "02108",
             .email = "bea@x.org"});
    }
    frmViewAll& open() {
        window = frmViewAll::open(ctx, host);
        return *window;
    }
    // Looks the control up by object name. A missing control fails the current test through
    // EXPECT_NE and comes back null.
    template <typename T>
    T* child(const char* name) {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QPushButton* button(const char* name) { return child<QPushButton>(name); }
    QRadioButton* option(const char* name) { return child<QRadioButton>(name); }
    QLabel* label(const char* name) { return child<QLabel>(name); }
    QLineEdit* box(const char* name) { return child<QLineEdit>(name); }
    QAction* item(const char* name) { return child<QAction>(name); }
    QTableView* table() { return child<QTableView>("lstAllContacts"); }
    QAbstractItemModel* model() { return table()->model(); }

    // The rows as the table shows them: each cell's text.
    std::vector<std::vector<std::string>> cells() {
        std::vector<std::vector<std::string>> out;
        for (int r = 0; r < model()->rowCount(); ++r) {
            std::vector<std::string> row;
            for (int c = 0; c < model()->columnCount(); ++c) {
                row.push_back(model()->index(r, c).data().toString().toStdString());
            }
            out.push_back(row);
        }
        return out;
    }
    std::vector<std::string> column(int c) {
        std::vector<std::string> out;
        for (const auto& row : cells()) out.push_back(row[static_cast<std::size_t>(c)]);
        return out;
    }
    // Headings come from the model's horizontal header data, which changes with the display the
    // list was built with.
    std::vector<std::string> headings() {
        std::vector<std::string> out;
        for (int c = 0; c < model()->columnCount(); ++c) {
            out.push_back(model()->headerData(c, Qt::Horizontal).toString().toStdString());
        }
        return out;
    }
    int recordAt(int row) {
        // The RecordRole of column 0 gives the contact's record number. Pasted lines give 0.
        return model()->index(row, 0).data(ContactListModel::RecordRole).toInt();
    }
    void select(std::initializer_list<int> rows) {
        for (int r : rows) {
            // Select with the Rows flag adds whole rows without clearing earlier selections.
            table()->selectionModel()->select(
                model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    void copyAll() {
        // Focus goes to the table first because the Edit menu acts on the focused control, as
        // EditMenuOnTheSearchTextBox shows for the search box.
        table()->setFocus();
        item("mnuVASelectAll")->trigger();
        item("mnuVACopy")->trigger();
    }
    void clickHeading(int section) {
        QHeaderView* h = table()->horizontalHeader();
        // Press and release go to the header's viewport at the middle of the section, in viewport
        // coordinates. The release carries no held buttons, as after a real click.
        const QPoint at(h->sectionViewportPosition(section) + h->sectionSize(section) / 2,
                        h->height() / 2);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, h->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(h->viewport(), &e);
        }
    }
    void closeWindow() {
        window->close();
        // close() leads to a deferred deletion, so DeferredDelete events are flushed to make the
        // QPointer null before any check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    testing::TempDir dir;
    testing::ScriptedDialogs dialogs;
    testing::ScriptedPrinter printer;
    testing::FixedClock clock;
    testing::ScriptedWindowHost host;
    // Members are constructed in declaration order, and ctx takes dir, dialogs, printer and clock,
    // so those must be declared above it.
    AppState ctx;
    QPointer<frmViewAll> window;
};

TEST_F(ListWindow, ControlsCarryTheirCaptions) {
    open();
    const std::vector<std::pair<const char*, const char*>> captions = {
        {"optSearchFName", "First name"},
        {"optSearchLName", "Last name"},
        {"optSearchCity", "City"},
        {"optSearchState", "State"},
        {"optSearchZip", "Zip code"},
        {"optSearchEmail", "Email address"},
        {"optSearchCat", "Category"},
        {"optSearchAll", "View all contacts without searching"},
        {"optSearchCompany", "Company name"},
        {"optFnameSort", "Sort by first name"},
        {"optLnameSort", "Sort by last name"},
        {"optStreetAdd", "Show street address"},
        {"optEmailAdd", "Show email address"},
        {"cmdACGetReport", "Get report"},
        {"cmdPrintLabels", "Print labels"},
        {"cmdViewAllClose", "Close"},
        {"lblSearchFor", "Search For: "},
    };
    // Each control's "text" property goes through shownCaption before the comparison. This covers
    // buttons, options and the label alike.
    for (const auto& [name, caption] : captions) {
        auto* control = window->findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name;
        const QVariant text = control->property("text");
        EXPECT_EQ(varnel::testing::shownCaption(text.toString()).toStdString(), caption) << name;
    }
    EXPECT_EQ(varnel::testing::shownCaption(child<QGroupBox>("frSearch")->title()), "Search");
    for (const char* name : {"mnuPrint", "mnuVACut", "mnuVACopy", "mnuVAPaste", "mnuVASelectAll",
                             "mnuVAManual", "mnuVAAbout"}) {
        EXPECT_NE(window->findChild<QAction*>(name), nullptr) << name;
    }
    EXPECT_EQ(button("cmdPrintLabels")->toolTip(), "Print a label for each contact in list");
    EXPECT_EQ(table()->toolTip(), "Double-click contact to view or edit details");
}

TEST_F(ListWindow, OpensInItsStartingState) {
    open();
    // Opening hides the main window once. Closing then adds showMain and nothing else.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"hideMain"}));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "All Contacts  [VRN_Contacts]");
    EXPECT_TRUE(option("optSearchAll")->isChecked());
    EXPECT_TRUE(option("optFnameSort")->isChecked());
    EXPECT_TRUE(option("optStreetAdd")->isChecked());
    EXPECT_TRUE(child<QGroupBox>("frSearch")->isVisible());
    EXPECT_FALSE(box("txtSearchText")->isEnabled());
    EXPECT_TRUE(label("lblSearchDisplay")->isHidden());
    EXPECT_FALSE(button("cmdPrintLabels")->isEnabled());
    EXPECT_FALSE(item("mnuPrint")->isEnabled());
    EXPECT_TRUE(button("cmdACGetReport")->isEnabled());
    // Get report starts with focus, while the search box stays disabled under View all.
    EXPECT_EQ(window->focusWidget(), button("cmdACGetReport"));
    EXPECT_EQ(headings(),
              (std::vector<std::string>{"Name", "Street", "City", "ST", "Zip", "Home", "Cell"}));
    EXPECT_TRUE(dialogs.log.empty());
    closeWindow();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(host.calls, (std::vector<std::string>{"hideMain", "showMain"}));
}

TEST_F(ListWindow, CitySearchTypedOnTheWindowBuildsTheColumns) {
    addSample();
    open();
    option("optSearchCity")->click();
    // No prompt box: the search text is typed on the window.
    EXPECT_TRUE(dialogs.log.empty());
    QLineEdit* text = box("txtSearchText");
    EXPECT_TRUE(text->isEnabled());
    EXPECT_EQ(text->placeholderText(), "City Search");
    EXPECT_EQ(window->focusWidget(), text);
    text->setText("spr");
    EXPECT_EQ(label("lblSearchDisplay")->text(), "spr");
    EXPECT_FALSE(label("lblSearchDisplay")->isHidden());

    button("cmdACGetReport")->click();
    // Table cells show a whitespace run inside a piece as one blank, so "2 Oak" plus 13 blanks
    // plus "Apt 3" shows as "2 Oak Apt 3". al's lower-case name still sorts before Zoe, and Bea in
    // Boston fails the "spr" search.
    EXPECT_EQ(cells(), (std::vector<std::vector<std::string>>{
                           {"al Young", "2 Oak Apt 3", "Cold Springs", "CO", "29021", "", ""},
                           {"Zoe Q. Adams", "1 Elm", "Springfield", "CA", "90210", "555-0100", ""},
                       }));
    EXPECT_EQ(recordAt(0), 2);
    EXPECT_EQ(recordAt(1), 1);
    // After the report, the label changes from the raw text to "City = spr".
    EXPECT_EQ(label("lblSearchDisplay")->text(), "City = spr");
    EXPECT_EQ(label("lblTotContacts")->text(), "Contacts Found = 2");
    EXPECT_TRUE(button("cmdPrintLabels")->isEnabled());
    EXPECT_TRUE(item("mnuPrint")->isEnabled());
    // The choices stay for the next search.
    EXPECT_TRUE(button("cmdACGetReport")->isEnabled());
    EXPECT_TRUE(child<QGroupBox>("frSearch")->isVisible());
    EXPECT_TRUE(child<QGroupBox>("frSortOrder")->isVisible());
    EXPECT_TRUE(child<QGroupBox>("frShowStreet")->isVisible());
    // The report's heading, not shown above the table's own column headings.
    QLineEdit* header = box("txtViewAllHeader");
    EXPECT_EQ(header->text().toStdString(), listHeading(ListDisplay::Street));
    EXPECT_FALSE(header->isVisible());
    EXPECT_TRUE(table()->horizontalHeader()->isVisible());
    // Focus moves to Close after a report that found contacts.
    EXPECT_EQ(window->focusWidget(), button("cmdViewAllClose"));
    EXPECT_TRUE(dialogs.log.empty());
}

// One window, one search after another: each "Get report" (or Enter in the
// search text) gives the new list.
TEST_F(ListWindow, SuccessiveSearchesOnOneWindow) {
    addSample();
    open();
    struct Search {
        const char* option;
        const char* text;
        bool lastNameFirst;
        bool email;
        std::vector<std::string> names;
        const char* description;  // nullptr: hidden
        std::vector<std::string> headings;
    };
    const std::vector<std::string> street = {"Name", "Street", "City", "ST", "Zip", "Home", "Cell"};
    const std::vector<std::string> email = {"Name", "City", "ST",           "Zip",
                                            "Home", "Cell", "Email Address"};
    // A zip search matches anywhere in the field, so "902" is found in Zoe's 90210 and in al's
    // 29021. The empty email search finds Zoe and Bea, listed last name first.
    const std::vector<Search> searches = {
        {"optSearchState", "MA", false, false, {"Bea Moss"}, "State = MA", street},
        {"optSearchZip", "902", false, false, {"al Young", "Zoe Q. Adams"}, "Zip = 902", street},
        // An empty search text lists every contact with something in the field.
        {"optSearchEmail", "", true, true, {"Adams, Zoe Q.", "Moss, Bea"}, "Email = ", email},
        {"optSearchAll",
         "",
         false,
         false,
         {"al Young", "Bea Moss", "Zoe Q. Adams"},
         nullptr,
         street},
    };
    // Each step picks the search, sort and display options. It then runs with Enter in the search
    // box when the box is enabled, otherwise with Get report.
    for (const Search& s : searches) {
        option(s.option)->click();
        if (box("txtSearchText")->isEnabled()) box("txtSearchText")->setText(s.text);
        option(s.lastNameFirst ? "optLnameSort" : "optFnameSort")->click();
        option(s.email ? "optEmailAdd" : "optStreetAdd")->click();
        if (box("txtSearchText")->isEnabled()) {
            QTest::keyClick(box("txtSearchText"), Qt::Key_Return);
        } else {
            button("cmdACGetReport")->click();
        }
        EXPECT_EQ(column(0), s.names) << s.option;
        EXPECT_EQ(headings(), s.headings) << s.option;
        EXPECT_EQ(label("lblTotContacts")->text().toStdString(),
                  "Contacts Found = " + std::to_string(s.names.size()));
        // The label is hidden only for View all. Other searches show "Field = text".
        EXPECT_EQ(label("lblSearchDisplay")->isHidden(), s.description == nullptr) << s.option;
        if (s.description) {
            EXPECT_EQ(label("lblSearchDisplay")->text(), s.description);
        }
    }
    // The last search uses the street display, and no contact has a cell phone, so column 6 is
    // empty for all three.
    EXPECT_EQ(column(6), (std::vector<std::string>{"", "", ""}));
    EXPECT_TRUE(dialogs.log.empty());
}

TEST_F(ListWindow, NothingFoundShowsTheBox) {
    addSample();
    open();
    option("optSearchCity")->click();
    box("txtSearchText")->setText("Nowhere");
    button("cmdACGetReport")->click();
    // A search that finds nothing shows this box on every press of Get report. It also sets the
    // count to 0 and leaves Print labels enabled.
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{"Contact file empty.|No contacts found."}));
    EXPECT_EQ(label("lblTotContacts")->text(), "Contacts Found = 0");
    EXPECT_TRUE(button("cmdPrintLabels")->isEnabled());
    EXPECT_EQ(window->focusWidget(), button("cmdViewAllClose"));
    button("cmdACGetReport")->click();
    EXPECT_EQ(dialogs.messages().size(), 2u);
}

TEST_F(ListWindow, EditMenuCopyCutPasteAndSelectAll) {
    addSample();
    open();
    button("cmdACGetReport")->click();
    table()->setFocus();
    select({0, 2});
    // The Edit menu updates its items when it is about to show, so the signal is sent by hand
    // before the items are checked.
    emit child<QMenu>("mnuVAEdit")->aboutToShow();
    EXPECT_TRUE(item("mnuVACopy")->isEnabled());
    item("mnuVACopy")->trigger();
    // Selected rows 0 and 2 are al and Zoe. Each copied line is led by CRLF and matches the list's
    // line byte for byte.
    EXPECT_EQ(dialogs.clipboard, "\r\n" + kAlLine + "\r\n" + kZoeLine);
    EXPECT_EQ(model()->rowCount(), 3);

    item("mnuVACut")->trigger();
    // Cut puts the same text on the clipboard and removes the rows, leaving only Bea.
    EXPECT_EQ(dialogs.clipboard, "\r\n" + kAlLine + "\r\n" + kZoeLine);
    EXPECT_EQ(column(0), (std::vector<std::string>{"Bea Moss"}));

    item("mnuVAPaste")->trigger();
    // The leading CRLF pastes as an empty line, which sorts first. The pasted lines carry record
    // 0, while Bea at row 2 keeps her record.
    EXPECT_EQ(column(0), (std::vector<std::string>{"", "al Young", "Bea Moss", "Zoe Q. Adams"}));
    for (int row : {0, 1, 3}) EXPECT_EQ(recordAt(row), 0);

    copyAll();
    // The empty line contributes only its CRLF, so two CRLFs open the text.
    EXPECT_EQ(dialogs.clipboard, "\r\n\r\n" + kAlLine + "\r\n" + kBeaLine + "\r\n" + kZoeLine);
    // Nothing selected copies the empty text.
    table()->clearSelection();
    item("mnuVACopy")->trigger();
    EXPECT_EQ(dialogs.clipboard, "");
}

// The Edit menu acts on a text box of the window, not on the list.
TEST_F(ListWindow, EditMenuOnTheSearchTextBox) {
    // No report was run, so the list stays empty throughout. Cut, Copy and Paste act on the search
    // box while it has focus.
    open();
    option("optSearchCity")->click();
    QLineEdit* searchText = box("txtSearchText");
    searchText->setText("Name      Street");
    QMenu* edit = child<QMenu>("mnuVAEdit");
    searchText->setFocus();
    searchText->deselect();
    emit edit->aboutToShow();
    // Cut and Copy are enabled only while the box has selected text.
    EXPECT_FALSE(item("mnuVACut")->isEnabled());
    EXPECT_FALSE(item("mnuVACopy")->isEnabled());
    searchText->setSelection(0, 4);
    emit edit->aboutToShow();
    EXPECT_TRUE(item("mnuVACut")->isEnabled());
    item("mnuVACopy")->trigger();
    EXPECT_EQ(dialogs.clipboard, "Name");
    item("mnuVACut")->trigger();
    // Cutting "Name" leaves the blanks after it at the front of the text.
    EXPECT_EQ(searchText->text().left(3), "   ");
    dialogs.clipboard = "Title";
    item("mnuVAPaste")->trigger();
    EXPECT_TRUE(searchText->text().startsWith("Title   "));
    EXPECT_EQ(model()->rowCount(), 0);
    item("mnuVASelectAll")->trigger();
    EXPECT_EQ(searchText->selectedText(), searchText->text());
}

TEST_F(ListWindow, CutOfAllLinesThenPrintLabels) {
    addSample();
    open();
    button("cmdACGetReport")->click();
    table()->setFocus();
    item("mnuVASelectAll")->trigger();
    // Cutting every line leaves an empty list. Print labels then shows a box and never opens the
    // printer dialog.
    item("mnuVACut")->trigger();
    EXPECT_EQ(model()->rowCount(), 0);
    button("cmdPrintLabels")->click();
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{"No contacts found|Empty list, no labels to print."}));
    EXPECT_TRUE(printer.dialogs.empty());
    EXPECT_EQ(window->focusWidget(), button("cmdViewAllClose"));
}

TEST_F(ListWindow, PasteOfAnyTextNeverBreaksTheList) {
    addSample();
    open();
    button("cmdACGetReport")->click();
    std::string clip;
    // Each chunk ends with CRLF, so the final 100000 x's form one more line. That makes 10001
    // pasted rows beside the three contacts.
    for (int i = 0; i < 10000; ++i) clip += "pasted " + std::to_string(i) + "\tA\t\tB\r\n";
    clip += std::string(100000, 'x');
    dialogs.clipboard = clip;
    table()->setFocus();
    item("mnuVAPaste")->trigger();
    EXPECT_EQ(model()->rowCount(), 3 + 10001);
    // The labels skip the pasted lines.
    button("cmdPrintLabels")->click();
    ASSERT_EQ(printer.documents.size(), 1u);
    // Labels print only the three contacts, because the pasted lines have no record behind them.
    EXPECT_EQ(printer.documents[0].placements.size(), 9u);
    // The report prints them all, row by row over many pages.
    item("mnuPrint")->trigger();
    ASSERT_EQ(printer.documents.size(), 2u);
    // The report prints all 10004 lines, spreading them over more than 100 pages.
    EXPECT_GT(printer.documents[1].pageCount, 100);
    // Only the labels' start position was asked for.
    ASSERT_EQ(dialogs.log.size(), 1u);
    EXPECT_EQ(dialogs.log[0].title, "Label position reading L to R");
    // A line with eight pieces has no column for the last one; the table shows
    // the rest of the line in its last column.
    dialogs.clipboard = "1\t2\t3\t4\t5\t6\t7\t8";
    item("mnuVAPaste")->trigger();
    EXPECT_EQ(cells()[0], (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7 8"}));
    // The eight-piece line makes the report fail: one abort, the printer error box, and no new
    // document.
    item("mnuPrint")->trigger();
    EXPECT_EQ(
        dialogs.messages(),
        (std::vector<std::string>{"Printer error|A printer problem exists.  Check printer."}));
    EXPECT_EQ(printer.documents.size(), 2u);
    EXPECT_EQ(printer.aborts, 1);
}

TEST_F(ListWindow, PrintLabelsReadsTheLabelStyle) {
    addSample();
    // The label style is read from ctx when the labels print. With bold set, the first placement
    // is bold but not italic.
    ctx.labelStyle.bold = true;
    open();
    button("cmdACGetReport")->click();
    button("cmdPrintLabels")->click();
    ASSERT_EQ(printer.documents.size(), 1u);
    auto rows = printedRows(printer.documents[0]);
    // On labels the middle initial prints without its period, as "Zoe Q Adams", with three labels
    // across one row.
    EXPECT_EQ(rows[0].items, (Items{{2, "al Young"}, {41, "Bea Moss"}, {78, "Zoe Q Adams"}}));
    EXPECT_TRUE(printer.documents[0].placements[0].font.bold);
    EXPECT_FALSE(printer.documents[0].placements[0].font.italic);

    // The composer's "Mail-ready" holds for these labels too.
    ctx.mailReady = true;
    // mailReady is set after the window opened and still takes effect, so names come out in
    // capitals.
    button("cmdPrintLabels")->click();
    ASSERT_EQ(printer.documents.size(), 2u);
    rows = printedRows(printer.documents[1]);
    EXPECT_EQ(rows[0].items, (Items{{2, "AL YOUNG"}, {41, "BEA MOSS"}, {78, "ZOE Q ADAMS"}}));
}

TEST_F(ListWindow, FilePrintReportsTheListAndItsSelection) {
    addSample();
    open();
    button("cmdACGetReport")->click();
    item("mnuPrint")->trigger();
    ASSERT_EQ(printer.documents.size(), 1u);
    // With nothing selected, the print dialog does not offer the selection.
    EXPECT_FALSE(printer.dialogs[0].selectionOffered);
    auto rows = printedRows(printer.documents[0]);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].items, (Items{{32, "Varnel"}}));
    EXPECT_EQ(rows[1].items, (Items{{60, "File: VRN_Contacts"}}));
    EXPECT_EQ(rows[2].items.back(), (std::pair<int, std::string>{127, "Cell"}));
    // The report keeps the blanks inside a piece that the table collapses: "2 Oak" plus 13 blanks
    // plus "Apt 3".
    EXPECT_EQ(rows[3].items, (Items{{2, "al Young"},
                                    {30, "2 Oak" + blanks(13) + "Apt 3"},
                                    {66, "Cold Springs"},
                                    {88, "CO"},
                                    {94, "29021"}}));
    EXPECT_EQ(rows[4].items,
              (Items{{2, "Bea Moss"}, {30, "3 Ash"}, {66, "Boston"}, {88, "MA"}, {94, "02108"}}));
    EXPECT_EQ(rows[5].items, (Items{{2, "Zoe Q. Adams"},
                                    {30, "1 Elm"},
                                    {66, "Springfield"},
                                    {88, "CA"},
                                    {94, "90210"},
                                    {109, "555-0100"}}));

    table()->setFocus();
    // Row 1 is Bea. The selection printout is her whole line with its tabs, the same text Copy
    // gives apart from the leading CRLF.
    select({1});
    printer.answerCopies(1, true);
    item("mnuPrint")->trigger();
    EXPECT_TRUE(printer.dialogs[1].selectionOffered);
    ASSERT_EQ(printer.documents.size(), 2u);
    rows = printedRows(printer.documents[1]);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].items[0].second, kBeaLine);
}

// The report follows the display the list was built with, not an option
// changed since.
TEST_F(ListWindow, ReportKeepsTheDisplayOfTheBuiltList) {
    addSample();
    open();
    button("cmdACGetReport")->click();
    // Switching to email after the report changes neither the printed headings nor the table's,
    // which still end in Cell.
    option("optEmailAdd")->click();
    item("mnuPrint")->trigger();
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printedRows(printer.documents[0])[2].items.back(),
              (std::pair<int, std::string>{127, "Cell"}));
    EXPECT_EQ(headings().back(), "Cell");
}

TEST_F(ListWindow, HeadingClicksSortTheListEverywhere) {
    addSample();
    open();
    // Widening the window and processing events gives the header real geometry, so the click lands
    // on section 2.
    window->resize(1000, 400);
    QApplication::processEvents();
    button("cmdACGetReport")->click();
    clickHeading(2);  // City
    EXPECT_EQ(column(2), (std::vector<std::string>{"Boston", "Cold Springs", "Springfield"}));
    // A second click on the same heading reverses the order, moving Zoe (record 1) to the top.
    clickHeading(2);
    EXPECT_EQ(column(2), (std::vector<std::string>{"Springfield", "Cold Springs", "Boston"}));
    EXPECT_EQ(recordAt(0), 1);
    // Copy, the report and the labels take the rows in the order shown.
    copyAll();
    EXPECT_EQ(dialogs.clipboard, "\r\n" + kZoeLine + "\r\n" + kAlLine + "\r\n" + kBeaLine);
    item("mnuPrint")->trigger();
    button("cmdPrintLabels")->click();
    ASSERT_EQ(printer.documents.size(), 2u);
    EXPECT_EQ(printedRows(printer.documents[0])[3].items.front().second, "Zoe Q. Adams");
    // The labels follow the shown order too, with Zoe first.
    EXPECT_EQ(printedRows(printer.documents[1])[0].items,
              (Items{{2, "Zoe Q Adams"}, {46, "al Young"}, {89, "Bea Moss"}}));
    // A pasted line sorts in by the same column.
    dialogs.clipboard = "Cy\tx\tDenver";
    table()->setFocus();
    // The pasted line's third piece, "Denver", is its city column. It therefore goes between
    // Springfield and Cold Springs in the descending order.
    item("mnuVAPaste")->trigger();
    EXPECT_EQ(column(2),
              (std::vector<std::string>{"Springfield", "Denver", "Cold Springs", "Boston"}));
    // A new report starts again in the order of the whole lines.
    button("cmdACGetReport")->click();
    EXPECT_EQ(column(0), (std::vector<std::string>{"al Young", "Bea Moss", "Zoe Q. Adams"}));
    // The sort indicator is cleared to -1.
    EXPECT_EQ(table()->horizontalHeader()->sortIndicatorSection(), -1);
}

TEST_F(ListWindow, DoubleClickOpensTheBrowserOnTheLineRecord) {
    addSample();
    open();
    button("cmdACGetReport")->click();
    // Any column of a row opens its contact: column 3 of row 1 opens Bea's record 3.
    emit table()->doubleClicked(model()->index(1, 3));  // "Bea Moss", record 3
    // The window deletes itself later, so deferred deletes are flushed before checking that it is
    // gone. The contact file stays open for the browser.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ctx.CurrentRecord, 3);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(ctx.contactFile.isOpen());
    EXPECT_TRUE(dialogs.log.empty());
    // The browser instead of the main window.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"hideMain", "openWindow ContactBrowser"}));
}

// The keyboard's double-click: Enter on the current row.
TEST_F(ListWindow, EnterOnARowOpensItsContact) {
    addSample();
    open();
    button("cmdACGetReport")->click();
    table()->setFocus();
    table()->setCurrentIndex(model()->index(0, 0));
    QTest::keyClick(table(), Qt::Key_Down);  // "Bea Moss", record 3
    QTest::keyClick(table(), Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ctx.CurrentRecord, 3);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(dialogs.log.empty());
    EXPECT_EQ(host.calls, (std::vector<std::string>{"hideMain", "openWindow ContactBrowser"}));
}

TEST_F(ListWindow, DoubleClickIgnoresPastedLines) {
    open();
    dialogs.clipboard = "Somebody";
    table()->setFocus();
    item("mnuVAPaste")->trigger();
    // The pasted line has record 0, so the double-click opens nothing and the window stays.
    emit table()->doubleClicked(model()->index(0, 0));
    EXPECT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(ctx.CurrentRecord, 0);
    EXPECT_TRUE(dialogs.log.empty());
    EXPECT_EQ(host.calls, (std::vector<std::string>{"hideMain"}));
}

TEST_F(ListWindow, ContactFileShrunkBehindTheWindow) {
    addSample();
    open();
    button("cmdACGetReport")->click();
    // The file is closed and cut to 518 bytes. As the label check below shows, record 1 still
    // reads while records 2 and 3 do not.
    ctx.contactFile.close();
    std::filesystem::resize_file(ctx.contactPath, 518);
    const QModelIndex bea = model()->index(1, 0);
    dialogs.queueAnswer(Answer::Retry);
    // Reading Bea's record now fails with error 63 in a Retry/Cancel box. Retry keeps the window
    // and the list as they were, and no record is chosen.
    emit table()->doubleClicked(bea);
    EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{
                                      "Error|An error has occurred. Error number 63 -- Bad record "
                                      "number.  Try again, or notify author."}));
    EXPECT_EQ(dialogs.log[0].buttons, Buttons::RetryCancel);
    EXPECT_EQ(dialogs.log[0].icon, Icon::Critical);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(model()->rowCount(), 3);
    EXPECT_EQ(ctx.CurrentRecord, 0);

    // Labels skip the record that is gone and print the one still there.
    button("cmdPrintLabels")->click();
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printedRows(printer.documents[0])[0].items, (Items{{2, "Zoe Q Adams"}}));

    dialogs.queueAnswer(Answer::Cancel);
    // Cancel on the same error closes the window and shows the main window instead of the browser.
    emit table()->doubleClicked(bea);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(host.calls, (std::vector<std::string>{"hideMain", "showMain"}));
}

TEST_F(ListWindow, GetReportWithoutAnOpenFile) {
    ctx.contactFile.close();
    open();
    dialogs.queueAnswer(Answer::Retry);
    // Building the list with the file closed gives error 52. After Retry the window stays and
    // Print labels remains disabled; Cancel then closes it.
    button("cmdACGetReport")->click();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(
        dialogs.messages()[0],
        "Error|An error has occurred. Error number 52 -- Bad file name or number.  Try again, "
        "or notify author.");
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(button("cmdPrintLabels")->isEnabled());
    dialogs.queueAnswer(Answer::Cancel);
    button("cmdACGetReport")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(host.calls, (std::vector<std::string>{"hideMain", "showMain"}));
}

TEST_F(ListWindow, CloseShowsTheMainWindowAndClearsLabelStyles) {
    addSample();
    ctx.labelStyle = {true, true};
    open();
    button("cmdACGetReport")->click();
    // The Close button clears both label styles and reports stateChanged to the host after
    // showMain. The close box in the next test does neither.
    button("cmdViewAllClose")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_FALSE(ctx.labelStyle.bold);
    EXPECT_FALSE(ctx.labelStyle.italic);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"hideMain", "showMain", "stateChanged"}));
}

TEST_F(ListWindow, CloseBoxKeepsLabelStylesAndAnEndingProgramStaysHidden) {
    ctx.labelStyle.bold = true;
    open();
    closeWindow();
    EXPECT_TRUE(ctx.labelStyle.bold);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"hideMain", "showMain"}));

    host.calls.clear();
    open();
    // While the host reports that the program is ending, closing the window leaves the main window
    // hidden.
    host.endingNow = true;
    closeWindow();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(host.calls, (std::vector<std::string>{"hideMain"}));
}

// On screen each piece starts at the left of its column, under its heading.
TEST_F(ListWindow, PiecesAreDrawnUnderTheirHeadings) {
    open();
    // The email display with three one-letter pieces gives one dark run per cell.
    option("optEmailAdd")->click();
    button("cmdACGetReport")->click();
    dialogs.clipboard = "I\tI\tI";
    table()->setFocus();
    item("mnuVAPaste")->trigger();
    window->resize(1200, 400);
    // No row is selected, so only text, not a highlight, should show as dark pixels.
    table()->clearSelection();
    QApplication::processEvents();
    const QImage image = table()->viewport()->grab().toImage();
    const QRect row = table()->visualRect(model()->index(0, 0));
    // Left edges of the dark runs along the row.
    std::vector<int> starts;
    bool inInk = false;
    // A pixel column counts as ink if any pixel in the row's band has a gray value below 128.
    // starts records each column where ink begins after a gap.
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = row.top(); y <= row.bottom() && y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 128) ink = true;
        }
        if (ink && !inInk) starts.push_back(x);
        inInk = ink;
    }
    ASSERT_EQ(starts.size(), 3u);
    QHeaderView* h = table()->horizontalHeader();
    for (int c = 0; c < 3; ++c) {
        const int left = h->sectionViewportPosition(c);
        // Each piece must start within 12 pixels to the right of its section's left edge.
        EXPECT_GE(starts[static_cast<std::size_t>(c)], left) << c;
        EXPECT_LT(starts[static_cast<std::size_t>(c)], left + 12) << c;
    }
}

TEST_F(ListWindow, HelpAsksTheHost) {
    open();
    // Manual and About go to the host as openManual and openAbout, and the window stays open.
    item("mnuVAManual")->trigger();
    item("mnuVAAbout")->trigger();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"hideMain", "openManual", "openAbout"}));
    EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace varnel
