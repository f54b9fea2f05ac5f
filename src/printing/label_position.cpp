// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/label_position.h"

#include <algorithm>

#include "printing/label_grid.h"
#include "printing/sheet_memory.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace varnel {

namespace {

constexpr const char* kPromptTitle = "Label position reading L to R";

std::string promptText(const SheetStock& stock) {
    const std::string n = std::to_string(stock.count());
    std::string example;
    if (stock.columns == 3 && stock.rows > 1) {
        example =
            "Example: label position 5 would be the middle label on the 2nd row of label "
            "sheet.  ";
    } else if (stock.rows > 1) {
        example = "Example: label position " + std::to_string(stock.columns + 1) +
                  " would be the first label on the 2nd row of label sheet.  ";
    }
    return "Enter the label position [a number between 1 and " + n + "] on which to print.  " +
           example +
           "To print multiple labels, enter a range such as 4-9, 15-18, etc.  To print an entire "
           "sheet, enter 1-" +
           n + ".";
}

PrintRefusal refusal(const std::string& title, const std::string& text,
                     Icon icon = Icon::Information) {
    return PrintRefusal{title, text, icon, true};
}

double lastTwoValue(const std::string& e) {
    return leadingNumber(e.size() <= 2 ? std::string_view(e)
                                       : std::string_view(e).substr(e.size() - 2));
}

// A position piece of an entry as a whole number; the checks only need to
// know it lies beyond the sheet.
int positionNumber(std::string_view piece) {
    return static_cast<int>(std::clamp(leadingNumber(piece), -1000.0, 1000.0));
}

// The checks of the entry before it is split.
std::optional<PrintRefusal> entryRefusal(const std::string& e, int count) {
    const std::string n = std::to_string(count);
    // Anything longer than "dd-dd" cannot be a position or a range.
    if ((e.find('-') == std::string::npos && e.size() > 2) || e.size() > 5) {
        return refusal("Include dash for range of labels",
                       "Use a dash when specifying a range of labels to print.  Examples: 1-30, "
                       "5-8, 15-22.  Each number represents a label position on label sheet.");
    }
    if (lastTwoValue(e) > count) {
        return refusal("Maximum is " + n, "Label position cannot exceed " + n);
    }
    if (e.size() == 5 && e[1] == '-') {
        return refusal("Maximum is " + n, "No more than " + n +
                                              " labels may be printed.  To print an entire "
                                              "sheet, enter 1-" +
                                              n + ".");
    }
    return std::nullopt;
}

// The refusal of a start beyond the sheet.
PrintRefusal beyondSheet(int count) {
    const std::string n = std::to_string(count);
    return refusal("Enter a number between 1 and " + n, "Cannot be greater than " + n,
                   Icon::Warning);
}

// The refusal's box; false when there was one.
bool accepted(const std::optional<PrintRefusal>& refused, Dialogs& dialogs) {
    if (refused) showRefusal(dialogs, *refused);
    return !refused;
}

}  // namespace

std::string cleanPositionEntry(const std::string& answer) {
    std::string out;
    for (char c : answer) {
        if (c != ' ' && c != '.') out += c;
    }
    return std::string(trimSpaces(out));
}

bool parseLabelRange(const std::string& e, LabelRun& run, Dialogs& dialogs) {
    return accepted(readLabelRange(e, run), dialogs);
}

std::optional<PrintRefusal> readLabelRange(const std::string& e, LabelRun& run) {
    if (e.size() <= 2 || e.size() > 5) {
        // The prompt refuses entries longer than 5; there is nothing to split.
        run.start = positionNumber(e);
        if (e.size() <= 2) run.count = 1;
        return std::nullopt;
    }
    const std::string start = e.size() == 5 ? e.substr(0, 2) : e.substr(0, 1);
    const std::string end = e.size() == 3 ? e.substr(2, 1) : e.substr(e.size() - 2);
    const int first = positionNumber(start);
    const int last = positionNumber(end);
    if (last < first) {
        return refusal("Try again", "Label starting position cannot exceed ending position.");
    }
    run.start = first;
    run.end = last;
    run.count = toInt16(last - first + 1);
    return std::nullopt;
}

