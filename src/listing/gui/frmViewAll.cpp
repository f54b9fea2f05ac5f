// SPDX-License-Identifier: GPL-3.0-or-later
#include "listing/gui/frmViewAll.h"

#include <QCloseEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "listing/contact_report.h"
#include "listing/gui/contact_list_model.h"
#include "listing/result_labels.h"
#include "listing/search_kind.h"
#include "ports/gui/qt_text.h"
#include "shell/gui/window_chrome.h"
#include "text/run_error.h"

namespace varnel {

namespace {

// The busy pointer for as long as a list is being built, also when it fails.
class BusyPointer {
public:
    // Sets the busy state on construction and clears it in the destructor. A raised error that
    // leaves the scope therefore clears it too. Copying is deleted, so the state is cleared only
    // once.
    explicit BusyPointer(BusyIndicator& busy) : busy_(busy) { busy_.setBusy(true); }
    ~BusyPointer() { busy_.setBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    BusyIndicator& busy_;
};

// Width of the last column, in characters: the e-mail address or a phone.
int lastColumnChars(ListDisplay shown) { return shown == ListDisplay::Email ? 40 : 16; }

}  // namespace

frmViewAll::frmViewAll(AppState& state, WindowHost& host, QWidget* parent)
    : QMainWindow(parent), state_(state), host_(host) {
    setObjectName("frmViewAll");
    model_ = new ContactListModel(this);
    buildMenus();
    buildControls();
    connectHandlers();
    // Enter in the search text gets the report too: the default button.
    addKeyboardActions(*this, cmdACGetReport, true);
    // Lets eventFilter catch Enter in the table.
    lstAllContacts->installEventFilter(this);
    resizeWithinScreen(*this, {1100, 680});
}

frmViewAll::~frmViewAll() = default;

frmViewAll* frmViewAll::open(AppState& state, WindowHost& host) {
    // The main window is hidden while the list window is open. The list window deletes itself when
    // it closes.
    host.hideMain();
    auto* window = new frmViewAll(state, host);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Form_Load shows the window and resets its state.
    window->Form_Load();
    window->frSearch->setVisible(true);
    // setChecked does not emit clicked, so each click handler is called directly to apply the
    // search kind and name order.
    window->optSearchAll->setChecked(true);
    window->optSearchAll_Click();
    window->optFnameSort->setChecked(true);
    window->optFnameSort_Click();
    return window;
}

void frmViewAll::buildMenus() {
    mnuFile = addNamedMenu(*this, "mnuFile", "&File");
    mnuPrint = addMenuItem(mnuFile, "mnuPrint", "Print");
    // The platform's print shortcut runs the report's Print.
    mnuPrint->setShortcut(QKeySequence::Print);
    mnuPreview = addMenuItem(mnuFile, "mnuPreview", "Print Preview");
    const EditMenu edit =
        addEditMenu(*this, state_.clipboard,
                    {"mnuVAEdit", "mnuVACut", "mnuVACopy", "mnuVAPaste", "mnuVASelectAll"});
    // The Edit menu's actions are kept so connectHandlers can route them to the list's own
    // handlers.
    mnuVACut = edit.cut;
    mnuVACopy = edit.copy;
    mnuVAPaste = edit.paste;
    mnuVASelectAll = edit.selectAll;
    addHelpMenu(*this, host_, {"mnuVAHelp", "mnuVAManual", "mnuVAAbout"});
}

void frmViewAll::buildControls() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* choices = new QHBoxLayout;

