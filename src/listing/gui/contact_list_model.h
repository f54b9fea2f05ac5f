// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list window's rows for a table view: the core working set behind a
// model, each piece of a row's line under its column heading, written only
// when the table asks for it, so 1,000,000 rows cost no widget items.
#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "listing/contact_list.h"

namespace varnel {

class ContactListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The record number of a row's contact (0 for a pasted line).
    static constexpr int RecordRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // A click on a heading: the whole list takes that column's order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    const ContactList& list() const { return list_; }
    // The headings, and the report's columns, follow the display the list
    // was built with, whatever the display option shows by now.
    ListDisplay display() const { return list_.format().display; }
    // Empties the list for rows written in `format`.
    void setFormat(LineFormat format);
    void clear();
    // Sorts the rows in; returns where each row held before now stands.
    std::vector<std::size_t> add(std::vector<ListRow> rows);
    void removeAt(std::vector<std::size_t> rows);

private:
    ContactList list_;
    mutable std::string scratch_;  // the line a cell is read from
};

}  // namespace varnel
