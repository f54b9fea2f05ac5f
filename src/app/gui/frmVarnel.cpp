// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/frmVarnel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QVBoxLayout>
#include <cmath>
#include <filesystem>
#include <optional>

#include "app/recent_files.h"
#include "app/uninstaller_file.h"
#include "exchange/exchange_folder.h"
#include "ports/gui/qt_text.h"
#include "printing/label_stocks.h"
#include "shell/gui/window_chrome.h"
#include "shell/home_country.h"
#include "text/codepage.h"
#include "text/run_error.h"

namespace varnel {

namespace {

const char* const kIdleTitle = "Varnel - Address Book and Label Printer";

QString twips(int pixels, double dpi) {
    double value = pixels * 1440.0 / (dpi > 0 ? dpi : 96.0);
    return QString::number(value, 'g', 7);
}

// The place written at the last shutdown, when it lies wholly on one of the
// screens present now; none otherwise (a screen unplugged, a smaller one).
std::optional<QRect> savedPlace(Settings& settings) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) return std::nullopt;
    const double dpi = primary->logicalDotsPerInch() > 0 ? primary->logicalDotsPerInch() : 96.0;
    int values[4] = {};
    const char* const keys[4] = {"MainLeft", "MainTop", "MainWidth", "MainHeight"};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const double twipValue =
            QString::fromStdString(settings.getSetting("Varnel", "Settings", keys[i]))
                .toDouble(&ok);
        if (!ok) return std::nullopt;
        values[i] = static_cast<int>(std::lround(twipValue * dpi / 1440.0));
    }
    const QRect frame(values[0], values[1], values[2], values[3]);
    if (frame.width() <= 0 || frame.height() <= 0) return std::nullopt;
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().contains(frame)) return frame;
    }
    return std::nullopt;
}

}  // namespace

frmVarnel::frmVarnel(AppState& context, QWidget* parent)
    : QMainWindow(parent), ctx_(context), host_(std::make_unique<MainWindowHost>(context, *this)) {
    setObjectName("frmVarnel");
    setWindowTitle(kIdleTitle);
    buildMenus();
    buildControls();
    connectHandlers();
    // Enter presses a focused button; the main window has no default action.
    addKeyboardActions(*this, nullptr, false);
    // A contact file dropped opens; a CSV or vCard file is imported.
    setAcceptDrops(true);
    setContactCommandsEnabled(false, true);
    ctx_.labelStyle = {chkLblBold->isChecked(), chkLblItalic->isChecked()};
    ctx_.homeCountry = savedHomeCountry(ctx_.settings);
}

frmVarnel::~frmVarnel() = default;

