#pragma once
#include <QColor>
#include <QWidget>

// A caption strip across the top of a dialog: its text over a gradient from a settable start
// colour to the active caption colour while the dialog is the active window, plain otherwise.
// It is the dialog's title bar: dragging it moves the dialog.
class GradientCaption : public QWidget {
public:
    GradientCaption(const QString& caption, QWidget* parent = nullptr);

    QColor startColour() const { return start_; }
    void setStartColour(const QColor& colour);
    // Whether the gradient is what is painted now.
    bool showsGradient() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString caption_;
    QColor start_ = Qt::black;
};
