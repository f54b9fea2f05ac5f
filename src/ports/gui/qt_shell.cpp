// SPDX-License-Identifier: GPL-3.0-or-later
#include "ports/gui/qt_shell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace varnel {

bool QtShell::shellOpen(const std::string& target) {
    const QString t = QString::fromStdString(target);
    const QUrl url = t.contains("://") ? QUrl(t) : QUrl::fromLocalFile(t);
    return QDesktopServices::openUrl(url);
}

}  // namespace varnel
