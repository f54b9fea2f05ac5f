// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of label sheets, the user's own stocks, the part-used sheet
// the program remembers and the position prompt that offers its next label.
#include "printing/label_stocks.h"

#include <gtest/gtest.h>

#include <set>

#include "printing/label_position.h"
#include "printing/sheet_memory.h"
#include "printing/stock_labels.h"
#include "support/scripted_dialogs.h"

namespace varnel {
namespace {

using testing::ScriptedDialogs;

constexpr double kInch = 72.0;
constexpr double kMm = 72.0 / 25.4;

// Every sheet lies on its paper, its labels apart, and its layout adds up:
// a sheet whose figures were mistyped shows here as a label off the paper,
// an overlap, or margins that are not the sheet's own.
TEST(LabelStocks, EverySheetOfTheCatalogueIsASheet) {
    const auto& all = stockCatalogue();
    ASSERT_GE(all.size(), 30u);
    std::set<std::string> names;
    int letter = 0, a4 = 0;
    for (const SheetStock& s : all) {
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(names.insert(s.name).second) << "twice in the catalogue";
        EXPECT_FALSE(stockProblem(s).has_value()) << stockProblem(s).value_or("");
        const SizePt paper = paperSize(s.paper, Orientation::Portrait);
        const RectPt first = stockLabelRect(s, 1);
        const RectPt last = stockLabelRect(s, s.count());
        // Published layouts are centred on the paper within a hair.
        EXPECT_NEAR(first.x, paper.width - last.right(), 0.02 * kInch);
        EXPECT_NEAR(first.y, paper.height - last.bottom(), 0.02 * kInch);
        EXPECT_EQ(physicalStock(s).labels.size(), static_cast<std::size_t>(s.count()));
        (s.paper == PaperSize::A4 ? a4 : letter)++;
    }
    EXPECT_GE(letter, 10);
    EXPECT_GE(a4, 10);
    // The two sheets the program's own layouts are made for keep their figures.
    EXPECT_EQ(defaultLabelStock().layout().left, kAvery5160.left);
    EXPECT_EQ(stockLabelRect(defaultLabelStock(), 30), labelRect(kAvery5160, 30));
    EXPECT_EQ(stockLabelRect(defaultReturnStock(), 80), labelRect(kAvery5167, 80));
}

TEST(LabelStocks, AStockIsFoundByAnyOfItsNamesAndAWrongNameByItsNeighbours) {
    const struct {
        const char* asked;
        const char* found;
    } cases[] = {
        {"5163", "Avery 5163"},           {"avery 5163", "Avery 5163"}, {"8163", "Avery 5163"},
        {"8160", "Avery 5160"},           {"5960", "Avery 5160"},       {"18160", "Avery 5160"},
        {"L7160", "Avery L7160"},         {"l7160", "Avery L7160"},     {"J8160", "Avery L7160"},
        {"3422", "Avery Zweckform 3422"}, {" 5167 ", "Avery 5167"},     {"8167", "Avery 5167"},
    };
    for (const auto& c : cases) {
        const auto s = findStock(c.asked);
        ASSERT_TRUE(s.has_value()) << c.asked;
        EXPECT_EQ(s->name, c.found) << c.asked;
    }
    EXPECT_FALSE(findStock("5613"));
    EXPECT_FALSE(findStock(""));
    const std::vector<std::string> near = nearStockNames("5613");
    ASSERT_FALSE(near.empty());
    EXPECT_NE(std::find(near.begin(), near.end(), "Avery 5163"), near.end());
    EXPECT_LE(near.size(), 5u);
    EXPECT_TRUE(nearStockNames("xyzzy-label").empty());

    const SheetStock l7160 = *findStock("L7160");
    EXPECT_EQ(l7160.count(), 21);
    EXPECT_NEAR(l7160.width, 63.5 * kMm, 1e-9);
    EXPECT_EQ(labelSizeText(l7160), "63.5 x 38.1 mm");
    EXPECT_EQ(labelSizeText(*findStock("5163")), "4 x 2 in");
    EXPECT_EQ(labelSizeText(defaultLabelStock()), "2.625 x 1 in");
}

// The user's stock goes through the settings store whole, is found before
// the catalogue, and figures that make no sheet are refused with the reason.
TEST(LabelStocks, AUsersOwnStockIsKeptInTheSettings) {
    ScriptedDialogs settings;
    std::string error;
    const auto shop = stockFromFigures("Shop 2x3", PaperSize::Letter, "2 3 4 3 0.25 1 4 3", error);
    ASSERT_TRUE(shop.has_value()) << error;
    saveUserStock(settings, *shop);
    const auto badge = stockFromFigures("Badges", PaperSize::A4, "2 4 90 54 15 40.5 90 54", error);
    ASSERT_TRUE(badge.has_value()) << error;
    saveUserStock(settings, *badge);
    saveUserStock(settings, *shop);  // again: replaced, not doubled
    const std::vector<SheetStock> own = userStocks(settings);
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0], *shop);
    EXPECT_EQ(own[1], *badge);
    EXPECT_EQ(figuresText(own[0]), "2 3 4 3 0.25 1 4 3");
    EXPECT_EQ(findStock("shop 2x3", own)->count(), 6);
    EXPECT_EQ(findStock("badges", own)->paper, PaperSize::A4);

