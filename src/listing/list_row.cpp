// SPDX-License-Identifier: GPL-3.0-or-later
#include "listing/list_row.h"

#include "text/strings.h"

namespace varnel {

namespace {

// The fields a line, a cell or a label shows, in the order they are kept;
// 236 bytes at most, so each end fits in a byte.
constexpr std::array<Field, 14> kKeptFields = {
    Field::FirstName, Field::MI,    Field::LastName, Field::Street1,        Field::Street2,
    Field::City,      Field::State, Field::Zip,      Field::Country,        Field::HomePhone,
    Field::CellPhone, Field::Email, Field::Company,  Field::IncludeCompany,
};

constexpr int kNotKept = -1;

constexpr std::array<int, kFieldCount> slotsOfFields() {
    std::array<int, kFieldCount> slots{};
    for (int& s : slots) s = kNotKept;
    for (std::size_t i = 0; i < kKeptFields.size(); ++i)
        slots[static_cast<std::size_t>(kKeptFields[i])] = static_cast<int>(i);
    return slots;
}

constexpr std::array<int, kFieldCount> kSlot = slotsOfFields();

}  // namespace

ListRow ListRow::pasted(std::string text) {
    ListRow row;
    row.data_ = std::move(text);
    row.pasted_ = true;
    return row;
}

void ListRow::assign(const ContactRecord& contact, std::int32_t k) {
    static_assert(kKeptFields.size() == kKept);
    // One allocation of the exact size: a million rows stay small.
    std::size_t size = 0;
    for (Field f : kKeptFields) size += trimTrailingSpaces(contact.raw(f)).size();
    data_.clear();
    data_.reserve(size);
    for (std::size_t i = 0; i < kKept; ++i) {
        data_.append(trimTrailingSpaces(contact.raw(kKeptFields[i])));
        ends_[i] = static_cast<std::uint8_t>(data_.size());
    }
    pasted_ = false;
    record_ = k;
}

std::string_view ListRow::stored(Field field) const {
    const int slot = kSlot[static_cast<std::size_t>(field)];
    if (pasted_ || slot == kNotKept) return {};
    const auto i = static_cast<std::size_t>(slot);
    const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(data_).substr(begin, ends_[i] - begin);
}

std::string_view ListRow::trimmed(Field field) const { return trimLeadingSpaces(stored(field)); }

}  // namespace varnel
