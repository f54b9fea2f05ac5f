// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One row of the list window: the fields of a contact that its line, its
// table cells and its label are made from, or a pasted text that no contact
// stands behind.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "store/contact_record.h"

namespace varnel {

class ListRow {
public:
    ListRow() = default;
    // The contact of record `k` (0 when it comes from no file).
    ListRow(const ContactRecord& contact, std::int32_t k) { assign(contact, k); }
    // A line of pasted text.
    static ListRow pasted(std::string text);

    // Makes this row the contact's, keeping the memory it has.
    void assign(const ContactRecord& contact, std::int32_t k);

    bool isPasted() const { return pasted_; }
    // The record number of the contact; 0 for a pasted row.
    std::int32_t record() const { return record_; }
    // The pasted text; empty for a contact.
    std::string_view pastedText() const { return pasted_ ? std::string_view(data_) : ""; }

    // The field as stored, its trailing blanks left off; padded to its width
    // again it is the stored field byte for byte. Empty for a pasted row and
    // for a field the list never shows (notes, birthdate, work phone...).
    std::string_view stored(Field field) const;
    // Without leading blanks too, as ContactRecord::get gives it.
    std::string_view trimmed(Field field) const;

    friend bool operator==(const ListRow&, const ListRow&) = default;

private:
    static constexpr std::size_t kKept = 14;

    std::string data_;                        // the kept fields one after another, or the text
    std::array<std::uint8_t, kKept> ends_{};  // where each kept field ends in data_
    bool pasted_ = false;
    std::int32_t record_ = 0;
};

}  // namespace varnel
