// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The label sheets people buy, and the user's own: paper, label size, layout
// and where the first label sits, so any of them can be printed on and drawn.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ports/dialogs.h"
#include "ports/document.h"
#include "ports/settings.h"
#include "printing/label_stock.h"
#include "printing/page_geometry.h"

namespace varnel {

struct SheetStock {
    std::string name;         // "Avery 5163", "Avery L7160", or the user's own name
    std::string equivalents;  // other product numbers of the same sheet: "5263, 8163"
    PaperSize paper = PaperSize::Letter;
    int columns = 1;
    int rows = 1;
    double left = 0.0, top = 0.0;      // the first label's corner, points from the paper's
    double width = 0.0, height = 0.0;  // one label, points
    double pitchX = 0.0, pitchY = 0.0;
    bool userDefined = false;

    int count() const { return columns * rows; }
    // The same figures as the two built-in layouts take them; the name's
    // characters stay this stock's.
    LabelSheet layout() const;
    friend bool operator==(const SheetStock&, const SheetStock&) = default;
};

// Every sheet of the catalogue, US Letter first, then A4.
const std::vector<SheetStock>& stockCatalogue();
// The defaults: typed and search-result labels, and return labels.
const SheetStock& defaultLabelStock();   // Avery 5160
const SheetStock& defaultReturnStock();  // Avery 5167

// Label `position` (1-based, left to right, then down) on the paper.
RectPt stockLabelRect(const SheetStock& stock, int position);
// The sheet with every label, on its paper.
Stock physicalStock(const SheetStock& stock);
// "Letter" or "A4".
const char* paperName(PaperSize paper);
// "2 x 4 in" on Letter, "63.5 x 38.1 mm" on A4.
std::string labelSizeText(const SheetStock& stock);

// A stock by any of its names, without regard to case or blanks: "Avery
// 5163", "5163", "8163" (an equivalent), "l7160", "J8160", or a user stock's
// name. User stocks are looked at first.
std::optional<SheetStock> findStock(std::string_view name,
                                    const std::vector<SheetStock>& userStocks = {});
// Up to five stock names near an unknown one ("5613" -> "Avery 5163"), best first.
std::vector<std::string> nearStockNames(std::string_view name,
                                        const std::vector<SheetStock>& userStocks = {});

// The user's own stocks, kept in the settings store.
std::vector<SheetStock> userStocks(Settings& settings);
// Adds or replaces the stock of that name.
void saveUserStock(Settings& settings, const SheetStock& stock);
// Why the figures cannot be a sheet (a label off the paper, labels
// overlapping, more than 99 positions); nothing when they can.
std::optional<std::string> stockProblem(const SheetStock& stock);

// A user's stock from its figures as a person measures them, in inches on
// Letter and millimetres on A4: "COLUMNS ROWS WIDTH HEIGHT LEFT TOP PITCH-X
// PITCH-Y". Nothing, with `error` set, when they are no sheet.
std::optional<SheetStock> stockFromFigures(const std::string& name, PaperSize paper,
                                           std::string_view figures, std::string& error);
// The same figures back, in the paper's unit.
std::string figuresText(const SheetStock& stock);

// Margins > "New Label Stock...": the name, the paper and the figures asked
// for in turn, refused figures explained and asked again; the stock is kept.
// Nothing after Cancel.
std::optional<SheetStock> askNewStock(Dialogs& dialogs, Settings& settings);

// The stock the settings store names for a kind of run ("Labels", "Return
// labels"), or `fallback` when it names none that exists.
inline constexpr std::string_view kLabelsStockKind = "Labels";
inline constexpr std::string_view kReturnStockKind = "Return labels";
SheetStock chosenStock(Settings& settings, std::string_view kind, const SheetStock& fallback);
void saveChosenStock(Settings& settings, std::string_view kind, const SheetStock& stock);

}  // namespace varnel
