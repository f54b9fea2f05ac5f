// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/contact_file_check.h"

#include <algorithm>
#include <array>
#include <utility>

#include "text/run_error.h"

namespace varnel {

namespace {

// 18 separators, one after each of the 19 fields but the last; bit 18 of a damage mask therefore
// stands for the CR LF, and the line end starts at byte 516.
constexpr std::size_t kSeparators = kFieldCount - 1;
constexpr std::size_t kLineEndPlace = kSeparators;
constexpr std::size_t kLineEndAt = ContactRecord::Size - 2;
// The first separator: a record shorter than this shows nothing to recognise.
constexpr std::uint32_t kShortestRecognisable = 15;

// A separator sits right after its field: FirstName at 0 with width 14 puts the first "|" at 14,
// and MI at 15 with width 1 puts the next at 16.
std::array<std::size_t, kSeparators> separatorOffsets() {
    std::array<std::size_t, kSeparators> at{};
    for (std::size_t i = 0; i < kSeparators; ++i) {
        const FieldLayout l = layoutOf(static_cast<Field>(i));
        at[i] = l.offset + l.width;
    }
    return at;
}

const std::array<std::size_t, kSeparators> kSeparatorAt = separatorOffsets();

// Only places inside `length` are tested, so a cut-off record is judged on the bytes it has. At
// 300 bytes, separators up to byte 238 are tested and the CR LF is not.
std::uint32_t misplacedPlaces(const char* data, std::uint32_t length) {
    std::uint32_t misplaced = 0;
    for (std::size_t i = 0; i < kSeparators; ++i) {
        if (kSeparatorAt[i] < length && data[kSeparatorAt[i]] != '|') misplaced |= 1u << i;
    }
    // CR is tested once byte 516 exists and LF once byte 517 does, so a record cut after 517 bytes
    // can still flag a bad CR.
    if ((length > kLineEndAt && data[kLineEndAt] != '\r') ||
        (length > kLineEndAt + 1 && data[kLineEndAt + 1] != '\n')) {
        misplaced |= 1u << kLineEndPlace;
    }
    return misplaced;
}

}  // namespace

void ContactFileChecker::checkRecord(const char* data, std::uint32_t length) {
    ++check_.records;
    const std::uint32_t misplaced = misplacedPlaces(data, length);
    if (misplaced != 0) ++misplacedRecords_;
    // The first record alone can refuse the file. Under 15 bytes it does not even reach the "|" at
    // byte 14.
    if (check_.records == 1 && (misplaced != 0 || length < kShortestRecognisable)) {
        check_.contactFile = false;
    }
    if (misplaced != 0 || length < ContactRecord::Size) {
        check_.damaged.push_back({check_.records, length, misplaced});
    }
    // The test is on raw bytes from offset 0, so leading spaces or a record shorter than the
    // marker never match.
    if (std::string_view(data, length).starts_with(ContactRecord::DeletedMarker)) {
        check_.marked.push_back(check_.records);
    }
}

void ContactFileChecker::feed(std::string_view bytes) {
    check_.length += bytes.size();
    // `pending_` carries a partial record across calls. For pieces of 600 and 436, 518 bytes are
    // checked and 82 kept; the 82 then take 436 more to make the next record.
    if (!pending_.empty()) {
        const std::size_t take = std::min(bytes.size(), ContactRecord::Size - pending_.size());
        pending_.append(bytes.substr(0, take));
        bytes.remove_prefix(take);
        if (pending_.size() < ContactRecord::Size) return;
        checkRecord(pending_.data(), ContactRecord::Size);
        pending_.clear();
    }
    while (bytes.size() >= ContactRecord::Size) {
        checkRecord(bytes.data(), ContactRecord::Size);
        bytes.remove_prefix(ContactRecord::Size);
    }
    // Whatever is left is under 518 bytes. `pending_` is empty at this point, so this only keeps
    // the tail.
    pending_.assign(bytes);
}

ContactFileCheck ContactFileChecker::finish() {
    if (!pending_.empty()) {
        // A leftover here is the cut-off last record, checked at its own length.
        checkRecord(pending_.data(), static_cast<std::uint32_t>(pending_.size()));
        pending_.clear();
    }
    // Strictly more than half: 3 misplaced of 5 refuses the file, 2 of 4 does not. Short records
    // with every present place right do not count here.
    if (misplacedRecords_ * 2 > check_.records) check_.contactFile = false;
    return std::move(check_);
}

ContactFileCheck checkContactFile(const ContactFile& file) {
    ContactFileChecker checker;
    // The offsets are not needed: `feed` relies only on the chunks coming in file order.
    file.forEachChunk([&](std::string_view bytes, std::uint64_t) { checker.feed(bytes); });
    return checker.finish();
}

void requireContactFile(const ContactFile& file) {
    if (!checkContactFile(file).contactFile) {
        throw RunError(RunError::PathFileAccessError, "not a Varnel contact file");
    }
}

ContactFileCheck checkContactBytes(std::string_view bytes) {
    ContactFileChecker checker;
    checker.feed(bytes);
    return checker.finish();
}

std::string describeDamage(const RecordDamage& damage) {
    std::string text = "record " + std::to_string(damage.record) + ":";
    // Becomes "; " once a part is written, so the parts join as "record 3: cut off after 300 of
    // 518 bytes; no ...".
    const char* joiner = " ";
    if (damage.length < ContactRecord::Size) {
        text += " cut off after " + std::to_string(damage.length) + " of 518 bytes";
        joiner = "; ";
    }
    std::string separators;
    for (std::size_t i = 0; i < kSeparators; ++i) {
        if (!(damage.misplaced & (1u << i))) continue;
        separators += separators.empty() ? "" : ", ";
        separators += std::to_string(kSeparatorAt[i]);
    }
    if (!separators.empty()) {
        text += joiner + std::string("no \"|\" at byte ") + separators;
        joiner = "; ";
    }
    if (damage.misplaced & (1u << kLineEndPlace)) {
        text += joiner + std::string("no CR LF at byte ") + std::to_string(kLineEndAt);
    }
    return text;
}

}  // namespace varnel
