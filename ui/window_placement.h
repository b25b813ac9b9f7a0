#pragma once
#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// The frame size of a window whose client area is `client`, cut so that the frame fits in
// `available`, and the frame's place centred there.
QRect centredFrame(QSize client, QMargins frame, QRect available);

// A shown top-level window's frame, and moving it by its frame. (QWidget's own frame geometry
// can keep a frame of nothing from the time the window was hidden until it next moves.)
QRect frameOf(const QWidget* window);
void moveFrameTo(QWidget* window, QPoint topLeft);

// Gives a top-level window its stored client size, cut to what fits with its frame in the
// available area of its screen, and centres it there. The desktop's frame is known only once
// the window is on screen, so until then it is estimated, and it is checked again when the
// window is first shown.
void placeCentred(QWidget* window, QSize stored);
