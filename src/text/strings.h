// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text helpers with the program's own rules: only spaces are trimmed, never
// tabs or line breaks.
#include <cstring>
#include <string>
#include <string_view>

namespace varnel {

// Inline: an import trims every value of every contact.
inline std::string_view trimLeadingSpaces(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    return text.substr(i);
}

inline std::string_view trimTrailingSpaces(std::string_view text) {
    std::size_t n = text.size();
    // Eight at a time first: a stored field is padded with spaces to its width.
    while (n >= 8 && std::memcmp(text.data() + n - 8, "        ", 8) == 0) n -= 8;
    while (n > 0 && text[n - 1] == ' ') --n;
    return text.substr(0, n);
}

inline std::string_view trimSpaces(std::string_view text) {
    return trimTrailingSpaces(trimLeadingSpaces(text));
}

// Every occurrence of `from` replaced by `to` (nothing happens for an empty `from`).
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// Windows-1252 aware case folding for comparisons without regard to case.
std::string toUpperCp1252(std::string_view text);
std::string toLowerCp1252(std::string_view text);
inline char toLowerCp1252(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 32);
    if (u < 0x80) return c;
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<char>(u + 32);
    if (u == 0x8A || u == 0x8C || u == 0x8E) return static_cast<char>(u + 16);
    if (u == 0x9F) return static_cast<char>(0xFF);
    return c;
}

// 1-based position of `needle` in `text` at or after `start`, 0 when absent,
// matching the classic InStr that the layouts are written in.
std::size_t instr(std::string_view text, std::string_view needle, std::size_t start = 1);

bool startsWith(std::string_view text, std::string_view prefix);

// Space-filled to `width` and cut at `width`.
std::string padRight(std::string_view text, std::size_t width);

}  // namespace varnel
