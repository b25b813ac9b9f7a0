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

FindDialog::FindDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Найти"));
    setModal(false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* label = new QLabel(QStringLiteral("&Найти:"), this);
    text_ = new QLineEdit(this);
    label->setBuddy(text_);
    wholeWord_ = new QCheckBox(QStringLiteral("Только слово &целиком"), this);
    matchCase_ = new QCheckBox(QStringLiteral("С учетом &регистра"), this);
    auto* direction = new QGroupBox(QStringLiteral("Направление"), this);
    up_ = new QRadioButton(QStringLiteral("&Вверх"), direction);
    down_ = new QRadioButton(QStringLiteral("В&низ"), direction);
    down_->setChecked(true);
    auto* directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(up_);
    directionLayout->addWidget(down_);

    findNext_ = new QPushButton(QStringLiteral("Найти &далее"), this);
    findNext_->setDefault(true);
    findNext_->setEnabled(false);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);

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
    buttons->addWidget(cancel);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 3, 2, 1);

    connect(text_, &QLineEdit::textChanged, this, [this](const QString& text) { findNext_->setEnabled(!text.isEmpty()); });
    connect(findNext_, &QPushButton::clicked, this, [this] {
        if (OnFind && !text_->text().isEmpty()) OnFind();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FindDialog::execute() {
    show();
    raise();
    activateWindow();
    text_->setFocus();
    text_->selectAll();
}

QString FindDialog::findText() const { return text_->text(); }
bool FindDialog::down() const { return down_->isChecked(); }
bool FindDialog::matchCase() const { return matchCase_->isChecked(); }
bool FindDialog::wholeWord() const { return wholeWord_->isChecked(); }
