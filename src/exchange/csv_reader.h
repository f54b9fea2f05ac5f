// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records of separated text as RFC 4180 writes them, with a comma, semicolon,
// tab or "|" between values: a value in double quotes holds separators,
// doubled quotes and line breaks. Records end at CR LF, LF or a lone CR
// outside quotes.
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varnel {

struct CsvRecord {
    std::vector<std::string> fields;
    std::size_t line = 0;        // where the record starts, from 1
    bool unclosedQuote = false;  // a quote never closed: read as a plain character
};

// A cell that a spreadsheet would take for a formula: one that begins with
// "=", "+", "-", "@", a tab or a CR, after any apostrophes. The export writes
// such a cell with one more apostrophe in front, as OWASP advises, and the
// import takes that one off again, so a round trip is exact.
bool startsAsFormula(std::string_view value);
// `value` without the apostrophe the export put before a formula-like cell.
std::string withoutFormulaGuard(std::string value);

// The separator an Excel "sep=;" first line names, or 0; `lineEnd` is where
// the text after that line begins.
char excelSeparatorLine(std::string_view text, std::size_t& lineEnd);

class CsvReader {
public:
    // Appends the next piece of text to its argument; false at the end.
    using MoreText = std::function<bool(std::string&)>;

    // The whole text at once; it must outlive the reader.
    explicit CsvReader(std::string_view text, char separator = ',')
        : text_(text), separator_(separator), stops_(stopsFor(separator)), ended_(true) {}
    // Text that comes in pieces: only the record being read is held whole.
    CsvReader(MoreText more, char separator)
        : separator_(separator), stops_(stopsFor(separator)), more_(std::move(more)) {}

    // The next record; false at the end of the text.
    bool next(CsvRecord& record);

    // A quoted value may hold a few line breaks (multi-line notes); one that
    // runs on past these limits, or to the end of the text, was never closed
    // and the record ends at its first line break instead.
    static constexpr std::size_t kMaxQuotedBreaks = 50;
    static constexpr std::size_t kMaxQuotedBytes = std::size_t{64} * 1024;

private:
    enum class Parse { Done, Unclosed, NeedMore };
    // Parses one record from pos_: Unclosed when a quote does not close,
    // NeedMore when the record may go on past the text held.
    Parse parse(CsvRecord& record, bool quotesAreLiteral);
    // Drops what was read and holds more text: at least as much again as the
    // record begun, so that a long record costs linear time. False at the end.
    bool fill();

    // Which characters end a plain stretch of a value, one bit each for
    // outside quotes (the separator, CR, LF) and inside (the quote, CR, LF).
    static constexpr unsigned char kEndsPlain = 1;
    static constexpr unsigned char kEndsQuoted = 2;
    static std::array<unsigned char, 256> stopsFor(char separator);
    std::size_t findStop(std::size_t from, unsigned char kind) const;

    std::string_view text_;
    char separator_;
    std::array<unsigned char, 256> stops_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    bool ended_ = false;
    MoreText more_;
    std::string held_;
};

}  // namespace varnel
