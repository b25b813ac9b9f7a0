#pragma once
#include <QObject>
#include <functional>

class QWindow;

// Shows the window every key pressed in it once, before the focused control, without consuming
// it. It watches the window itself: Qt hands each key to the window once and only then to the
// focus widget, while a key a child ignores travels up the widget chain and would be seen again
// by a filter on the widgets.
class KeyPreview : public QObject {
public:
    using Handler = std::function<void(int& key, Qt::KeyboardModifiers shift)>;
    KeyPreview(QWindow* window, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler handler_;
};
