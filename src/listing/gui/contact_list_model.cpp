// SPDX-License-Identifier: GPL-3.0-or-later
#include "listing/gui/contact_list_model.h"

#include "listing/contact_report.h"
#include "ports/gui/qt_text.h"

namespace varnel {

int ContactListModel::rowCount(const QModelIndex& parent) const {
    // The model is a flat table, so no index has children.
    return parent.isValid() ? 0 : static_cast<int>(list_.size());
}

int ContactListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kListColumns;
}

QVariant ContactListModel::data(const QModelIndex& index, int role) const {
    // An invalid index, or a row past the list, gives an empty value.
    if (!index.isValid() || index.row() < 0 ||
        static_cast<std::size_t>(index.row()) >= list_.size()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    // On screen the padding blanks inside a piece go: "12 Main St Apt 3".
    if (role == Qt::DisplayRole) {
        // The cell's text is the column piece of the row's line, read through the shared scratch_.
        // Simplified makes "12  Main St" show as "12 Main St".
        return fromCp(std::string(list_.column(row, index.column(), scratch_))).simplified();
    }
    // Each row's record number, which the window reads to open the row's contact.
    if (role == RecordRole) return list_[row].record();
    return {};
}

QVariant ContactListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kListColumns) {
        // Other sections, vertical headers and roles are left to the base class.
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return QString::fromLatin1(
        reportColumns(display()).headings[static_cast<std::size_t>(section)]);
}

void ContactListModel::sort(int column, Qt::SortOrder order) {
    // Columns out of range are ignored, and -1 is among them.
    if (column < 0 || column >= kListColumns) return;
    // A sort can move every row, so the whole model is reset.
    beginResetModel();
    list_.sortBy({column, order == Qt::DescendingOrder});
    endResetModel();
}

void ContactListModel::setFormat(LineFormat format) {
    // This compare must come before setFormat, because display() reads the list's current format.
    const bool newHeadings = format.display != display();
    beginResetModel();
    list_.setFormat(std::move(format));
    endResetModel();
    // The view reads the headings again only when the display has changed.
    if (newHeadings) emit headerDataChanged(Qt::Horizontal, 0, kListColumns - 1);
}

void ContactListModel::clear() {
    beginResetModel();
    list_.clear();
    endResetModel();
}

std::vector<std::size_t> ContactListModel::add(std::vector<ListRow> rows) {
    // Adding nothing moves nothing, so every row keeps its position and the view is not reset.
    if (rows.empty()) {
        std::vector<std::size_t> same(list_.size());
        for (std::size_t i = 0; i < same.size(); ++i) same[i] = i;
        return same;
    }
    beginResetModel();
    std::vector<std::size_t> moved = list_.add(std::move(rows));
    endResetModel();
    return moved;
}

void ContactListModel::removeAt(std::vector<std::size_t> rows) {
    // Removing nothing skips the reset, so the view's selection is kept.
    if (rows.empty()) return;
    beginResetModel();
    list_.removeAt(std::move(rows));
    endResetModel();
}

}  // namespace varnel