void frmVarnel::buildMenus() {
    const auto action = addMenuItem;
    mnuFile = addNamedMenu(*this, "mnuFile", "&File");
    mnuFileNew = action(mnuFile, "mnuFileNew", "New");
    mnuFileNew->setShortcuts(QKeySequence::New);
    mnuFileOpen = action(mnuFile, "mnuFileOpen", "Open");
    mnuFileOpen->setShortcuts(QKeySequence::Open);
    mnuFileClose = action(mnuFile, "mnuFileClose", "Close");
    mnuFileClose->setShortcuts(QKeySequence::Close);
    mnuFile->addSeparator();
    mnuFileBdayOn = action(mnuFile, "mnuFileBdayOn", "Enable Birthday Reminders");
    mnuFileBdayOff = action(mnuFile, "mnuFileBdayOff", "Disable Birthday Reminders");
    mnuFile->addSeparator();
    mnuRetAddress = action(mnuFile, "mnuRetAddress", "Return Address Labels");
    mnuStates = action(mnuFile, "mnuStates", "State Abbreviations");
    mnuFile->addSeparator();
    mnuFilePrint = action(mnuFile, "mnuFilePrint", "Print");
    mnuFilePrint->setShortcuts(QKeySequence::Print);
    mnuFilePreview = action(mnuFile, "mnuFilePreview", "Print Preview");
    mnuRecentSeparator = mnuFile->addSeparator();
    for (std::size_t i = 0; i < mnuRecent.size(); ++i) {
        mnuRecent[i] = action(mnuFile, QString("mnuRecent%1").arg(i + 1).toUtf8().constData(), "");
        connect(mnuRecent[i], &QAction::triggered, this, [this, i] {
            const auto files = recentFiles(ctx_.settings);
            if (i < files.size()) openNamedFile(files[i]);
        });
    }
    mnuFile->addSeparator();
    mnuFileExit = action(mnuFile, "mnuFileExit", "Exit");
    connect(mnuFile, &QMenu::aboutToShow, this, &frmVarnel::showRecentFiles);
    showRecentFiles();
    mnuFileExit->setShortcuts(QKeySequence::Quit);

    const EditMenu edit =
        addEditMenu(*this, ctx_.clipboard, {"mnuVREdit", "mnuCut", "mnuCopy", "mnuPaste"});
    mnuVREdit = edit.menu;
    mnuCut = edit.cut;
    mnuCopy = edit.copy;
    mnuPaste = edit.paste;
    // Undo comes first, as editors have it.
    mnuUndoDelete = new QAction("Undo Delete", mnuVREdit);
    mnuUndoDelete->setObjectName("mnuUndoDelete");
    mnuUndoDelete->setShortcut(QKeySequence::Undo);
    mnuUndoDelete->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    mnuVREdit->insertAction(mnuCut, mnuUndoDelete);
    mnuVREdit->insertSeparator(mnuCut);
    connect(mnuVREdit, &QMenu::aboutToShow, this, [this] {
        mnuUndoDelete->setEnabled(ctx_.lastDeleted && ctx_.lastDeleted->file == ctx_.contactPath &&
                                  ctx_.contactFile.isOpen() && !ctx_.contactFile.readOnly());
    });
    connect(mnuUndoDelete, &QAction::triggered, this, &frmVarnel::mnuUndoDelete_Click);

    mnuContacts = addNamedMenu(*this, "mnuContacts", "&Contacts");
    mnuAdd = action(mnuContacts, "mnuAdd", "Add Contact");
    mnuEdit = action(mnuContacts, "mnuEdit", "Edit Contact");
    mnuFind = action(mnuContacts, "mnuFind", "Find Contact");
    mnuFind->setShortcuts(QKeySequence::Find);
    mnuDelete = action(mnuContacts, "mnuDelete", "Delete Contact");
    mnuContacts->addSeparator();
    mnuSrchContacts = action(mnuContacts, "mnuSrchContacts", "Search Contacts");
    mnuContacts->addSeparator();
    mnuImport = action(mnuContacts, "mnuImport", "Import Contacts");
    mnuExport = action(mnuContacts, "mnuExport", "Export Contacts");

    mnuView = addNamedMenu(*this, "mnuView", "&View");
    mnuViewOne = action(mnuView, "mnuViewOne", "One Contact");
    mnuViewAll = action(mnuView, "mnuViewAll", "All Contacts");

    mnuMargins = addNamedMenu(*this, "mnuMargins", "&Margins");
    mnuAdjustOTF = action(mnuMargins, "mnuAdjustOTF", "On-The-Fly label");
    mnuAdjustSR = action(mnuMargins, "mnuAdjustSR", "Search-result labels");
    mnuAdjustENV = action(mnuMargins, "mnuAdjustENV", "Envelope");
    mnuAdjustRA = action(mnuMargins, "mnuAdjustRA", "Return Address labels");
    mnuMargins->addSeparator();
    mnuAlignPage = mnuMargins->addMenu("Print Alignment Page");
    mnuAlignPage->setObjectName("mnuAlignPage");
    mnuAlign5160 = action(mnuAlignPage, "mnuAlign5160", "Avery 5160 / 8160 (30 labels)");
    mnuAlign5167 = action(mnuAlignPage, "mnuAlign5167", "Avery 5167 / 8167 / 18167 (80 labels)");
    mnuCalibrate = action(mnuMargins, "mnuCalibrate", "Printer Calibration\u2026");
    mnuNewStock = action(mnuMargins, "mnuNewStock", "New Label Stock\u2026");
    mnuMargins->addSeparator();
    mnuHomeCountry = action(mnuMargins, "mnuHomeCountry", "Home Country\u2026");

    const HelpMenu help = addHelpMenu(*this, *host_, {"mnuHelp", "mnuManual", "mnuAbout"});
    mnuHelp = help.menu;
    mnuManual = help.manual;
    mnuAbout = help.about;
}

