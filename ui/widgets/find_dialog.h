#pragma once
#include <QDialog>
#include <functional>

#include "find_all.h"

class QCheckBox;
class FindResults;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The find dialog: modeless, keeps its text and options between uses; "Найти далее" is the
// default button and is disabled while the text is empty; Escape or "Отмена" hides it.
// "Найти все" fills a list below the options, which the dialog grows to show; the list keeps its
// rows until the next "Найти все", a change of the text or of an option that decides a match,
// or clearResults().
class FindDialog : public QDialog {
public:
    explicit FindDialog(QWidget* parent = nullptr);

    std::function<void()> OnFind;
    std::function<void()> OnFindAll;

    void execute();  // shows the dialog, or brings it to the front
    QString findText() const;
    bool down() const;
    bool matchCase() const;
    bool wholeWord() const;

    QLineEdit* textField() const { return text_; }
    QPushButton* findNextButton() const { return findNext_; }
    QPushButton* findAllButton() const { return findAll_; }
    FindResults* results() const { return results_; }
    // The rows view the catalogue: they must be cleared before it changes.
    void showResults(catalogue::FoundTopics found, const catalogue::LineStore& lines,
                     const catalogue::TopicTable& topics);
    void clearResults();
    QCheckBox* wholeWordBox() const { return wholeWord_; }
    QCheckBox* matchCaseBox() const { return matchCase_; }
    QRadioButton* upButton() const { return up_; }
    QRadioButton* downButton() const { return down_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* text_;
    QCheckBox* wholeWord_;
    QCheckBox* matchCase_;
    QRadioButton* up_;
    QRadioButton* down_;
    QPushButton* findNext_;
    QPushButton* findAll_;
    FindResults* results_;
    QSize compact_;  // the size without the list
    QSize expanded_;  // the size the list was last shown at
};
