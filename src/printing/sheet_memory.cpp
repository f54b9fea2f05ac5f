// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/sheet_memory.h"

#include <algorithm>
#include <charconv>

namespace varnel {

namespace {

constexpr const char* kApplication = "Varnel";
constexpr const char* kSection = "Used Label Positions";

int number(std::string_view text) {
    int n = 0;
    const auto [at, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    return ec == std::errc() && at == text.data() + text.size() ? n : 0;
}

}  // namespace

std::string positionsText(const std::vector<bool>& used) {
    std::string text;
    const std::size_t count = used.size();
    for (std::size_t i = 0; i < count;) {
        if (!used[i]) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j + 1 < count && used[j + 1]) ++j;
        if (!text.empty()) text += ", ";
        text += std::to_string(i + 1);
        if (j > i) text += "-" + std::to_string(j + 1);
        i = j + 1;
    }
    return text;
}

std::vector<bool> positionsFromText(std::string_view text, int count) {
    std::vector<bool> used(static_cast<std::size_t>(std::max(count, 0)), false);
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        std::string_view piece = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
        while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
        const std::size_t dash = piece.find('-');
        const int first = number(piece.substr(0, dash));
        const int last = dash == std::string_view::npos ? first : number(piece.substr(dash + 1));
        for (int p = std::max(first, 1); p <= std::min(last, count); ++p)
            used[static_cast<std::size_t>(p - 1)] = true;
    }
    return used;
}

std::vector<bool> usedPositions(Settings& settings, const SheetStock& stock) {
    return positionsFromText(settings.getSetting(kApplication, kSection, stock.name),
                             stock.count());
}

void rememberPrinted(Settings& settings, const SheetStock& stock, int start, int count) {
    const int positions = stock.count();
    if (count < 1 || positions < 1) return;
    std::vector<bool> used = usedPositions(settings, stock);
    const int first = std::clamp(start, 1, positions);
    const int last = first + count - 1;
    if (last > positions) {
        // The run went on to fresh sheets: the last one is in the printer now.
        std::fill(used.begin(), used.end(), false);
        const int onLast = (last - 1) % positions + 1;
        std::fill(used.begin(), used.begin() + onLast, true);
    } else {
        std::fill(used.begin() + (first - 1), used.begin() + last, true);
    }
    if (std::all_of(used.begin(), used.end(), [](bool u) { return u; }))
        std::fill(used.begin(), used.end(), false);
    settings.saveSetting(kApplication, kSection, stock.name, positionsText(used));
}

bool printsOnSheet(const Printer& printer) { return printer.deviceName() != kPdfDeviceName; }

int nextFreePosition(const std::vector<bool>& used) {
    const auto last = std::find(used.rbegin(), used.rend(), true);
    if (last == used.rend()) return 1;
    const int after = static_cast<int>(used.rend() - last) + 1;
    return after > static_cast<int>(used.size()) ? 1 : after;
}

SheetPicture sheetPicture(const SheetStock& stock, const std::vector<bool>& used) {
    SheetPicture picture;
    picture.name = stock.name;
    const SizePt paper = paperSize(stock.paper, Orientation::Portrait);
    picture.paperWidth = paper.width;
    picture.paperHeight = paper.height;
    picture.labels = physicalStock(stock).labels;
    picture.used = used;
    picture.used.resize(picture.labels.size(), false);
    return picture;
}

}  // namespace varnel
