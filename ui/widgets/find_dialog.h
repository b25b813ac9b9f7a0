#pragma once
#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The find dialog: modeless, keeps its text and options between uses; "Найти далее" is the
// default button and is disabled while the text is empty; Escape or "Отмена" hides it.
class FindDialog : public QDialog {
public:
    explicit FindDialog(QWidget* parent = nullptr);

    std::function<void()> OnFind;

    void execute();  // shows the dialog, or brings it to the front
    QString findText() const;
    bool down() const;
    bool matchCase() const;
    bool wholeWord() const;

    QLineEdit* textField() const { return text_; }
    QPushButton* findNextButton() const { return findNext_; }
    QCheckBox* wholeWordBox() const { return wholeWord_; }
    QCheckBox* matchCaseBox() const { return matchCase_; }
    QRadioButton* upButton() const { return up_; }
    QRadioButton* downButton() const { return down_; }

private:
    QLineEdit* text_;
    QCheckBox* wholeWord_;
    QCheckBox* matchCase_;
    QRadioButton* up_;
    QRadioButton* down_;
    QPushButton* findNext_;
};