    frSearch = new QGroupBox("Search", central);
    frSearch->setObjectName("frSearch");
    auto* searchLayout = new QVBoxLayout(frSearch);
    auto* options = new QHBoxLayout;
    // The search options go into three columns.
    std::array<QVBoxLayout*, 3> optionColumns{};
    for (QVBoxLayout*& column : optionColumns) {
        column = new QVBoxLayout;
        options->addLayout(column);
    }
    std::size_t placed = 0;
    // The options are placed in turn, so the first, fourth and seventh share the first column.
    // Each option is stored in optSearch under its kind's number.
    for (const SearchKindInfo& info : kSearchKinds) {
        auto* option = new QRadioButton(info.caption, frSearch);
        option->setObjectName(info.option);
        optSearch[static_cast<std::size_t>(info.kind)] = option;
        optionColumns[placed++ % optionColumns.size()]->addWidget(option);
    }
    // The All option is found by its kind.
    optSearchAll = optSearch[static_cast<std::size_t>(SearchKind::All)];
    searchLayout->addLayout(options);
    auto* textRow = new QHBoxLayout;
    lblSearchFor = new QLabel(kSearchPrompt, frSearch);
    lblSearchFor->setObjectName("lblSearchFor");
    txtSearchText = new QLineEdit(frSearch);
    txtSearchText->setObjectName("txtSearchText");
    // The label's mnemonic moves the focus to the search text.
    lblSearchFor->setBuddy(txtSearchText);
    textRow->addWidget(lblSearchFor);
    textRow->addWidget(txtSearchText, 1);
    searchLayout->addLayout(textRow);
    choices->addWidget(frSearch, 1);

    auto* sortAndShow = new QVBoxLayout;
    // makeTwoChoices returns the frame and its two options together.
    std::tie(frSortOrder, optFnameSort, optLnameSort) =
        makeTwoChoices(central, {"frSortOrder", ""}, {"optFnameSort", "Sort by first name"},
                       {"optLnameSort", "Sort by last name"});
    sortAndShow->addWidget(frSortOrder);

    std::tie(frShowStreet, optStreetAdd, optEmailAdd) =
        makeTwoChoices(central, {"frShowStreet", ""}, {"optStreetAdd", "Show street address"},
                       {"optEmailAdd", "Show email address"});
    // The street address is shown until the user picks e-mail.
    optStreetAdd->setChecked(true);
    sortAndShow->addWidget(frShowStreet);
    sortAndShow->addStretch();
    choices->addLayout(sortAndShow);

    auto* buttons = new QVBoxLayout;
    cmdACGetReport = new QPushButton("Get report", central);
    cmdACGetReport->setObjectName("cmdACGetReport");
    cmdPrintLabels = new QPushButton("Print labels", central);
    cmdPrintLabels->setObjectName("cmdPrintLabels");
    cmdPrintLabels->setToolTip("Print a label for each contact in list");
    // The label buttons stay off until cmdACGetReport has built a list.
    cmdPrintLabels->setEnabled(false);
    cmdPreviewLabels = new QPushButton("Preview labels", central);
    cmdPreviewLabels->setObjectName("cmdPreviewLabels");
    cmdPreviewLabels->setToolTip("See the labels on their sheet before printing them");
    cmdPreviewLabels->setEnabled(false);
    cmdViewAllClose = new QPushButton("Close", central);
    cmdViewAllClose->setObjectName("cmdViewAllClose");
    buttons->addWidget(cmdACGetReport);
    buttons->addWidget(cmdPrintLabels);
    buttons->addWidget(cmdPreviewLabels);
    buttons->addWidget(cmdViewAllClose);
    buttons->addStretch();
    choices->addLayout(buttons);
    layout->addLayout(choices);

    lblSearchDisplay = new QLabel(central);
    lblSearchDisplay->setObjectName("lblSearchDisplay");
    // The search description appears only once a kind other than All is chosen.
    lblSearchDisplay->hide();
    layout->addWidget(lblSearchDisplay);

    // The heading text the report prints; the table's own header shows the
    // columns, so the box is not shown as a second heading row.
    txtViewAllHeader = new QLineEdit(central);
    txtViewAllHeader->setObjectName("txtViewAllHeader");
    txtViewAllHeader->hide();

