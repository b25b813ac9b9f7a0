/*
 * Paints a bold caption over a horizontal gradient from the start colour to the palette's active
 * highlight while the enclosing window is active, or over the inactive mid colour otherwise, and
 * hands left-button presses to the window system as a window move.
 */
#include "gradient_caption.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

GradientCaption::GradientCaption(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {
    // Both branches of paintEvent fill the whole rect, so Qt can skip erasing the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientCaption::setStartColour(const QColor& colour) {
    if (colour == start_) return;
    start_ = colour;
    update();
}

// Follows the top-level window's activation, not this widget's focus.
bool GradientCaption::showsGradient() const { return window()->isActiveWindow(); }

// One line of text plus 3 px above and below.
QSize GradientCaption::sizeHint() const { return {200, fontMetrics().height() + 6}; }

void GradientCaption::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    QColor text;
    if (showsGradient()) {
        QLinearGradient gradient(rect().topLeft(), rect().topRight());
        gradient.setColorAt(0, start_);
        gradient.setColorAt(1, colours.color(QPalette::Active, QPalette::Highlight));
        painter.fillRect(rect(), gradient);
        text = Qt::white;
    } else {
        painter.fillRect(rect(), colours.color(QPalette::Inactive, QPalette::Mid));
        text = colours.color(QPalette::Inactive, QPalette::Window);
    }
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(text);
    painter.drawText(rect().adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, caption_);
}

void GradientCaption::mousePressEvent(QMouseEvent* event) {
    // The window manager moves the window, as it does by its own title bars.
    if (event->button() == Qt::LeftButton && window()->windowHandle() && window()->windowHandle()->startSystemMove())
        return;
    QWidget::mousePressEvent(event);
}
