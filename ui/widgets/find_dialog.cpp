/*
 * Builds the modeless find dialog and hands its searches to the owner through the OnFind and
 * OnFindAll callbacks, which read the text and options back through the getters. The dialog has
 * two sizes: fixed and compact while the results list is hidden, and resizable once showResults
 * reveals the list. compact_ and expanded_ remember each size so the dialog returns to it when it
 * changes state. Editing the text or a match option empties the list, and execute folds an emptied
 * list away the next time the dialog opens.
 */
#include "find_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "find_results.h"

FindDialog::FindDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Найти"));
    setModal(false);
    // A title and a close button; no maximise or minimise, no context help.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    auto* label = new QLabel(QStringLiteral("&Найти:"), this);
    text_ = new QLineEdit(this);
    label->setBuddy(text_);
    wholeWord_ = new QCheckBox(QStringLiteral("Только слово &целиком"), this);
    matchCase_ = new QCheckBox(QStringLiteral("С учетом &регистра"), this);
    auto* direction = new QGroupBox(QStringLiteral("Направление"), this);
    up_ = new QRadioButton(QStringLiteral("&Вверх"), direction);
    down_ = new QRadioButton(QStringLiteral("В&низ"), direction);
    // Searching down is the starting direction.
    down_->setChecked(true);
    auto* directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(up_);
    directionLayout->addWidget(down_);

    findNext_ = new QPushButton(QStringLiteral("Найти &далее"), this);
    findNext_->setDefault(true);
    // Both search buttons stay disabled until text is typed, because the textChanged handler is
    // what enables them.
    findNext_->setEnabled(false);
    findAll_ = new QPushButton(QStringLiteral("Найти в&се"), this);
    findAll_->setEnabled(false);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    results_ = new FindResults(this);
    // The list starts hidden; showResults reveals it.
    results_->hide();

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(text_, 0, 1, 1, 2);
    auto* options = new QVBoxLayout;
    options->addStretch();
    options->addWidget(wholeWord_);
    options->addWidget(matchCase_);
    grid->addLayout(options, 1, 0, 1, 2);
    grid->addWidget(direction, 1, 2);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(findNext_);
    buttons->addWidget(findAll_);
    buttons->addWidget(cancel);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 3, 2, 1);
    grid->addWidget(results_, 2, 0, 1, 4);
    // Only the list's row takes extra height when the dialog is resized.
    grid->setRowStretch(2, 1);

    // Without the list its size is fixed, so no window manager offers to maximise it; with the
    // list it can be resized.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(text_, &QLineEdit::textChanged, this, [this](const QString& text) {
        findNext_->setEnabled(!text.isEmpty());
        findAll_->setEnabled(!text.isEmpty());
        // A new text invalidates every listed match.
        results_->clear();
    });
    connect(findNext_, &QPushButton::clicked, this, [this] {
        // The empty-text guard also covers a click that reaches a button while it should be
        // disabled.
        if (OnFind && !text_->text().isEmpty()) OnFind();
    });
    connect(findAll_, &QPushButton::clicked, this, [this] {
        if (OnFindAll && !text_->text().isEmpty()) OnFindAll();
    });
    // The direction decides no match, so turning it keeps the list.
    for (QCheckBox* option : {wholeWord_, matchCase_})
        connect(option, &QCheckBox::toggled, this, [this] { results_->clear(); });
    // reject hides the modeless dialog rather than destroying it, so its text and options survive.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FindDialog::execute() {
    // A list emptied since it was last shown is folded away.
    if (!results_->isHidden() && results_->rowCount() == 0 && !isVisible()) {
        // Hiding happens only while the dialog is not visible, so an open dialog never shrinks
        // under the user. Hiding comes before the resize so that resizeEvent does not store the
        // compact size in expanded_.
        results_->hide();
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        // The fixed-size constraint is applied before resize, so the compact size is not
        // overridden by the looser layout.
        layout()->activate();
        resize(compact_);
    }
    show();
    raise();
    activateWindow();
    text_->setFocus();
    text_->selectAll();
}

void FindDialog::showResults(catalogue::FoundTopics found, const catalogue::LineStore& lines,
                             const catalogue::TopicTable& topics) {
    results_->setResults(std::move(found), lines, topics);
    if (results_->isHidden()) {
        // Taken while the list is still hidden, so this is the compact size.
        compact_ = size();
        // The first time the list opens the dialog is at least 520 wide and 16 text lines taller;
        // for example, compact 400×150 with a 15-pixel font gives 520×390. Later openings reuse
        // the size the user last left it at.
        const QSize wanted = expanded_.isValid()
                                 ? expanded_
                                 : QSize(std::max(compact_.width(), 520), compact_.height() + 16 * fontMetrics().height());
        results_->show();
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        // The fixed-size constraint set a maximum size, which has to be lifted before the dialog
        // can grow.
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        layout()->activate();
        resize(wanted);
    }
}

void FindDialog::clearResults() { results_->clear(); }

void FindDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Only sizes taken while the list is shown are remembered as the expanded size.
    if (!results_->isHidden()) expanded_ = size();
}

QString FindDialog::findText() const { return text_->text(); }
bool FindDialog::down() const { return down_->isChecked(); }
bool FindDialog::matchCase() const { return matchCase_->isChecked(); }
bool FindDialog::wholeWord() const { return wholeWord_->isChecked(); }