void frmVarnel::buildControls() {
    auto* central = new QWidget(this);
    central->setObjectName("centralWidget");
    setCentralWidget(central);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(14, 10, 14, 12);
    outer->setSpacing(10);

    auto button = [central](const char* name, const char* caption, const char* tip = nullptr) {
        auto* b = new QPushButton(caption, central);
        b->setObjectName(name);
        if (tip) b->setToolTip(tip);
        return b;
    };

    // Heading and the contact buttons.
    auto* top = new QHBoxLayout();
    lblVRHeader = new QLabel("Varnel", central);
    lblVRHeader->setObjectName("lblVRHeader");
    QFont headerFont = lblVRHeader->font();
    headerFont.setPointSize(headerFont.pointSize() + 10);
    headerFont.setBold(true);
    lblVRHeader->setFont(headerFont);
    top->addWidget(lblVRHeader);
    top->addStretch(1);
    cmdAddContact = button("cmdAddContact", "Add Contact", "Add a new contact to file");
    cmdFindContact = button("cmdFindContact", "Find Contact", "Retrieve a contact from file");
    cmdBDlist = button("cmdBDlist", "View Birthdays", "See birthdays for a selected month");
    cmdZipFinder = button("cmdZipFinder", "Zip Code Finder");
    cmdPeopleFind = button("cmdPeopleFind", "People Finder");
    for (QPushButton* b : {cmdAddContact, cmdFindContact, cmdBDlist, cmdZipFinder, cmdPeopleFind}) {
        top->addWidget(b);
    }
    outer->addLayout(top);

    lblVRInstruct = new QLabel(central);
    lblVRInstruct->setObjectName("lblVRInstruct");
    lblVRInstruct->setWordWrap(true);
    outer->addWidget(lblVRInstruct);

    // The five address lines on the left, the print options on the right.
    auto* body = new QHBoxLayout();
    auto* linesBox = new QGroupBox("Address", central);
    linesBox->setObjectName("frVRLines");
    auto* grid = new QGridLayout(linesBox);
    const char* lineNames[5] = {"txtVRLine1", "txtVRLine2", "txtVRline3", "txtVRLine4",
                                "txtVRLine5"};
    for (int i = 0; i < 5; ++i) {
        lblVRLines[static_cast<std::size_t>(i)] =
            new QLabel(QString("Line #%1:").arg(i + 1), linesBox);
        lblVRLines[static_cast<std::size_t>(i)]->setObjectName(QString("lblVRLine%1").arg(i + 1));
        auto* edit = new QLineEdit(linesBox);
        edit->setObjectName(lineNames[i]);
        edit->setMinimumWidth(340);
        txtVRLines[static_cast<std::size_t>(i)] = edit;
        grid->addWidget(lblVRLines[static_cast<std::size_t>(i)], i, 0);
        grid->addWidget(edit, i, 1);
        if (i < 4) edit->installEventFilter(this);
    }
    lblVRPosition = new QLabel(linesBox);
    lblVRPosition->setObjectName("lblVRPosition");
    QFont positionFont = lblVRPosition->font();
    positionFont.setBold(true);
    lblVRPosition->setFont(positionFont);
    lblVREnvSize = new QLabel(linesBox);
    lblVREnvSize->setObjectName("lblVREnvSize");
    lblVREnvSize->setHidden(true);
    grid->addWidget(lblVRPosition, 5, 1);
    grid->addWidget(lblVREnvSize, 6, 1);
    grid->setRowStretch(7, 1);
    body->addWidget(linesBox, 3);

    auto* options = new QVBoxLayout();
    frVRMediaType = new QGroupBox("Media", central);
    frVRMediaType->setObjectName("frVRMediaType");
    auto* media = new QVBoxLayout(frVRMediaType);
    optVRLabel = new QRadioButton("Label stock", frVRMediaType);
    optVRLabel->setObjectName("optVRLabel");
    optVREnvelope = new QRadioButton("Envelope", frVRMediaType);
    optVREnvelope->setObjectName("optVREnvelope");
    cboVREnvelope = new QComboBox(frVRMediaType);
    cboVREnvelope->setObjectName("cboVREnvelope");
    cboVREnvelope->setPlaceholderText("Select Envelope Size");
    for (const EnvelopeSizeEntry& e : kEnvelopeSizes) cboVREnvelope->addItem(e.text);
    cboVREnvelope->setCurrentIndex(-1);
    cboVREnvelope->setHidden(true);
    cboStock = new QComboBox(frVRMediaType);
    cboStock->setObjectName("cboStock");
    cboStock->setToolTip("The label sheet in the printer, for typed and search-result labels");
    cboReturnStock = new QComboBox(frVRMediaType);
    cboReturnStock->setObjectName("cboReturnStock");
    cboReturnStock->setToolTip("The label sheet for return address labels");
    auto* sheets = new QGridLayout();
    auto* stockCaption = new QLabel("Sheet:", frVRMediaType);
    stockCaption->setBuddy(cboStock);
    auto* returnCaption = new QLabel("Return labels:", frVRMediaType);
    returnCaption->setBuddy(cboReturnStock);
    sheets->addWidget(stockCaption, 0, 0);
    sheets->addWidget(cboStock, 0, 1);
    sheets->addWidget(returnCaption, 1, 0);
    sheets->addWidget(cboReturnStock, 1, 1);
    media->addWidget(optVRLabel);
    media->addLayout(sheets);
    media->addWidget(optVREnvelope);
    media->addWidget(cboVREnvelope);
    options->addWidget(frVRMediaType);

    auto* pair = new QHBoxLayout();
    std::tie(frVRJust, optVRLeftjust, optVRCenter) =
        makeTwoChoices(central, {"frVRJust", "Alignment"}, {"optVRLeftjust", "Left-Justified"},
                       {"optVRCenter", "  Centered"});
    pair->addWidget(frVRJust);

    std::tie(frPortLand, optPortrait, optLandscape) =
        makeTwoChoices(central, {"frPortLand", "Orientation"}, {"optPortrait", "Portrait"},
                       {"optLandscape", "Landscape"});
    pair->addWidget(frPortLand);
    options->addLayout(pair);

    auto* features = new QHBoxLayout();
    frFeatures = new QGroupBox("Label features", central);
    frFeatures->setObjectName("frFeatures");
    auto* feat = new QHBoxLayout(frFeatures);
    chkLblBold = new QCheckBox("Bold", frFeatures);
    chkLblBold->setObjectName("chkLblBold");
    chkLblItalic = new QCheckBox("Italic", frFeatures);
    chkLblItalic->setObjectName("chkLblItalic");
    feat->addWidget(chkLblBold);
    feat->addWidget(chkLblItalic);
    features->addWidget(frFeatures);
    chkMailReady = new QCheckBox("Mail-ready", central);
    chkMailReady->setObjectName("chkMailReady");
    chkMailReady->setToolTip(
        "If checked, prints the address in capitals without punctuation, with the post's "
        "abbreviations");
    features->addWidget(chkMailReady);
    chkBold = new QCheckBox("Bold", central);
    chkBold->setObjectName("chkBold");
    chkBold->setToolTip("If checked, will print envelope in bold");
    chkBold->setHidden(true);
    chkLargeFont = new QCheckBox("Large Font", central);
    chkLargeFont->setObjectName("chkLargeFont");
    chkLargeFont->setToolTip("If checked, will print envelope in larger, italicized font");
    chkLargeFont->setHidden(true);
    chkReturnAddress = new QCheckBox("Return address", central);
    chkReturnAddress->setObjectName("chkReturnAddress");
    chkReturnAddress->setToolTip(
        "If checked, prints the lines of your last return address labels in the envelope's "
        "top-left corner");
    chkReturnAddress->setHidden(true);
    features->addWidget(chkBold);
    features->addWidget(chkLargeFont);
    features->addWidget(chkReturnAddress);
    options->addLayout(features);
    options->addStretch(1);
    body->addLayout(options, 2);
    outer->addLayout(body, 1);

    // Hidden print origin.
    txtVRLeftPad = new QLineEdit(central);
    txtVRLeftPad->setObjectName("txtVRLeftPad");
    txtVRLeftPad->setHidden(true);
    txtVRToppad = new QLineEdit(central);
    txtVRToppad->setObjectName("txtVRToppad");
    txtVRToppad->setHidden(true);

    auto* bottom = new QHBoxLayout();
    cmdVRStart = button("cmdVRStart", "Print");
    cmdRetAddress =
        button("cmdRetAddress", "Print",
               "Prints 80 return address labels on Avery 5167 [1/2\" x 1 3/4\"] labels");
    cmdRetAddress->setHidden(true);
    cmdVRPreview =
        button("cmdVRPreview", "Preview", "See the printout on its labels or envelope first");
    cmdVRClear = button("cmdVRClear", "Clear Form");
    cmdVRExit = button("cmdVRExit", "Exit");
    for (QPushButton* b : {cmdVRStart, cmdRetAddress, cmdVRPreview, cmdVRClear}) {
        b->setMinimumWidth(110);
        bottom->addWidget(b);
    }
    bottom->addStretch(1);
    cmdVRExit->setMinimumWidth(110);
    bottom->addWidget(cmdVRExit);
    outer->addLayout(bottom);

    auto status = [this](const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    };
    lblFileName = status("lblFileName");
    lblContactCount = status("lblContactCount");
    lblFileFolder = status("lblFileFolder");
    statusBar()->addWidget(lblFileName);
    statusBar()->addWidget(lblContactCount);
    statusBar()->addWidget(lblFileFolder, 1);
    statusBar()->setSizeGripEnabled(true);

    // Lines 1 to 5 are the first five tab stops.
    setTabOrder(txtVRLines[0], txtVRLines[1]);
    setTabOrder(txtVRLines[1], txtVRLines[2]);
    setTabOrder(txtVRLines[2], txtVRLines[3]);
    setTabOrder(txtVRLines[3], txtVRLines[4]);
    setTabOrder(txtVRLines[4], optVRLabel);

    resize(900, 450);
}

