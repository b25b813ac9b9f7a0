#include "cut_name_tips.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

bool CutNameTips::isCut(const QAbstractItemView* view, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    const QStyle* style = view->style();
    // The style lays the text out in this rectangle less a focus margin on each side, and cuts
    // it with the row's elide mode when it is wider.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const int width = style->subElementRect(QStyle::SE_ItemViewItemText, &row, view).width() - 2 * margin;
    return row.fontMetrics.elidedText(row.text, row.textElideMode, width) != row.text;
}

bool CutNameTips::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                            const QModelIndex& index) {
    if (!event || !view || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    if (index.isValid() && isCut(view, option, index))
        QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(), view->viewport(), option.rect);
    else
        QToolTip::hideText();
    return true;
}
