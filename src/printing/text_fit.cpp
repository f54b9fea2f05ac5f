// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/text_fit.h"

#include <algorithm>
#include <cstddef>

#include "printing/font_metrics.h"

namespace varnel {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::size_t wordCut(std::string_view text, std::size_t length) {
    if (length >= text.size()) return text.size();
    std::size_t cut = length;
    // A cut between two letters of a word goes back to the word's start; a
    // single word too long for the label keeps what fits, but never the head
    // of a number, which would print another number.
    if (text[cut] != ' ') {
        std::size_t blank = text.rfind(' ', cut);
        if (blank != std::string_view::npos) {
            cut = blank;
        } else {
            while (cut > 0 && isDigit(text[cut - 1]) && isDigit(text[cut])) --cut;
        }
    }
    while (cut > 0 && text[cut - 1] == ' ') --cut;
    return cut;
}

std::optional<WordBreak> wordBreak(const FontSpec& font, std::string_view text, double room) {
    const FittedText fit = fitText(font, text, room);
    if (!fit.cut || fit.length == 0 || fit.length >= text.size() || text[fit.length] != ' ')
        return std::nullopt;
    std::size_t rest = fit.length;
    while (rest < text.size() && text[rest] == ' ') ++rest;
    if (rest == text.size()) return std::nullopt;
    return WordBreak{fit.length, rest};
}

void wrapIntoFreeLines(const FontSpec& font, std::vector<std::string>& lines, std::size_t capacity,
                       double room) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto at = wordBreak(font, lines[i], room);
        if (!at) continue;
        // The first empty line below makes way, the lines between move down;
        // failing that, a label with fewer lines than it holds gets one more.
        std::size_t freeLine = i + 1;
        while (freeLine < lines.size() && !lines[freeLine].empty()) ++freeLine;
        if (freeLine == lines.size() && lines.size() >= capacity) continue;
        std::string rest = lines[i].substr(at->rest);
        lines[i].resize(at->head);
        if (freeLine < lines.size())
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(freeLine));
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(rest));
    }
}

FittedText fitText(const FontSpec& font, std::string_view text, double room) {
    const double whole = textWidth(font, text);
    if (whole <= room) return {text.size(), 1.0, whole, false};
    // Trailing blanks print nothing: they may go without anything being cut.
    std::string_view inked = text;
    while (!inked.empty() && inked.back() == ' ') inked.remove_suffix(1);
    const double natural = textWidth(font, inked);
    if (room <= 0.0 || inked.empty()) return {0, 1.0, 0.0, !inked.empty()};
    if (natural <= room) return {inked.size(), 1.0, natural, false};
    if (natural * kMinStretch <= room) return {inked.size(), room / natural, room, false};

    // The longest head whose condensed advance still fits.
    std::size_t length = 0;
    double width = 0.0;
    for (char c : inked) {
        const double next = width + charWidth(font, static_cast<unsigned char>(c));
        if (next * kMinStretch > room) break;
        width = next;
        ++length;
    }
    length = wordCut(inked, length);
    if (length == 0) return {0, 1.0, 0.0, true};
    width = textWidth(font, inked.substr(0, length));
    const double stretch = std::min(1.0, room / width);
    return {length, stretch, width * stretch, true};
}

}  // namespace varnel
