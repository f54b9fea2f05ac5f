// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list window's working set: rows kept in ascending order of their whole
// line without regard to case, or by one column once the user asks. A row is
// a contact's fields or a pasted text; its line is written from them where it
// is shown. Cut, Copy and Paste edit it; the printouts read it in this order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "listing/list_lines.h"
#include "listing/list_row.h"

namespace varnel {

// The columns of a line are its tab-separated pieces; the last column holds
// the rest of the line. Ordering by column 0 to 6, or by the whole line.
inline constexpr int kListColumns = 7;
inline constexpr int kWholeLine = -1;

struct ListOrder {
    int column = kWholeLine;
    bool descending = false;
    friend bool operator==(const ListOrder&, const ListOrder&) = default;
};

// The text under `column` (0 to 6), without leading and trailing blanks;
// empty when the line has fewer pieces.
std::string_view listColumn(std::string_view line, int column);

class ContactList {
public:
    ContactList() = default;
    explicit ContactList(LineFormat format) : format_(std::move(format)) {}

    const std::vector<ListRow>& rows() const { return rows_; }
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    const ListRow& operator[](std::size_t i) const { return rows_[i]; }

    // How the rows' lines are written; setting it empties the list.
    const LineFormat& format() const { return format_; }
    void setFormat(LineFormat format) {
        clear();
        format_ = std::move(format);
    }

    // The line of row i, as Copy and the report give it.
    std::string line(std::size_t i) const { return listLineText(rows_[i], format_); }
    void appendLine(std::string& out, std::size_t i) const {
        appendListLine(out, rows_[i], format_);
    }
    // The text of row i under `column`, as listColumn reads it from its line;
    // `scratch` holds the line.
    std::string_view column(std::size_t i, int column, std::string& scratch) const;

    // Empties the list; a new list starts in the order of its whole lines.
    void clear() {
        rows_.clear();
        order_ = {};
    }

    const ListOrder& order() const { return order_; }
    // Reorders every row; rows that compare equal keep their order.
    void sortBy(ListOrder order);

    // Adds rows, each sorted in after the rows that compare equal to it.
    // Returns where every row held before the call now stands.
    std::vector<std::size_t> add(std::vector<ListRow> added);
    void add(ListRow row) { add(std::vector<ListRow>{std::move(row)}); }

    // Removes the rows at the given positions (any order, duplicates allowed).
    void removeAt(std::vector<std::size_t> positions);

private:
    // Where each row goes in the list's order; equal rows keep their order.
    std::vector<std::uint32_t> ordered(const std::vector<ListRow>& rows) const;

    std::vector<ListRow> rows_;
    LineFormat format_;
    ListOrder order_;
};

// What Copy and Cut put on the clipboard: CR LF before each chosen line, in
// list order. No line gives the empty text.
std::string clipboardTextOf(const ContactList& list, std::vector<std::size_t> positions);

// Paste: the clipboard text split at every CR LF, empty pieces included; each
// piece a row with no contact behind it. An empty clipboard gives no row.
std::vector<ListRow> pastedLines(std::string_view clipboard);

}  // namespace varnel
