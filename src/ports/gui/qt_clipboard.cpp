// SPDX-License-Identifier: GPL-3.0-or-later
#include "ports/gui/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "ports/gui/qt_text.h"

namespace varnel {

std::string QtClipboard::clipboardText() { return toCp(QGuiApplication::clipboard()->text()); }

void QtClipboard::setClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(fromCp(text));
}

}  // namespace varnel
