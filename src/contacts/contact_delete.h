// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Deleting the contact shown in the browser.
#include <cstdint>
#include <optional>

#include "store/contact_file.h"
#include "text/problem.h"

namespace varnel {

// Mark-and-compact of record `k`; nothing on success, else the problem with
// the contact file. A contact file that has vanished from its folder is "File
// not found" before anything is written, so no empty file of blank records
// takes its place; a record number outside the file is "Bad record number".
[[nodiscard]] std::optional<Problem> deleteContact(ContactFile& file, std::int32_t k);

}  // namespace varnel
