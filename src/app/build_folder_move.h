// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A source build once kept the user's files beside its executable, where
// deleting the build folder took them along. They now live in the per-user
// data folder; this moves what an earlier run left in a build folder there.
#include <filesystem>
#include <string>
#include <vector>

namespace varnel {

// A folder CMake builds in (it holds CMakeCache.txt) is no place for the
// user's files.
bool isBuildFolder(const std::filesystem::path& folder);

struct BuildFolderMove {
    std::filesystem::path from, to;
    std::vector<std::string> moved;       // file names now in `to`
    std::vector<std::string> leftBehind;  // a different file of that name is in `to`
    std::vector<std::string> failed;      // "NAME: reason"; the file stays where it was
    bool empty() const { return moved.empty() && leftBehind.empty() && failed.empty(); }
};

// Moves the contact files, the margin file and the export files of `from`
// into `to`. Each file is copied under a temporary name, synced, renamed into
// place and only then removed from `from`, so a kill leaves it in one place
// or both, never torn. A contact file another Varnel has open is left for a
// later run; a name `to` already holds is left unless the two are the same
// bytes (a move a kill interrupted), when the copy in `from` goes.
BuildFolderMove moveBuildFolderFiles(const std::filesystem::path& from,
                                     const std::filesystem::path& to);

// What the user is told after a move; empty when nothing happened.
std::string describeMove(const BuildFolderMove& move);

}  // namespace varnel
