#pragma once
#include <QLabel>
#include <functional>

// A label that reads as a link: in the link colour, underlined, a hand cursor, and a click handler.
class LinkLabel : public QLabel {
public:
    LinkLabel(const QString& text, QWidget* parent = nullptr);
    std::function<void()> OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