void frmVarnel::connectHandlers() {
    connect(mnuFileNew, &QAction::triggered, this, &frmVarnel::mnuFileNew_Click);
    connect(mnuFileOpen, &QAction::triggered, this, &frmVarnel::mnuFileOpen_Click);
    connect(mnuFileClose, &QAction::triggered, this, &frmVarnel::mnuFileClose_Click);
    connect(mnuFileExit, &QAction::triggered, this, &frmVarnel::mnuFileExit_Click);
    connect(mnuFileBdayOn, &QAction::triggered, this, &frmVarnel::mnuFileBdayOn_Click);
    connect(mnuFileBdayOff, &QAction::triggered, this, &frmVarnel::mnuFileBdayOff_Click);
    connect(mnuRetAddress, &QAction::triggered, this, &frmVarnel::mnuRetAddress_Click);
    connect(mnuStates, &QAction::triggered, this, &frmVarnel::mnuStates_Click);
    connect(mnuFilePrint, &QAction::triggered, this, &frmVarnel::mnuFilePrint_Click);
    connect(mnuFilePreview, &QAction::triggered, this, &frmVarnel::mnuFilePreview_Click);
    connect(cmdVRPreview, &QPushButton::clicked, this, &frmVarnel::cmdVRPreview_Click);
    connect(mnuAdd, &QAction::triggered, this, &frmVarnel::mnuAdd_Click);
    connect(mnuEdit, &QAction::triggered, this, &frmVarnel::mnuEdit_Click);
    connect(mnuFind, &QAction::triggered, this, &frmVarnel::mnuFind_Click);
    connect(mnuDelete, &QAction::triggered, this, &frmVarnel::mnuDelete_Click);
    connect(mnuSrchContacts, &QAction::triggered, this, &frmVarnel::mnuSrchContacts_Click);
    connect(mnuImport, &QAction::triggered, this, &frmVarnel::mnuImport_Click);
    connect(mnuExport, &QAction::triggered, this, &frmVarnel::mnuExport_Click);
    connect(mnuViewOne, &QAction::triggered, this, &frmVarnel::mnuViewOne_Click);
    connect(mnuViewAll, &QAction::triggered, this, &frmVarnel::mnuViewAll_Click);
    connect(mnuAdjustOTF, &QAction::triggered, this, &frmVarnel::mnuAdjustOTF_Click);
    connect(mnuAdjustSR, &QAction::triggered, this, &frmVarnel::mnuAdjustSR_Click);
    connect(mnuAdjustENV, &QAction::triggered, this, &frmVarnel::mnuAdjustENV_Click);
    connect(mnuAdjustRA, &QAction::triggered, this, &frmVarnel::mnuAdjustRA_Click);
    connect(mnuAlign5160, &QAction::triggered, this, &frmVarnel::mnuAlign5160_Click);
    connect(mnuAlign5167, &QAction::triggered, this, &frmVarnel::mnuAlign5167_Click);
    connect(mnuCalibrate, &QAction::triggered, this, &frmVarnel::mnuCalibrate_Click);
    connect(mnuNewStock, &QAction::triggered, this, &frmVarnel::mnuNewStock_Click);
    connect(cboStock, &QComboBox::activated, this, &frmVarnel::cboStock_Click);
    connect(cboReturnStock, &QComboBox::activated, this, &frmVarnel::cboReturnStock_Click);
    connect(mnuHomeCountry, &QAction::triggered, this, &frmVarnel::mnuHomeCountry_Click);

    connect(cmdAddContact, &QPushButton::clicked, this, &frmVarnel::cmdAddContact_Click);
    connect(cmdFindContact, &QPushButton::clicked, this, &frmVarnel::cmdFindContact_Click);
    connect(cmdBDlist, &QPushButton::clicked, this, &frmVarnel::cmdBDlist_Click);
    connect(cmdZipFinder, &QPushButton::clicked, this, &frmVarnel::cmdZipFinder_Click);
    connect(cmdPeopleFind, &QPushButton::clicked, this, &frmVarnel::cmdPeopleFind_Click);
    connect(cmdVRExit, &QPushButton::clicked, this, &frmVarnel::cmdVRExit_Click);

    connect(optVRLabel, &QRadioButton::clicked, this, &frmVarnel::optVRLabel_Click);
    connect(optVREnvelope, &QRadioButton::clicked, this, &frmVarnel::optVREnvelope_Click);
    connect(cboVREnvelope, &QComboBox::activated, this, &frmVarnel::cboVREnvelope_Click);
    connect(optVRLeftjust, &QRadioButton::clicked, this, &frmVarnel::optVRLeftjust_Click);
    connect(optVRCenter, &QRadioButton::clicked, this, &frmVarnel::optVRCenter_Click);
    connect(optPortrait, &QRadioButton::clicked, this, &frmVarnel::optPortrait_Click);
    connect(optLandscape, &QRadioButton::clicked, this, &frmVarnel::optLandscape_Click);
    connect(chkBold, &QCheckBox::clicked, this, &frmVarnel::chkBold_Click);
    connect(chkLargeFont, &QCheckBox::clicked, this, &frmVarnel::chkLargeFont_Click);
    connect(chkReturnAddress, &QCheckBox::clicked, this, &frmVarnel::chkReturnAddress_Click);
    connect(chkLblBold, &QCheckBox::clicked, this, &frmVarnel::chkLblBold_Click);
    connect(chkLblItalic, &QCheckBox::clicked, this, &frmVarnel::chkLblItalic_Click);
    // Whatever changes the label style boxes, the search-result labels read it.
    connect(chkLblBold, &QCheckBox::toggled, this, [this](bool on) { ctx_.labelStyle.bold = on; });
    connect(chkMailReady, &QCheckBox::toggled, this, [this](bool on) { ctx_.mailReady = on; });
    connect(chkLblItalic, &QCheckBox::toggled, this,
            [this](bool on) { ctx_.labelStyle.italic = on; });
    connect(cmdVRStart, &QPushButton::clicked, this, &frmVarnel::cmdVRStart_Click);
    connect(cmdVRClear, &QPushButton::clicked, this, &frmVarnel::cmdVRClear_Click);
    connect(cmdRetAddress, &QPushButton::clicked, this, &frmVarnel::cmdRetAddress_Click);
}

