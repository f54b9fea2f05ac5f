// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>

#include "app/gui/desktop_identity.h"

namespace varnel {

void applyProgramNames() {
    QCoreApplication::setApplicationName(kApplicationName);
    QCoreApplication::setApplicationVersion(VARNEL_VERSION);
}

}  // namespace varnel
