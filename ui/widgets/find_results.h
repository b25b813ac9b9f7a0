#pragma once
#include <QWidget>
#include <functional>

#include "find_all.h"

class QLabel;
class QListView;
class FindResultsModel;

// The find dialog's list of every matching topic: a summary line above it, then one row per
// topic (name, number of matches, first matching line with the match marked). Rows are drawn
// from the catalogue on demand, so a list of any length appears at once. Choosing a row (a
// click, or Enter on the current row) reports its topic.
class FindResults : public QWidget {
public:
    explicit FindResults(QWidget* parent = nullptr);

    std::function<void(std::size_t topic)> OnChoose;

    // The rows view `lines` and `topics`: clear them before either changes.
    void setResults(catalogue::FoundTopics found, const catalogue::LineStore& lines,
                    const catalogue::TopicTable& topics);
    void clear();
    int rowCount() const;
    QLabel* summary() const { return summary_; }
    QListView* list() const { return list_; }

    // «Найдено совпадений: N в M статьях» in the right form of the noun.
    static QString summaryText(std::size_t matches, std::size_t topics);

private:
    void choose(int row);

    QLabel* summary_;
    QListView* list_;
    FindResultsModel* model_;
};
