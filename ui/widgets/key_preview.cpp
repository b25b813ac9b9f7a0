/*
 * Passes every key press on a window to a handler and never consumes it.
 */
#include "key_preview.h"

#include <QKeyEvent>
#include <QWindow>

KeyPreview::KeyPreview(QWindow* window, Handler handler) : QObject(window), handler_(std::move(handler)) {
    window->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::KeyPress && handler_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        int code = key->key();
        handler_(code, key->modifiers());
    }
    // False lets the key reach the focus widget as usual.
    return false;
}