bool frmVarnel::eventFilter(QObject* watched, QEvent* event) {
    // Enter in lines 1 to 4 moves on like Tab.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier) {
            for (int i = 0; i < 4; ++i) {
                if (watched == txtVRLines[static_cast<std::size_t>(i)]) {
                    focusNextChild();
                    return true;
                }
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmVarnel::setContactCommandsEnabled(bool enabled, bool includingExchange) {
    for (QWidget* w : std::initializer_list<QWidget*>{cmdAddContact, cmdFindContact}) {
        w->setEnabled(enabled);
    }
    for (QAction* a :
         {mnuAdd, mnuEdit, mnuDelete, mnuFind, mnuViewOne, mnuViewAll, mnuSrchContacts}) {
        a->setEnabled(enabled);
    }
    if (includingExchange) {
        mnuImport->setEnabled(enabled);
        mnuExport->setEnabled(enabled);
    }
    if (!enabled) showReminderSetting(ReminderSetting::NoRecords);
}

void frmVarnel::showFileStatus() {
    if (!ctx_.contactFile.isOpen() || ctx_.contactPath.empty()) {
        lblFileName->setText("No contact file open");
        lblContactCount->clear();
        lblFileFolder->clear();
        return;
    }
    const auto native = [](const std::filesystem::path& p) {
        return QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(p.string())));
    };
    lblFileName->setText(native(ctx_.contactPath.filename()));
    std::int32_t count = 0;
    try {
        count = ctx_.contactFile.recordCount();
    } catch (const RunError&) {
        lblContactCount->clear();  // a file gone behind the window: the next command says so
        lblFileFolder->setText(native(ctx_.contactPath.parent_path()));
        return;
    }
    lblContactCount->setText(count == 1 ? QString("1 contact") : QString("%1 contacts").arg(count));
    lblFileFolder->setText(native(ctx_.contactPath.parent_path()));
    lblFileFolder->setToolTip(native(ctx_.contactPath));
}

