// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/label_stocks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "text/numbers.h"

namespace varnel {

namespace {

// Every length a SheetStock holds is in points, and each row's figures are multiplied by one of
// these two. kMm is points per millimetre at 25.4 mm to the inch, so L7160's 63.5 mm width gives
// the same points as a 2.5 in figure times kInch.
constexpr double kInch = kPointsPerInch;
constexpr double kMm = kPointsPerInch / 25.4;

// One sheet as its maker publishes it, in the maker's unit: label size, the
// first label's left and top margins, and the pitch (one label's corner to
// the next one's).
struct Row {
    const char* name;
    const char* equivalents;
    PaperSize paper;
    // Points per unit of this row's figures, kInch or kMm. fromRow multiplies each of the six
    // lengths by it and keeps columns and rows, which are counts, as they are.
    double unit;
    int columns, rows;
    double width, height, left, top, pitchX, pitchY;
};

// The figures are the makers' published template dimensions, one page cited
// per row. Where a page gives a margin only to the nearest 0.01, it is taken
// as the centred layout's exact value (e.g. 5162: 0.83 in is 5/6 in).
constexpr double kThird = 1.0 / 3.0;
// The order is read elsewhere: defaultLabelStock takes index 0 (5160) and defaultReturnStock takes
// index 6 (5167), so a row inserted ahead of them changes the defaults. The stated size must match
// the rows listed. If two rows shared a last word or an equivalent, findStock would return the
// earlier one.
constexpr std::array<Row, 33> kRows = {{
    // US Letter, inches.
    // avery.com/templates/5160
    {"Avery 5160", "5260, 5520, 5960, 8160, 8460, 18160, 18260", PaperSize::Letter, kInch, 3, 10,
     2.625, 1.0, 0.1875, 0.5, 2.75, 1.0},
    // avery.com/templates/5161
    {"Avery 5161", "5261, 5961, 8161", PaperSize::Letter, kInch, 2, 10, 4.0, 1.0, 0.15625, 0.5,
     4.1875, 1.0},
    // avery.com/templates/5162
    {"Avery 5162", "5262, 5962, 8162, 18162", PaperSize::Letter, kInch, 2, 7, 4.0, 1 + kThird,
     0.15625, 5.0 / 6, 4.1875, 1 + kThird},
    // avery.com/templates/5163
    {"Avery 5163", "5263, 5963, 8163, 18163", PaperSize::Letter, kInch, 2, 5, 4.0, 2.0, 0.15625,
     0.5, 4.1875, 2.0},
    // avery.com/templates/5164
    {"Avery 5164", "5264, 8164", PaperSize::Letter, kInch, 2, 3, 4.0, 3 + kThird, 0.15625, 0.5,
     4.1875, 3 + kThird},
    // avery.com/templates/5165
    {"Avery 5165", "5265, 8165", PaperSize::Letter, kInch, 1, 1, 8.5, 11.0, 0.0, 0.0, 8.5, 11.0},
    // avery.com/templates/5167
    {"Avery 5167", "5267, 6467, 8167, 18167", PaperSize::Letter, kInch, 4, 20, 1.75, 0.5, 0.28125,
     0.5, 2.0625, 0.5},
    // avery.com/templates/5195
    {"Avery 5195", "6430, 8195, 18195", PaperSize::Letter, kInch, 4, 15, 1.75, 2 * kThird, 0.28125,
     0.5, 2.0625, 2 * kThird},
    // avery.com/templates/5159
    {"Avery 5159", "8159", PaperSize::Letter, kInch, 2, 7, 4.0, 1.5, 0.15625, 0.25, 4.1875, 1.5},
    // avery.com/templates/5126
    {"Avery 5126", "8126, 5526", PaperSize::Letter, kInch, 1, 2, 8.5, 5.5, 0.0, 0.0, 8.5, 5.5},
    // avery.com/templates/5168
    {"Avery 5168", "8168", PaperSize::Letter, kInch, 2, 2, 3.5, 5.0, 0.5, 0.5, 4.0, 5.0},
    // avery.com/templates/5366
    {"Avery 5366", "5066, 5266, 8366", PaperSize::Letter, kInch, 2, 15, 3.4375, 2 * kThird, 0.53125,
     0.5, 4.0, 2 * kThird},
    // avery.com/templates/5392
    {"Avery 5392", "5384", PaperSize::Letter, kInch, 2, 3, 4.0, 3.0, 0.25, 1.0, 4.0, 3.0},
    // A4, millimetres.
    // avery.co.uk/template-l7159
    {"Avery L7159", "J8159", PaperSize::A4, kMm, 3, 8, 63.5, 33.9, 7.25, 12.9, 66.0, 33.9},
    // avery.co.uk/template-l7160
    {"Avery L7160", "J8160", PaperSize::A4, kMm, 3, 7, 63.5, 38.1, 7.25, 15.15, 66.0, 38.1},
    // avery.co.uk/template-l7161
    {"Avery L7161", "J8161", PaperSize::A4, kMm, 3, 6, 63.5, 46.6, 7.25, 8.7, 66.0, 46.6},
    // avery.co.uk/template-l7162
    {"Avery L7162", "J8162", PaperSize::A4, kMm, 2, 8, 99.1, 33.9, 4.65, 12.9, 101.6, 33.9},
    // avery.co.uk/template-l7163
    {"Avery L7163", "J8163", PaperSize::A4, kMm, 2, 7, 99.1, 38.1, 4.65, 15.15, 101.6, 38.1},
    // avery.co.uk/template-l7165
    {"Avery L7165", "J8165", PaperSize::A4, kMm, 2, 4, 99.1, 67.7, 4.65, 13.1, 101.6, 67.7},
    // avery.co.uk/template-l7166
    {"Avery L7166", "J8166", PaperSize::A4, kMm, 2, 3, 99.1, 93.1, 4.65, 8.85, 101.6, 93.1},
    // avery.co.uk/template-l7167
    {"Avery L7167", "J8167", PaperSize::A4, kMm, 1, 1, 199.6, 289.1, 5.2, 3.95, 199.6, 289.1},
    // avery.co.uk/template-l7168
    {"Avery L7168", "J8168", PaperSize::A4, kMm, 1, 2, 199.6, 143.5, 5.2, 5.0, 199.6, 143.5},
    // avery.co.uk/template-l7169
    {"Avery L7169", "J8169", PaperSize::A4, kMm, 2, 2, 99.1, 139.0, 4.65, 9.5, 101.6, 139.0},
    // avery.co.uk/template-l7173
    {"Avery L7173", "J8173", PaperSize::A4, kMm, 2, 5, 99.1, 57.0, 4.65, 6.0, 101.6, 57.0},
    // avery.co.uk/template-l7651
    {"Avery L7651", "J8651", PaperSize::A4, kMm, 5, 13, 38.1, 21.2, 4.75, 10.7, 40.6, 21.2},
    // avery.co.uk/template-l7654
    {"Avery L7654", "J8654", PaperSize::A4, kMm, 4, 10, 45.7, 25.4, 9.7, 21.5, 48.3, 25.4},
    // avery-zweckform.com/vorlage/3422
    {"Avery Zweckform 3422", "", PaperSize::A4, kMm, 3, 8, 70.0, 35.0, 0.0, 8.5, 70.0, 35.0},
    // avery-zweckform.com/vorlage/3424
    {"Avery Zweckform 3424", "", PaperSize::A4, kMm, 2, 6, 105.0, 48.0, 0.0, 4.5, 105.0, 48.0},
    // avery-zweckform.com/vorlage/3425
    {"Avery Zweckform 3425", "", PaperSize::A4, kMm, 2, 5, 105.0, 57.0, 0.0, 6.0, 105.0, 57.0},
    // avery-zweckform.com/vorlage/3426
    {"Avery Zweckform 3426", "", PaperSize::A4, kMm, 2, 4, 105.0, 70.0, 0.0, 8.5, 105.0, 70.0},
    // avery-zweckform.com/vorlage/3474
    {"Avery Zweckform 3474", "", PaperSize::A4, kMm, 3, 8, 70.0, 37.0, 0.0, 0.5, 70.0, 37.0},
    // avery-zweckform.com/vorlage/3475
    {"Avery Zweckform 3475", "", PaperSize::A4, kMm, 3, 8, 70.0, 36.0, 0.0, 4.5, 70.0, 36.0},
    // avery-zweckform.com/vorlage/3478
    {"Avery Zweckform 3478", "", PaperSize::A4, kMm, 1, 1, 210.0, 297.0, 0.0, 0.0, 210.0, 297.0},
}};

// Converts one published row into points. userDefined keeps its default of false, and namesOf
// reads that flag to add the bare product number as a name.
SheetStock fromRow(const Row& r) {
    SheetStock s;
    s.name = r.name;
    s.equivalents = r.equivalents;
    s.paper = r.paper;
    s.columns = r.columns;
    s.rows = r.rows;
    s.width = r.width * r.unit;
    s.height = r.height * r.unit;
    s.left = r.left * r.unit;
    s.top = r.top * r.unit;
    s.pitchX = r.pitchX * r.unit;
    s.pitchY = r.pitchY * r.unit;
    return s;
}

// Strips only the blank character at each end; tabs and other white space stay.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Lower case without blanks: "Avery L7160" and "avery l 7160" are one name.
std::string key(std::string_view text) {
    // Only the blank character is dropped, so a tab survives and "a\tb" keys differently from "a
    // b".
    std::string out;
    for (char c : text) {
        if (c != ' ') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// Every name a stock answers to, as keys: its whole name, the name without
// its maker's words ("5163", "l7160", "3422") and each equivalent.
std::vector<std::string> namesOf(const SheetStock& s) {
    // The whole name always comes first. Catalogue stocks also answer to the word after their last
    // blank, so "Avery Zweckform 3422" gives "3422". User stocks skip this, so a user's "My 5160"
    // is not found as "5160".
    std::vector<std::string> names = {key(s.name)};
    if (!s.userDefined) {
        const std::size_t blank = s.name.rfind(' ');
        if (blank != std::string::npos) names.push_back(key(s.name.substr(blank + 1)));
    }
    // Equivalents are split at commas and each piece is keyed, so the blank after each comma
    // vanishes: "5263, 8163" gives "5263" and "8163". An empty list adds nothing.
    std::string_view rest = s.equivalents;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        names.push_back(key(rest.substr(0, comma)));
        // With no comma left, substr(0, npos) above already took the whole remainder, and clearing
        // rest ends the loop.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return names;
}

// Levenshtein distance using one row of the table. row[j] is the cost of the first i characters of
// a against the first j of b, and diagonal saves the previous row's row[j - 1] before it is
// overwritten. Example: "5613" against "5163" costs two substitutions, so 2.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t up = row[j];
            // Takes the cheapest of a deletion, an insertion or a substitution, and the
            // substitution is free when the two characters agree.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = up;
        }
    }
    return row[b.size()];
}

// Under kStocksSection, kNamesKey holds the user stocks' names joined by tabs, and each name is
// also a key whose value is that stock's figures. Under kChosenSection, each kind of run names its
// stock.
constexpr const char* kApplication = "Varnel";
constexpr const char* kStocksSection = "Label Stocks";
constexpr const char* kNamesKey = "Names";
constexpr const char* kChosenSection = "Chosen Label Stock";
constexpr char kNameSeparator = '\t';

// Storage text of a user stock: the paper word, columns, rows, then width, height, left, top and
// both pitches in points. Seventeen significant digits let each double read back as the same
// value. Any paper other than A4 is written as Letter.
std::string figures(const SheetStock& s) {
    std::ostringstream out;
    out.precision(17);
    out << (s.paper == PaperSize::A4 ? "A4" : "Letter") << ' ' << s.columns << ' ' << s.rows << ' '
        << s.width << ' ' << s.height << ' ' << s.left << ' ' << s.top << ' ' << s.pitchX << ' '
        << s.pitchY;
    return out.str();
}

// Reads the text that figures writes, in the same order. The result is marked user-defined and has
// no equivalents. Missing or malformed numbers, an unknown paper word or any stockProblem give
// nothing. Words after the ninth figure are not read.
std::optional<SheetStock> parseFigures(const std::string& name, const std::string& text) {
    std::istringstream in(text);
    std::string paper;
    SheetStock s;
    s.name = name;
    s.userDefined = true;
    if (!(in >> paper >> s.columns >> s.rows >> s.width >> s.height >> s.left >> s.top >>
          s.pitchX >> s.pitchY))
        return std::nullopt;
    if (paper != "A4" && paper != "Letter") return std::nullopt;
    s.paper = paper == "A4" ? PaperSize::A4 : PaperSize::Letter;
    if (stockProblem(s)) return std::nullopt;
    return s;
}

// Splits the Names setting at tabs and skips empty pieces, so leading, trailing or doubled tabs
// add no blank name. An unset or empty setting gives no names.
std::vector<std::string> userStockNames(Settings& settings) {
    std::vector<std::string> names;
    const std::string all = settings.getSetting(kApplication, kStocksSection, kNamesKey);
    std::size_t from = 0;
    while (from < all.size()) {
        std::size_t end = all.find(kNameSeparator, from);
        if (end == std::string::npos) end = all.size();
        if (end > from) names.push_back(all.substr(from, end - from));
        from = end + 1;
    }
    return names;
}

}  // namespace

