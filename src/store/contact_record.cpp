// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/contact_record.h"

#include <algorithm>
#include <cstring>

#include "text/strings.h"

namespace varnel {

namespace {

// Made once: an import makes a fresh record for every contact.
constexpr std::array<char, ContactRecord::Size> kBlankRecord = [] {
    std::array<char, ContactRecord::Size> bytes{};
    bytes.fill(' ');
    // Separators follow every field except the last one, which is followed by CR LF.
    for (std::size_t i = 0; i + 1 < kFieldCount; ++i) {
        bytes[kFieldLayouts[i].offset + kFieldLayouts[i].width] = '|';
    }
    bytes[516] = '\r';
    bytes[517] = '\n';
    return bytes;
}();

}  // namespace

ContactRecord::ContactRecord() : bytes_(kBlankRecord) {}

ContactRecord ContactRecord::fromBytes(const char* data, std::size_t size) {
    ContactRecord record;
    record.bytes_.fill(' ');
    std::memcpy(record.bytes_.data(), data, std::min(size, Size));
    return record;
}

std::string_view ContactRecord::raw(Field field) const {
    FieldLayout l = layoutOf(field);
    return std::string_view(bytes_.data() + l.offset, l.width);
}

std::string ContactRecord::get(Field field) const { return std::string(trimSpaces(raw(field))); }

void ContactRecord::set(Field field, std::string_view value) {
    const FieldLayout l = layoutOf(field);
    value = trimLeadingSpaces(value).substr(0, l.width);
    char* at = bytes_.data() + l.offset;
    if (!value.empty()) std::memcpy(at, value.data(), value.size());
    std::memset(at + value.size(), ' ', l.width - value.size());
}

bool ContactRecord::isDeleted() const { return startsWith(raw(Field::FirstName), DeletedMarker); }

}  // namespace varnel
