// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/desktop_identity.h"

#include <QGuiApplication>
#include <QIcon>

namespace varnel {

void applyDesktopIdentity() {
    applyProgramNames();
    QGuiApplication::setDesktopFileName(kDesktopFileName);
    // The built-in copy serves a build that was never installed.
    QGuiApplication::setWindowIcon(
        QIcon::fromTheme(kDesktopFileName, QIcon(QStringLiteral(":/icons/org.varnel.Varnel.svg"))));
}

bool hasDisplay() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

}  // namespace varnel
