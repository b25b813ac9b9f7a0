/*
 * Wraps a NameListModel in a single-selection, non-editable list and turns user input into OnClick
 * calls. Reloads are nested begin/end brackets, and only the outermost pair resets the model.
 * Mouse and key handlers first let QListView act, then compare the current row with the one
 * before.
 */
#include "list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "cut_name_tips.h"
#include "name_list_model.h"

ListBox::ListBox(QWidget* parent) : QListView(parent), names_(new NameListModel(this)) {
    setModel(names_);
    setItemDelegate(new CutNameTips(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void ListBox::beginUpdate() {
    // Only the outermost begin resets, so nested brackets share one reset.
    if (updateDepth_++ == 0) names_->beginReset();
}

void ListBox::endUpdate() {
    // An end without a matching begin does nothing.
    if (updateDepth_ > 0 && --updateDepth_ == 0) names_->endReset();
}

void ListBox::setItems(const catalogue::NameColumn& names) {
    beginUpdate();
    names_->setNames(&names);
    endUpdate();
}

void ListBox::clearItems() {
    beginUpdate();
    names_->setNames(nullptr);
    endUpdate();
}

// Any row outside 0..count-1 clears the current item and the selection. For example, -1, or 5 in a
// list of 3 items.
void ListBox::setItemIndex(int index) {
    if (index >= 0 && index < itemCount()) {
        setCurrentIndex(indexOf(index));
    } else {
        setCurrentIndex(QModelIndex());
        clearSelection();
    }
}

QString ListBox::itemText(int index) const { return names_->text(index); }

int ListBox::itemCount() const { return names_->rowCount(); }

QModelIndex ListBox::indexOf(int row) const { return names_->index(row, 0); }

void ListBox::clickIf(bool happened) {
    if (happened && OnClick) OnClick();
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    QListView::mousePressEvent(event);
    // Runs after the base class has moved the selection. It fires for any left press on an item,
    // including the item already selected, but not for a press on empty space.
    clickIf(event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid());
}

void ListBox::mouseMoveEvent(QMouseEvent* event) {
    // Dragging with the button held moves the selection, and each move is a change of its own.
    const int before = itemIndex();
    QListView::mouseMoveEvent(event);
    clickIf((event->buttons() & Qt::LeftButton) && itemIndex() != before);
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    const int before = itemIndex();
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
        QListView::keyPressEvent(&plain);
        // The base class's acceptance is copied back, so keys it leaves unhandled still go up to
        // the parent.
        event->setAccepted(plain.isAccepted());
        break;
    }
    default:
        QListView::keyPressEvent(event);
    }
    // Only a key that changed the current row counts as a click.
    clickIf(itemIndex() != before);
}
