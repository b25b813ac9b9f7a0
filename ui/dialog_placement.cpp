#include "dialog_placement.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "rich_edit.h"
#include "window_placement.h"

namespace {

constexpr int kGap = 8;  // between the dialog and what it keeps clear of

int overlap(QRect a, QRect b) {
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : both.width() * both.height();
}

// Slides `frame` into `available` along both axes (as far as it fits).
QRect keptInside(QRect frame, QRect available) {
    frame.moveLeft(std::max(available.left(), std::min(frame.left(), available.right() - frame.width() + 1)));
    frame.moveTop(std::max(available.top(), std::min(frame.top(), available.bottom() - frame.height() + 1)));
    return frame;
}

// The four places touching `target` from outside (right, left, below, above), each slid into
// `available` along the edge it touches.
std::vector<QRect> around(QRect target, QSize dialog, QRect available) {
    std::vector<QRect> places;
    for (const int left : {target.right() + 1 + kGap, target.left() - kGap - dialog.width()}) {
        QRect place(QPoint(left, target.top()), dialog);
        place.moveTop(keptInside(place, available).top());
        places.push_back(place);
    }
    for (const int top : {target.bottom() + 1 + kGap, target.top() - kGap - dialog.height()}) {
        QRect place(QPoint(target.left(), top), dialog);
        place.moveLeft(keptInside(place, available).left());
        places.push_back(place);
    }
    return places;
}

}  // namespace

QPoint openingPlace(QRect owner, QRect keepClear, QSize dialog, QRect available) {
    const std::vector<QRect> beside = around(owner, dialog, available);
    for (const QRect& place : beside)
        if (available.contains(place)) return place.topLeft();
    // No room beside the owner: over it, where the least of keepClear is hidden.
    std::vector<QRect> over;
    for (const QRect& place : beside) over.push_back(keptInside(place, available));
    for (const QPoint corner : {available.topLeft(), available.topRight(), available.bottomLeft(), available.bottomRight()}) {
        QRect place(QPoint(), dialog);
        place.moveTopLeft(corner);
        over.push_back(keptInside(place, available));
    }
    return std::min_element(over.begin(), over.end(), [&](QRect a, QRect b) {
               return overlap(a, keepClear) < overlap(b, keepClear);
           })->topLeft();
}

std::optional<QPoint> placeAside(QRect dialog, QRect match, QRect available) {
    const QRect clear = match.adjusted(-kGap / 2, -kGap / 2, kGap / 2, kGap / 2);
    if (!dialog.intersects(clear)) return std::nullopt;
    // Just below or above the match keeping the dialog's column, else left or right of it
    // keeping its row.
    std::vector<QRect> places;
    for (const int top : {match.bottom() + 1 + kGap, match.top() - kGap - dialog.height()})
        places.push_back(QRect(QPoint(dialog.left(), top), dialog.size()));
    for (const int left : {match.right() + 1 + kGap, match.left() - kGap - dialog.width()})
        places.push_back(QRect(QPoint(left, dialog.top()), dialog.size()));
    const auto distance = [&](QRect place) {
        return std::abs(place.left() - dialog.left()) + std::abs(place.top() - dialog.top());
    };
    const QRect* best = nullptr;
    for (QRect& place : places) {
        place = keptInside(place, available);
        if (place.intersects(clear)) continue;
        if (!best || distance(place) < distance(*best)) best = &place;
    }
    if (best) return best->topLeft();
    // The screen is too small to clear the match: cover as little of it as possible.
    return std::min_element(places.begin(), places.end(), [&](QRect a, QRect b) {
               return overlap(a, match) < overlap(b, match);
           })->topLeft();
}

namespace {

QRect availableFor(const QWidget* widget) {
    const QScreen* screen = widget->screen();
    return screen ? screen->availableGeometry() : QRect();
}

QRect globalRect(const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint()), widget->size()); }

}  // namespace

void placeBeforeFirstShow(QWidget* dialog, QWidget* owner, QWidget* pane) {
    // An explicit place (ours, or the user's moves once shown) is kept from then on.
    if (dialog->testAttribute(Qt::WA_Moved) || dialog->isVisible()) return;
    const QRect available = availableFor(owner);
    if (available.isEmpty()) return;
    dialog->adjustSize();
    // Before it is first shown the dialog's frame is unknown; the owner's is the best guess.
    const QMargins frame = owner->windowHandle() ? owner->windowHandle()->frameMargins() : QMargins();
    dialog->move(openingPlace(frameOf(owner), globalRect(pane), dialog->size().grownBy(frame), available));
}

void moveAside(QWidget* dialog, const RichEdit* pane) {
    const QRect match = pane->firstColouredRect();
    if (!dialog->isVisible() || match.isEmpty()) return;
    const QRect global(pane->viewport()->mapToGlobal(match.topLeft()), match.size());
    if (const std::optional<QPoint> place = placeAside(frameOf(dialog), global, availableFor(dialog)))
        moveFrameTo(dialog, *place);
}

void keepOnScreen(QWidget* dialog) {
    const QRect available = availableFor(dialog);
    if (!dialog->isVisible() || available.isEmpty()) return;
    const QRect frame = frameOf(dialog);
    const QRect inside = keptInside(frame, available);
    if (inside.topLeft() != frame.topLeft()) moveFrameTo(dialog, inside.topLeft());
}
