#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;
class RichEdit;

// Where a modeless dialog stands beside the text it searches, as the desktop's own find dialogs
// do. Rectangles are frames in global coordinates; the results are frame positions. Any dialog
// size works.

// The first place for `dialog`: beside `owner` (right, left, below, above) where the available
// area has room, else over the owner where it covers the least of `keepClear`.
QPoint openingPlace(QRect owner, QRect keepClear, QSize dialog, QRect available);
// Where `dialog` goes when it covers `match`: just below or above the match, else beside it,
// whichever moves it least; nothing when the match is not covered.
std::optional<QPoint> placeAside(QRect dialog, QRect match, QRect available);

// The same for real windows: opens `dialog` beside `owner`, clear of `pane`, the first time it
// is shown; later showings keep the place the user left it in.
void placeBeforeFirstShow(QWidget* dialog, QWidget* owner, QWidget* pane);
// Moves a shown `dialog` off the first coloured match of `pane`.
void moveAside(QWidget* dialog, const RichEdit* pane);
// Moves a shown `dialog` that has grown past the edge of the screen back onto it.
void keepOnScreen(QWidget* dialog);
