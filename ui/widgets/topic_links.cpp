#include "topic_links.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QToolTip>

#include "rich_edit.h"

TopicLinks::TopicLinks(RichEdit* pane) : QObject(pane), pane_(pane), viewport_(pane->viewport()) {
    viewport_->setMouseTracking(true);
    viewport_->installEventFilter(this);
}

void TopicLinks::set(std::vector<Link> links) {
    links_ = std::move(links);
    ++generation_;
    pressed_ = -1;
    std::vector<RichEdit::Range> ranges;
    ranges.reserve(links_.size());
    for (const Link& link : links_) ranges.push_back({link.line, link.start, link.length});
    pane_->underline(ranges);
    showHand(false);  // the next move of the mouse finds out what is under it now
}

int TopicLinks::linkAt(QPoint point) const {
    if (links_.empty()) return -1;
    // The character under the point, not the nearest gap between two: the one before or after
    // the gap, whichever is drawn under the point.
    const QTextCursor nearest = pane_->cursorForPosition(point);
    for (const int position : {nearest.position() - 1, nearest.position()}) {
        if (position < 0) continue;
        QTextCursor left(pane_->document());
        left.setPosition(position);
        QTextCursor right = left;
        if (!right.movePosition(QTextCursor::NextCharacter) || right.block() != left.block()) continue;
        const QRect from = pane_->cursorRect(left);
        const QRect to = pane_->cursorRect(right);
        // The two sides of one character on one visual line.
        if (from.top() != to.top() || point.y() < from.top() || point.y() > from.bottom()) continue;
        if (point.x() < from.left() || point.x() >= to.left()) continue;
        const int line = left.blockNumber();
        const int column = left.positionInBlock();
        for (std::size_t i = 0; i < links_.size(); ++i) {
            const Link& link = links_[i];
            if (link.line == line && column >= link.start && column < link.start + link.length)
                return static_cast<int>(i);
        }
        return -1;
    }
    return -1;
}

QPoint TopicLinks::pointOf(int link, int character) const {
    const Link& l = links_.at(static_cast<std::size_t>(link));
    QTextCursor cursor(pane_->document()->findBlockByNumber(l.line));
    cursor.setPosition(cursor.position() + l.start + character);
    const QRect left = pane_->cursorRect(cursor);
    cursor.movePosition(QTextCursor::NextCharacter);
    const QRect right = pane_->cursorRect(cursor);
    return {(left.left() + right.left()) / 2, left.center().y()};
}

void TopicLinks::showHand(bool hand) {
    if (hand == hand_) return;
    hand_ = hand;
    if (hand) {
        before_ = viewport_->cursor();
        viewport_->setCursor(Qt::PointingHandCursor);
    } else {
        viewport_->setCursor(before_);
    }
}

bool TopicLinks::eventFilter(QObject* watched, QEvent* event) {
    // The viewport outlives the pane's own part while the pane is destroyed: no call to it here.
    if (watched != viewport_) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        pressed_ = mouse->button() == Qt::LeftButton && mouse->modifiers() == Qt::NoModifier
                       ? linkAt(mouse->position().toPoint())
                       : -1;
        pressedAt_ = mouse->position().toPoint();
        moved_ = false;
        break;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        if ((mouse->buttons() & Qt::LeftButton) &&
            (at - pressedAt_).manhattanLength() >= QApplication::startDragDistance())
            moved_ = true;
        showHand(mouse->buttons() == Qt::NoButton && linkAt(at) >= 0);
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int link = pressed_;
        pressed_ = -1;
        if (link < 0 || mouse->button() != Qt::LeftButton || moved_ || linkAt(mouse->position().toPoint()) != link)
            break;
        // The pane finishes the click first; following it refills the pane. A selection made
        // on the way (a drag within the distance, a shift) keeps the reader where he is.
        QTimer::singleShot(0, this, [this, link, generation = generation_] {
            if (generation == generation_ && pane_->selectionLength() == 0 && OnFollow) OnFollow(link);
        });
        break;
    }
    case QEvent::Leave:
        showHand(false);
        break;
    case QEvent::ToolTip: {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int link = linkAt(help->pos());
        if (link < 0) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(help->globalPos(),
                               QStringLiteral("Перейти к статье %1").arg(links_[static_cast<std::size_t>(link)].name),
                               viewport_);
        }
        return true;
    }
    default:
        break;
    }
    return false;
}