    const struct {
        const char* figures;
        const char* reason;
    } refused[] = {
        {"2 3 4 3", "Give eight figures"},
        {"2 3 4 3 0.25 1 4 3 9", "Give eight figures"},
        {"3 3 4 3 0.25 1 4 3", "do not fit on Letter"},
        {"2 3 4 3 0.25 1 3.5 3", "overlap"},
        {"10 10 0.5 0.5 0.5 0.5 0.75 0.75", "1 to 99 labels"},
        {"2 3 0 3 0.25 1 4 3", "width and a height"},
        {"2 3 4 3 -1 1 4 3", "cannot be negative"},
    };
    for (const auto& r : refused) {
        error.clear();
        EXPECT_FALSE(stockFromFigures("X", PaperSize::Letter, r.figures, error)) << r.figures;
        EXPECT_NE(error.find(r.reason), std::string::npos) << r.figures << ": " << error;
    }
    // A store edited by hand into nonsense loses that stock only.
    settings.settings["Varnel/Label Stocks/Badges"] = "A4 2 4 x";
    EXPECT_EQ(userStocks(settings).size(), 1u);

    saveChosenStock(settings, "Labels", *shop);
    EXPECT_EQ(chosenStock(settings, "Labels", defaultLabelStock()).name, "Shop 2x3");
    EXPECT_EQ(chosenStock(settings, "Return labels", defaultReturnStock()).name, "Avery 5167");
    settings.settings["Varnel/Chosen Label Stock/Labels"] = "gone";
    EXPECT_EQ(chosenStock(settings, "Labels", defaultLabelStock()).name, "Avery 5160");
}

// The sheet in the printer: runs add their positions, a run onto a fresh
// sheet leaves that sheet's, a used-up sheet starts over.
TEST(LabelStocks, ThePartUsedSheetRemembersItsPositionsPerStock) {
    ScriptedDialogs settings;
    const SheetStock s5163 = *findStock("5163");  // 10 labels
    const SheetStock s5160 = defaultLabelStock();
    EXPECT_EQ(nextFreePosition(usedPositions(settings, s5163)), 1);
    const struct {
        int start, count;
        const char* used;
        int next;
    } steps[] = {
        {1, 3, "1-3", 4},     {4, 2, "1-5", 6},
        {9, 1, "1-5, 9", 10}, {10, 4, "1-3", 4},  // 10, then 1-3 of a fresh sheet
        {4, 7, "", 1},                            // used up
        {2, 25, "1-6", 7},                        // 2 to 26: two sheets on
    };
    for (const auto& step : steps) {
        rememberPrinted(settings, s5163, step.start, step.count);
        const std::vector<bool> used = usedPositions(settings, s5163);
        EXPECT_EQ(positionsText(used), step.used) << step.start << "+" << step.count;
        EXPECT_EQ(nextFreePosition(used), step.next) << step.start << "+" << step.count;
    }
    // Another stock's sheet is another sheet.
    EXPECT_EQ(positionsText(usedPositions(settings, s5160)), "");
    EXPECT_EQ(
        positionsFromText("3-5, 9, 40-2, x", 10),
        (std::vector<bool>{false, false, true, true, true, false, false, false, true, false}));
}

