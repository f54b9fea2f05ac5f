// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/gui/contact_boxes.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QValidator>
#include <QWidget>
#include <algorithm>

#include "contacts/field_rules.h"
#include "ports/gui/qt_text.h"

namespace varnel {

// Acts only on key presses of Return or Enter, the main key and the keypad key. It sends a Tab
// press to the watched widget so focus moves on as Tab would. Returning true stops the Enter from
// reaching the box or any button. Every other event goes on to the base filter.
bool EnterMovesFocus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Built on the stack and delivered at once by sendEvent, so the event never outlives
            // this call. With no modifiers it moves forward, not back as Shift+Tab would.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(watched, &tab);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

namespace {

// Typing stops at what the field holds. More than one character arriving at
// once is a paste: it is let in, and the save refuses it with its own text
// rather than the box cutting it silently.
class FieldLimit : public QValidator {
public:
    // The validator is parented to its edit, so it is deleted with the box.
    FieldLimit(ContactBox box, QLineEdit* edit) : QValidator(edit), box_(box) {
        // The box's text before a change: validate() sees only the new one.
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { before_ = t; });
    }
    // Text that fits boxLimit, as measuredForLimit counts it on the toCp text, is always
    // Acceptable. Over the limit, only a change exactly one character longer than the box's text
    // before it is refused. Example: with a limit of 14 and 14 characters held, typing a fifteenth
    // gives 15 == 14 + 1 and is Invalid, while pasting three gives 17 and is let in. Deleting from
    // an over-long text is also let in, because the new length is smaller.
    State validate(QString& input, int& /*cursor*/) const override {
        if (measuredForLimit(box_, toCp(input)).size() <= boxLimit(box_)) return Acceptable;
        return input.size() == before_.size() + 1 ? Invalid : Acceptable;
    }

private:
    ContactBox box_;
    // Starts empty, matching a new box, and is kept current by the textChanged connection, which
    // also fires on setText.
    QString before_;
};

}  // namespace

// Each box gets its name, the shared Enter filter, its own length validator, the line-break rule
// and a caption as its buddy, and boxes are chained in tab order in kAllContactBoxes order. Boxes
// and labels are children of `parent`, so Qt deletes them; this object only keeps pointers.
ContactBoxes::ContactBoxes(QWidget* parent) {
    // One filter serves every box. It is parented to `parent`, so it lives as long as the boxes
    // do.
    auto* enter = new EnterMovesFocus(parent);
    QWidget* previous = nullptr;
    for (ContactBox b : kAllContactBoxes) {
        // The enum value is the index into boxes_ and labels_, the same cast box() and label()
        // use, so every value must be below kContactBoxCount.
        auto i = static_cast<std::size_t>(b);
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(boxName(b));
        edit->installEventFilter(enter);
        edit->setValidator(new FieldLimit(b, edit));
        // A pasted line break would split the record's line: it becomes a space.
        QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
            // Most changes carry no line break and return here. This also ends the second
            // textChanged that setText below fires, since the rewritten text has none.
            if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))) return;
            const int cursor = edit->cursorPosition();
            QString oneLine = text;
            // "\r\n" is replaced before the single characters so a Windows line end becomes one
            // space, not two: "a\r\nb" gives "a b".
            oneLine.replace(QLatin1String("\r\n"), QLatin1String(" "));
            oneLine.replace(QLatin1Char('\r'), QLatin1Char(' '));
            oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
            edit->setText(oneLine);
            // setText leaves the cursor at the end, so the old position is restored. It is clamped
            // because collapsing "\r\n" shortens the text.
            edit->setCursorPosition(std::min(cursor, static_cast<int>(oneLine.size())));
        });
        auto* caption = new QLabel(boxCaption(b), parent);
        caption->setBuddy(edit);
        boxes_[i] = edit;
        labels_[i] = caption;
        // Each box follows the one before it; the first has nothing before it.
        if (previous) QWidget::setTabOrder(previous, edit);
        previous = edit;
    }
    // Every box gets 210 first, and the lines below then override the narrow ones, so this loop
    // must come before them.
    for (QLineEdit* e : boxes_) e->setMinimumWidth(210);
    // Without this, the 210 minimum would beat the maximums of 40 and 48 set below.
    for (ContactBox narrow : {ContactBox::MiddleInit, ContactBox::State}) {
        box(narrow)->setMinimumWidth(0);
    }
    box(ContactBox::Zip)->setMinimumWidth(110);
    box(ContactBox::Birthdate)->setMinimumWidth(110);
    box(ContactBox::MiddleInit)->setMaximumWidth(40);
    box(ContactBox::State)->setMaximumWidth(48);
    box(ContactBox::Zip)->setMaximumWidth(110);
    box(ContactBox::Birthdate)->setMaximumWidth(110);
}