std::string offeredPosition(const std::string& previous, const std::vector<bool>& used) {
    if (!previous.empty()) {
        LabelRun run;
        const std::string e = cleanPositionEntry(previous);
        const std::size_t dash = e.find('-');
        run.start = positionNumber(e.substr(0, dash));
        run.end = dash == std::string::npos ? run.start : positionNumber(e.substr(dash + 1));
        bool free = run.start >= 1;
        for (int p = std::max(run.start, 1); p <= run.end; ++p) {
            free = free &&
                   (p > static_cast<int>(used.size()) || !used[static_cast<std::size_t>(p - 1)]);
        }
        if (free) return previous;
    }
    return std::to_string(nextFreePosition(used));
}

std::optional<PrintRefusal> setLabelPosition(ComposerModel& model, const std::string& entry) {
    const int count = model.stock.count();
    const std::string e = cleanPositionEntry(entry);
    LabelRun run = model.run;
    if (auto refused = entryRefusal(e, count)) return refused;
    if (auto refused = readLabelRange(e, run)) return refused;
    const int s = run.start;
    if (s >= 1 && s <= 30) model.origin = composerGridOrigin(s);
    if (s > count) return beyondSheet(count);
    model.run = run;
    if (s >= 1) {
        model.labelPosition = e;
        model.previousPosition = e;
        model.focus = ComposerField::Print;
    } else {
        // 0, an empty answer, Cancel, or a start below 1: no label position.
        model.labelPosition.clear();
        model.media = Media::None;
        model.origin = GridOrigin{2, 3};
    }
    return std::nullopt;
}

void labelPositionPrompt(ComposerModel& model, Dialogs& dialogs, Settings& settings) {
    const int count = model.stock.count();
    const std::vector<bool> used = usedPositions(settings, model.stock);
    const SheetPicture picture = sheetPicture(model.stock, used);
    for (;;) {
        const std::string offered = offeredPosition(model.previousPosition, used);
        const std::string e = cleanPositionEntry(
            dialogs.pickLabelPositions(kPromptTitle, promptText(model.stock), offered, picture));
        LabelRun run = model.run;
        if (e.empty() && !model.previousPosition.empty() &&
            parseLabelRange(model.previousPosition, run, dialogs) && run.start >= 1 &&
            run.start <= count) {
            // Cancel keeps the earlier choice rather than dropping the stock.
            model.media = Media::Label;
            model.labelPosition = model.previousPosition;
            model.run = run;
            if (run.start <= 30) model.origin = composerGridOrigin(run.start);
            model.focus = ComposerField::Print;
            return;
        }
        if (accepted(setLabelPosition(model, e), dialogs)) return;
    }
}

LabelRun runPositionPrompt(Dialogs& dialogs, Settings& settings, const SheetStock& stock,
                           std::string& previous) {
    const int count = stock.count();
    const std::vector<bool> used = usedPositions(settings, stock);
    const SheetPicture picture = sheetPicture(stock, used);
    for (;;) {
        std::string e = cleanPositionEntry(dialogs.pickLabelPositions(
            kPromptTitle, promptText(stock), offeredPosition(previous, used), picture));
        const bool kept = e.empty();
        if (kept) e = previous.empty() ? std::string("1") : previous;
        LabelRun run;
        if (!accepted(entryRefusal(e, count), dialogs) ||
            !accepted(readLabelRange(e, run), dialogs)) {
            if (kept) return LabelRun{1, 1, 1};
            continue;
        }
        if (run.start < 1 || run.start > count) {
            showRefusal(dialogs, beyondSheet(count));
            if (kept) return LabelRun{1, 1, 1};
            continue;
        }
        if (e.find('-') == std::string::npos || run.end < run.start) run.end = 0;
        previous = e;
        return run;
    }
}

}  // namespace varnel