void frmVarnel::showReadOnly() {
    if (!ctx_.contactFile.isOpen() || !ctx_.contactFile.readOnly()) return;
    cmdAddContact->setEnabled(false);
    for (QAction* a : {mnuAdd, mnuEdit, mnuDelete, mnuImport, mnuFileBdayOn, mnuFileBdayOff}) {
        a->setEnabled(false);
    }
    setWindowTitle(windowTitle() + "  (read-only)");
}

void frmVarnel::showReminderSetting(ReminderSetting setting) {
    reminderSetting_ = setting;
    const ReminderMenus menus = menusFor(setting);
    mnuFileBdayOn->setEnabled(menus.enableItem);
    mnuFileBdayOff->setEnabled(menus.disableItem);
    // Every save writes "on" while "Enable Birthday Reminders" is unavailable.
    ctx_.remindersOn = !menus.enableItem;
}

void frmVarnel::commonError(const RunError& error) {
    if (retryAfterError(ctx_.dialogs, error)) {
        ctx_.contactFile.close();
        showFileStatus();
    } else {
        close();
    }
}

void frmVarnel::Form_Load() {
    try {
        ctx_.contactFile.close();
        const std::optional<QRect> place = savedPlace(ctx_.settings);
        if (place) {
            move(place->topLeft());
            resize(place->size());
        }
        show();
        if (place) {
            // The saved size is the frame's: the inside is that less the frame.
            resize(place->size() - (frameGeometry().size() - size()));
            move(place->topLeft());
        }
        ComposerModel s = readComposer();
        composerStart(s);
        s.stock = chosenStock(ctx_.settings, kLabelsStockKind, defaultLabelStock());
        writeComposer(s);
        fillStockLists();
        // A refused file leaves the contact commands disabled until New or Open.
        const FileOpenResult opened = openDefaultContactFile(ctx_);
        if (opened.problem) {
            commonError(boxError(*opened.problem));
            return;
        }
        showFileStatus();
        if (!opened) return;
        setContactCommandsEnabled(true, true);
        CheckBirthdays();
        showReadOnly();
    } catch (const RunError& e) {
        commonError(e);
    }
}

void frmVarnel::showRecentFiles() {
    const std::vector<std::filesystem::path> files = recentFiles(ctx_.settings);
    mnuRecentSeparator->setVisible(!files.empty());
    for (std::size_t i = 0; i < mnuRecent.size(); ++i) {
        mnuRecent[i]->setVisible(i < files.size());
        if (i >= files.size()) continue;
        const QString path = QDir::toNativeSeparators(QString::fromStdString(files[i].string()));
        // The number is the item's accelerator; an "&" in a name shows as itself.
        mnuRecent[i]->setText(QString("&%1 %2").arg(i + 1).arg(QString(path).replace("&", "&&")));
        mnuRecent[i]->setStatusTip(path);
    }
}

void frmVarnel::openNamedFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        ctx_.dialogs.messageBox(
            "Open", utf8ToCp1252(file.string()) + "\r\n\r\nThis file is not there any more.",
            Icon::Exclamation, Buttons::Ok);
        return;
    }
    try {
        afterOpen(openNamedContactFile(ctx_, file), FileCommand::Open);
    } catch (const RunError& e) {
        commonError(e);
    }
}

void frmVarnel::dragEnterEvent(QDragEnterEvent* event) {
    if (droppedFile(event->mimeData(), isContactFileName) ||
        droppedFile(event->mimeData(), isImportFileName))
        event->acceptProposedAction();
}

