/*
 * Delivers a constructed key press straight to the control, synchronously.
 */
#include "keys.h"

#include <QCoreApplication>
#include <QKeyEvent>

void sendKeyDown(QWidget* control, int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(control, &event);
}
