#pragma once
#include <QStyledItemDelegate>

// Draws rows as the view's own delegate does; on hover over a row whose text is cut with "…",
// shows the whole text as a tooltip, and no tooltip over a row that shows all of it.
class CutNameTips : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    // Whether the row's text is cut in `option.rect`, as the style draws it.
    bool isCut(const QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index) const;
};