void frmVarnel::dropEvent(QDropEvent* event) {
    if (const auto file = droppedFile(event->mimeData(), isContactFileName)) {
        event->acceptProposedAction();
        openNamedFile(*file);
    } else if (const auto source = droppedFile(event->mimeData(), isImportFileName)) {
        event->acceptProposedAction();
        // As Import Contacts does it; only with a contact file open to take them.
        if (mnuImport->isEnabled() && ctx_.contactFile.isOpen()) host_->openImportOf(*source);
    }
}

void frmVarnel::openChosenFile(FileCommand command) {
    // What follows the opening (the birthdays) may still fail.
    try {
        afterOpen(openChosenContactFile(ctx_, command), command);
    } catch (const RunError& e) {
        commonError(e);
    }
}

void frmVarnel::afterOpen(const FileOpenResult& opened, FileCommand command) {
    if (opened.problem) {
        commonError(boxError(*opened.problem));
        return;
    }
    showFileStatus();
    if (!opened) return;
    rememberRecentFile(ctx_.settings, ctx_.contactPath);
    showRecentFiles();
    setWindowTitle("Varnel  [" + fromCp(ctx_.contactTitle) + "]");
    setContactCommandsEnabled(true, true);
    // A new file starts with reminders on, without reading it.
    if (command == FileCommand::New) {
        showReminderSetting(ReminderSetting::On);
    } else {
        CheckBirthdays();
    }
    showReadOnly();
}

void frmVarnel::mnuFileNew_Click() { openChosenFile(FileCommand::New); }

void frmVarnel::mnuFileOpen_Click() { openChosenFile(FileCommand::Open); }

void frmVarnel::closeFiles() {
    // The margin file is open only inside one print or adjustment.
    ctx_.contactFile.close();
    setWindowTitle(kIdleTitle);
    setContactCommandsEnabled(false, false);
}

void frmVarnel::mnuFileClose_Click() {
    closeFiles();
    closeContactFile(ctx_);
    showFileStatus();
}

void frmVarnel::mnuFileExit_Click() {
    mnuFileClose_Click();
    close();
}

void frmVarnel::cmdVRExit_Click() {
    closeFiles();
    close();
}

void frmVarnel::closeEvent(QCloseEvent* event) {
    shutdown();
    event->accept();
}

void frmVarnel::shutdown() {
    if (closed_) return;
    closed_ = true;
    ctx_.contactFile.close();
    setContactCommandsEnabled(false, false);
    try {
        restoreUninstallerFile(ctx_.programFolder);
    } catch (const RunError&) {
        // Both names exist: leave them for the next start rather than fail the exit.
    }
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        if (*it) (*it)->close();
    }
    windows_.clear();
    if (!isMinimized()) {
        const QRect frame = frameGeometry();
        const double dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
        ctx_.settings.saveSetting("Varnel", "Settings", "MainLeft",
                                  twips(frame.x(), dpi).toStdString());
        ctx_.settings.saveSetting("Varnel", "Settings", "MainTop",
                                  twips(frame.y(), dpi).toStdString());
        ctx_.settings.saveSetting("Varnel", "Settings", "MainWidth",
                                  twips(frame.width(), dpi).toStdString());
        ctx_.settings.saveSetting("Varnel", "Settings", "MainHeight",
                                  twips(frame.height(), dpi).toStdString());
    }
    QApplication::quit();
}

void frmVarnel::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) placeWhenHidden_ = saveGeometry();
    QMainWindow::hideEvent(event);
}

void frmVarnel::showAgain() {
    refreshFromState();
    if (!placeWhenHidden_.isEmpty()) restoreGeometry(placeWhenHidden_);
    show();
    // A window manager may place a window anew as it maps it: where the user
    // had it wins, so the place is set again once the window is shown.
    if (!placeWhenHidden_.isEmpty()) restoreGeometry(placeWhenHidden_);
    raise();
    activateWindow();
    txtVRLines[0]->setFocus();
}

void frmVarnel::refreshFromState() {
    showFileStatus();
    showReminderSetting(shownReminderSetting(reminderSetting_, ctx_.remindersOn, ctx_.contactFile));
    chkLblBold->setChecked(ctx_.labelStyle.bold);
    chkLblItalic->setChecked(ctx_.labelStyle.italic);
}

void frmVarnel::fillStockLists() {
    const std::vector<SheetStock> own = userStocks(ctx_.settings);
    const SheetStock labels = chosenStock(ctx_.settings, kLabelsStockKind, defaultLabelStock());
    const SheetStock returns = chosenStock(ctx_.settings, kReturnStockKind, defaultReturnStock());
    for (auto [list, chosen] :
         {std::pair{cboStock, &labels}, std::pair{cboReturnStock, &returns}}) {
        const QSignalBlocker quiet(list);
        list->clear();
        for (const auto* stocks : {&stockCatalogue(), &own}) {
            for (const SheetStock& stock : *stocks) {
                QString text = fromCp(stock.name);
                list->addItem(text, text);
                list->setItemData(
                    list->count() - 1,
                    fromCp(std::string(paperName(stock.paper)) + ", " + labelSizeText(stock) +
                           ", " + std::to_string(stock.count()) + " labels" +
                           (stock.equivalents.empty() ? std::string()
                                                      : "; also " + stock.equivalents)),
                    Qt::ToolTipRole);
            }
        }
        list->setCurrentIndex(list->findData(fromCp(chosen->name)));
    }
}