    lstAllContacts = new QTableView(central);
    lstAllContacts->setObjectName("lstAllContacts");
    lstAllContacts->setModel(model_);
    // Whole rows are selected, with Shift and Ctrl ranges, and cells cannot be edited.
    lstAllContacts->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstAllContacts->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstAllContacts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstAllContacts->setShowGrid(false);
    lstAllContacts->setWordWrap(false);
    lstAllContacts->setToolTip("Double-click contact to view or edit details");
    // A million rows: fixed row heights, so nothing measures every row.
    QHeaderView* rows = lstAllContacts->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is the font's height plus four pixels.
    rows->setDefaultSectionSize(lstAllContacts->fontMetrics().height() + 4);
    QHeaderView* headings = lstAllContacts->horizontalHeader();
    headings->setObjectName("lstAllContactsHeadings");
    headings->setSectionResizeMode(QHeaderView::Interactive);
    headings->setSectionsClickable(true);
    headings->setSortIndicatorShown(true);
    // -1 marks no column, which is the whole-line order a new list starts in.
    headings->setSortIndicator(-1, Qt::AscendingOrder);
    headings->setStretchLastSection(true);
    headings->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The street widths apply until a report with another display is built.
    setColumnWidths(ListDisplay::Street);
    layout->addWidget(lstAllContacts, 1);

    lblTotContacts = new QLabel(central);
    lblTotContacts->setObjectName("lblTotContacts");
    layout->addWidget(lblTotContacts);

