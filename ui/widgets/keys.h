#pragma once
#include <QWidget>

// Sends a control the key-down of a key, as if it had been pressed while the control had the
// focus (no key release follows).
void sendKeyDown(QWidget* control, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
