// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What ties the running program to its menu entry: the application and
// desktop-file names a desktop matches windows by, and the icon every window
// carries in its title.

namespace varnel {

inline constexpr const char* kApplicationName = "Varnel";
inline constexpr const char* kDesktopFileName = "org.varnel.Varnel";

// Sets the names, the version and the window icon (the installed theme icon,
// else the one built into the program).
void applyDesktopIdentity();
// The names and the version alone: a command that runs without Qt's GUI part.
void applyProgramNames();

// True when a window can be shown: a display, or a platform chosen by hand.
bool hasDisplay();

}  // namespace varnel