    setCentralWidget(central);
}

void frmViewAll::setColumnWidths(ListDisplay shown) {
    // The report's character columns give each column its share of the row.
    const ReportColumns& report = reportColumns(shown);
    const double average = QFontMetricsF(lstAllContacts->font()).averageCharWidth();
    for (int c = 0; c < kListColumns; ++c) {
        const auto i = static_cast<std::size_t>(c);
        const int chars = c + 1 < kListColumns ? report.columns[i + 1] - report.columns[i]
                                               : lastColumnChars(shown);
        lstAllContacts->setColumnWidth(c, static_cast<int>(chars * average + 12));
    }
}

void frmViewAll::connectHandlers() {
    for (const SearchKindInfo& info : kSearchKinds) {
        QRadioButton* option = optSearch[static_cast<std::size_t>(info.kind)];
        // The All option has its own handler. The other options pass their kind through the
        // lambda.
        if (info.kind == SearchKind::All) {
            connect(option, &QRadioButton::clicked, this, &frmViewAll::optSearchAll_Click);
        } else {
            const SearchKind kind = info.kind;
            connect(option, &QRadioButton::clicked, this, [this, kind] { optSearch_Click(kind); });
        }
    }
    connect(txtSearchText, &QLineEdit::textChanged, this, &frmViewAll::txtSearchText_Change);
    connect(optFnameSort, &QRadioButton::clicked, this, &frmViewAll::optFnameSort_Click);
    connect(optLnameSort, &QRadioButton::clicked, this, &frmViewAll::optLnameSort_Click);
    connect(cmdACGetReport, &QPushButton::clicked, this, &frmViewAll::cmdACGetReport_Click);
    connect(cmdPrintLabels, &QPushButton::clicked, this, &frmViewAll::cmdPrintLabels_Click);
    connect(cmdPreviewLabels, &QPushButton::clicked, this, &frmViewAll::cmdPreviewLabels_Click);
    connect(cmdViewAllClose, &QPushButton::clicked, this, &frmViewAll::cmdViewAllClose_Click);
    connect(lstAllContacts, &QTableView::doubleClicked, this, &frmViewAll::lstAllContacts_DblClick);
    // A heading click sorts the model. This also runs when the indicator is reset to -1, and the
    // model ignores -1.
    connect(lstAllContacts->horizontalHeader(), &QHeaderView::sortIndicatorChanged, model_,
            &ContactListModel::sort);
    // Text boxes are the Edit menu's own; the list's working set is the window's.
    connect(mnuVACut, &QAction::triggered, this, &frmViewAll::mnuVACut_Click);
    // These handlers work on the list only; with a text box focused they return.
    connect(mnuVACopy, &QAction::triggered, this, &frmViewAll::mnuVACopy_Click);
    connect(mnuVAPaste, &QAction::triggered, this, &frmViewAll::mnuVAPaste_Click);
    connect(mnuVASelectAll, &QAction::triggered, this, &frmViewAll::mnuVASelectAll_Click);
    connect(mnuPrint, &QAction::triggered, this, &frmViewAll::mnuPrint_Click);
    connect(mnuPreview, &QAction::triggered, this, &frmViewAll::mnuPreview_Click);
}

ListDisplay frmViewAll::display() const {
    // This is what the option shows now. model_->display() is what the list was built with.
    return optEmailAdd->isChecked() ? ListDisplay::Email : ListDisplay::Street;
}

void frmViewAll::Form_Load() {
    show();
    // The list empties, and both print menus stay off until a report exists.
    model_->clear();
    mnuPrint->setEnabled(false);
    mnuPreview->setEnabled(false);
    setWindowTitle(fromCp(listWindowTitle(state_.contactTitle)));
    lstAllContacts->show();
    cmdACGetReport->setEnabled(true);
    lblTotContacts->clear();
    searchText_.clear();
    searchKind_ = SearchKind::All;
    nameOrder_ = NameOrder::FirstNameFirst;
    cmdACGetReport->setFocus();
}

void frmViewAll::optSearch_Click(SearchKind kind) {
    const SearchKindInfo& info = searchKindInfo(kind);
    // The handler also runs for an option being unchecked, and then does nothing.
    if (!optSearch[static_cast<std::size_t>(info.kind)]->isChecked()) return;
    searchKind_ = info.kind;
    // The search text is typed on the window, under the kind's own title.
    txtSearchText->setEnabled(true);
    txtSearchText->setPlaceholderText(info.promptTitle);
    // The label shows the search text kept from before the switch.
    lblSearchDisplay->setText(fromCp(searchText_));
    lblSearchDisplay->show();
    txtSearchText->setFocus();
    txtSearchText->selectAll();
}

void frmViewAll::optSearchAll_Click() {
    // Choosing All turns the search text off and hides the description. The typed text is kept.
    if (!optSearchAll->isChecked()) return;
    searchKind_ = SearchKind::All;
    txtSearchText->setEnabled(false);
    txtSearchText->setPlaceholderText({});
    lblSearchDisplay->hide();
}

void frmViewAll::txtSearchText_Change() {
    // The text is stored in code page 1252 for the query. The label echoes it only for a kind
    // other than All.
    searchText_ = toCp(txtSearchText->text());
    if (searchKind_ != SearchKind::All) lblSearchDisplay->setText(txtSearchText->text());
}

void frmViewAll::optFnameSort_Click() {
    // Only the checked option sets the name order, and the focus returns to the report button.
    if (!optFnameSort->isChecked()) return;
    nameOrder_ = NameOrder::FirstNameFirst;
    cmdACGetReport->setFocus();
}

void frmViewAll::optLnameSort_Click() {
    if (!optLnameSort->isChecked()) return;
    nameOrder_ = NameOrder::LastNameFirst;
    cmdACGetReport->setFocus();
}

void frmViewAll::cmdACGetReport_Click() {
    try {
        const ListDisplay shown = display();
        state_.contactFile.recordCount();
        // The report heading goes into the hidden box, where it can be selected and printed as a
        // selection.
        txtViewAllHeader->setText(fromCp(listHeading(shown)));
        txtViewAllHeader->setCursorPosition(0);

        std::size_t found = 0;
        {
            // The busy pointer stays up while rows are built and loaded, and goes down even if
            // building them fails.
            BusyPointer busy(state_.busy);
            const ListQuery query{searchKind_, searchText_, nameOrder_, shown, state_.homeCountry};
            // The rows are built before anything is cleared. If building raises, the old list and
            // its headings stay.
            std::vector<ListRow> rows = buildListRows(state_.contactFile, query);
            found = rows.size();
            // A new report replaces the list, in the order of its whole lines.
            model_->clear();
            lstAllContacts->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
            model_->setFormat(query.format());
            setColumnWidths(shown);
            model_->add(std::move(rows));
        }

        // The description shows only for a specific search.
        lblSearchDisplay->setVisible(searchKind_ != SearchKind::All);
        lblSearchDisplay->setText(fromCp(searchDescription(searchKind_, searchText_)));
        cmdPrintLabels->setEnabled(true);
        cmdPreviewLabels->setEnabled(true);
        lblTotContacts->show();
        lblTotContacts->setText(fromCp(contactsFoundCaption(found)));
        mnuPrint->setEnabled(true);
        mnuPreview->setEnabled(true);
        cmdViewAllClose->setFocus();
        // Even with no rows, the labels and menus are updated before the message is shown.
        if (found == 0) state_.dialogs.message("Contact file empty.", "No contacts found.");
    } catch (const RunError& e) {
        commonError(e);
    }
}

void frmViewAll::printLabels(PrintMode mode) {
    ResultLabelRequest request{
        model_->list(),         state_.contactFile,       state_.programFolder,
        state_.labelStyle.bold, state_.labelStyle.italic, mode,
        state_.contactTitle,    state_.homeCountry,       state_.mailReady};
    // The composer's sheet, from its part-used position the user confirms.
    request.stock = chosenStock(state_.settings, kLabelsStockKind, defaultLabelStock());
    request.askedPosition = &state_.resultLabelPosition;
    const PrintOutcome outcome =
        printSearchResultLabels(request, state_.dialogs, state_.settings, state_.printer);
    // A cancelled or failed print leaves the focus where it was.
    if (outcome == PrintOutcome::Printed || outcome == PrintOutcome::Refused) {
        cmdViewAllClose->setFocus();
    }
}

void frmViewAll::cmdPrintLabels_Click() { printLabels(PrintMode::Print); }

void frmViewAll::cmdPreviewLabels_Click() { printLabels(PrintMode::Preview); }

void frmViewAll::cmdViewAllClose_Click() {
    // These references are taken before close(). With WA_DeleteOnClose, close() schedules the
    // window's deletion.
    AppState& state = state_;
    WindowHost& host = host_;
    model_->clear();
    close();
    // The label style is reset to its default when the window closes.
    state.labelStyle = {};
    host.stateChanged();
}

void frmViewAll::closeEvent(QCloseEvent* event) {
    // The unload: whatever closes the window.
    model_->clear();
    if (!openedBrowser_) returnToMain(host_);
    event->accept();
}

void frmViewAll::lstAllContacts_DblClick(const QModelIndex& index) {
    try {
        // An invalid index is reported as a bad record number.
        if (!index.isValid()) throw RunError(RunError::BadRecordNumber);
        // Record 0 marks a pasted line.
        const std::int32_t r = index.data(ContactListModel::RecordRole).toInt();
        // A pasted line has no contact to open.
        if (r == 0) return;
        // The file is opened again so its current record count is read.
        state_.contactFile.close();
        state_.contactFile.open(state_.contactPath);
        // The file may have shrunk since the list was built.
        if (r > state_.contactFile.recordCount()) throw RunError(RunError::BadRecordNumber);
        state_.contactFile.readRecord(r);
        state_.CurrentRecord = r;
        model_->clear();
        // The flag is set before close() so closeEvent does not bring back the main window.
        openedBrowser_ = true;
        host_.openWindow(WindowKind::ContactBrowser);
        close();
    } catch (const RunError& e) {
        commonError(e);
    }
}

bool frmViewAll::eventFilter(QObject* watched, QEvent* event) {
    // Enter on a row opens its contact, as a double-click does.
    if (watched == lstAllContacts && event->type() == QEvent::KeyPress) {
        // Return and Enter are consumed even when no row is current. Other keys go on to the base
        // class.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (lstAllContacts->currentIndex().isValid())
                lstAllContacts_DblClick(lstAllContacts->currentIndex());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmViewAll::commonError(const RunError& error) {
    // If the user retries, the window stays open. Otherwise the list is emptied and the window
    // closes.
    if (retryAfterError(state_.dialogs, error)) return;
    model_->clear();
    close();
}

bool frmViewAll::textBoxHasFocus() const {
    // Any line edit with the focus counts, including the hidden heading box.
    return qobject_cast<QLineEdit*>(focusWidget()) != nullptr;
}

std::vector<std::size_t> frmViewAll::selectedRows() const {
    // Whole ranges, not an index per cell: select-all of a million rows.
    std::vector<std::size_t> rows;
    // Ranges are expanded into sorted, unique row numbers. Ranges 5–7 and 6–9 give 5, 6, 7, 8, 9.
    for (const QItemSelectionRange& range : lstAllContacts->selectionModel()->selection()) {
        for (int r = range.top(); r <= range.bottom(); ++r) {
            rows.push_back(static_cast<std::size_t>(r));
        }
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void frmViewAll::addRows(std::vector<ListRow> rows) {
    // Rows selected before stay selected where they now stand.
    const std::vector<std::size_t> before = selectedRows();
    const std::vector<std::size_t> moved = model_->add(std::move(rows));
    QItemSelection keep;
    const int last = model_->columnCount() - 1;
    for (std::size_t row : before) {
        // If the selection was {0, 1} and one pasted row sorts in at 0, moved gives {1, 2} and
        // both rows stay selected.
        const int at = static_cast<int>(moved[row]);
        // Each kept row is selected from its first column to its last, matching the row selection.
        keep.select(model_->index(at, 0), model_->index(at, last));
    }
    if (!keep.isEmpty())
        lstAllContacts->selectionModel()->select(keep, QItemSelectionModel::Select);
}

void frmViewAll::mnuVACopy_Click() {
    if (textBoxHasFocus()) return;
    state_.clipboard.setClipboardText(clipboardTextOf(model_->list(), selectedRows()));
}

void frmViewAll::mnuVACut_Click() {
    if (textBoxHasFocus()) return;
    const std::vector<std::size_t> rows = selectedRows();
    // The text is taken before removal, while the positions still refer to the current rows.
    const std::string text = clipboardTextOf(model_->list(), rows);
    model_->removeAt(rows);
    state_.clipboard.setClipboardText(text);
}

void frmViewAll::mnuVAPaste_Click() {
    if (textBoxHasFocus()) return;
    // Pasted rows sort in, and the rows selected before stay selected.
    addRows(pastedLines(state_.clipboard.clipboardText()));
}

void frmViewAll::mnuVASelectAll_Click() {
    // A focused text box gets its own select-all. Otherwise every row in the table is selected.
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget())) {
        box->setFocus();
        box->selectAll();
        return;
    }
    lstAllContacts->selectAll();
}

void frmViewAll::printReport(PrintMode mode) {
    // The fields follow ReportRequest's order. The heading's selection counts only when the
    // heading box has the focus.
    const ReportRequest request{model_->list(),
                                selectedRows(),
                                model_->display(),
                                toCp(txtViewAllHeader->selectedText()),
                                focusWidget() == txtViewAllHeader,
                                state_.contactTitle,
                                mode};
    printContactReport(request, state_.dialogs, state_.settings, state_.printer);
}

void frmViewAll::mnuPrint_Click() { printReport(PrintMode::Print); }

void frmViewAll::mnuPreview_Click() { printReport(PrintMode::Preview); }

}  // namespace varnel
