// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a text is made to fit the room its label leaves: narrower letters on
// the same row as far as they stay readable, and past that a shorter text.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ports/document.h"

namespace varnel {

// The narrowest letters a line is condensed to: Verdana at 65 % is about as
// narrow as a condensed sans serif, still easy to read on a mailing label.
inline constexpr double kMinStretch = 0.65;

struct FittedText {
    std::size_t length = 0;  // characters kept from the start of the text
    double stretch = 1.0;    // horizontal scale of the letters
    double width = 0.0;      // advance of the kept characters at that scale
    bool cut = false;        // characters other than trailing blanks were left out
};

// `text` in `room` points: whole and unchanged when it fits; else without
// its trailing blanks; else condensed, down to kMinStretch; else cut to the
// longest head of whole words that fits condensed, with blanks at the cut
// dropped. No room keeps nothing.
FittedText fitText(const FontSpec& font, std::string_view text, double room);

// The first `length` characters of `text` taken back to a whole word ("APT
// 1204X" cut inside "1204X" keeps "APT"), without blanks at the end. A text
// of one word is cut where it is, except inside a number: "12345" is never
// printed as "123".
std::size_t wordCut(std::string_view text, std::size_t length);

// Where a text too long for `room` even condensed goes on: `head` characters
// stay, the rest starts at `rest`. Nothing when it fits, or when not even its
// first word fits.
struct WordBreak {
    std::size_t head = 0;
    std::size_t rest = 0;
};
std::optional<WordBreak> wordBreak(const FontSpec& font, std::string_view text, double room);

// A label's lines with each one too long for `room` even condensed broken at
// a word, its rest on the next free line: the first empty line below it, the
// lines between moving down, or a new last line while the label has fewer
// than `capacity`. A line with no free line below is left whole, to be cut.
void wrapIntoFreeLines(const FontSpec& font, std::vector<std::string>& lines, std::size_t capacity,
                       double room);

}  // namespace varnel
