// SPDX-License-Identifier: GPL-3.0-or-later
#include "ports/gui/sheet_picker.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>

#include "ports/gui/input_box.h"

namespace varnel {

namespace {

// The sheet is drawn this many pixels high, its width to scale.
constexpr double kSheetPixels = 440.0;
constexpr double kBorder = 6.0;

}  // namespace

SheetView::SheetView(SheetPicture sheet, QWidget* parent)
    : QWidget(parent), sheet_(std::move(sheet)) {
    setObjectName("sheetView");
    setMouseTracking(false);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setToolTip(QString::fromLatin1("Click a label, or drag over several, to print from there"));
}

double SheetView::scale() const {
    return sheet_.paperHeight > 0 ? kSheetPixels / sheet_.paperHeight : 1.0;
}

QPointF SheetView::origin() const { return {kBorder, kBorder}; }

QSize SheetView::sizeHint() const {
    return QSize(static_cast<int>(sheet_.paperWidth * scale() + 2 * kBorder + 1),
                 static_cast<int>(kSheetPixels + 2 * kBorder + 1));
}

QRectF SheetView::labelArea(int position) const {
    if (position < 1 || position > static_cast<int>(sheet_.labels.size())) return {};
    const RectPt& l = sheet_.labels[static_cast<std::size_t>(position - 1)];
    const double s = scale();
    return {origin().x() + l.x * s, origin().y() + l.y * s, l.width * s, l.height * s};
}

int SheetView::positionAt(QPointF point) const {
    for (int p = 1; p <= static_cast<int>(sheet_.labels.size()); ++p) {
        if (labelArea(p).contains(point)) return p;
    }
    return 0;
}

void SheetView::setSelection(int first, int last) {
    first_ = std::min(first, last);
    last_ = std::max(first, last);
    update();
}

void SheetView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = scale();
    const QRectF paper(origin().x(), origin().y(), sheet_.paperWidth * s, sheet_.paperHeight * s);
    painter.fillRect(paper.translated(3, 3), QColor(0, 0, 0, 40));
    painter.fillRect(paper, QColor(0xFA, 0xFA, 0xF7));
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    painter.drawRect(paper);

    QFont font = painter.font();
    const double smallest = labelArea(1).height();
    font.setPixelSize(std::clamp(static_cast<int>(smallest * 0.45), 7, 14));
    painter.setFont(font);
    const double corner = std::min(4.0, smallest / 6);
    for (int p = 1; p <= static_cast<int>(sheet_.labels.size()); ++p) {
        const QRectF area = labelArea(p);
        const bool used = static_cast<std::size_t>(p - 1) < sheet_.used.size() &&
                          sheet_.used[static_cast<std::size_t>(p - 1)];
        const bool chosen = first_ > 0 && p >= first_ && p <= last_;
        QColor fill = Qt::white;
        QColor text = QColor(0x40, 0x40, 0x40);
        if (used) {
            fill = QColor(0xC8, 0xC8, 0xC8);
            text = QColor(0x80, 0x80, 0x80);
        }
        if (chosen) {
            fill = used ? QColor(0xE0, 0x9A, 0x3C) : palette().color(QPalette::Highlight);
            text = palette().color(QPalette::HighlightedText);
        }
        painter.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
        painter.setBrush(fill);
        painter.drawRoundedRect(area, corner, corner);
        if (used && !chosen) {
            // A used label is gone from the sheet: struck through as well as grey.
            painter.setPen(QPen(QColor(0x9A, 0x9A, 0x9A), 1));
            painter.drawLine(area.topLeft() + QPointF(2, 2), area.bottomRight() - QPointF(2, 2));
        }
        painter.setPen(text);
        painter.drawText(area, Qt::AlignCenter, QString::number(p));
    }
}

void SheetView::mousePressEvent(QMouseEvent* event) {
    anchor_ = positionAt(event->position());
    if (anchor_ == 0) return;
    setSelection(anchor_, anchor_);
    emit chosen(first_, last_);
}

void SheetView::mouseMoveEvent(QMouseEvent* event) {
    if (anchor_ == 0) return;
    const int at = positionAt(event->position());
    if (at == 0) return;
    setSelection(anchor_, at);
    emit chosen(first_, last_);
}

void SheetView::mouseReleaseEvent(QMouseEvent*) { anchor_ = 0; }

SheetPickerDialog::SheetPickerDialog(QWidget* parent, const QString& title, const QString& prompt,
                                     const QString& preset, const SheetPicture& sheet)
    : QDialog(parent), view_(new SheetView(sheet, this)), entry_(new QLineEdit(preset, this)) {
    setWindowTitle(title);
    setObjectName("frmSheetPicker");
    auto* label = new QLabel(prompt, this);
    label->setObjectName("lblPrompt");
    label->setWordWrap(true);
    auto* name = new QLabel(QString::fromStdString(sheet.name), this);
    name->setObjectName("lblSheetName");
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    auto* key = new QLabel(
        QString::fromLatin1("Grey labels were used by earlier runs on the sheet in the printer."),
        this);
    key->setObjectName("lblUsedKey");
    key->setWordWrap(true);
    entry_->setObjectName("txtPosition");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* right = new QVBoxLayout;
    right->addWidget(name);
    right->addWidget(label);
    right->addWidget(key);
    right->addWidget(entry_);
    right->addStretch(1);
    right->addWidget(buttons);
    auto* row = new QHBoxLayout(this);
    row->addWidget(view_, 0, Qt::AlignTop);
    row->addLayout(right, 1);
    setMaximumWidth(view_->sizeHint().width() + kInputBoxMaxWidth);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(view_, &SheetView::chosen, this, [this](int first, int last) {
        entry_->setText(first == last ? QString::number(first)
                                      : QString::number(first) + "-" + QString::number(last));
    });
    connect(entry_, &QLineEdit::textChanged, this, &SheetPickerDialog::showEntry);
    showEntry(preset);
    entry_->selectAll();
    entry_->setFocus();
}

void SheetPickerDialog::showEntry(const QString& text) {
    static const QRegularExpression range(QString::fromLatin1(R"(^\s*(\d+)\s*(?:-\s*(\d+))?\s*$)"));
    const QRegularExpressionMatch m = range.match(text);
    if (!m.hasMatch()) {
        view_->setSelection(0, 0);
        return;
    }
    const int first = m.captured(1).toInt();
    const int last = m.captured(2).isEmpty() ? first : m.captured(2).toInt();
    view_->setSelection(first, last);
}

}  // namespace varnel
