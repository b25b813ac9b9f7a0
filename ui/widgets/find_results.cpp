/*
 * Shows the "find all" results as a list of topics. FindResultsModel keeps the found topics
 * together with pointers to the catalogue's line store and topic table, and works out each row's
 * name, count and context when the view asks for them. RowDelegate paints every row on two lines.
 * Enter in ResultList and a click both lead to choose, which reports the row's topic through
 * OnChoose. Since only pointers are kept, the store and table must outlive the rows until clear()
 * or the next setResults.
 */
#include "find_results.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "see_also.h"
#include "text.h"

namespace {

// Custom roles start above Qt::UserRole so they cannot collide with Qt's own roles.
constexpr int kCountRole = Qt::UserRole + 1;
constexpr int kContextRole = Qt::UserRole + 2;
constexpr int kMarkRole = Qt::UserRole + 3;  // QPoint(start, length) of the match in the context
constexpr int kLead = 40;  // characters of context kept before a match far into its line
const QColor kMatchColour(0, 0, 255);

}  // namespace

class FindResultsModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // begin/endResetModel make attached views drop every cached row. clear() passes empty results
    // with null pointers, so rowCount is 0 and data never reaches them.
    void reset(catalogue::FoundTopics found, const catalogue::LineStore* lines, const catalogue::TopicTable* topics) {
        beginResetModel();
        found_ = std::move(found);
        lines_ = lines;
        topics_ = topics;
        endResetModel();
    }
    // The row must be in range; choose checks this before calling.
    std::size_t topicOf(int row) const { return found_.topics[static_cast<std::size_t>(row)].topic; }

    // A flat list: only the invisible root has rows.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(found_.topics.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        // Rejects indexes that outlived a reset.
        if (!index.isValid() || index.row() >= rowCount()) return {};
        const catalogue::FoundTopic& row = found_.topics[static_cast<std::size_t>(index.row())];
        switch (role) {
        case Qt::DisplayRole:
            return fromCp1251(catalogue::trim_blanks(topics_->names[row.topic]));
        case kCountRole:
            return static_cast<qulonglong>(row.matches);
        case kContextRole:
        case kMarkRole: {
            // One character per byte, so the match's byte offsets are character offsets.
            const std::string_view line = (*lines_)[row.line];
            // The context starts at the line's first non-blank character. If the line is all
            // blanks, or the match begins inside the leading blanks, it starts at the match
            // itself.
            std::size_t from = line.find_first_not_of(" \t");
            if (from == std::string_view::npos || from > row.start) from = row.start;
            QString prefix;
            // Example: with two blanks of indent and a match at byte 100, 98 exceeds the lead, so
            // the blank search starts at 60.
            if (row.start - from > kLead) {
                // From the first word that begins within the lead.
                const std::size_t blank = line.find(' ', row.start - kLead);
                // A blank at 63 gives from 64. With no blank before the match, the line is cut
                // mid-word at start minus 40. The "… " prefix is then 2 characters, so the mark
                // begins at 2 + 100 − 64 = 38.
                from = blank < row.start ? blank + 1 : row.start - kLead;
                prefix = QStringLiteral("… ");
            }
            if (role == kMarkRole)
                return QPoint(static_cast<int>(prefix.size() + row.start - from), static_cast<int>(row.length));
            // The rest of the line is kept whole; the delegate elides it to the width.
            return prefix + fromCp1251(line.substr(from));
        }
        case Qt::ToolTipRole:
        case Qt::AccessibleTextRole:
            // Tooltip and accessible text reuse the display and context roles through nested data
            // calls.
            return QStringLiteral("%1, совпадений: %2. %3")
                .arg(data(index, Qt::DisplayRole).toString())
                .arg(row.matches)
                .arg(data(index, kContextRole).toString());
        default:
            return {};
        }
    }

private:
    catalogue::FoundTopics found_;
    const catalogue::LineStore* lines_ = nullptr;
    const catalogue::TopicTable* topics_ = nullptr;
};

