// SPDX-License-Identifier: GPL-3.0-or-later
// The running program matches its menu entry, and its windows carry its icon.
#include "app/gui/desktop_identity.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QIcon>
#include <QWidget>
#include <fstream>
#include <string>

namespace varnel {
namespace {

std::string desktopEntryValue(const std::string& key) {
    std::ifstream in(VARNEL_SOURCE_DIR "/packaging/org.varnel.Varnel.desktop");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return {};
}

TEST(DesktopIdentity, WindowsMatchTheMenuEntryAndCarryItsIcon) {
    applyDesktopIdentity();
    // A desktop finds the entry by the desktop-file name (Wayland) or the
    // window class, which Qt takes from the application name (X11).
    EXPECT_EQ(QGuiApplication::desktopFileName().toStdString() + ".desktop",
              "org.varnel.Varnel.desktop");
    EXPECT_EQ(desktopEntryValue("StartupWMClass"),
              QGuiApplication::applicationName().toStdString());
    EXPECT_EQ(desktopEntryValue("Icon"), kDesktopFileName);
    QWidget window;
    EXPECT_FALSE(window.windowIcon().pixmap(32, 32).isNull());
}

}  // namespace
}  // namespace varnel
