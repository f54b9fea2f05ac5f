// SPDX-License-Identifier: GPL-3.0-or-later
// Part-used sheets in the window: the sheet chosen in the composer, the
// position prompt with the sheet drawn, the positions a printed run used
// greyed and skipped the next time, for typed, search-result and return labels.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/gui/frmVarnel.h"
#include "listing/contact_builder.h"
#include "listing/gui/frmViewAll.h"
#include "ports/gui/sheet_picker.h"
#include "printing/label_stocks.h"
#include "printing/sheet_memory.h"
#include "support/fixed_clock.h"
#include "support/gui/composer_controls.h"
#include "support/gui/find_control.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_printer.h"
#include "support/scripted_window_host.h"
#include "support/temp_dir.h"

namespace varnel {
namespace {

using testing::ShownBox;

class PartUsedSheets : public ::testing::Test {
protected:
    PartUsedSheets()
        : ctx(dialogs, dialogs, dialogs, dialogs, dialogs, dialogs, printer, clock, dir.path()),
          w(ctx) {
        printer.device = "Office Laser";
        w.Form_Load();
        dialogs.log.clear();
    }

    template <typename Control>
    Control* control(const char* name) {
        return testing::find<Control>(&w, name);
    }

    void chooseSheet(const char* list, const char* name) {
        auto* box = control<QComboBox>(list);
        const int index = box->findText(QString::fromLatin1(name));
        ASSERT_GE(index, 0) << name;
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    // The presets of the position prompts shown since the last look.
    std::vector<std::string> offered() {
        std::vector<std::string> out;
        for (const ShownBox& box : dialogs.log) {
            if (box.kind == ShownBox::Input) out.push_back(box.preset);
        }
        dialogs.log.clear();
        return out;
    }

    // The sheet positions whose labels carry a text ending in `suffix`.
    static std::vector<int> positionsOf(const Document& doc, const std::string& suffix) {
        std::vector<int> found;
        for (const Placement& p : doc.placements) {
            for (std::size_t n = 0; n < doc.stock.labels.size(); ++n) {
                const RectPt& l = doc.stock.labels[n];
                const double x = p.x + kPrintableOffsetX, y = p.y + kPrintableOffsetY;
                if (x > l.x && x < l.right() && y > l.y && y < l.bottom() &&
                    p.text.ends_with(suffix))
                    found.push_back(static_cast<int>(n) + 1);
            }
        }
        found.erase(std::unique(found.begin(), found.end()), found.end());
        return found;
    }

    testing::TempDir dir;
    testing::ScriptedDialogs dialogs;
    testing::ScriptedPrinter printer;
    testing::FixedClock clock;
    AppState ctx;
    frmVarnel w;
};

TEST_F(PartUsedSheets, TypedLabelsGoOnFromTheLastRunAndTheSheetIsRemembered) {
    for (std::size_t i = 0; i < 3; ++i) {
        testing::composerLine(w, i)->setText(QString::fromLatin1(
            std::array{"Ann Smith", "12 Main St", "Springfield, IL  62704"}[i]));
    }
    dialogs.queueInput("1");
    control<QRadioButton>("optVRLabel")->click();
    // Another sheet asks for its position at once, with that sheet drawn.
    dialogs.queueInput("4-6");
    chooseSheet("cboStock", "Avery 5163");
    EXPECT_EQ(offered(), (std::vector<std::string>{"1", "1"}));
    ASSERT_EQ(dialogs.sheets.size(), 2u);
    EXPECT_EQ(dialogs.sheets[1].name, "Avery 5163");
    EXPECT_EQ(dialogs.sheets[1].labels.size(), 10u);
    EXPECT_EQ(dialogs.settings["Varnel/Chosen Label Stock/Labels"], "Avery 5163");

    control<QPushButton>("cmdVRStart")->click();
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printer.documents[0].stock.name, "Avery 5163");
    EXPECT_EQ(positionsOf(printer.documents[0], "62704"), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(dialogs.settings["Varnel/Used Label Positions/Avery 5163"], "4-6");

    // The next run is offered label 7, with 4 to 6 greyed; Cancel keeps 4-6.
    control<QRadioButton>("optVRLabel")->click();
    EXPECT_EQ(offered(), (std::vector<std::string>{"7"}));
    EXPECT_EQ(dialogs.sheets.back().used, (std::vector<bool>{false, false, false, true, true, true,
                                                             false, false, false, false}));
    EXPECT_EQ(control<QLabel>("lblVRPosition")->text(), "Label Position 4-6");
    dialogs.queueInput("7-10");
    control<QRadioButton>("optVRLabel")->click();
    control<QPushButton>("cmdVRStart")->click();
    EXPECT_EQ(positionsOf(printer.documents.back(), "62704"), (std::vector<int>{7, 8, 9, 10}));
    // 4 to 10 used and 1 to 3 were skipped: the sheet is kept as it is.
    EXPECT_EQ(dialogs.settings["Varnel/Used Label Positions/Avery 5163"], "4-10");
    dialogs.log.clear();
    control<QRadioButton>("optVRLabel")->click();
    EXPECT_EQ(offered(), (std::vector<std::string>{"1"}));
}

TEST_F(PartUsedSheets, SearchResultAndReturnLabelsAskWhereTheSheetStarts) {
    for (const char* first : {"Ann", "Bea", "Cy"}) {
        ctx.contactFile.appendRecord(testing::makeContact({.first = first,
                                                           .last = "Moss",
                                                           .street1 = "12 Main St",
                                                           .city = "Springfield",
                                                           .state = "IL",
                                                           .zip = "62704"}));
    }
    chooseSheet("cboStock", "Avery L7160");
    testing::ScriptedWindowHost host;
    frmViewAll* list = frmViewAll::open(ctx, host);
    list->findChild<QPushButton*>("cmdACGetReport")->click();
    dialogs.log.clear();
    dialogs.queueInput("20");
    list->findChild<QPushButton*>("cmdPrintLabels")->click();
    ASSERT_EQ(printer.documents.size(), 1u);
    const Document& first = printer.documents[0];
    EXPECT_EQ(first.stock.name, "Avery L7160");
    EXPECT_EQ(first.paper, PaperSize::A4);
    EXPECT_EQ(first.pageCount, 2);
    EXPECT_EQ(positionsOf(first, "Moss"), (std::vector<int>{20, 21, 1}));
    EXPECT_EQ(dialogs.settings["Varnel/Used Label Positions/Avery L7160"], "1");
    // The sheet in the printer goes on at label 2: offered, and kept on Cancel.
    list->findChild<QPushButton*>("cmdPrintLabels")->click();
    EXPECT_EQ(offered(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(dialogs.sheets.back().used[0], true);
    EXPECT_EQ(positionsOf(printer.documents.back(), "Moss"), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(dialogs.settings["Varnel/Used Label Positions/Avery L7160"], "1-4");
    list->close();

    // Return labels on the sheet chosen for them, from the entry.
    chooseSheet("cboReturnStock", "Avery 5195");
    control<QAction>("mnuRetAddress")->trigger();
    for (std::size_t i = 0; i < 3; ++i) {
        testing::composerLine(w, i)->setText(
            QString::fromLatin1(std::array{"Jo Moss", "12 Main St", "Springfield, IL  62704"}[i]));
    }
    dialogs.log.clear();
    dialogs.queueInput("55");
    dialogs.queueAnswer(Answer::Ok);
    dialogs.queueAnswer(Answer::No);
    control<QPushButton>("cmdRetAddress")->click();
    EXPECT_EQ(offered(), (std::vector<std::string>{"1"}));
    const std::vector<int> returns = positionsOf(printer.documents.back(), "Moss");
    EXPECT_EQ(returns, (std::vector<int>{55, 56, 57, 58, 59, 60}));
    // The sheet's last label is used: the next run is offered label 1 again.
    EXPECT_EQ(ctx.returnLabelPosition, "1");
    EXPECT_EQ(dialogs.settings["Varnel/Used Label Positions/Avery 5195"], "55-60");
    // A range dragged over the sheet prints on those labels alone.
    dialogs.queueInput("10-12");
    dialogs.queueAnswer(Answer::Ok);
    dialogs.queueAnswer(Answer::No);
    control<QAction>("mnuRetAddress")->trigger();
    EXPECT_EQ(positionsOf(printer.documents.back(), "Moss"), (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(dialogs.settings["Varnel/Used Label Positions/Avery 5195"], "10-12, 55-60");
    EXPECT_EQ(ctx.returnLabelPosition, "1");  // after 60, the sheet's last label
    EXPECT_EQ(dialogs.settings["Varnel/Chosen Label Stock/Return labels"], "Avery 5195");
}

// Margins > New Label Stock: the user's sheet, refused figures explained and
// asked again, then in both sheet lists and kept for the next start.
TEST_F(PartUsedSheets, ANewLabelStockJoinsBothSheetLists) {
    dialogs.queueInput("Shop 2x3");
    dialogs.queueInput("Tabloid");
    dialogs.queueInput("letter");
    dialogs.queueInput("2 3 4 3 0.25 1 3.5 3");
    dialogs.queueInput("2 3 4 3 0.25 1 4 3");
    control<QAction>("mnuNewStock")->trigger();
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{
                  "New Label Stock|Enter Letter or A4.",
                  "New Label Stock|The pitch is smaller than the label: the labels would overlap.",
                  "New Label Stock|Shop 2x3 is kept: choose it under Sheet or Return labels."}));
    EXPECT_EQ(dialogs.log.back().kind, ShownBox::Message);
    // The refused figures are offered again to be mended.
    std::vector<std::string> presets = offered();
    ASSERT_EQ(presets.size(), 5u);
    EXPECT_EQ(presets[4], "2 3 4 3 0.25 1 3.5 3");
    for (const char* list : {"cboStock", "cboReturnStock"}) {
        EXPECT_GE(control<QComboBox>(list)->findText("Shop 2x3"), 0) << list;
    }
    EXPECT_EQ(dialogs.settings["Varnel/Label Stocks/Names"], "Shop 2x3");
    chooseSheet("cboStock", "Shop 2x3");
    frmVarnel again(ctx);
    again.Form_Load();
    auto* list = testing::find<QComboBox>(&again, "cboStock");
    EXPECT_EQ(list->currentText(), "Shop 2x3");
    EXPECT_EQ(again.readComposer().stock.count(), 6);
    // A name of the catalogue is no new stock.
    dialogs.log.clear();
    dialogs.queueInput("8160");
    control<QAction>("mnuNewStock")->trigger();
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{
                  "New Label Stock|Avery 5160 is already in the list of label stocks."}));
}

// The picker: the stock to scale, used labels grey, a click or a drag
// writing the entry, and an entry typed drawn as chosen.
TEST(SheetPicker, AClickOrADragOverTheSheetFillsThePositionEntry) {
    const SheetStock stock = *findStock("5163");
    std::vector<bool> used(10, false);
    used[0] = used[1] = used[2] = true;
    SheetPickerDialog picker(nullptr, "Label position reading L to R", "Enter the label position",
                             "4", sheetPicture(stock, used));
    SheetView* view = picker.view();
    view->resize(view->sizeHint());
    EXPECT_EQ(view->first(), 4);
    // 8.5 x 11 in drawn to scale.
    EXPECT_NEAR(
        static_cast<double>(view->sizeHint().width() - 13) / (view->sizeHint().height() - 13),
        8.5 / 11, 0.01);
    const auto at = [&](int position) { return view->labelArea(position).center(); };
    QTest::mouseClick(view, Qt::LeftButton, {}, at(7).toPoint());
    EXPECT_EQ(picker.entry(), "7");
    QMouseEvent press(QEvent::MouseButtonPress, at(5), view->mapToGlobal(at(5)), Qt::LeftButton,
                      Qt::LeftButton, {});
    QCoreApplication::sendEvent(view, &press);
    QMouseEvent move(QEvent::MouseMove, at(8), view->mapToGlobal(at(8)), Qt::NoButton,
                     Qt::LeftButton, {});
    QCoreApplication::sendEvent(view, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, at(8), view->mapToGlobal(at(8)), Qt::LeftButton,
                        Qt::NoButton, {});
    QCoreApplication::sendEvent(view, &release);
    EXPECT_EQ(picker.entry(), "5-8");
    picker.findChild<QLineEdit*>("txtPosition")->setText("9-10");
    EXPECT_EQ(view->first(), 9);
    EXPECT_EQ(view->last(), 10);

    // What the user sees: grey used labels, chosen ones in the highlight, free ones white.
    const QImage shot = view->grab().toImage();
    const auto colourAt = [&](int position) {
        const QPointF c = view->labelArea(position).center();
        // Off the number drawn in the middle.
        return shot.pixelColor(static_cast<int>(view->labelArea(position).left() + 5),
                               static_cast<int>(c.y()));
    };
    EXPECT_EQ(colourAt(2), QColor(0xC8, 0xC8, 0xC8));
    EXPECT_EQ(colourAt(9), view->palette().color(QPalette::Highlight));
    EXPECT_EQ(colourAt(5), QColor(Qt::white));
    EXPECT_EQ(view->positionAt(QPointF(1, 1)), 0);
}

}  // namespace
}  // namespace varnel
