// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An import file as text: its encoding recognised, decoded to UTF-8 a piece
// at a time, so that a file of any size needs the memory of one piece.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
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

// How much of the source an import reads at a time: below the size from
// which the C library maps every allocation afresh, so the buffers are reused.
inline constexpr std::size_t kImportPieceBytes = std::size_t{64} << 10;

// Appends the next piece of text to its argument; false, appending nothing,
// when all was given.
using MoreText = std::function<bool(std::string&)>;

// Drops what a reader has used of `held` (its first `used` characters) and
// reads on until it holds twice what was left, or the source ends (`ended`).
void holdMore(std::string& held, std::size_t used, const MoreText& more, bool& ended);

// The source decoded as decodeImportText does it, a piece at a time. What
// needs the whole file is found first without holding it: whether a zero
// byte stands anywhere, and then which lines hold one.
class ImportTextReader {
public:
    // Opens `path` with the checks of readWholeFile (the same errors).
    explicit ImportTextReader(const std::filesystem::path& path,
                              std::size_t pieceBytes = kImportPieceBytes);
    // Bytes already in memory, which must outlive the reader.
    explicit ImportTextReader(std::string_view bytes, std::size_t pieceBytes = kImportPieceBytes);
    ~ImportTextReader();
    ImportTextReader(const ImportTextReader&) = delete;
    ImportTextReader& operator=(const ImportTextReader&) = delete;

    bool empty() const { return size_ == 0; }
    bool binary() const { return binary_; }
    // Windows-1252 once a line read so far needed it.
    TextEncoding encoding() const { return encoding_; }
    const std::vector<std::size_t>& nulLines() const { return nulLines_; }

    // Appends the next piece of UTF-8 text to `out`; false at the end.
    bool read(std::string& out);

private:
    void recognise();
    // Up to `size` bytes at `offset` into `data`; fewer only at the end.
    std::size_t bytesAt(std::uint64_t offset, char* data, std::size_t size);
    std::uint64_t findZeroByte(std::uint64_t from);
    bool hasZeroUnit(std::uint64_t from);
    bool findNulLines(std::uint64_t from);
    void decodeUtf16(std::string& out, bool atEnd);
    void decodeLines(std::string& out, bool atEnd);

    int fd_ = -1;
    std::string_view memory_;
    std::uint64_t size_ = 0;
    std::size_t pieceBytes_;
    std::uint64_t offset_ = 0;  // the next byte to read
    enum class Mode { Lines, Utf16Le, Utf16Be } mode_ = Mode::Lines;
    TextEncoding encoding_ = TextEncoding::Utf8;
    bool binary_ = false;
    bool ended_ = false;
    std::vector<std::size_t> nulLines_;
    std::size_t nextNul_ = 0;  // index into nulLines_ of the next line to empty
    std::size_t line_ = 0;     // lines decoded so far
    std::string carry_;        // read, not yet decoded: a line begun or half a character
    std::vector<char> piece_;
};

// Every byte sequence valid UTF-8 (ASCII included).
bool isValidUtf8(std::string_view text);

}  // namespace varnel
