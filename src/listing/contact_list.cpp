// SPDX-License-Identifier: GPL-3.0-or-later
#include "listing/contact_list.h"

#include <algorithm>
#include <cstdint>

#include "text/folded_order.h"
#include "text/strings.h"

namespace varnel {

namespace {

void sortUnique(std::vector<std::size_t>& positions, std::size_t size) {
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    while (!positions.empty() && positions.back() >= size) positions.pop_back();
}

// The text a row sorts by: its whole line or one column of it.
std::string_view sortKey(const ListRow& row, const LineFormat& format, int column,
                         std::string& scratch) {
    scratch.clear();
    appendListLine(scratch, row, format);
    return column == kWholeLine ? std::string_view(scratch) : listColumn(scratch, column);
}

}  // namespace

std::string_view listColumn(std::string_view line, int column) {
    std::size_t start = 0;
    for (int piece = 0; piece < column; ++piece) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) return {};
        start = tab + 1;
    }
    std::size_t end = column == kListColumns - 1 ? line.size() : line.find('\t', start);
    if (end == std::string_view::npos) end = line.size();
    return trimSpaces(line.substr(start, end - start));
}

std::string_view ContactList::column(std::size_t i, int column, std::string& scratch) const {
    scratch.clear();
    appendLine(scratch, i);
    return listColumn(scratch, column);
}

std::vector<std::uint32_t> ContactList::ordered(const std::vector<ListRow>& rows) const {
    // Lines are written for their keys as they are needed, never all at once:
    // 32 bytes a row, and again only for rows that agree in 24 bytes.
    FoldedOrder order(CaseFold::Lower, order_.descending);
    std::string scratch;
    for (const ListRow& row : rows) order.add(sortKey(row, format_, order_.column, scratch));
    return order.finish(
        [&](const std::vector<std::uint32_t>& wanted, const FoldedOrder::Visit& visit) {
            for (std::size_t n = 0; n < wanted.size(); ++n)
                visit(n, sortKey(rows[wanted[n]], format_, order_.column, scratch));
        });
}

void ContactList::sortBy(ListOrder order) {
    order_ = order;
    const std::vector<std::uint32_t> at = ordered(rows_);
    std::vector<ListRow> sorted;
    sorted.reserve(rows_.size());
    for (std::uint32_t i : at) sorted.push_back(std::move(rows_[i]));
    rows_ = std::move(sorted);
}

std::vector<std::size_t> ContactList::add(std::vector<ListRow> added) {
    // The rows held are in order already: one stable sort of them followed by
    // the newcomers puts each newcomer after the rows equal to it.
    const std::size_t held = rows_.size();
    rows_.reserve(held + added.size());
    for (ListRow& row : added) rows_.push_back(std::move(row));
    const std::vector<std::uint32_t> at = ordered(rows_);
    std::vector<std::size_t> moved(held);
    std::vector<ListRow> sorted;
    sorted.reserve(rows_.size());
    for (std::uint32_t i : at) {
        if (i < held) moved[i] = sorted.size();
        sorted.push_back(std::move(rows_[i]));
    }
    rows_ = std::move(sorted);
    if (held == 0) return {};
    return moved;
}

void ContactList::removeAt(std::vector<std::size_t> positions) {
    sortUnique(positions, rows_.size());
    if (positions.empty()) return;
    std::size_t out = positions.front();
    std::size_t next = 0;
    for (std::size_t in = positions.front(); in < rows_.size(); ++in) {
        if (next < positions.size() && positions[next] == in) {
            ++next;
            continue;
        }
        rows_[out++] = std::move(rows_[in]);
    }
    rows_.resize(out);
}

std::string clipboardTextOf(const ContactList& list, std::vector<std::size_t> positions) {
    sortUnique(positions, list.size());
    std::string text;
    for (std::size_t p : positions) {
        text.append("\r\n");
        list.appendLine(text, p);
    }
    return text;
}

std::vector<ListRow> pastedLines(std::string_view clipboard) {
    std::vector<ListRow> rows;
    // Like splitting an empty text: nothing to paste.
    if (clipboard.empty()) return rows;
    std::size_t start = 0;
    while (true) {
        std::size_t hit = clipboard.find("\r\n", start);
        if (hit == std::string_view::npos) {
            rows.push_back(ListRow::pasted(std::string(clipboard.substr(start))));
            break;
        }
        rows.push_back(ListRow::pasted(std::string(clipboard.substr(start, hit - start))));
        start = hit + 2;
    }
    return rows;
}

}  // namespace varnel
