// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/import_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

#include "text/codepage.h"
#include "text/run_error.h"

namespace varnel {

namespace {

// Text in UTF-16 without a mark: ASCII letters leave a zero byte on one side
// of nearly every pair, and on the other side of hardly any.
int utf16Side(std::string_view bytes) {
    const std::size_t n = std::min<std::size_t>(bytes.size(), 4096) & ~std::size_t{1};
    if (n < 4) return 0;
    std::size_t evenZeros = 0, oddZeros = 0;
    for (std::size_t i = 0; i < n; i += 2) {
        evenZeros += bytes[i] == '\0';
        oddZeros += bytes[i + 1] == '\0';
    }
    const std::size_t pairs = n / 2;
    if (oddZeros * 10 >= pairs * 4 && evenZeros * 20 <= pairs) return 1;   // little-endian
    if (evenZeros * 10 >= pairs * 4 && oddZeros * 20 <= pairs) return -1;  // big-endian
    return 0;
}

}  // namespace

bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        // Eight ASCII bytes at a time: most text is nothing else.
        if (i + 8 <= n && !hasHighByte(text.data() + i)) {
            i += 8;
            continue;
        }
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t extra;
        char32_t min;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            min = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            min = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            min = 0x10000;
        } else {
            return false;
        }
        if (i + extra >= n) return false;
        char32_t cp = c & (0x3F >> extra);
        for (std::size_t k = 1; k <= extra; ++k) {
            auto d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

namespace {

constexpr const char* kTooLarge =
    "larger than 1 GB, far more than any address book export; not read";

// Opened without waiting on a pipe, and refused unless a regular file of sane size.
int openSource(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT) throw RunError(RunError::FileNotFound);
        if (err == ENOTDIR) throw RunError(RunError::PathNotFound);
        if (err == EACCES) throw RunError(RunError::PermissionDenied);
        if (err == EISDIR) throw RunError(RunError::PathFileAccessError, "not a file");
        throw RunError::ofSystem(RunError::PathFileAccessError, err);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw RunError(RunError::PathFileAccessError, "not a file");
    }
    if (static_cast<std::uint64_t>(st.st_size) > kMaxImportBytes) {
        ::close(fd);
        throw RunError(RunError::PathFileAccessError, kTooLarge);
    }
    return fd;
}

}  // namespace

void checkImportSource(const std::filesystem::path& path) { ::close(openSource(path)); }

std::string readWholeFile(const std::filesystem::path& path) {
    const int fd = openSource(path);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    std::string bytes;
    struct stat st {};
    if (::fstat(fd, &st) == 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw RunError::ofSystem(RunError::DeviceIoError, errno);
        }
        if (got == 0) break;
        bytes.append(chunk, static_cast<std::size_t>(got));
        // A file that grows while it is read stops here all the same.
        if (bytes.size() > kMaxImportBytes)
            throw RunError(RunError::PathFileAccessError, kTooLarge);
    }
    return bytes;
}

