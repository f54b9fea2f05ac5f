// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An import file as text: read whole, its encoding recognised, decoded to UTF-8.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace varnel {

enum class TextEncoding { Utf8, Utf16Le, Utf16Be, Windows1252 };

struct ImportText {
    std::string utf8;
    TextEncoding encoding = TextEncoding::Utf8;
    bool binary = false;  // not text at all: nothing was decoded
    // Lines (from 1) emptied for a zero byte they held, in order.
    std::vector<std::size_t> nulLines;
};

// The most an import reads: far above any address-book export (a million
// contacts with every field filled are under 600 MB).
inline constexpr std::uint64_t kMaxImportBytes = std::uint64_t{1} << 30;

// The whole file. Raises RunError: 53 when it is missing, 75 "not a file"
// for a folder, a device or a pipe (refused before anything is read), 75
// past kMaxImportBytes.
std::string readWholeFile(const std::filesystem::path& path);
// The checks of readWholeFile that need no reading: the window's Open button.
void checkImportSource(const std::filesystem::path& path);

// UTF-8 with or without a byte-order mark, UTF-16 with one (or, without one,
// when its zero bytes show it plainly), Windows-1252 otherwise. A file that is
// not valid UTF-8 as a whole is decided line by line, so that a file pieced
// together from both keeps its accents. A line holding a zero byte elsewhere
// is emptied and named; zero bytes in the first line or in more than a
// quarter of the lines mean binary.
ImportText decodeImportText(const std::string& bytes);

// Every byte sequence valid UTF-8 (ASCII included).
bool isValidUtf8(std::string_view text);

}  // namespace varnel
