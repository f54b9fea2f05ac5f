// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/csv_reader.h"

#include "exchange/import_text.h"

namespace varnel {

bool startsAsFormula(std::string_view value) {
    const std::size_t at = value.find_first_not_of('\'');
    return at != std::string_view::npos &&
           std::string_view("=+-@\t\r").find(value[at]) != std::string_view::npos;
}

std::string withoutFormulaGuard(std::string value) {
    if (value.starts_with('\'') && startsAsFormula(value)) value.erase(0, 1);
    return value;
}

namespace {

bool isBreak(char c) { return c == '\r' || c == '\n'; }

}  // namespace

char excelSeparatorLine(std::string_view text, std::size_t& lineEnd) {
    if (text.size() < 5 || (text.substr(0, 4) != "sep=" && text.substr(0, 4) != "SEP=")) return 0;
    const char sep = text[4];
    std::size_t at = 5;
    if (sep == '\r' || sep == '\n') return 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == sep)) ++at;
    if (at < text.size() && text[at] == '\r') ++at;
    if (at < text.size() && text[at] == '\n') ++at;
    if (at < text.size() && at > 0 && text[at - 1] != '\n' && text[at - 1] != '\r') return 0;
    lineEnd = at;
    return sep;
}

std::array<unsigned char, 256> CsvReader::stopsFor(char separator) {
    std::array<unsigned char, 256> stops{};
    for (const char c : {'\r', '\n'})
        stops[static_cast<unsigned char>(c)] = kEndsPlain | kEndsQuoted;
    stops[static_cast<unsigned char>(separator)] |= kEndsPlain;
    stops[static_cast<unsigned char>('"')] |= kEndsQuoted;
    return stops;
}

// The first of `from` onwards that ends a plain stretch: one look-up a
// character, as this runs over every byte of the file.
std::size_t CsvReader::findStop(std::size_t from, unsigned char kind) const {
    const std::size_t n = text_.size();
    const char* text = text_.data();
    while (from < n && (stops_[static_cast<unsigned char>(text[from])] & kind) == 0) ++from;
    return from;
}

bool CsvReader::fill() {
    if (ended_) return false;
    holdMore(held_, pos_, more_, ended_);
    pos_ = 0;
    text_ = held_;
    return true;
}

bool CsvReader::next(CsvRecord& record) {
    for (;;) {
        if (pos_ >= text_.size()) {
            if (!fill()) return false;
            continue;
        }
        record.line = line_;
        record.unclosedQuote = false;
        Parse result = parse(record, false);
        if (result == Parse::Unclosed) {
            record.unclosedQuote = true;
            result = parse(record, true);
        }
        if (result == Parse::Done) return true;
        fill();
    }
}

CsvReader::Parse CsvReader::parse(CsvRecord& record, bool quotesAreLiteral) {
    // The record's strings are reused, each keeping its room for the next record.
    std::vector<std::string>& fields = record.fields;
    std::size_t count = 0;
    const std::size_t n = text_.size();
    // The end of the text held is the end of the record only at the end of all text.
    const bool more = !ended_;
    std::size_t i = pos_;
    // Line breaks only stand inside quoted values: each ends a line but for
    // the CR of a CR LF.
    std::size_t lines = 0;
    for (;;) {
        if (count == fields.size()) fields.emplace_back();
        std::string& field = fields[count++];
        field.clear();
        if (i >= n && more) return Parse::NeedMore;
        if (!quotesAreLiteral && i < n && text_[i] == '"') {
            ++i;
            std::size_t breaks = 0;
            std::size_t firstBreak = 0;
            bool closed = false;
            while (i < n) {
                // Copy the plain stretch up to the next quote or line break at once.
                std::size_t stop = findStop(i, kEndsQuoted);
                field.append(text_.substr(i, stop - i));
                i = stop;
                if (i >= n) break;
                char c = text_[i];
                if (c == '"') {
                    if (i + 1 >= n && more) return Parse::NeedMore;
                    if (i + 1 < n && text_[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                if (breaks++ == 0) firstBreak = field.size();
                if (breaks > kMaxQuotedBreaks || field.size() - firstBreak > kMaxQuotedBytes) {
                    return Parse::Unclosed;
                }
                if (c == '\n' || i + 1 >= n || text_[i + 1] != '\n') ++lines;
                field += c;
                ++i;
            }
            if (!closed) return more ? Parse::NeedMore : Parse::Unclosed;
            // Text between the closing quote and the next separator stays with the value.
            std::size_t stop = findStop(i, kEndsPlain);
            if (stop >= n && more) return Parse::NeedMore;
            field.append(text_.substr(i, stop - i));
            i = stop;
        } else {
            std::size_t stop = findStop(i, kEndsPlain);
            if (stop >= n && more) return Parse::NeedMore;
            field.append(text_.substr(i, stop - i));
            i = stop;
        }
        if (i < n && text_[i] == separator_) {
            ++i;
            continue;
        }
        break;
    }
    fields.resize(count);
    // A CR at the end of the text held may be the first half of CR LF.
    if (i + 1 >= n && i < n && text_[i] == '\r' && more) return Parse::NeedMore;
    line_ += lines;
    if (i < n && isBreak(text_[i])) {
        if (text_[i] == '\r' && i + 1 < n && text_[i + 1] == '\n') ++i;
        ++i;
        ++line_;
    }
    pos_ = i;
    return Parse::Done;
}

}  // namespace varnel
