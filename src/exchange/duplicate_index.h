// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which record an imported contact repeats. A contact is on file when its
// e-mail is not empty and equals a record's, or when its first and last names
// both equal a record's; a contact with no name at all but a company, when
// the company equals that of a record without a name; case and surrounding
// spaces do not count. Records
// are kept in two hash tables of key hashes (no string per record), so a test
// costs the same for any file size; a record the index names is confirmed
// with matchesRecord, which rules out a hash collision.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "store/contact_file.h"

namespace varnel {

class DuplicateIndex {
public:
    DuplicateIndex() = default;
    // Records 1 to `count` of the file.
    DuplicateIndex(const ContactFile& file, std::int32_t count);

    // The hashes of a contact's keys: found once, for the test and then the add.
    struct Keys {
        std::uint64_t email = 0;
        std::uint64_t name = 0;
        bool hasEmail = false;  // false when the key is empty
        bool hasName = false;
    };
    static Keys keysOf(std::string_view firstName, std::string_view lastName,
                       std::string_view email, std::string_view company);

    // The contact stored as record `recordNumber`; later contacts repeat it.
    void add(const ContactRecord& record, std::int32_t recordNumber);
    void add(const Keys& keys, std::int32_t recordNumber);

    // The number of the record the contact repeats; 0 when none.
    std::int32_t duplicateOf(std::string_view firstName, std::string_view lastName,
                             std::string_view email, std::string_view company = {}) const;
    // The same, each record the keys' hashes name read through `recordOf`
    // and confirmed: the answer is exact, whatever hashes collide.
    std::int32_t confirmedDuplicateOf(
        std::string_view firstName, std::string_view lastName, std::string_view email,
        std::string_view company, const std::function<ContactRecord(std::int32_t)>& recordOf) const;
    // The same for the contact whose keys are `keys`.
    std::int32_t confirmedDuplicateOf(
        const Keys& keys, std::string_view firstName, std::string_view lastName,
        std::string_view email, std::string_view company,
        const std::function<ContactRecord(std::int32_t)>& recordOf) const;

    std::size_t size() const { return size_; }

    // Record numbers by key hash in 8 bytes a key: an import of two million
    // contacts holds four million keys in about 45 MB. It grows in 256 parts,
    // one at a time and by half its size, so a growth never holds two copies
    // of it and it stays from 53% to 80% full. 40 bits of the
    // hash are kept, so different keys may meet: every record with the same
    // bits is given, in the order added.
    class KeyTable {
    public:
        void add(std::uint64_t hash, std::int32_t record);
        // The first (lowest) record added with `hash` that `accept` takes; 0 when none.
        template <class Accept>
        std::int32_t first(std::uint64_t hash, Accept&& accept) const {
            const Part& part = parts_[partOf(hash)];
            if (part.slots.empty()) return 0;
            const std::uint32_t tag = tagOf(hash);
            const std::size_t size = part.slots.size();
            std::int32_t found = 0;
            for (std::size_t at = placeOf(tag, size); part.slots[at].record != 0;
                 at = at + 1 == size ? 0 : at + 1) {
                const Slot& s = part.slots[at];
                if (s.tag == tag && (found == 0 || s.record < found) && accept(s.record)) {
                    found = s.record;
                }
            }
            return found;
        }

    private:
        struct Slot {
            std::uint32_t tag = 0;
            std::int32_t record = 0;  // 0: empty
        };
        struct Part {
            std::vector<Slot> slots;
            std::size_t used = 0;
        };
        static constexpr std::size_t kParts = 256;
        // Bits 32-39 of the hash choose the part; the low 32 are the tag,
        // which gives the place.
        static std::size_t partOf(std::uint64_t h) { return (h >> 32) & (kParts - 1); }
        static std::uint32_t tagOf(std::uint64_t h) { return static_cast<std::uint32_t>(h); }
        // The tag scaled to the part's size, which then need not be a power of two.
        static std::size_t placeOf(std::uint32_t tag, std::size_t size) {
            return static_cast<std::size_t>((std::uint64_t{tag} * size) >> 32);
        }
        std::array<Part, kParts> parts_;
    };

private:
    KeyTable emails_;
    KeyTable names_;
    std::size_t size_ = 0;
};

// The rule itself, one record at a time; the index gives the same answers.
bool matchesRecord(const ContactRecord& record, std::string_view firstName,
                   std::string_view lastName, std::string_view email,
                   std::string_view company = {});

}  // namespace varnel