namespace {

// A line longer than this without a line break is decoded in stretches of
// this length, each decided on its own, so that memory stays bounded.
constexpr std::size_t kLongestLine = std::size_t{1} << 20;

bool isHighSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

ImportTextReader::ImportTextReader(const std::filesystem::path& path, std::size_t pieceBytes)
    : pieceBytes_(std::max<std::size_t>(pieceBytes, 1)) {
    fd_ = openSource(path);
    struct stat st {};
    if (::fstat(fd_, &st) == 0) size_ = static_cast<std::uint64_t>(st.st_size);
    try {
        recognise();
    } catch (...) {
        ::close(fd_);
        throw;
    }
}

ImportTextReader::ImportTextReader(std::string_view bytes, std::size_t pieceBytes)
    : memory_(bytes), size_(bytes.size()), pieceBytes_(std::max<std::size_t>(pieceBytes, 1)) {
    recognise();
}

ImportTextReader::~ImportTextReader() {
    if (fd_ >= 0) ::close(fd_);
}

std::size_t ImportTextReader::bytesAt(std::uint64_t offset, char* data, std::size_t size) {
    if (fd_ < 0) {
        if (offset >= memory_.size()) return 0;
        const std::size_t n = std::min<std::size_t>(size, memory_.size() - offset);
        std::copy_n(memory_.data() + offset, n, data);
        return n;
    }
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd_, data + got, size - got, static_cast<off_t>(offset + got));
        if (n < 0) {
            if (errno == EINTR) continue;
            throw RunError::ofSystem(RunError::DeviceIoError, errno);
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    // A file that grows while it is read stops here all the same.
    if (offset + got > kMaxImportBytes) throw RunError(RunError::PathFileAccessError, kTooLarge);
    return got;
}

std::uint64_t ImportTextReader::findZeroByte(std::uint64_t from) {
    std::vector<char> buf(std::min<std::uint64_t>(std::max<std::uint64_t>(size_, 1), pieceBytes_));
    for (std::uint64_t at = from;;) {
        const std::size_t got = bytesAt(at, buf.data(), buf.size());
        if (const void* zero = std::memchr(buf.data(), 0, got)) {
            return at + static_cast<std::uint64_t>(static_cast<const char*>(zero) - buf.data());
        }
        if (got < buf.size()) return UINT64_MAX;
        at += got;
    }
}

bool ImportTextReader::hasZeroUnit(std::uint64_t from) {
    std::vector<char> buf(std::max<std::size_t>(pieceBytes_ & ~std::size_t{1}, 2));
    for (std::uint64_t at = from;;) {
        const std::size_t got = bytesAt(at, buf.data(), buf.size());
        for (std::size_t i = 0; i + 1 < got; i += 2) {
            if (buf[i] == '\0' && buf[i + 1] == '\0') return true;
        }
        if (got < buf.size()) return false;
        at += got;
    }
}

// A text file with a stray zero byte here and there: the lines that hold
// one are named, to be emptied as they are read. False when the zero bytes
// are those of a binary file: in the first line, or in more than a quarter of them.
bool ImportTextReader::findNulLines(std::uint64_t from) {
    std::vector<char> buf(std::min<std::uint64_t>(std::max<std::uint64_t>(size_, 1), pieceBytes_));
    std::size_t lines = 0;
    bool begun = false, zero = false;
    auto endLine = [&] {
        ++lines;
        if (zero) nulLines_.push_back(lines);
        begun = zero = false;
    };
    for (std::uint64_t at = from;;) {
        const std::size_t got = bytesAt(at, buf.data(), buf.size());
        for (std::size_t i = 0; i < got; ++i) {
            begun = true;
            if (buf[i] == '\0') zero = true;
            if (buf[i] == '\n') endLine();
        }
        if (!nulLines_.empty() && nulLines_.front() == 1) break;
        if (got < buf.size()) break;
        at += got;
    }
    if (begun) endLine();
    if ((!nulLines_.empty() && nulLines_.front() == 1) || nulLines_.size() * 4 > lines) {
        nulLines_.clear();
        return false;
    }
    return true;
}

void ImportTextReader::recognise() {
    char head[4096];
    std::size_t got = bytesAt(0, head, sizeof head);
    std::string_view b(head, got);
    if (b.starts_with("\xFF\xFE") || b.starts_with("\xFE\xFF")) {
        const bool little = b[0] == '\xFF';
        mode_ = little ? Mode::Utf16Le : Mode::Utf16Be;
        encoding_ = little ? TextEncoding::Utf16Le : TextEncoding::Utf16Be;
        offset_ = 2;
        return;
    }
    if (b.starts_with("\xEF\xBB\xBF")) offset_ = 3;
    if (findZeroByte(offset_) == UINT64_MAX) return;
    got = bytesAt(offset_, head, sizeof head);
    if (int side = utf16Side(std::string_view(head, got)); side != 0 && !hasZeroUnit(offset_)) {
        mode_ = side > 0 ? Mode::Utf16Le : Mode::Utf16Be;
        encoding_ = side > 0 ? TextEncoding::Utf16Le : TextEncoding::Utf16Be;
        return;
    }
    binary_ = !findNulLines(offset_);
}

bool ImportTextReader::read(std::string& out) {
    if (binary_) return false;
    const std::size_t before = out.size();
    while (out.size() == before) {
        if (ended_) return false;
        // A small file needs no buffer of a whole piece; one that grows is read on.
        const std::size_t want = static_cast<std::size_t>(
            std::min<std::uint64_t>(pieceBytes_, size_ > offset_ ? size_ - offset_ + 1 : 4096));
        const std::size_t held = carry_.size();
        carry_.resize(held + want);
        const std::size_t got = bytesAt(offset_, carry_.data() + held, want);
        carry_.resize(held + got);
        offset_ += got;
        ended_ = got < want;
        if (mode_ == Mode::Lines) {
            decodeLines(out, ended_);
        } else {
            decodeUtf16(out, ended_);
        }
    }
    return true;
}

void ImportTextReader::decodeUtf16(std::string& out, bool atEnd) {
    const bool little = mode_ == Mode::Utf16Le;
    auto unit = [&](std::size_t i) -> char32_t {
        auto a = static_cast<unsigned char>(carry_[i]);
        auto b = static_cast<unsigned char>(carry_[i + 1]);
        return little ? (b << 8 | a) : (a << 8 | b);
    };
    const std::size_t n = carry_.size() & ~std::size_t{1};
    std::size_t i = 0;
    for (; i < n; i += 2) {
        char32_t u = unit(i);
        if (isHighSurrogate(u)) {
            // Its low half may be in the next piece.
            if (i + 2 >= n && !atEnd) break;
            if (i + 2 < n) {
                const char32_t low = unit(i + 2);
                if (isLowSurrogate(low)) {
                    appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                    i += 2;
                    continue;
                }
            }
        }
        // A lone surrogate has no character: the replacement mark stands in.
        appendUtf8(out, u >= 0xD800 && u <= 0xDFFF ? 0xFFFD : u);
    }
    // An odd last byte of the file has no character.
    if (atEnd) {
        carry_.clear();
    } else {
        carry_.erase(0, i);
    }
}

void ImportTextReader::decodeLines(std::string& out, bool atEnd) {
    // Whole lines only: whether a line is UTF-8 is decided on all of it.
    std::size_t end = carry_.size();
    if (!atEnd) {
        const std::size_t lastBreak = carry_.rfind('\n');
        if (lastBreak != std::string::npos) {
            end = lastBreak + 1;
        } else if (nulLines_.empty() && carry_.size() >= kLongestLine) {
            end = kLongestLine;
            // Never between the bytes of one character.
            for (int k = 0; k < 3 && (static_cast<unsigned char>(carry_[end]) & 0xC0) == 0x80; ++k)
                --end;
        } else {
            return;
        }
    }
    const std::string_view text(carry_.data(), end);
    if (nulLines_.empty() && isValidUtf8(text)) {
        out.append(text);
    } else {
        for (std::size_t start = 0; start < text.size();) {
            std::size_t stop = text.find('\n', start);
            stop = stop == std::string_view::npos ? text.size() : stop + 1;
            const std::string_view line = text.substr(start, stop - start);
            start = stop;
            if (!nulLines_.empty()) {
                const bool whole = line.ends_with('\n') || (atEnd && stop == text.size());
                if (whole) ++line_;
                if (nextNul_ < nulLines_.size() && nulLines_[nextNul_] == line_ && whole) {
                    ++nextNul_;
                    if (line.ends_with("\r\n")) {
                        out += "\r\n";
                    } else if (line.ends_with('\n')) {
                        out += '\n';
                    }
                    continue;
                }
            }
            if (isValidUtf8(line)) {
                out.append(line);
            } else {
                encoding_ = TextEncoding::Windows1252;
                out += cp1252ToUtf8(line);
            }
        }
    }
    carry_.erase(0, end);
}

ImportText decodeImportText(const std::string& bytes) {
    ImportTextReader reader{std::string_view(bytes)};
    ImportText text;
    text.binary = reader.binary();
    if (text.binary) return text;
    while (reader.read(text.utf8)) {
    }
    text.encoding = reader.encoding();
    text.nulLines = reader.nulLines();
    return text;
}

void holdMore(std::string& held, std::size_t used, const MoreText& more, bool& ended) {
    held.erase(0, used);
    const std::size_t goal = held.size() * 2 + 1;
    while (held.size() < goal) {
        if (!more(held)) {
            ended = true;
            return;
        }
    }
}

}  // namespace varnel
