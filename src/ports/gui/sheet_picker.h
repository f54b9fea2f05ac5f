// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The label-position prompt with the sheet beside it: the stock drawn to
// scale, the labels earlier runs used greyed, and a click or a drag over the
// labels writing the position or the range into the entry.
#include <QDialog>
#include <QLineEdit>
#include <QWidget>

#include "ports/dialogs.h"

namespace varnel {

class SheetView : public QWidget {
    Q_OBJECT
public:
    explicit SheetView(SheetPicture sheet, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // Positions first to last (1-based) drawn as chosen; 0 for none.
    void setSelection(int first, int last);
    int first() const { return first_; }
    int last() const { return last_; }
    // The label drawn at a point of the widget, 1-based; 0 between labels.
    int positionAt(QPointF point) const;
    // Where label `position` is drawn.
    QRectF labelArea(int position) const;

signals:
    void chosen(int first, int last);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double scale() const;
    QPointF origin() const;

    SheetPicture sheet_;
    int first_ = 0;
    int last_ = 0;
    int anchor_ = 0;
};

class SheetPickerDialog : public QDialog {
    Q_OBJECT
public:
    SheetPickerDialog(QWidget* parent, const QString& title, const QString& prompt,
                      const QString& preset, const SheetPicture& sheet);
    QString entry() const { return entry_->text(); }
    SheetView* view() const { return view_; }

private:
    void showEntry(const QString& text);

    SheetView* view_;
    QLineEdit* entry_;
};

}  // namespace varnel