void frmVarnel::registerWindow(QWidget* window) {
    windows_.push_back(window);
    connect(window, &QObject::destroyed, this, [this, window] { std::erase(windows_, window); });
}

ComposerModel frmVarnel::readComposer() const {
    ComposerModel m = formState_;
    for (std::size_t i = 0; i < 5; ++i) m.lines[i] = toCp(txtVRLines[i]->text());
    m.media = optVRLabel->isChecked()      ? Media::Label
              : optVREnvelope->isChecked() ? Media::Envelope
                                           : Media::None;
    m.envelopeSize = cboVREnvelope->currentIndex() + 1;
    m.alignment = optVRCenter->isChecked() ? Alignment::Centred : Alignment::Left;
    m.orientation = optLandscape->isChecked() ? Orientation::Landscape : Orientation::Portrait;
    m.envelopeBold = chkBold->isChecked();
    m.envelopeLarge = chkLargeFont->isChecked();
    m.envelopeReturnAddress = chkReturnAddress->isChecked();
    m.labelBold = chkLblBold->isChecked();
    m.labelItalic = chkLblItalic->isChecked();
    m.mailReady = chkMailReady->isChecked();
    m.focus = ComposerField::None;
    return m;
}

namespace {
// Radio buttons of one frame are exclusive in Qt only while one is checked;
// clearing both needs the group's exclusivity lifted for a moment.
void setPair(QRadioButton* a, bool aOn, QRadioButton* b, bool bOn) {
    a->setAutoExclusive(false);
    b->setAutoExclusive(false);
    a->setChecked(aOn);
    b->setChecked(bOn);
    a->setAutoExclusive(true);
    b->setAutoExclusive(true);
}
}  // namespace

void frmVarnel::writeComposer(const ComposerModel& m) {
    formState_ = m;
    formState_.focus = ComposerField::None;
    const ComposerView v = composerView(m);
    for (std::size_t i = 0; i < txtVRLines.size(); ++i) {
        const QString text = fromCp(m.lines[i]);
        if (txtVRLines[i]->text() != text) txtVRLines[i]->setText(text);
        txtVRLines[i]->setAlignment(v.linesCentred ? Qt::AlignHCenter : Qt::AlignLeft);
    }
    setPair(optVRLabel, m.media == Media::Label, optVREnvelope, m.media == Media::Envelope);
    optVRLabel->setEnabled(v.mediaEnabled);
    optVREnvelope->setEnabled(v.mediaEnabled);
    cboVREnvelope->setCurrentIndex(m.envelopeSize - 1);
    cboVREnvelope->setHidden(!v.envelopeListVisible);
    setPair(optVRLeftjust, m.alignment == Alignment::Left, optVRCenter,
            m.alignment == Alignment::Centred);
    setPair(optPortrait, m.orientation == Orientation::Portrait, optLandscape,
            m.orientation == Orientation::Landscape);
    frPortLand->setEnabled(v.orientationEnabled);
    chkBold->setChecked(m.envelopeBold);
    chkBold->setHidden(!v.envelopeStylesVisible);
    chkLargeFont->setChecked(m.envelopeLarge);
    chkLargeFont->setHidden(!v.envelopeStylesVisible);
    chkReturnAddress->setChecked(m.envelopeReturnAddress);
    chkReturnAddress->setHidden(!v.envelopeStylesVisible);
    frFeatures->setHidden(!v.labelStylesVisible);
    chkLblBold->setChecked(m.labelBold);
    chkLblItalic->setChecked(m.labelItalic);
    chkMailReady->setChecked(m.mailReady);
    chkLblBold->setEnabled(v.labelStylesEnabled);
    chkLblItalic->setEnabled(v.labelStylesEnabled);
    txtVRLeftPad->setText(QString::number(m.origin.column));
    txtVRToppad->setText(QString::number(m.origin.row));
    lblVRPosition->setText(fromCp(v.positionCaption));
    lblVRPosition->setHidden(!v.positionVisible);
    lblVREnvSize->setText(fromCp(v.envelopeSizeCaption));
    lblVRInstruct->setText(fromCp(v.instruction));
    cmdVRStart->setHidden(!v.printVisible);
    cmdRetAddress->setHidden(!v.returnAddressPrintVisible);

    switch (m.focus) {
        case ComposerField::None:
            break;
        case ComposerField::Print:
            cmdVRStart->setFocus();
            break;
        default:
            txtVRLines[static_cast<std::size_t>(m.focus) -
                       static_cast<std::size_t>(ComposerField::Line1)]
                ->setFocus();
    }
}

}  // namespace varnel
