#include "rich_edit.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace {
const QColor kMatchColour(0, 0, 255);
}

RichEdit::RichEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    setFocusPolicy(Qt::ClickFocus);  // not a tab stop
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setUndoRedoEnabled(false);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, Qt::black);
    // The selection shows only while the pane has the focus.
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Active, QPalette::Base));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    setPalette(colours);
    connect(this, &QPlainTextEdit::selectionChanged, this, [this] {
        if (OnSelectionChange) OnSelectionChange();
    });
}

void RichEdit::clearLines() { document()->clear(); }

void RichEdit::beginUpdate() {
    if (updateDepth_++ == 0) viewport()->setUpdatesEnabled(false);
}

void RichEdit::endUpdate() {
    if (updateDepth_ == 0 || --updateDepth_ > 0) return;
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->setUpdatesEnabled(true);
    viewport()->update();
}

void RichEdit::appendLines(const QString& joinedLines) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (!document()->isEmpty()) cursor.insertBlock();
    cursor.insertText(joinedLines);
    setTextCursor(cursor);
}

void RichEdit::colour(const std::vector<Range>& ranges) {
    // Formats go on the block layouts, as a highlighter would lay them: no document edit per
    // range, so hundreds of thousands of ranges cost little more than the fill itself.
    QTextCharFormat blue;
    blue.setForeground(kMatchColour);
    QTextBlock block = document()->firstBlock();
    int line = 0;
    QList<QTextLayout::FormatRange> formats;
    for (std::size_t i = 0; i < ranges.size();) {
        const int target = ranges[i].line;
        while (block.isValid() && line < target) {
            block = block.next();
            ++line;
        }
        if (!block.isValid()) break;
        formats.clear();
        for (; i < ranges.size() && ranges[i].line == target; ++i)
            formats.append(QTextLayout::FormatRange{ranges[i].start, ranges[i].length, blue});
        block.layout()->setFormats(formats);
    }
    document()->markContentsDirty(0, document()->characterCount());
}

QColor RichEdit::colourAt(int line, int column) const {
    const QTextBlock block = document()->findBlockByNumber(line);
    if (!block.isValid()) return {};
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        if (column >= range.start && column < range.start + range.length) return range.format.foreground().color();
    return palette().color(QPalette::Text);
}

void RichEdit::showEvent(QShowEvent* event) {
    // The first showing scrolls to the caret, which a fill leaves at the end; the reader wants
    // the topic's start.
    QPlainTextEdit::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        verticalScrollBar()->setValue(0);
    }
}

int RichEdit::selectionLength() const {
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void RichEdit::setFontPointSize(int points) {
    QFont f = font();
    f.setPointSize(points);
    setFont(f);
}
