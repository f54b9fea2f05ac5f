// SPDX-License-Identifier: GPL-3.0-or-later
// Reading comma-separated records as RFC 4180 writes them.
#include "exchange/csv_reader.h"

#include <gtest/gtest.h>

#include "exchange/import_text.h"
#include "support/temp_dir.h"
#include "text/run_error.h"

namespace varnel {
namespace {

using testing::TempDir;
using testing::writeFileBytes;

using Fields = std::vector<std::string>;
using Records = std::vector<Fields>;

// Pulls records from a CsvReader until next returns false, reusing one CsvRecord. When given,
// lines and unclosed receive each record's line and unclosedQuote flag in the same order as the
// returned fields.
Records recordsOf(std::string_view text, std::vector<std::size_t>* lines = nullptr,
                  std::vector<bool>* unclosed = nullptr) {
    CsvReader reader(text);
    CsvRecord record;
    Records all;
    while (reader.next(record)) {
        all.push_back(record.fields);
        if (lines) lines->push_back(record.line);
        if (unclosed) unclosed->push_back(record.unclosedQuote);
    }
    return all;
}

// Empty text has no records, yet a lone "\n" is one record with one empty field. A blank line in
// the middle is an empty-field record. A break at the very end adds no record.
TEST(CsvReader, RecordsEndAtCrLfLfOrALoneCr) {
    EXPECT_EQ(recordsOf("a\r\nb\nc\rd"), (Records{{"a"}, {"b"}, {"c"}, {"d"}}));
    EXPECT_EQ(recordsOf("a\r\n\r\nb\r\n"), (Records{{"a"}, {""}, {"b"}}));
    EXPECT_EQ(recordsOf(""), Records{});
    EXPECT_EQ(recordsOf("\n"), Records{{""}});
}

TEST(CsvReader, QuotedValuesHoldCommasQuotesAndLineBreaks) {
    std::vector<std::size_t> lines;
    EXPECT_EQ(recordsOf("\"Ann\",\"Lee, Jr.\",\"ann.lee@example.net\"\r\n"
                        "Ann,\"first line\r\nsecond line\",x\r\nBob,y\r\n"
                        "\"say \"\"hi\"\"\",,\"\"\n",
                        &lines),
              (Records{{"Ann", "Lee, Jr.", "ann.lee@example.net"},
                       {"Ann", "first line\r\nsecond line", "x"},
                       {"Bob", "y"},
                       {"say \"hi\"", "", ""}}));
    // Line numbers count the breaks inside quotes.
    EXPECT_EQ(lines, (std::vector<std::size_t>{1, 2, 4, 5}));
}

// A quote that does not open a value is kept as a character. After a closing quote, the rest of
// the value is appended to it: "a"b gives ab.
TEST(CsvReader, AQuoteInsideAValueIsAPlainCharacter) {
    EXPECT_EQ(recordsOf("Ann,Bob \"Bobby\" Lee\nnext\n"),
              (Records{{"Ann", "Bob \"Bobby\" Lee"}, {"next"}}));
    EXPECT_EQ(recordsOf("5\" floppy,x\ny"), (Records{{"5\" floppy", "x"}, {"y"}}));
    // Text after a closing quote stays with its value.
    EXPECT_EQ(recordsOf("\"a\"b,c"), (Records{{"ab", "c"}}));
}

// An unclosed quote keeps its opening quote in the value, ends at the next line break and sets
// unclosedQuote. All 60 following records are then read normally, not swallowed into one value.
TEST(CsvReader, AQuoteThatNeverClosesEndsAtItsFirstLineBreak) {
    std::string rest;
    Records expected = {{"Ann", "\"Lee", "a@x.com"}};
    for (int i = 0; i < 60; ++i) {
        rest += "P" + std::to_string(i) + ",Q,p@x.com\r\n";
        expected.push_back({"P" + std::to_string(i), "Q", "p@x.com"});
    }
    std::vector<bool> unclosed;
    EXPECT_EQ(recordsOf("Ann,\"Lee,a@x.com\r\n" + rest, nullptr, &unclosed), expected);
    EXPECT_TRUE(unclosed[0]);
    EXPECT_FALSE(unclosed[1]);
    // The same with lone CRs and one long line after the quote.
    std::string longLine(70 * 1024, 'z');
    EXPECT_EQ(recordsOf("\"open\rnext\r" + longLine + "\r\nlast"),
              (Records{{"\"open"}, {"next"}, {longLine}, {"last"}}));
    // At the end of the text.
    EXPECT_EQ(recordsOf("a,\"b"), (Records{{"a", "\"b"}}));
    // A closed quote with a few breaks stays one record.
    EXPECT_EQ(recordsOf("\"a\r\nb\r\nc\",d\r\ne"), (Records{{"a\r\nb\r\nc", "d"}, {"e"}}));
}

// 5 MiB values come back whole, both bare and quoted, so no fixed buffer limits a field.
TEST(CsvReader, ValuesLongerThanAnyBufferStayWhole) {
    std::string big(5u << 20, 'q');
    EXPECT_EQ(recordsOf(big + "\r\n\"" + big + "\""), (Records{{big}, {big}}));
}

// The separator given to the constructor replaces the comma, which becomes a plain character even
// inside quotes. The trailing ";" gives two empty fields. excelSeparatorLine returns the separator
// named by a leading "sep=" line, or 0 when it is refused: "sep=" and "SEP=" are accepted but
// "Sep=" is not, ",,," is taken as a comma, and ";x" is refused.
TEST(CsvReader, OtherSeparatorsAndExcelsSepLine) {
    CsvReader reader("a;\"b;c\",d\r\n;", ';');
    CsvRecord record;
    ASSERT_TRUE(reader.next(record));
    EXPECT_EQ(record.fields, (Fields{"a", "b;c,d"}));
    ASSERT_TRUE(reader.next(record));
    EXPECT_EQ(record.fields, (Fields{"", ""}));
    const std::pair<std::string_view, char> lines[] = {
        {"sep=;\r\nx", ';'}, {"SEP=\t\nx", '\t'}, {"sep=|", '|'},   {"sep=,,,\r\nx", ','},
        {"sep=\r\nx", 0},    {"sep=;x\r\n", 0},   {"Sep=;\r\n", 0}, {"First;sep=;", 0},
    };
    for (const auto& [text, separator] : lines) {
        // The 99 only shows whether end was set. When a separator is found, end must point just
        // past the sep line and its break.
        std::size_t end = 99;
        EXPECT_EQ(excelSeparatorLine(text, end), separator) << text;
        if (separator != 0) {
            EXPECT_EQ(text.substr(end), text.ends_with('x') ? "x" : "") << text;
        }
    }
}

// Each case gives raw bytes, the UTF-8 that decodeImportText must produce and the encoding it must
// report. A byte-order mark is dropped from the output.
TEST(ImportText, EncodingsAreRecognised) {
    struct Case {
        std::string bytes;
        std::string utf8;
        TextEncoding encoding;
    };
    const Case cases[] = {
        {"Jos\xC3\xA9", "Jos\xC3\xA9", TextEncoding::Utf8},
        {"\xEF\xBB\xBFJos\xC3\xA9", "Jos\xC3\xA9", TextEncoding::Utf8},
        {"Jos\xE9,M\xFCller", "Jos\xC3\xA9,M\xC3\xBCller", TextEncoding::Windows1252},
        {std::string("\xFF\xFEJ\0\xE9\0A\x01", 8), "J\xC3\xA9\xC5\x81", TextEncoding::Utf16Le},
        {std::string("\xFE\xFF\0J\0\xE9\xD8\x3D\xDE\x00", 10), "J\xC3\xA9\xF0\x9F\x98\x80",
         TextEncoding::Utf16Be},
        // Without a mark, the zero bytes of ASCII text tell UTF-16.
        {std::string("F\0i\0r\0s\0t\0,\0L\0a\0s\0t\0", 20), "First,Last", TextEncoding::Utf16Le},
        {std::string("\0F\0i\0r\0s\0t", 10), "First", TextEncoding::Utf16Be},
        // A file pieced together from both is decided line by line.
        {"\xEF\xBB\xBFJos\xC3\xA9\nRen\xE9\n", "Jos\xC3\xA9\nRen\xC3\xA9\n",
         TextEncoding::Windows1252},
    };
    for (const Case& c : cases) {
        ImportText text = decodeImportText(c.bytes);
        EXPECT_FALSE(text.binary);
        EXPECT_EQ(text.utf8, c.utf8);
        EXPECT_EQ(text.encoding, c.encoding);
    }
    // This short header with zero bytes in it is flagged binary.
    EXPECT_TRUE(decodeImportText(std::string("PK\3\4\0\0\x08\0\0\0\x1F\x8B", 12)).binary);
    // A stray zero byte empties its line only; in the first line, or in more than a
    // quarter of them, it is a binary file.
    const ImportText stray = decodeImportText(std::string("a\r\nb\0c\r\nd\ne\0\nf\ng\nh\ni\n", 21));
    EXPECT_FALSE(stray.binary);
    EXPECT_EQ(stray.utf8, "a\r\n\r\nd\n\nf\ng\nh\ni\n");
    EXPECT_EQ(stray.nulLines, (std::vector<std::size_t>{2, 4}));
    // A zero byte in the first line makes the whole file binary.
    EXPECT_TRUE(decodeImportText(std::string("a\0\nb\nc\nd\n", 9)).binary);
    // Two zero-byte lines out of four is more than a quarter, so the file is binary.
    EXPECT_TRUE(decodeImportText(std::string("a\nb\0\nc\0\nd\n", 10)).binary);
}

// readWholeFile throws RunError: 53 for a missing path and 75 for a folder. ADD_FAILURE is reached
// only if no exception is thrown. A real file comes back byte for byte.
TEST(ImportText, AMissingFileOrAFolderIsAnError) {
    TempDir dir;
    for (auto [path, number] : {std::pair{dir / "missing.csv", 53}, {dir.path(), 75}}) {
        try {
            readWholeFile(path);
            ADD_FAILURE() << path;
        } catch (const RunError& e) {
            EXPECT_EQ(e.number(), number);
        }
    }
    writeFileBytes(dir / "in.csv", "a,b\r\n");
    EXPECT_EQ(readWholeFile(dir / "in.csv"), "a,b\r\n");
}

// Plain ASCII and complete multi-byte sequences pass. A cut-off sequence or another malformed one
// fails.
TEST(IsValidUtf8, OnlyWellFormedSequences) {
    EXPECT_TRUE(isValidUtf8("plain"));
    EXPECT_TRUE(isValidUtf8("\xC3\xA9"));
    EXPECT_TRUE(isValidUtf8("\xE2\x82\xAC"));
    EXPECT_FALSE(isValidUtf8("\xC3"));
    EXPECT_FALSE(isValidUtf8("\xE9t\xE9"));
    EXPECT_FALSE(isValidUtf8("\xC0\x80"));
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));
}

}  // namespace
}  // namespace varnel
