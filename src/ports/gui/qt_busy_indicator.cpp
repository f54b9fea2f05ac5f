// SPDX-License-Identifier: GPL-3.0-or-later
#include "ports/gui/qt_busy_indicator.h"

#include <QCursor>
#include <QGuiApplication>

namespace varnel {

void QtBusyIndicator::setBusy(bool busy) {
    if (busy) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

}  // namespace varnel
