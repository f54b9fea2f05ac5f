// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/stock_labels.h"

#include <algorithm>
#include <iterator>

#include "printing/font_metrics.h"
#include "printing/page_geometry.h"
#include "printing/text_fit.h"
#include "printing/text_page.h"

namespace varnel {

namespace {

FontSpec fontOf(const StockLabelStyle& style, double size) {
    return FontSpec{style.face, size, style.bold, style.italic};
}

// A left-justified line starts a little in from the label's edge, as on the
// 30-up sheet, but never so far that a narrow label loses its room.
double leftIndent(const SheetStock& stock) {
    return std::min(0.1 * kPointsPerInch, stock.width / 20);
}

double roomWidth(const SheetStock& stock, const StockLabelStyle& style) {
    return stock.width - 2 * kLabelInset - (style.centred ? 0.0 : leftIndent(stock));
}

// Rows of `size` the label's height holds inside its insets.
std::size_t rowsHeld(const SheetStock& stock, const StockLabelStyle& style, double size) {
    const double room = stock.height - 2 * kLabelInset;
    const double row = rowHeight(fontOf(style, size));
    return room <= 0 ? 0 : static_cast<std::size_t>(room / row + 1e-9);
}

std::vector<std::string> withoutTrailingBlanks(std::vector<std::string> lines) {
    while (!lines.empty() && lines.back().find_first_not_of(' ') == std::string::npos)
        lines.pop_back();
    return lines;
}

}  // namespace

FittedLabel fitLabel(const SheetStock& stock, const std::vector<std::string>& lines,
                     const StockLabelStyle& style) {
    const std::vector<std::string> given = withoutTrailingBlanks(lines);
    const double room = roomWidth(stock, style);
    for (double size : kStockLabelSizes) {
        const FontSpec font = fontOf(style, size);
        // Whole lines in a smaller size read better than broken ones in a larger.
        bool fits = given.size() <= std::min(style.capacity, rowsHeld(stock, style, size));
        for (const std::string& line : given) {
            fits = fits && textWidth(font, line) <= room;
        }
        if (fits) return {size, given};
    }
    // Not even the smallest size holds them whole: as on every label, a line
    // is condensed first and goes on at a word only past that.
    const double smallest = std::end(kStockLabelSizes)[-1];
    FittedLabel fitted{smallest, given};
    wrapIntoFreeLines(fontOf(style, smallest), fitted.lines,
                      std::min(style.capacity, rowsHeld(stock, style, smallest)), room);
    return fitted;
}

Document stockLabelsDocument(const SheetStock& stock,
                             const std::vector<std::vector<std::string>>& labels, int start,
                             const StockLabelStyle& style, const MarginShifts& shifts) {
    TextPage page(fontOf(style, kStockLabelSizes[0]));
    page.setOrientation(Orientation::Portrait);
    page.setPaper(stock.paper);
    page.setCentring(style.centred);
    const FontSpec nine = fontOf(style, 9);
    const double dx = shifts.left * columnWidth(nine);
    const double dy = shifts.top * rowHeight(nine);
    const int count = std::max(stock.count(), 1);
    const int first = std::clamp(start, 1, count) - 1;
    std::vector<CutLine> dropped;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const int slot = first + static_cast<int>(i);
        const int position = slot % count + 1;
        if (slot > 0 && position == 1) page.newPage();
        const RectPt label = stockLabelRect(stock, position).moved(dx, dy);
        FittedLabel fitted = fitLabel(stock, labels[i], style);
        page.setSize(fitted.size);
        const std::size_t held = std::min(style.capacity, rowsHeld(stock, style, fitted.size));
        for (std::size_t k = held; k < fitted.lines.size(); ++k) {
            if (!fitted.lines[k].empty())
                dropped.push_back(CutLine{page.page(), position, fitted.lines[k], ""});
        }
        fitted.lines.resize(std::min(held, fitted.lines.size()));
        const double row = rowHeight(page.font());
        const double block = row * static_cast<double>(fitted.lines.size());
        page.resetPosition();
        page.moveDown(label.y + (label.height - block) / 2 - kPrintableOffsetY);
        RectPt room = label;
        if (!style.centred) {
            room.x += leftIndent(stock);
            room.width -= leftIndent(stock);
        }
        for (const std::string& line : fitted.lines) {
            page.setLabelRoom(room, position);
            if (style.centred) {
                page.textCentred(line);
            } else {
                page.text(line);
            }
            page.clearRoom();
            page.newLine();
        }
    }
    Document doc = page.finish();
    doc.stock = physicalStock(stock);
    doc.cuts.insert(doc.cuts.end(), dropped.begin(), dropped.end());
    if (!labels.empty()) doc.pageCount = (first + static_cast<int>(labels.size()) - 1) / count + 1;
    return doc;
}

}  // namespace varnel
