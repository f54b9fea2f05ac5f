// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/gui/detail_sheet_print.h"

#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>

#include "ports/gui/qt_text.h"

namespace varnel {

// The year, month and day go straight into a QDate, and the system locale picks the short format,
// so the text differs between machines. An invalid date gives an invalid QDate, which QLocale
// formats as empty text.
std::string systemShortDate(const Date& date) {
    const QDate d(date.year, date.month, date.day);
    return toCp(QLocale::system().toString(d, QLocale::ShortFormat));
}

PrintOutcome printDetailSheetOf(const DetailValues& values, const QWidget* focused,
                                const std::vector<const QWidget*>& textBoxes, AppState& context,
                                PrintMode mode) {
    DetailSheetRequest request;
    request.mode = mode;
    // The contact file's name without its directory or extension.
    request.fileTitle = context.contactFile.path().stem().string();
    request.values = values;
    request.dateText = systemShortDate(context.clock.today());
    request.homeCountry = context.homeCountry;
    // The focused widget must be one of the given boxes and also a QLineEdit. Otherwise the
    // request keeps its defaults for focusOnTextBox and selectedText.
    const bool isBox = focused != nullptr &&
                       std::find(textBoxes.begin(), textBoxes.end(), focused) != textBoxes.end();
    if (const auto* box = qobject_cast<const QLineEdit*>(focused); isBox && box != nullptr) {
        request.focusOnTextBox = true;
        request.selectedText = toCp(box->selectedText());
    }
    return printDetailSheet(request, context.dialogs, context.settings, context.printer);
}

}  // namespace varnel
