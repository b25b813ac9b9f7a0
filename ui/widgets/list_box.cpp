#include "list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void ListBox::beginUpdate() { ++updateDepth_; }

void ListBox::endUpdate() {
    if (updateDepth_ > 0 && --updateDepth_ == 0 && !pending_.isEmpty()) {
        addItems(pending_);
        pending_.clear();
    }
}

void ListBox::addItem(const QString& text) {
    if (updateDepth_ > 0) pending_.append(text);
    else QListWidget::addItem(text);
}

void ListBox::clearItems() {
    pending_.clear();
    clear();
}

void ListBox::setItemIndex(int index) {
    if (index >= 0 && index < count()) {
        setCurrentRow(index);
    } else {
        setCurrentRow(-1);
        clearSelection();
    }
}

QString ListBox::itemText(int index) const {
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

int ListBox::itemCount() const { return count() + static_cast<int>(pending_.size()); }

void ListBox::clickIf(bool happened) {
    if (happened && OnClick) OnClick();
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    QListWidget::mousePressEvent(event);
    clickIf(event->button() == Qt::LeftButton && itemAt(event->position().toPoint()) != nullptr);
}

void ListBox::mouseMoveEvent(QMouseEvent* event) {
    // Dragging with the button held moves the selection, and each move is a change of its own.
    const int before = currentRow();
    QListWidget::mouseMoveEvent(event);
    clickIf((event->buttons() & Qt::LeftButton) && currentRow() != before);
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: {
        // A single-selection list moves the same way whatever modifiers are held (Qt's own
        // view would move the current item without selecting it under Ctrl).
        QKeyEvent plain(event->type(), event->key(), Qt::NoModifier, event->text(), event->isAutoRepeat());
        QListWidget::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        break;
    }
    default:
        QListWidget::keyPressEvent(event);
    }
    clickIf(currentRow() != before);
}
