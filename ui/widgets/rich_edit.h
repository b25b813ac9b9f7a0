#pragma once
#include <QPlainTextEdit>
#include <QTextBlock>
#include <functional>
#include <vector>

// The topic pane: read-only, word-wrapped. Fills happen inside a begin/end update bracket so the
// pane repaints once; after a fill the caret is at the end with no selection and the view shows
// the top. Coloured ranges are blue, laid over the black text of their lines; underlined ranges
// keep their colour.
class RichEdit : public QPlainTextEdit {
public:
    struct Range {
        int line;    // 0-based line of the shown text
        int start;   // characters into the line
        int length;
    };

    explicit RichEdit(QWidget* parent = nullptr);

    std::function<void()> OnSelectionChange;
    // Ctrl + wheel, in whole notches (up positive); the pane itself never zooms.
    std::function<void(int notches)> OnZoomWheel;

    void clearLines();
    void beginUpdate();
    void endUpdate();
    int updateDepth() const { return updateDepth_; }
    // Appends lines (joined by line feeds) after the text already shown.
    void appendLines(const QString& joinedLines);

    void colour(const std::vector<Range>& ranges);
    void underline(const std::vector<Range>& ranges);
    // When the open update ends, scroll so that this line is in view rather than to the top.
    void revealLine(int line) { revealLine_ = line; }
    // Where the first coloured range is drawn, in viewport coordinates; empty without one.
    QRect firstColouredRect() const;
    // The colour a character is shown in (for tests and screenshots).
    QColor colourAt(int line, int column) const;
    bool underlinedAt(int line, int column) const;

    int caretPosition() const { return textCursor().position(); }
    int selectionLength() const;
    int fontPointSize() const { return font().pointSize(); }
    void setFontPointSize(int points);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Colours go onto a line's layout when the line is first drawn (or asked about): laying
    // out every line of a long topic up front would cost far more than the fill.
    void applyColours(QTextBlock block) const;

    int updateDepth_ = 0;
    bool shownOnce_ = false;
    int revealLine_ = -1;
    std::vector<Range> colours_;  // by line
    std::vector<Range> underlines_;  // by line
    int zoomWheel_ = 0;  // Ctrl + wheel turned short of a notch (touchpads send small steps)
};
