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

// FNV-1a over a key's bytes, its bits then mixed (MurmurHash3's finish),
// since the table takes its part, place and tag from different bits. The
// key's pieces are hashed as they stand, lower-cased on the way: an import
// builds no key string per contact.
class KeyHash {
public:
    void add(char c) {
        h_ ^= static_cast<unsigned char>(c);
        h_ *= 1099511628211ull;
    }
    void addLower(std::string_view text) {
        for (char c : text) add(toLowerCp1252(c));
    }
    std::uint64_t value() const {
        std::uint64_t h = h_;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ull;
        h ^= h >> 33;
        return h;
    }

private:
    std::uint64_t h_ = 1469598103934665603ull;
};

// The hash of emailKey(email); false when that key is empty.
bool emailHash(std::string_view email, std::uint64_t& hash) {
    email = trimSpaces(email);
    if (email.empty()) return false;
    KeyHash h;
    h.addLower(email);
    hash = h.value();
    return true;
}

// The hash of nameKey(first, last, company); false when that key is empty.
bool nameHash(std::string_view first, std::string_view last, std::string_view company,
              std::uint64_t& hash) {
    first = trimSpaces(first);
    last = trimSpaces(last);
    KeyHash h;
    if (first.empty() && last.empty()) {
        company = trimSpaces(company);
        if (company.empty()) return false;
        h.add('\n');
        h.add('\n');
        h.addLower(company);
    } else {
        h.addLower(first);
        h.add('\n');
        h.addLower(last);
    }
    hash = h.value();
    return true;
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

DuplicateIndex::Keys DuplicateIndex::keysOf(std::string_view firstName, std::string_view lastName,
                                            std::string_view email, std::string_view company) {
    Keys keys;
    keys.hasEmail = emailHash(email, keys.email);
    keys.hasName = nameHash(firstName, lastName, company, keys.name);
    return keys;
}

void DuplicateIndex::add(const ContactRecord& record, std::int32_t recordNumber) {
    add(keysOf(record.raw(Field::FirstName), record.raw(Field::LastName), record.raw(Field::Email),
               record.raw(Field::Company)),
        recordNumber);
}

void DuplicateIndex::add(const Keys& keys, std::int32_t recordNumber) {
    ++size_;
    if (keys.hasEmail) emails_.add(keys.email, recordNumber);
    if (keys.hasName) names_.add(keys.name, recordNumber);
}

std::int32_t DuplicateIndex::duplicateOf(std::string_view firstName, std::string_view lastName,
                                         std::string_view email, std::string_view company) const {
    const auto any = [](std::int32_t) { return true; };
    std::uint64_t hash = 0;
    if (emailHash(email, hash)) {
        if (std::int32_t k = emails_.first(hash, any)) return k;
    }
    if (nameHash(firstName, lastName, company, hash)) return names_.first(hash, any);
    return 0;
}

std::int32_t DuplicateIndex::confirmedDuplicateOf(
    std::string_view firstName, std::string_view lastName, std::string_view email,
    std::string_view company, const std::function<ContactRecord(std::int32_t)>& recordOf) const {
    return confirmedDuplicateOf(keysOf(firstName, lastName, email, company), firstName, lastName,
                                email, company, recordOf);
}

std::int32_t DuplicateIndex::confirmedDuplicateOf(
    const Keys& keys, std::string_view firstName, std::string_view lastName, std::string_view email,
    std::string_view company, const std::function<ContactRecord(std::int32_t)>& recordOf) const {
    // The keys themselves are built only when a hash names a record.
    if (keys.hasEmail) {
        const auto same = [&](std::int32_t k) {
            return emailKey(recordOf(k).get(Field::Email)) == emailKey(email);
        };
        if (std::int32_t k = emails_.first(keys.email, same)) return k;
    }
    if (keys.hasName) {
        const auto same = [&](std::int32_t k) {
            const ContactRecord r = recordOf(k);
            return nameKey(r.get(Field::FirstName), r.get(Field::LastName),
                           r.get(Field::Company)) == nameKey(firstName, lastName, company);
        };
        return names_.first(keys.name, same);
    }
    return 0;
}

}  // namespace varnel
