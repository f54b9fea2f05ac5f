// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// No output of the program (an export, a PDF) ever takes the place of a
// contact file: a mistyped -o would otherwise turn the address book into a
// printout for good.
#include <filesystem>
#include <optional>
#include <string>

namespace varnel {

// Why `target` must not be written as an output, or nothing when it may be.
// Refused: the contact file `openContacts` (the same file under any name,
// link or hard link), a file another Varnel holds open, a file that reads as
// a Varnel contact file, and an empty ".DAT" (a new contact file).
[[nodiscard]] std::optional<std::string> contactFileTargetReason(
    const std::filesystem::path& target, const std::filesystem::path& openContacts = {});

// Raises RunError 75, "NAME " + the reason, when the target is refused.
void refuseContactFileTarget(const std::filesystem::path& target,
                             const std::filesystem::path& openContacts = {});

}  // namespace varnel
