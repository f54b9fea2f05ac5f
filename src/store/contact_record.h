// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One contact: 518 bytes of fixed-width Windows-1252 fields, "|" between
// them and CR LF at the end, exactly as the contact file holds it.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace varnel {

enum class Field {
    FirstName,
    MI,
    LastName,
    Street1,
    Street2,
    City,
    State,
    Zip,
    Country,
    HomePhone,
    CellPhone,
    WorkPhone,
    Email,
    Birthdate,
    Category,
    Notes,
    Company,
    IncludeCompany,
    BdayReminder,
};

constexpr std::size_t kFieldCount = 19;

struct FieldLayout {
    std::size_t offset;
    std::size_t width;
};

// Inline: an import looks up every field of every contact.
inline constexpr std::array<FieldLayout, kFieldCount> kFieldLayouts = {{
    {0, 14},     // FirstName
    {15, 1},     // MI
    {17, 18},    // LastName
    {36, 30},    // Street1
    {67, 15},    // Street2
    {83, 16},    // City
    {100, 2},    // State
    {103, 10},   // Zip
    {114, 19},   // Country
    {134, 15},   // HomePhone
    {150, 15},   // CellPhone
    {166, 13},   // WorkPhone
    {180, 50},   // Email
    {231, 8},    // Birthdate
    {240, 80},   // Category
    {321, 160},  // Notes
    {482, 30},   // Company
    {513, 1},    // IncludeCompany
    {515, 1},    // BdayReminder
}};

constexpr FieldLayout layoutOf(Field field) {
    return kFieldLayouts[static_cast<std::size_t>(field)];
}

class ContactRecord {
public:
    static constexpr std::size_t Size = 518;
    static constexpr std::string_view DeletedMarker = "*DELETED*";

    // A fresh record: every field blank, all separators "|", CR LF at the end.
    ContactRecord();

    // The record exactly as stored; `size` bytes are copied and the rest is blank.
    static ContactRecord fromBytes(const char* data, std::size_t size = Size);

    // The field as stored, trailing blanks included.
    std::string_view raw(Field field) const;
    // The field as readers use it: leading and trailing spaces removed.
    std::string get(Field field) const;
    // Stores a value: leading spaces removed, cut to the width, space-filled.
    void set(Field field, std::string_view value);

    bool isDeleted() const;

    const std::array<char, Size>& bytes() const { return bytes_; }
    const char* data() const { return bytes_.data(); }

    friend bool operator==(const ContactRecord&, const ContactRecord&) = default;

private:
    std::array<char, Size> bytes_;
};

}  // namespace varnel
