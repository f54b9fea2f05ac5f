// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/gui/find_list_combo.h"

#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace varnel {

namespace {

// First name (14), initial (1) and last name (18) with their two blanks.
constexpr int kLongestEntry = 35;

}  // namespace

// popup_ is a Qt::Popup frame, which Qt closes on a click outside it. The filter on list_ brings
// its Escape and Enter presses to eventFilter, and a click on a row goes to choose.
FindListCombo::FindListCombo(QWidget* parent)
    : QComboBox(parent), popup_(new QFrame(this, Qt::Popup)), list_(new QListView(popup_)) {
    popup_->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(popup_);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(list_);
    // Uniform rows let the view size every row from one, instead of measuring each entry.
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->installEventFilter(this);
    connect(list_, &QListView::clicked, this, &FindListCombo::choose);
}

void FindListCombo::showPopup() {
    // The model is set on each open, which also catches a model changed on the combo since the
    // last open.
    if (list_->model() != model()) list_->setModel(model());
    const QFontMetrics metrics(list_->font());
    const int rowHeight = metrics.height() + 4;
    // At least one row, so an empty list still has height. With a maximum of 20, 3 entries give 3
    // rows and 5000 give 20.
    const int rows = std::clamp(count(), 1, maxVisibleItems());
    const int scrollBar = list_->verticalScrollBar()->sizeHint().width();
    // Wide enough for the longest entry of average letters; no entry is measured.
    const int width = std::max(
        this->width(), metrics.horizontalAdvance(QString(kLongestEntry, 'n')) + scrollBar + 8);
    // The popup opens just below the box, at its left edge.
    QPoint at = mapToGlobal(QPoint(0, height()));
    QSize size(width, rows * rowHeight + 2);
    if (const QScreen* s = screen()) {
        // Above the box when there is no room below it.
        const QRect room = s->availableGeometry();
        // It flips above only when there is room there; otherwise it stays below even if it runs
        // past the screen.
        if (at.y() + size.height() > room.bottom() &&
            at.y() - height() - size.height() >= room.top())
            at.setY(at.y() - height() - size.height());
    }
    popup_->setGeometry(QRect(at, size));
    // With no current entry (-1), the list starts at row 0.
    const int row = std::max(currentIndex(), 0);
    if (count() > 0) {
        list_->setCurrentIndex(model()->index(row, 0));
        list_->scrollTo(list_->currentIndex(), QAbstractItemView::PositionAtCenter);
    }
    popup_->show();
    list_->setFocus();
}

// Hides this combo's own frame, then lets the base reset its popup state.
void FindListCombo::hidePopup() {
    popup_->hide();
    QComboBox::hidePopup();
}

// The popup closes first. An invalid index, as Enter gives with no current row, chooses nothing. A
// valid one emits activated as the base combo would, which is the signal the browser listens for.
void FindListCombo::choose(const QModelIndex& index) {
    hidePopup();
    if (!index.isValid()) return;
    setCurrentIndex(index.row());
    emit activated(index.row());
}

// Only key presses on the list are handled; everything else goes to the base combo.
bool FindListCombo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            hidePopup();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            choose(list_->currentIndex());
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

}  // namespace varnel