// One toCp text per box. includeCompany keeps ContactForm's default; the caller sets it.
ContactForm ContactBoxes::read() const {
    ContactForm form;
    for (ContactBox b : kAllContactBoxes) form[b] = toCp(box(b)->text());
    return form;
}

// Boxes whose field is equal in both forms are not touched, so their current text and cursor stay
// as they are.
void ContactBoxes::writeChanged(const ContactForm& before, const ContactForm& after) {
    for (ContactBox b : kAllContactBoxes) {
        if (before[b] != after[b]) box(b)->setText(fromCp(after[b]));
    }
}

// Every box is set, and each setText fires textChanged, so the company box's handlers run on every
// write.
void ContactBoxes::write(const ContactForm& form) {
    for (ContactBox b : kAllContactBoxes) box(b)->setText(fromCp(form[b]));
}

void ContactBoxes::clear() {
    for (QLineEdit* e : boxes_) e->clear();
}

// Only the boxes; the tick and the buttons are the caller's to enable.
void ContactBoxes::setEnabled(bool enabled) {
    for (QLineEdit* e : boxes_) e->setEnabled(enabled);
}

// Columns 0 and 2 hold right-aligned captions, and columns 1 and 3 hold boxes. On the left, rows
// 0–5 run from first name to city, row 6 holds state with its help, row 7 zip and row 8 country.
// On the right, row 0 holds company, row 1 the tick row, and rows 2–7 birthdate to category.
QGridLayout* ContactBoxes::makeLayout(QWidget* stateHelp, QLabel* companyTickLabel,
                                      QWidget* companyTick) {
    using B = ContactBox;
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    auto place = [&](B b, int row, int column) {
        grid->addWidget(label(b), row, column, Qt::AlignRight);
        grid->addWidget(box(b), row, column + 1);
    };
    int row = 0;
    for (B b : {B::FName, B::MiddleInit, B::LName, B::FStreet, B::SStreet, B::City}) {
        place(b, row++, 0);
    }
    grid->addWidget(label(B::State), row, 0, Qt::AlignRight);
    auto* stateRow = new QHBoxLayout;
    stateRow->addWidget(box(B::State));
    // stateHelp, companyTick and companyTickLabel may be null; null ones are left out.
    if (stateHelp) stateRow->addWidget(stateHelp);
    stateRow->addStretch();
    grid->addLayout(stateRow, row++, 1);
    place(B::Zip, row++, 0);
    place(B::Country, row++, 0);

    row = 0;
    place(B::Company, row++, 2);
    auto* tickRow = new QHBoxLayout;
    if (companyTick) tickRow->addWidget(companyTick);
    if (companyTickLabel) tickRow->addWidget(companyTickLabel);
    tickRow->addStretch();
    // The tick row sits in column 3 under the company box, with nothing in column 2 beside it.
    grid->addLayout(tickRow, row++, 3);
    for (B b : {B::Birthdate, B::HPhone, B::CPhone, B::WPhone, B::Email, B::Category}) {
        place(b, row++, 2);
    }
    // Row 9 is the first row below both columns, as the left ends at row 8 and the right at row 7.
    // Notes spans columns 1 to 3.
    grid->addWidget(label(B::Notes), 9, 0, Qt::AlignRight);
    grid->addWidget(box(B::Notes), 9, 1, 1, 3);
    // Only the two box columns stretch, so the captions keep their width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return grid;
}

// Copies pointers only. Until this runs, every txtAC member is null, so it must follow the
// construction of `boxes`.
void ContactBoxNames::bindTo(const ContactBoxes& boxes) {
    txtACFName = boxes.box(ContactBox::FName);
    txtACMiddleInit = boxes.box(ContactBox::MiddleInit);
    txtACLName = boxes.box(ContactBox::LName);
    txtACFStreet = boxes.box(ContactBox::FStreet);
    txtACSStreet = boxes.box(ContactBox::SStreet);
    txtACCity = boxes.box(ContactBox::City);
    txtACState = boxes.box(ContactBox::State);
    txtACZip = boxes.box(ContactBox::Zip);
    txtACCountry = boxes.box(ContactBox::Country);
    txtACCompany = boxes.box(ContactBox::Company);
    txtACBirthdate = boxes.box(ContactBox::Birthdate);
    txtACHPhone = boxes.box(ContactBox::HPhone);
    txtACCPhone = boxes.box(ContactBox::CPhone);
    txtACWPhone = boxes.box(ContactBox::WPhone);
    txtACEmail = boxes.box(ContactBox::Email);
    txtACCategory = boxes.box(ContactBox::Category);
    txtACNotes = boxes.box(ContactBox::Notes);
}

// `tip` may be null for no tooltip. With autoDefault off, the button does not become the default
// when focused, so Enter is not taken as a press of it.
QPushButton* makeContactButton(QWidget* parent, const char* name, const char* caption,
                               const char* tip) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    if (tip) b->setToolTip(tip);
    b->setAutoDefault(false);
    return b;
}

}  // namespace varnel