// Passes the name's c_str(), so the characters stay this stock's. The argument order puts the
// margins before the label size, unlike the field order here.
LabelSheet SheetStock::layout() const {
    return LabelSheet{name.c_str(), columns, rows, left, top, width, height, pitchX, pitchY};
}

// Built once, on the first call, from kRows. The vector is never changed afterwards, so references
// handed out, such as the defaults below, stay valid for the rest of the run.
const std::vector<SheetStock>& stockCatalogue() {
    static const std::vector<SheetStock> all = [] {
        std::vector<SheetStock> out;
        out.reserve(kRows.size());
        for (const Row& r : kRows) out.push_back(fromRow(r));
        return out;
    }();
    return all;
}

// Fixed indices into kRows: 0 is Avery 5160 and 6 is Avery 5167.
const SheetStock& defaultLabelStock() { return stockCatalogue()[0]; }
const SheetStock& defaultReturnStock() { return stockCatalogue()[6]; }

// Positions below 1 mean the first label, and positions past the count wrap around: on 5160 (3 x
// 10), position 31 is label 1 again. Position 5 gives index 4, column 1, row 1, so that label sits
// one pitch right and one pitch down from the first. The max(..., 1) guards keep a zero column
// count or label count from dividing by zero.
RectPt stockLabelRect(const SheetStock& stock, int position) {
    const int count = std::max(stock.count(), 1);
    const int index = position < 1 ? 0 : (position - 1) % count;
    const int column = index % std::max(stock.columns, 1);
    const int row = index / std::max(stock.columns, 1);
    return {stock.left + column * stock.pitchX, stock.top + row * stock.pitchY, stock.width,
            stock.height};
}

