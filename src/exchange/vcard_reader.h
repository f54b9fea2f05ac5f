// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vCard files (versions 2.1, 3.0 and 4.0): folded lines, quoted-printable
// values in any charset, grouped properties ("item1.ADR"), and the properties
// a contact record can hold. Embedded pictures are stepped over unread.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/contact_parts.h"

namespace varnel {

struct VCard {
    ContactParts parts;
    std::size_t line = 0;   // the line of its BEGIN:VCARD
    bool complete = false;  // its END:VCARD was found
};

// True when the text's first non-blank line is BEGIN:VCARD.
bool looksLikeVCard(std::string_view utf8);

// The cards of a text one at a time, in order; a card whose END:VCARD never
// comes is given incomplete. Only the card being read is held.
class VCardReader {
public:
    // Appends the next piece of text to its argument; false at the end.
    using MoreText = std::function<bool(std::string&)>;

    explicit VCardReader(MoreText more);
    // The whole text at once; it must outlive the reader.
    explicit VCardReader(std::string_view utf8);
    ~VCardReader();
    VCardReader(const VCardReader&) = delete;
    VCardReader& operator=(const VCardReader&) = delete;

    // The next card; false at the end of the text.
    bool next(VCard& card);

private:
    class Lines;
    std::unique_ptr<Lines> lines_;
    // The BEGIN:VCARD line that ended the card before, which never ended.
    std::size_t pendingBegin_ = 0;
};

// Every card of the text, in order.
std::vector<VCard> readVCards(std::string_view utf8);

}  // namespace varnel
