// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/import_values.h"

#include "text/codepage.h"

namespace varnel {

void ImportValues::assignText(Field f, std::string_view utf8) {
    bool rewritten = false;
    // ASCII reads the same in the code page: copied into the value as it is.
    if (isAscii(utf8)) {
        values_[index(f)].assign(utf8);
    } else {
        values_[index(f)] = utf8ToCp1252(utf8, &rewritten);
    }
    if (f != Field::FirstName && f != Field::LastName) return;
    originals_[f == Field::FirstName ? 0 : 1].assign(utf8);
    if (!rewritten && originalName_.empty()) return;
    originalName_ = originals_[0];
    if (!originals_[0].empty() && !originals_[1].empty()) originalName_ += ' ';
    originalName_ += originals_[1];
}

void ImportValues::clear() {
    for (std::string& value : values_) value.clear();
    for (std::string& original : originals_) original.clear();
    originalName_.clear();
    order.clear();
    placeNotes.clear();
}

}  // namespace varnel
