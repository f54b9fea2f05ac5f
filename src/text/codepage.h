// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1252 is the code page of every file the program reads or writes.
// Core strings hold Windows-1252 bytes; the gui converts at the edge.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace varnel {

// Converts Windows-1252 bytes to UTF-8. The five undefined codes map to the
// C1 control of the same number, so the round trip is lossless.
std::string cp1252ToUtf8(std::string_view cp1252);

// Converts UTF-8 to Windows-1252. A character the code page cannot hold is
// written in the closest Latin letters ("Łukasz" -> "Lukasz"); "?" stands only
// where nothing fits (a pictograph) and for a malformed sequence.
// `transliterated`, when given, tells whether any character was rewritten.
std::string utf8ToCp1252(std::string_view utf8, bool* transliterated = nullptr);

// Appends one code point to `out` in UTF-8.
void appendUtf8(std::string& out, char32_t cp);

// True when one of the eight bytes at `p` is not ASCII.
inline bool hasHighByte(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return (word & 0x8080808080808080ull) != 0;
}

// True when every byte is ASCII, so the text reads the same in both
// encodings. Inline: an import asks it of every value it reads.
inline bool isAscii(std::string_view text) {
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        if (hasHighByte(text.data() + i)) return false;
    }
    for (; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
    }
    return true;
}

}  // namespace varnel
