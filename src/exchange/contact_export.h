// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The export of the open contact file to "VRNC_<name>.csv" or
// "VRNT_<name>.txt" in the program folder, with its boxes.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "ports/busy_indicator.h"
#include "ports/dialogs.h"
#include "store/contact_file.h"
#include "text/problem.h"

namespace varnel {

enum class ExportFormat { Csv, Text, VCard };
// Csv and Text files are Windows-1252 unless UTF-8 is chosen; a vCard file is
// always UTF-8.
enum class ExportEncoding { Windows1252, Utf8, Utf8WithMark };

// The contact file's own name without ".DAT" and ".dat": Family.DAT gives
// Family wherever the file lies, since every export goes to the program folder.
std::string exportBaseName(const std::filesystem::path& contactPath);
std::filesystem::path exportFilePath(ExportFormat format,
                                     const std::filesystem::path& programFolder,
                                     const std::string& baseName);

// The header and one contact's line, without the CR LF (Csv and Text). A CSV
// value holding a comma, a quote or a line break is quoted as RFC 4180 does;
// every other value is written as it is.
std::string exportHeader(ExportFormat format);
std::string exportLine(const ContactRecord& record, ExportFormat format);

// The whole export file of records 1 to `count`, in the chosen encoding.
std::string exportFileText(const ContactFile& file, std::int32_t count, ExportFormat format,
                           ExportEncoding encoding);

// Writes the export file: the one place an export reaches the disk. Nothing
// on success, else the problem with `path`. A path that is a contact file
// (`contacts`, or any other) is refused with 75.
[[nodiscard]] std::optional<Problem> writeExportFile(const std::filesystem::path& path,
                                                     const std::string& bytes,
                                                     const std::filesystem::path& contacts = {});

// The contact file has no contacts: no export file is made.
struct NoContacts {};
// The export file created, why there is none, or the problem with the file
// at fault (the contact file when it could not be read, else the export).
using ExportWrite = std::variant<std::filesystem::path, NoContacts, Problem>;

// Writes every contact of `file` (found at `contactPath`) to `target`, without any box.
[[nodiscard]] ExportWrite writeExport(const ContactFile& file,
                                      const std::filesystem::path& contactPath,
                                      const std::filesystem::path& target, ExportFormat format,
                                      ExportEncoding encoding);

struct ExportResult {
    enum Outcome { Created, NoContacts, Cancelled, Failed };
    Outcome outcome = Created;
    Answer errorAnswer = Answer::Retry;
    std::filesystem::path path;
};

// Asked once the file has contacts, before anything is written: where the
// export goes, given the usual file in the program folder; empty cancels.
using ExportTarget = std::function<std::filesystem::path(const std::filesystem::path& suggested)>;

// The export window's export with its boxes: none written when the file has
// no contacts, the target asked, then the closing message naming the file's
// full path, or the error box (Retry or Cancel) for a problem.
[[nodiscard]] ExportResult exportContacts(const ContactFile& file,
                                          const std::filesystem::path& contactPath,
                                          const std::filesystem::path& programFolder,
                                          ExportFormat format, Dialogs& dialogs,
                                          BusyIndicator& busy,
                                          ExportEncoding encoding = ExportEncoding::Windows1252,
                                          const ExportTarget& chooseTarget = {});

}  // namespace varnel
