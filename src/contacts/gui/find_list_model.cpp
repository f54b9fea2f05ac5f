// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/gui/find_list_model.h"

#include <array>
#include <string>

#include "ports/gui/qt_text.h"

namespace varnel {

namespace {

// Windows-1252 is one byte per character, so a table converts long lists fast.
const std::array<QChar, 256>& cp1252Chars() {
    // Built once, on the first call, as a function-local static. Each byte is converted on its
    // own, and a byte that gives no character becomes '?'.
    static const std::array<QChar, 256> table = [] {
        std::array<QChar, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const QString one = fromCp(std::string(1, static_cast<char>(b)));
            t[static_cast<std::size_t>(b)] = one.isEmpty() ? QChar('?') : one.front();
        }
        return t;
    }();
    return table;
}

// One table lookup per byte, so the output has exactly as many characters as the input has bytes.
QString fromCpFast(const std::string& text) {
    const auto& table = cp1252Chars();
    // The buffer is left uninitialized because the loop below writes every slot.
    QString out(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* data = out.data();
    for (unsigned char c : text) *data++ = table[c];
    return out;
}

}  // namespace

// A single reset replaces everything at once, with no signal per row.
void FindListModel::setEntries(std::vector<FindEntry> entries) {
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

std::int32_t FindListModel::recordAt(int row) const {
    // An out-of-range row gives 0, which the browser reads as no record.
    if (row < 0 || row >= rowCount()) return 0;
    return entries_[static_cast<std::size_t>(row)].record;
}

void FindListModel::removeEntry(int row) {
    if (row < 0 || row >= rowCount()) return;
    // Removing one row lets the view drop just that row instead of rebuilding.
    beginRemoveRows(QModelIndex(), row, row);
    entries_.erase(entries_.begin() + row);
    endRemoveRows();
}

// A reset, because replaceFindEntry may move the entry to a new place in the order.
void FindListModel::replaceEntry(FindEntry entry) {
    beginResetModel();
    replaceFindEntry(entries_, std::move(entry));
    endResetModel();
}

int FindListModel::rowCount(const QModelIndex& parent) const {
    // A flat list has rows only under the invalid root index.
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant FindListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const FindEntry& e = entries_[static_cast<std::size_t>(index.row())];
    // Converted only when shown, so a long list costs nothing until it is opened.
    if (role == Qt::DisplayRole || role == Qt::EditRole) return fromCpFast(e.text);
    // RecordRole carries the record number for any view that asks.
    if (role == RecordRole) return e.record;
    return {};
}

}  // namespace varnel
