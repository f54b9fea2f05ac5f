// SPDX-License-Identifier: GPL-3.0-or-later
#include "ports/gui/qt_settings.h"

#include <QSettings>

namespace varnel {

namespace {
QSettings store(const std::string& application) {
    const QString name = QString::fromStdString(application);
    return QSettings(QSettings::IniFormat, QSettings::UserScope, name, name);
}
}  // namespace

void QtSettings::saveSetting(const std::string& application, const std::string& section,
                             const std::string& key, const std::string& value) {
    store(application)
        .setValue(QString::fromStdString(section + "/" + key), QString::fromStdString(value));
}

std::string QtSettings::getSetting(const std::string& application, const std::string& section,
                                   const std::string& key) {
    return store(application)
        .value(QString::fromStdString(section + "/" + key))
        .toString()
        .toStdString();
}

}  // namespace varnel
