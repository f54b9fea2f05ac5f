// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The contact file of a command word, opened one way by every word, so that
// one fault gets one reason whichever word meets it.
#include <filesystem>
#include <optional>
#include <string>

#include "store/contact_file.h"

namespace varnel::cli {

enum class WordAccess {
    Read,     // list, labels, export, a dry-run import
    Inspect,  // check: any file, contact file or not
    Change,   // delete
    Append,   // import: a missing file is created
};

// Opens `path` for a word. Empty when `file` is open; else the reason, in
// the system's words where the system gave one ("File name too long", "Is a
// directory", "Permission denied"), "File not found", "already open in
// another Varnel", "not a Varnel contact file" or "read-only: it can be read,
// not changed".
[[nodiscard]] std::optional<std::string> openWordContactFile(ContactFile& file,
                                                             const std::filesystem::path& path,
                                                             WordAccess access);

}  // namespace varnel::cli