// The paper is always taken in portrait, and labels are listed in position order from 1 to count,
// so entry i of labels is position i + 1.
Stock physicalStock(const SheetStock& stock) {
    Stock out;
    out.name = stock.name;
    const SizePt paper = paperSize(stock.paper, Orientation::Portrait);
    out.medium = {0, 0, paper.width, paper.height};
    out.labels.reserve(static_cast<std::size_t>(stock.count()));
    for (int p = 1; p <= stock.count(); ++p) out.labels.push_back(stockLabelRect(stock, p));
    return out;
}

const char* paperName(PaperSize paper) {
    // Letter breaks out to the return after the switch, which also answers for any value outside
    // the enumeration.
    switch (paper) {
        case PaperSize::A4:
            return "A4";
        case PaperSize::Envelope10:
            return "#10 envelope";
        case PaperSize::Letter:
            break;
    }
    return "Letter";
}

std::string labelSizeText(const SheetStock& stock) {
    char text[64];
    // Only A4 is shown in millimetres; Letter, and any other paper, is shown in inches.
    if (stock.paper == PaperSize::A4) {
        std::snprintf(text, sizeof text, "%.1f x %.1f mm", stock.width / kMm, stock.height / kMm);
    } else {
        // Inches to three places, without trailing zeros: "2.625 x 1 in".
        const auto inches = [](double points) {
            // Rounding to thousandths first keeps a third short: 1 + 1/3 in becomes "1.333000"
            // from to_string, then "1.333". For 1.0 the zeros go and leave "1.", and the line
            // after drops the dot.
            std::string s = std::to_string(std::round(points / kInch * 1000) / 1000);
            s.erase(s.find_last_not_of('0') + 1);
            if (s.back() == '.') s.pop_back();
            return s;
        };
        std::snprintf(text, sizeof text, "%s x %s in", inches(stock.width).c_str(),
                      inches(stock.height).c_str());
    }
    return text;
}

