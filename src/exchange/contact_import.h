// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The import of a CSV or vCard file into a contact file, without any box: the
// import window and the command line's `import` both stand on it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "store/contact_file.h"
#include "text/problem.h"

namespace varnel {

struct ImportReport {
    enum Outcome {
        Completed,      // every contact was read
        NotCompatible,  // no column names a name or an e-mail
        NotText,        // the file holds binary data
    };
    Outcome outcome = Completed;
    // Why a file was not read, when the outcome alone does not say it; UTF-8.
    std::string reason;
    std::int32_t imported = 0;
    std::int32_t duplicates = 0;
    std::int32_t skipped = 0;
    // One line per contact not added, with the reason ("Line 4: Ann Lee: duplicate of record
    // 12 (Ann Lee)"), in file order; UTF-8.
    std::vector<std::string> notAdded;
    // Names written in other letters to fit the code page, values cut to
    // their field's width, address parts not kept, and other things the
    // user should know about contacts that were added; UTF-8.
    std::vector<std::string> notes;
};

// The report of an import, or the problem that stopped it: with the source
// when it could not be read, else with the contact file, whose reason then
// tells how many contacts were added before it.
using ImportOutcome = std::variant<ImportReport, Problem>;

// Appends every new contact of `source` to `file` (nothing when `dryRun`).
// `remindersOn` is written into each record's BdayReminder; a contact with no
// country is read by the rules of `homeCountry`. A file that cannot be read
// or written ends it with a problem; records appended before stay. The
// source is read a piece at a time and the contacts appended a batch at a
// time, so memory does not grow with the source, but for the index of
// duplicates (some 30 bytes a contact) and the report's lists.
[[nodiscard]] ImportOutcome importContacts(ContactFile& file, const std::filesystem::path& source,
                                           bool remindersOn, bool dryRun = false,
                                           std::string_view homeCountry = "US");

// Takes the report's lines as they are found, in file order, in place of its
// lists notAdded and notes: an import of millions of lines then holds none.
struct ImportLines {
    std::function<void(const std::string&)> notAdded;
    std::function<void(const std::string&)> note;
};

// importContacts, the lines given to `lines` (those it has no function for
// kept in the report) and the source read `pieceBytes` at a time.
[[nodiscard]] ImportOutcome importContacts(ContactFile& file, const std::filesystem::path& source,
                                           bool remindersOn, bool dryRun,
                                           std::string_view homeCountry, const ImportLines& lines,
                                           std::size_t pieceBytes = std::size_t{1} << 20);

// "imported 3, duplicates 1, skipped 0"
std::string importSummary(const ImportReport& report);

}  // namespace varnel
