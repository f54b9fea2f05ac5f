// SPDX-License-Identifier: GPL-3.0-or-later
#include "ports/gui/qt_dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "ports/gui/input_box.h"
#include "ports/gui/long_message.h"
#include "ports/gui/qt_text.h"
#include "ports/gui/sheet_picker.h"

namespace varnel {

QWidget* QtDialogs::parent() const { return QApplication::activeWindow(); }

Answer QtDialogs::messageBox(const std::string& title, const std::string& text, Icon icon,
                             Buttons buttons) {
    return messageBoxWithDetails(title, text, std::string(), icon, buttons);
}

Answer QtDialogs::messageBoxWithDetails(const std::string& title, const std::string& text,
                                        const std::string& details, Icon icon, Buttons buttons) {
    return showBox(title, text, details, icon, buttons, std::nullopt);
}

Answer QtDialogs::messageBoxWithDefault(const std::string& title, const std::string& text,
                                        Icon icon, Buttons buttons, Answer preset) {
    return showBox(title, text, std::string(), icon, buttons, preset);
}

Answer QtDialogs::showBox(const std::string& title, const std::string& text,
                          const std::string& details, Icon icon, Buttons buttons,
                          std::optional<Answer> preset) {
    QMessageBox box(parent());
    box.setWindowTitle(fromCp(title));
    const MessageParts parts = fitMessage(fromCp(text), QString::fromStdString(details));
    box.setText(parts.text);
    if (!parts.details.isEmpty()) box.setDetailedText(parts.details);
    switch (icon) {
        case Icon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case Icon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case Icon::Exclamation:
        case Icon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case Icon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case Icon::Question:
            box.setIcon(QMessageBox::Question);
            break;
    }
    switch (buttons) {
        case Buttons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case Buttons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case Buttons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case Buttons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case Buttons::RetryCancel:
            box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
            break;
    }
    if (preset) {
        const QMessageBox::StandardButton presetButton =
            *preset == Answer::Yes      ? QMessageBox::Yes
            : *preset == Answer::No     ? QMessageBox::No
            : *preset == Answer::Retry  ? QMessageBox::Retry
            : *preset == Answer::Cancel ? QMessageBox::Cancel
                                        : QMessageBox::Ok;
        if (QAbstractButton* b = box.button(presetButton)) {
            box.setDefaultButton(static_cast<QPushButton*>(b));
        }
    }
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Retry:
            return Answer::Retry;
        case QMessageBox::Ok:
            return Answer::Ok;
        default:
            return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
}

std::string QtDialogs::inputBox(const std::string& title, const std::string& prompt,
                                const std::string& preset) {
    std::unique_ptr<QInputDialog> box =
        makeInputBox(parent(), fromCp(title), fromCp(prompt), fromCp(preset));
    if (box->exec() != QDialog::Accepted) return {};
    return toCp(box->textValue());
}

std::string QtDialogs::pickLabelPositions(const std::string& title, const std::string& prompt,
                                          const std::string& preset, const SheetPicture& sheet) {
    SheetPickerDialog box(parent(), fromCp(title), fromCp(prompt), fromCp(preset), sheet);
    if (box.exec() != QDialog::Accepted) return {};
    return toCp(box.entry());
}

void QtDialogs::beep() { QApplication::beep(); }

}  // namespace varnel
