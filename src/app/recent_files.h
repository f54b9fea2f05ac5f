// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The contact files opened last, newest first, kept in the settings for the
// File menu.
#include <cstddef>
#include <filesystem>
#include <vector>

#include "ports/settings.h"

namespace varnel {

inline constexpr std::size_t kRecentFileCount = 5;

// The files as saved, newest first; at most kRecentFileCount.
std::vector<std::filesystem::path> recentFiles(Settings& settings);

// `file` becomes the newest; an older entry for it goes, the oldest beyond
// the count drops off.
void rememberRecentFile(Settings& settings, const std::filesystem::path& file);

}  // namespace varnel