std::optional<SheetStock> findStock(std::string_view name, const std::vector<SheetStock>& user) {
    const std::string wanted = key(name);
    // A name of blanks alone keys to nothing and is refused at once.
    if (wanted.empty()) return std::nullopt;
    // The user list is searched before the catalogue, so a user stock with a catalogue name or
    // number shadows it. Within a list the first stock with a matching name wins, and a copy is
    // returned.
    for (const std::vector<SheetStock>* list : {&user, &stockCatalogue()}) {
        for (const SheetStock& s : *list) {
            for (const std::string& n : namesOf(s)) {
                if (n == wanted) return s;
            }
        }
    }
    return std::nullopt;
}

std::vector<std::string> nearStockNames(std::string_view name,
                                        const std::vector<SheetStock>& user) {
    const std::string wanted = key(name);
    std::vector<std::pair<std::size_t, std::string>> near;
    for (const std::vector<SheetStock>* list : {&user, &stockCatalogue()}) {
        for (const SheetStock& s : *list) {
            // Each stock scores the smallest distance over all its names. Stocks scoring more than
            // 2 are left out, so the result can be empty.
            std::size_t best = std::string::npos;
            for (const std::string& n : namesOf(s)) {
                std::size_t d = editDistance(wanted, n);
                // "516" is the start of several names: near, though short.
                if (n.starts_with(wanted) && wanted.size() >= 2) d = std::min<std::size_t>(d, 1);
                best = std::min(best, d);
            }
            if (best <= 2) near.emplace_back(best, s.name);
        }
    }
    // stable_sort keeps equal distances in search order: user stocks first, then catalogue order.
    std::stable_sort(near.begin(), near.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    // A user stock named like a catalogue one appears only once, and the list stops at five names.
    for (const auto& [distance, n] : near) {
        if (names.size() == 5) break;
        if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
    }
    return names;
}

// Names whose stored figures no longer parse, or fail stockProblem, are skipped without notice.
// The rest come back in the order of the Names list.
std::vector<SheetStock> userStocks(Settings& settings) {
    std::vector<SheetStock> stocks;
    for (const std::string& name : userStockNames(settings)) {
        const std::string text = settings.getSetting(kApplication, kStocksSection, name);
        if (auto s = parseFigures(name, text)) stocks.push_back(std::move(*s));
    }
    return stocks;
}

// A new name is appended to the tab-joined list. An existing name keeps its place and only its
// figures are rewritten, so saving under a known name replaces that stock. Names are not checked
// for tabs here; stockProblem is what refuses them.
void saveUserStock(Settings& settings, const SheetStock& stock) {
    std::vector<std::string> names = userStockNames(settings);
    if (std::find(names.begin(), names.end(), stock.name) == names.end()) {
        names.push_back(stock.name);
        std::string all;
        for (const std::string& n : names) all += (all.empty() ? "" : "\t") + n;
        settings.saveSetting(kApplication, kStocksSection, kNamesKey, all);
    }
    settings.saveSetting(kApplication, kStocksSection, stock.name, figures(stock));
}

std::optional<std::string> stockProblem(const SheetStock& s) {
    // A hair's rounding of published figures is no overlap.
    constexpr double kSlack = 0.01;
    // Checks run in this order, and the first failure is the message returned. A tab would split
    // the name in the stored Names list, so such a name counts as no name.
    if (s.name.empty() || s.name.find(kNameSeparator) != std::string::npos)
        return "The stock needs a name.";
    if (s.columns < 1 || s.rows < 1 || s.count() > 99)
        return "A sheet has 1 to 99 labels: columns x rows.";
    // Written as !(x > 0) so that a NaN figure fails too.
    if (!(s.width > 0) || !(s.height > 0)) return "A label needs a width and a height.";
    if (!(s.left >= 0) || !(s.top >= 0)) return "The first label's margins cannot be negative.";
    // Pitch is checked only in a direction that has more than one label.
    if ((s.columns > 1 && s.pitchX + kSlack < s.width) ||
        (s.rows > 1 && s.pitchY + kSlack < s.height))
        return "The pitch is smaller than the label: the labels would overlap.";
    // With margins non-negative and each used pitch at least the label size, the last position is
    // the rightmost and lowest label, so checking it alone covers the sheet. For 5160 that is
    // 0.1875 + 2 x 2.75 + 2.625 = 8.3125 in across and 0.5 + 9 x 1 + 1 = 10.5 in down, inside 8.5
    // x 11.
    const SizePt paper = paperSize(s.paper, Orientation::Portrait);
    const RectPt last = stockLabelRect(s, s.count());
    if (last.right() > paper.width + kSlack || last.bottom() > paper.height + kSlack)
        return std::string("The labels do not fit on ") + paperName(s.paper) + " paper.";
    return std::nullopt;
}

std::optional<SheetStock> stockFromFigures(const std::string& name, PaperSize paper,
                                           std::string_view text, std::string& error) {
    // Only A4 is read in millimetres and every other paper in inches, matching labelSizeText and
    // figuresText.
    const double unit = paper == PaperSize::A4 ? kMm : kInch;
    std::istringstream in{std::string(text)};
    SheetStock s;
    s.name = std::string(trimmed(name));
    s.paper = paper;
    s.userDefined = true;
    double w = 0, h = 0, l = 0, t = 0, px = 0, py = 0;
    std::string extra;
    // Exactly eight figures are read; a ninth word lets the read of extra succeed, and the input
    // is refused. Example on Letter: "2 5 4 2 0.15625 0.5 4.1875 2" converts to the same points as
    // the 5163 row. Nothing is saved here; askNewStock does the saving.
    if (!(in >> s.columns >> s.rows >> w >> h >> l >> t >> px >> py) || (in >> extra)) {
        error = std::string(
                    "Give eight figures: columns, rows, label width and height, the first "
                    "label's left and top margins, and the pitch across and down (") +
                (paper == PaperSize::A4 ? "millimetres" : "inches") + ").";
        return std::nullopt;
    }
    s.width = w * unit;
    s.height = h * unit;
    s.left = l * unit;
    s.top = t * unit;
    s.pitchX = px * unit;
    s.pitchY = py * unit;
    if (auto problem = stockProblem(s)) {
        error = *problem;
        return std::nullopt;
    }
    return s;
}

// Inverse of stockFromFigures for showing or editing. With six significant digits, 1 + 1/3 in
// reads back as 1.33333, so a round trip through this text need not give the same doubles.
std::string figuresText(const SheetStock& s) {
    const double unit = s.paper == PaperSize::A4 ? kMm : kInch;
    std::ostringstream out;
    out.precision(6);
    out << s.columns << ' ' << s.rows << ' ' << s.width / unit << ' ' << s.height / unit << ' '
        << s.left / unit << ' ' << s.top / unit << ' ' << s.pitchX / unit << ' ' << s.pitchY / unit;
    return out.str();
}

// Asks three things in turn. A blank answer at any of them cancels, and nothing is saved.
std::optional<SheetStock> askNewStock(Dialogs& dialogs, Settings& settings) {
    constexpr const char* kTitle = "New Label Stock";
    const std::string name = std::string(
        trimmed(dialogs.inputBox(kTitle, "Name the label sheet (as its box names it):", "")));
    if (name.empty()) return std::nullopt;
    // findStock gets no user stocks here, so only catalogue names are refused, including bare
    // numbers and equivalents such as "5163" or "8160". A user stock's name may be reused and is
    // then replaced when saved.
    if (auto known = findStock(name); known && !known->userDefined) {
        dialogs.message(kTitle, known->name + " is already in the list of label stocks.",
                        Icon::Information);
        return std::nullopt;
    }
    std::string paperText;
    for (;;) {
        // key() lowercases and drops blanks, so answers such as "a 4" or "LETTER" are accepted.
        paperText = key(dialogs.inputBox(kTitle, "Paper of the sheet: Letter or A4", "Letter"));
        if (paperText.empty()) return std::nullopt;
        if (paperText == "letter" || paperText == "a4") break;
        dialogs.beep();
        dialogs.message(kTitle, "Enter Letter or A4.", Icon::Exclamation);
    }
    const PaperSize paper = paperText == "a4" ? PaperSize::A4 : PaperSize::Letter;
    std::string prompt =
        "Columns, rows, label width, label height, the first label's left and top margins, and "
        "the pitch across and down (one label's corner to the next one's), in ";
    prompt += paper == PaperSize::A4
                  ? "millimetres, separated by blanks.  Example: 3 7 63.5 38.1 7.25 15.15 66 38.1"
                  : "inches, separated by blanks.  Example: 2 5 4 2 0.15625 0.5 4.1875 2";
    std::string figures;
    for (;;) {
        // The previous answer is offered again, so a refused entry can be corrected rather than
        // retyped.
        figures = dialogs.inputBox(kTitle, prompt, figures);
        if (trimmed(figures).empty()) return std::nullopt;
        std::string error;
        if (auto stock = stockFromFigures(name, paper, figures, error)) {
            saveUserStock(settings, *stock);
            return stock;
        }
        dialogs.beep();
        dialogs.message(kTitle, error, Icon::Exclamation);
    }
}

// Any name findStock accepts works, user stocks included. An unset or unknown name, such as a user
// stock no longer stored, gives fallback.
SheetStock chosenStock(Settings& settings, std::string_view kind, const SheetStock& fallback) {
    const std::string name = settings.getSetting(kApplication, kChosenSection, std::string(kind));
    if (name.empty()) return fallback;
    return findStock(name, userStocks(settings)).value_or(fallback);
}

void saveChosenStock(Settings& settings, std::string_view kind, const SheetStock& stock) {
    // Only the name is stored, and chosenStock looks it up again each time, so later changes to a
    // user stock's figures are picked up.
    settings.saveSetting(kApplication, kChosenSection, std::string(kind), stock.name);
}

}  // namespace varnel
