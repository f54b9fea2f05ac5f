// SPDX-License-Identifier: GPL-3.0-or-later
// The import: any bytes as a CSV or vCard file, imported into a contact file
// that already holds one contact. Whatever the file, the contact file keeps
// only whole, sound records, one per contact reported imported.
#include <filesystem>
#include <fstream>
#include <variant>

#include "exchange/contact_import.h"
#include "fuzz_input.h"
#include "store/contact_file_check.h"
#include "support/contact_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace varnel;
    const std::filesystem::path& folder = fuzz::scratchFolder();
    const std::filesystem::path source = folder / "in.csv";
    const std::filesystem::path contacts = folder / "Fuzz.DAT";
    std::ofstream(source, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<long>(size));
    std::filesystem::remove(contacts);

    ContactFile file;
    file.open(contacts);
    file.appendRecord(testing::testContact("Ann", "Lee", "ann@example.net"));

    const ImportOutcome outcome = importContacts(file, source, true);
    if (std::holds_alternative<Problem>(outcome)) return 0;
    const ImportReport& report = std::get<ImportReport>(outcome);
    const ContactFileCheck check = checkContactFile(file);
    fuzz::require(check.contactFile && check.damaged.empty());
    fuzz::require(check.length == static_cast<std::uint64_t>(1 + report.imported) * 518);
    fuzz::require(report.imported >= 0 && report.duplicates >= 0 && report.skipped >= 0);
    return 0;
}
