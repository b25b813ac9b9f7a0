#include "edit.h"

#include <QKeyEvent>
#include <QValidator>
#include <limits>

// Qt validates only the user's edits (setText bypasses the undo of invalid input), which is
// exactly the split we need: typing and pasting are limited, names set from code are not.
class TypedLengthLimit : public QValidator {
public:
    TypedLengthLimit(QObject* parent, int limit) : QValidator(parent), limit_(limit) {}
    // The committed text; an edit may always shorten a longer text that code put there.
    QString committed;

    State validate(QString& input, int&) const override {
        return input.size() <= limit_ || input.size() <= committed.size() ? Acceptable : Invalid;
    }

private:
    int limit_;
};

Edit::Edit(QWidget* parent, int maxTyped) : QLineEdit(parent), limit_(new TypedLengthLimit(this, maxTyped)) {
    setValidator(limit_);
    setMaxLength(std::numeric_limits<int>::max());  // Qt's own cap would cut names set from code
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { limit_->committed = text; });
}

void Edit::setText(const QString& text) {
    if (text == this->text()) return;
    limit_->committed = text;
    QLineEdit::setText(text);
}

void Edit::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    if (OnKeyDown) OnKeyDown(key, event->modifiers());
    if (key == 0) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void Edit::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    int key = event->key();
    if (OnKeyUp) OnKeyUp(key, event->modifiers());
}
