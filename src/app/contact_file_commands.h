// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which contact file the program works on: the default file at start-up,
// File > New and File > Open, File > Close. Each keeps the state's path and
// title; the main window only shows the outcome.
#include <string>

#include "app/contact_file_open.h"
#include "ports/app_state.h"

namespace varnel {

inline constexpr const char* kDefaultContactFile = "VRN_Contacts.DAT";

enum class FileCommand { New, Open };

// The title captions show: the file name with every upper-case ".DAT" removed.
std::string contactFileTitle(const std::string& fileName);

// A name typed in New without an extension gets ".DAT"; any other is kept.
std::string withContactExtension(const std::string& fileName);

// Start-up: opens the default file in the program folder (created when
// missing) with the uninstaller's file out of the way. Not opened when the
// file was refused (its box shown); no file is open then. A problem is
// returned for the main window's error box, the uninstaller's file then
// still hidden.
[[nodiscard]] FileOpenResult openDefaultContactFile(AppState& state);

// New and Open: the file dialog, then the chosen file. Not opened when the
// user cancelled or the file was refused: the previous file is open again and
// the path and title are unchanged. A problem is returned as at start-up.
[[nodiscard]] FileOpenResult openChosenContactFile(AppState& state, FileCommand command);

// A file named without the dialog (a recent file, a dropped one), opened as
// Open opens the file the dialog gives.
[[nodiscard]] FileOpenResult openNamedContactFile(AppState& state,
                                                  const std::filesystem::path& file);

// A file Open takes by its name: ".DAT" in any case.
bool isContactFileName(const std::filesystem::path& file);

// Close: no file, no path, no title.
void closeContactFile(AppState& state);

}  // namespace varnel
