// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Labels on any sheet of the catalogue or the user's own: each label's lines
// in the largest of the program's label sizes that its label holds, placed
// from the label's own corner rather than through a character grid.
#include <string>
#include <vector>

#include "ports/document.h"
#include "printing/label_stocks.h"
#include "printing/margin_file.h"

namespace varnel {

// The sizes labels and envelopes are printed in, largest first.
inline constexpr double kStockLabelSizes[] = {14, 11, 9, 8};

struct StockLabelStyle {
    std::string face = "Verdana";
    bool bold = false;
    bool italic = false;
    bool centred = false;
    // The most lines a label carries, a wrapped line's rest included.
    std::size_t capacity = 5;
};

// The size a label's lines are printed in and the lines as printed: the
// largest size at which every line fits the label whole; when even the
// smallest does not, that one, with each line too long even condensed going
// on at a word on a free line (and cut only when none is left).
struct FittedLabel {
    double size = 0.0;
    std::vector<std::string> lines;
};
FittedLabel fitLabel(const SheetStock& stock, const std::vector<std::string>& lines,
                     const StockLabelStyle& style);

// One label per entry from position `start` on, a new sheet after the last
// position; the blank lines at a label's end are dropped and the rest is
// centred on the label's height. Lines the label cannot hold are noted in
// the document's cut lines. `shifts` are the margin file's nudges, in columns
// and rows of the 9-point label font.
Document stockLabelsDocument(const SheetStock& stock,
                             const std::vector<std::vector<std::string>>& labels, int start,
                             const StockLabelStyle& style, const MarginShifts& shifts = {});

}  // namespace varnel
