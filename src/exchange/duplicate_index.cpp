// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/duplicate_index.h"

#include "text/strings.h"

namespace varnel {

namespace {

std::string emailKey(std::string_view email) { return toLowerCp1252(trimSpaces(email)); }

// Empty when the contact has no name at all: then names decide nothing. A
// company without a person stands for its name.
std::string nameKey(std::string_view first, std::string_view last, std::string_view company) {
    first = trimSpaces(first);
    last = trimSpaces(last);
    if (first.empty() && last.empty()) {
        company = trimSpaces(company);
        return company.empty() ? std::string() : "\n\n" + toLowerCp1252(company);
    }
    std::string key = toLowerCp1252(first);
    key += '\n';  // no name holds a line break
    key += toLowerCp1252(last);
    return key;
}

// FNV-1a over the key's bytes, its bits then mixed (MurmurHash3's finish),
// since the table takes its part, place and tag from different bits.
std::uint64_t hashOf(const std::string& key) {
    std::uint64_t h = 1469598103934665603ull;
    for (char c : key) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return h;
}

}  // namespace

bool matchesRecord(const ContactRecord& record, std::string_view firstName,
                   std::string_view lastName, std::string_view email, std::string_view company) {
    const std::string e = emailKey(email);
    if (!e.empty() && emailKey(record.get(Field::Email)) == e) return true;
    const std::string n = nameKey(firstName, lastName, company);
    return !n.empty() && nameKey(record.get(Field::FirstName), record.get(Field::LastName),
                                 record.get(Field::Company)) == n;
}

void DuplicateIndex::KeyTable::add(std::uint64_t hash, std::int32_t record) {
    Part& part = parts_[partOf(hash)];
    const auto put = [](std::vector<Slot>& slots, const Slot& slot) {
        const std::size_t size = slots.size();
        std::size_t at = placeOf(slot.tag, size);
        while (slots[at].record != 0) at = at + 1 == size ? 0 : at + 1;
        slots[at] = slot;
    };
    // At most four fifths full: a search then ends within a few slots.
    if ((part.used + 1) * 5 > part.slots.size() * 4) {
        std::vector<Slot> old(std::max<std::size_t>(part.slots.size() * 3 / 2, 16));
        old.swap(part.slots);
        for (const Slot& s : old) {
            if (s.record != 0) put(part.slots, s);
        }
    }
    put(part.slots, Slot{tagOf(hash), record});
    ++part.used;
}

DuplicateIndex::DuplicateIndex(const ContactFile& file, std::int32_t count) {
    if (count <= 0) return;
    file.forEach([&](std::int32_t k, const ContactRecord& r) {
        if (k <= count) add(r, k);
    });
}

void DuplicateIndex::add(const ContactRecord& record, std::int32_t recordNumber) {
    ++size_;
    if (std::string e = emailKey(record.get(Field::Email)); !e.empty()) {
        emails_.add(hashOf(e), recordNumber);
    }
    if (std::string n = nameKey(record.get(Field::FirstName), record.get(Field::LastName),
                                record.get(Field::Company));
        !n.empty()) {
        names_.add(hashOf(n), recordNumber);
    }
}

std::int32_t DuplicateIndex::duplicateOf(std::string_view firstName, std::string_view lastName,
                                         std::string_view email, std::string_view company) const {
    const auto any = [](std::int32_t) { return true; };
    if (std::string e = emailKey(email); !e.empty()) {
        if (std::int32_t k = emails_.first(hashOf(e), any)) return k;
    }
    if (std::string n = nameKey(firstName, lastName, company); !n.empty()) {
        return names_.first(hashOf(n), any);
    }
    return 0;
}

std::int32_t DuplicateIndex::confirmedDuplicateOf(
    std::string_view firstName, std::string_view lastName, std::string_view email,
    std::string_view company, const std::function<ContactRecord(std::int32_t)>& recordOf) const {
    if (std::string e = emailKey(email); !e.empty()) {
        const auto same = [&](std::int32_t k) {
            return emailKey(recordOf(k).get(Field::Email)) == e;
        };
        if (std::int32_t k = emails_.first(hashOf(e), same)) return k;
    }
    if (std::string n = nameKey(firstName, lastName, company); !n.empty()) {
        const auto same = [&](std::int32_t k) {
            const ContactRecord r = recordOf(k);
            return nameKey(r.get(Field::FirstName), r.get(Field::LastName),
                           r.get(Field::Company)) == n;
        };
        return names_.first(hashOf(n), same);
    }
    return 0;
}

}  // namespace varnel
