// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <string>

namespace varnel {

// The folder for the default contact file, the margin file, exports and the
// documents: the executable's folder when it is writable, not an installed
// copy and not a build folder, otherwise the per-user data folder the platform
// gives (created when missing).
std::filesystem::path programFolder();

// When the executable runs from a build folder, moves the user's files an
// earlier version kept there into `programFolder`; what the user is told, or
// empty when there was nothing to move.
std::string adoptBuildFolderFiles(const std::filesystem::path& programFolder);

}  // namespace varnel
