#include "window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>

QRect centredFrame(QSize client, QMargins frame, QRect available) {
    const QSize room(available.width() - frame.left() - frame.right(), available.height() - frame.top() - frame.bottom());
    QRect frameRect(QPoint(), client.boundedTo(room).expandedTo(QSize(1, 1)).grownBy(frame));
    frameRect.moveCenter(available.center());
    return frameRect;
}

QRect frameOf(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return window->geometry().marginsAdded(handle ? handle->frameMargins() : QMargins());
}

void moveFrameTo(QWidget* window, QPoint topLeft) {
    const QWindow* handle = window->windowHandle();
    if (!handle) {
        window->move(topLeft);  // before the first showing a top-level's position is its frame's
        return;
    }
    const QMargins frame = handle->frameMargins();
    window->setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), window->size()));
}

namespace {

// A title bar and a thin border, for the time before the desktop has framed the window.
QMargins estimatedFrame(const QWidget* window) {
    const QStyle* style = window->style();
    const int border = std::max(1, style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, window));
    const int title = std::max(24, style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window));
    return {border, title + border, border, border};
}

QMargins marginsOf(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    const QMargins known = handle ? handle->frameMargins() : QMargins();
    return known.isNull() ? estimatedFrame(window) : known;
}

void place(QWidget* window, QSize client, QMargins frame) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    const QRect target = centredFrame(client, frame, screen->availableGeometry());
    window->resize(target.size().shrunkBy(frame));
    moveFrameTo(window, target.topLeft());
}

// Once the window is on screen with its real frame: if the frame is not inside the available
// area (the estimate was short of the desktop's title bar), place it again, once.
class FrameCheck : public QObject {
public:
    FrameCheck(QWidget* window, QSize stored) : QObject(window), window_(window), stored_(stored) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show && window_->windowHandle()) {
            // The platform window exists from the first showing on; it reports the exposure.
            window_->removeEventFilter(this);
            window_->windowHandle()->installEventFilter(this);
        } else if (watched != window_ && event->type() == QEvent::Expose && window_->windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            const QScreen* screen = window_->screen();
            if (screen && !screen->availableGeometry().contains(frameOf(window_)))
                place(window_, stored_, window_->windowHandle()->frameMargins());
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
    QSize stored_;
};

}  // namespace

void placeCentred(QWidget* window, QSize stored) {
    place(window, stored, marginsOf(window));
    new FrameCheck(window, stored);
}
