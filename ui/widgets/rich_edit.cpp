#include "rich_edit.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <algorithm>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>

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
    // The topic's text is black, so its ground stays white under any palette, dark ones too; the
    // roles set here outlive later changes of the application's palette.
    QPalette colours = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, Qt::white);
        colours.setColor(group, QPalette::Text, Qt::black);
    }
    // The selection shows only while the pane has the focus.
    colours.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    setPalette(colours);
    connect(this, &QPlainTextEdit::selectionChanged, this, [this] {
        if (OnSelectionChange) OnSelectionChange();
    });
}

void RichEdit::clearLines() {
    colours_.clear();
    underlines_.clear();
    revealLine_ = -1;
    document()->clear();
}

void RichEdit::beginUpdate() {
    if (updateDepth_++ == 0) viewport()->setUpdatesEnabled(false);
}

void RichEdit::endUpdate() {
    if (updateDepth_ == 0 || --updateDepth_ > 0) return;
    int top = 0;
    if (revealLine_ >= 0) {
        // The scroll bar counts laid-out lines, so the lines above are laid out first (lazily
        // they would count one each); a few lines of context stay above the one shown.
        const QTextBlock block = document()->findBlockByNumber(revealLine_);
        for (QTextBlock above = document()->firstBlock(); above.isValid() && above != block; above = above.next())
            document()->documentLayout()->blockBoundingRect(above);
        const int page = verticalScrollBar()->pageStep();
        if (block.isValid() && block.firstLineNumber() >= page) top = block.firstLineNumber() - page / 3;
        revealLine_ = -1;
    }
    verticalScrollBar()->setValue(top);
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

namespace {
void sortByLine(std::vector<RichEdit::Range>& ranges) {
    std::stable_sort(ranges.begin(), ranges.end(), [](const RichEdit::Range& a, const RichEdit::Range& b) {
        return a.line < b.line;
    });
}

// The formats of one line from ranges sorted by line.
void addFormats(const std::vector<RichEdit::Range>& ranges, int line, const QTextCharFormat& format,
                QList<QTextLayout::FormatRange>& formats) {
    auto it = std::lower_bound(ranges.begin(), ranges.end(), line,
                               [](const RichEdit::Range& r, int l) { return r.line < l; });
    for (; it != ranges.end() && it->line == line; ++it) formats.append({it->start, it->length, format});
}
}  // namespace

void RichEdit::colour(const std::vector<Range>& ranges) {
    colours_ = ranges;
    sortByLine(colours_);
    viewport()->update();
}

void RichEdit::underline(const std::vector<Range>& ranges) {
    underlines_ = ranges;
    sortByLine(underlines_);
    // A line already drawn takes its formats again.
    for (const Range& range : underlines_) document()->findBlockByNumber(range.line).setUserState(-1);
    viewport()->update();
}

void RichEdit::applyColours(QTextBlock block) const {
    constexpr int kColoured = 1;
    if (!block.isValid() || block.userState() == kColoured) return;
    block.setUserState(kColoured);
    const int line = block.blockNumber();
    QTextCharFormat blue;
    blue.setForeground(kMatchColour);
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    // Overlapping ranges merge: a match inside a link is blue and underlined.
    QList<QTextLayout::FormatRange> formats;
    addFormats(colours_, line, blue, formats);
    addFormats(underlines_, line, underlined, formats);
    if (!formats.isEmpty() || !block.layout()->formats().isEmpty()) block.layout()->setFormats(formats);
}

void RichEdit::paintEvent(QPaintEvent* event) {
    if (!colours_.empty() || !underlines_.empty()) {
        const QPointF offset = contentOffset();
        for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
            applyColours(block);
            if (blockBoundingGeometry(block).translated(offset).top() > viewport()->height()) break;
        }
    }
    QPlainTextEdit::paintEvent(event);
}

QColor RichEdit::colourAt(int line, int column) const {
    const QTextBlock block = document()->findBlockByNumber(line);
    if (!block.isValid()) return {};
    applyColours(block);
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        if (column >= range.start && column < range.start + range.length && range.format.hasProperty(QTextFormat::ForegroundBrush))
            return range.format.foreground().color();
    return palette().color(QPalette::Text);
}

bool RichEdit::underlinedAt(int line, int column) const {
    const QTextBlock block = document()->findBlockByNumber(line);
    if (!block.isValid()) return false;
    applyColours(block);
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        if (column >= range.start && column < range.start + range.length && range.format.fontUnderline()) return true;
    return false;
}

QRect RichEdit::firstColouredRect() const {
    if (colours_.empty()) return {};
    const Range& range = colours_.front();
    const QTextBlock block = document()->findBlockByNumber(range.line);
    if (!block.isValid()) return {};
    QTextCursor from(block);
    from.setPosition(block.position() + range.start);
    QTextCursor to(block);
    to.setPosition(block.position() + range.start + range.length);
    return cursorRect(from).united(cursorRect(to));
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

void RichEdit::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        zoomWheel_ = 0;
        QPlainTextEdit::wheelEvent(event);
        return;
    }
    // A read-only plain text view zooms its font freely on Ctrl + wheel; the window's font
    // commands decide instead.
    event->accept();
    constexpr int kNotch = 120;
    zoomWheel_ += event->angleDelta().y();
    const int notches = zoomWheel_ / kNotch;
    zoomWheel_ -= notches * kNotch;
    if (notches != 0 && OnZoomWheel) OnZoomWheel(notches);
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
