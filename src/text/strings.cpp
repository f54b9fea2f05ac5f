// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/strings.h"

namespace varnel {

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would match at every position without advancing, so the text comes back
    // unchanged.
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (true) {
        std::size_t hit = text.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(text.substr(pos, hit - pos));
        out.append(to);
        // Searching resumes after the match, so inserted text is never rescanned: "aa" with "a"
        // replaced by "aa" gives "aaaa".
        pos = hit + from.size();
    }
    out.append(text.substr(pos));
    return out;
}

namespace {
unsigned char upper(unsigned char c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    // Mirrors the ranges of toLowerCp1252 in reverse; every other byte stays as it is.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0x9A || c == 0x9C || c == 0x9E) return c - 16;  // š œ ž
    if (c == 0xFF) return 0x9F;                              // ÿ
    return c;
}
}  // namespace

std::string toUpperCp1252(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(upper(static_cast<unsigned char>(c)));
    return out;
}

std::string toLowerCp1252(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = toLowerCp1252(c);
    return out;
}

std::size_t instr(std::string_view text, std::string_view needle, std::size_t start) {
    if (start < 1) start = 1;
    // A start more than one past the end finds nothing; instr("abcabc", "c", 4) searches from
    // index 3, hits 5 and returns 6.
    if (start > text.size() + 1) return 0;
    std::size_t hit = text.find(needle, start - 1);
    return hit == std::string_view::npos ? 0 : hit + 1;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    // substr clamps, so a text shorter than the prefix compares unequal; an empty prefix always
    // matches.
    return text.substr(0, prefix.size()) == prefix;
}

std::string padRight(std::string_view text, std::size_t width) {
    // Cut first, then padded: ("Ann", 5) gives "Ann  " and ("Annabel", 3) gives "Ann".
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

}  // namespace varnel