namespace {

// Two lines a row: the name in bold with the count at the right, then the context with the
// match in the search's blue.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        const QFontMetrics metrics(option.font);
        // Two text lines plus 6 pixels, the 3-pixel margins that paint trims from each edge. With
        // uniform item sizes the view applies one hint to every row.
        return {200, 2 * metrics.height() + 6};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        // The text is cleared so the style draws only the background, selection and focus, leaving
        // all text to this method.
        plain.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, widget);

        const bool selected = option.state & QStyle::State_Selected;
        // The inactive group is used while the window is not active, so the colours follow the
        // style's selection.
        const QPalette::ColorGroup group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
        const QColor text = option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
        const QRect area = option.rect.adjusted(4, 3, -4, -3);
        const QFontMetrics metrics(option.font);
        const QRect top(area.left(), area.top(), area.width(), metrics.height());
        // The context line is indented 12 pixels under the name.
        const QRect bottom(area.left() + 12, area.top() + metrics.height(), area.width() - 12, metrics.height());

        painter->save();
        painter->setPen(text);
        const QString count = QString::number(index.data(kCountRole).toULongLong());
        // The count's width plus an 8-pixel gap is taken from the space left for the name.
        const int countWidth = metrics.horizontalAdvance(count) + 8;
        painter->drawText(top, Qt::AlignRight | Qt::AlignVCenter, count);
        QFont bold = option.font;
        bold.setBold(true);
        painter->setFont(bold);
        const QString name = QFontMetrics(bold).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                           top.width() - countWidth);
        painter->drawText(top, Qt::AlignLeft | Qt::AlignVCenter, name);

        // The context in three runs: before the match, the match, after it.
        const QString context = index.data(kContextRole).toString();
        const QPoint mark = index.data(kMarkRole).toPoint();
        // For example, context "ab cd" with mark (3, 2) gives "ab ", "cd" and "".
        const QString runs[] = {context.left(mark.x()), context.mid(mark.x(), mark.y()), context.mid(mark.x() + mark.y())};
        int x = bottom.left();
        // Each run is elided into the room left and x advances by the width actually drawn, so
        // drawing stops once the line is full.
        for (int r = 0; r < 3 && x < bottom.right(); ++r) {
            QFont font = option.font;
            font.setBold(r == 1);
            painter->setFont(font);
            // Blue only when not selected; on a selected row the highlighted-text colour stays
            // readable.
            painter->setPen(r == 1 && !selected ? kMatchColour : text);
            const QFontMetrics runMetrics(font);
            const int room = bottom.right() - x;
            const QString shown = runMetrics.elidedText(runs[r], Qt::ElideRight, room);
            painter->drawText(QRect(x, bottom.top(), room, bottom.height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
            x += runMetrics.horizontalAdvance(shown);
        }
        painter->restore();
    }
};

// Enter chooses the current row here instead of pressing the dialog's default button.
class ResultList : public QListView {
public:
    std::function<void(int)> onEnter;
    using QListView::QListView;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Only a bare Enter is taken. Accepting it keeps it from the dialog, whose default button
        // would otherwise press; Enter with modifiers passes on.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
            if (currentIndex().isValid() && onEnter) onEnter(currentIndex().row());
            event->accept();
            return;
        }
        QListView::keyPressEvent(event);
    }
};

}  // namespace

FindResults::FindResults(QWidget* parent) : QWidget(parent) {
    summary_ = new QLabel(this);
    auto* list = new ResultList(this);
    list_ = list;
    model_ = new FindResultsModel(this);
    list_->setModel(model_);
    list_->setItemDelegate(new RowDelegate(list_));
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows elide their text to the width instead of scrolling sideways.
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setTextElideMode(Qt::ElideRight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(summary_);
    layout->addWidget(list_, 1);
    // Enter and a click both go through choose, so its range check covers both.
    list->onEnter = [this](int row) { choose(row); };
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) { choose(index.row()); });
}

void FindResults::setResults(catalogue::FoundTopics found, const catalogue::LineStore& lines,
                             const catalogue::TopicTable& topics) {
    // The summary reads found before it is moved into the model.
    summary_->setText(found.topics.empty() ? QStringLiteral("Ничего не найдено")
                                           : summaryText(found.matches, found.topics.size()));
    model_->reset(std::move(found), &lines, &topics);
    list_->scrollToTop();
}

void FindResults::clear() {
    summary_->clear();
    // Empty results with null pointers, so the model no longer refers to a catalogue that may
    // change.
    model_->reset({}, nullptr, nullptr);
}

int FindResults::rowCount() const { return model_->rowCount(); }

void FindResults::choose(int row) {
    // Rows out of range and an unset OnChoose are ignored.
    if (row >= 0 && row < model_->rowCount() && OnChoose) OnChoose(model_->topicOf(row));
}

QString FindResults::summaryText(std::size_t matches, std::size_t topics) {
    // The prepositional case: в 1 статье, в 21 статье; в 2, 5, 11, 111 статьях.
    const bool one = topics % 10 == 1 && topics % 100 != 11;
    // The last-digit test also makes 101 singular.
    return QStringLiteral("Найдено совпадений: %1 в %2 %3")
        .arg(matches)
        .arg(topics)
        .arg(one ? QStringLiteral("статье") : QStringLiteral("статьях"));
}