// The prompt offers the previous entry while its labels are free and the
// first label after the used ones when it was printed; it draws the sheet.
TEST(LabelStocks, ThePositionPromptOffersTheNextFreeLabelOfTheStock) {
    ScriptedDialogs d;
    ComposerModel s;
    s.stock = *findStock("5163");
    composerLabelClick(s);
    d.queueInput("4-6");
    labelPositionPrompt(s, d, d);
    EXPECT_EQ(s.run.start, 4);
    EXPECT_EQ(s.run.count, 3);
    rememberPrinted(d, s.stock, 4, 3);
    d.queueInput("");
    labelPositionPrompt(s, d, d);  // Cancel keeps 4-6
    EXPECT_EQ(s.labelPosition, "4-6");
    d.queueInput("11");
    d.queueInput("9");
    labelPositionPrompt(s, d, d);
    ASSERT_EQ(d.sheets.size(), 4u);
    std::vector<std::string> offered;
    for (const testing::ShownBox& box : d.log) {
        if (box.kind == testing::ShownBox::Input) offered.push_back(box.preset);
    }
    EXPECT_EQ(offered, (std::vector<std::string>{"1", "7", "7", "7"}));  // 4-6 are used now
    EXPECT_NE(d.log[0].text.find("[a number between 1 and 10]"), std::string::npos);
    EXPECT_NE(d.log[0].text.find("label position 3 would be the first label on the 2nd row"),
              std::string::npos);
    EXPECT_NE(d.log[0].text.find("enter 1-10."), std::string::npos);
    EXPECT_EQ(d.messages(),
              (std::vector<std::string>{"Maximum is 10|Label position cannot exceed 10"}));
    EXPECT_EQ(s.run.start, 9);
    const SheetPicture& drawn = d.sheets[1];
    EXPECT_EQ(drawn.name, "Avery 5163");
    EXPECT_EQ(drawn.labels.size(), 10u);
    EXPECT_EQ(drawn.paperWidth, 612.0);
    EXPECT_EQ(drawn.used, (std::vector<bool>{false, false, false, true, true, true, false, false,
                                             false, false}));

    // Before a search-result or return run: the previous entry; Cancel keeps
    // the earlier choice, label 1 when there was none.
    std::string previous;
    ScriptedDialogs r;
    const SheetStock l7160 = *findStock("L7160");
    EXPECT_EQ(runPositionPrompt(r, r, l7160, previous).start, 1);
    EXPECT_EQ(previous, "1");
    r.queueInput("19");
    EXPECT_EQ(runPositionPrompt(r, r, l7160, previous).start, 19);
    EXPECT_EQ(runPositionPrompt(r, r, l7160, previous).start, 19);
    EXPECT_EQ(previous, "19");
    rememberPrinted(r, l7160, 19, 2);
    r.queueInput("25");
    r.queueInput("3-5");
    const LabelRun run = runPositionPrompt(r, r, l7160, previous);
    std::vector<std::string> offeredBefore;
    for (const testing::ShownBox& box : r.log) {
        if (box.kind == testing::ShownBox::Input) offeredBefore.push_back(box.preset);
    }
    // 19 and 20 printed: 21 is offered, and again after the refused 25.
    EXPECT_EQ(offeredBefore, (std::vector<std::string>{"1", "1", "19", "21", "21"}));
    EXPECT_EQ(run.start, 3);
    EXPECT_EQ(run.end, 5);
    EXPECT_EQ(r.messages(),
              (std::vector<std::string>{"Maximum is 21|Label position cannot exceed 21"}));
}

// Bigger labels get bigger letters: the largest of the program's label
// sizes that holds the lines whole.
TEST(LabelStocks, EachStockPrintsInTheLargestSizeItsLabelHolds) {
    const std::vector<std::string> lines = {"Ann Smith", "12 Main St", "Springfield, IL  62704"};
    const struct {
        const char* stock;
        double size;
    } cases[] = {{"5163", 14}, {"5164", 14}, {"5161", 14}, {"L7160", 14},
                 {"3422", 14}, {"5195", 9},  {"L7651", 8}, {"5167", 8}};
    for (const auto& c : cases) {
        const FittedLabel fitted = fitLabel(*findStock(c.stock), lines, StockLabelStyle{});
        EXPECT_EQ(fitted.size, c.size) << c.stock;
        EXPECT_EQ(fitted.lines, lines) << c.stock;
    }
    // Five lines need more height: a 1 in label takes them in 9 points.
    std::vector<std::string> five = lines;
    five.insert(five.begin() + 1, {"Harbor Point Plaza", "Suite 12"});
    EXPECT_EQ(fitLabel(*findStock("5161"), five, StockLabelStyle{}).size, 9);
    // A long street keeps its line whole in a smaller size rather than break.
    const std::vector<std::string> longStreet = {
        "Ann Smith", "12345 North Martin Luther King Jr Boulevard Apt 1204", "Springfield"};
    const FittedLabel whole = fitLabel(*findStock("5163"), longStreet, StockLabelStyle{});
    EXPECT_EQ(whole.size, 9);
    EXPECT_EQ(whole.lines, longStreet);
    // Too long even in 8 points: condensed, or broken at a word past that.
    const FittedLabel broken = fitLabel(*findStock("L7651"), longStreet, StockLabelStyle{});
    EXPECT_EQ(broken.size, 8);
    ASSERT_EQ(broken.lines.size(), 4u);
    EXPECT_EQ(broken.lines[1] + " " + broken.lines[2], longStreet[1]);
}

}  // namespace
}  // namespace varnel
