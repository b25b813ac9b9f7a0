#include "accessible_names.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QRegularExpression>
#include <QSizeGrip>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include "Unit1.h"
#include "edit.h"
#include "list_box.h"
#include "rich_edit.h"
#include "tree_view.h"

namespace {

// A status bar is named by the text it shows, which changes with every load.
class StatusBarAccessible : public QAccessibleWidget {
public:
    explicit StatusBarAccessible(QWidget* bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty()) return QAccessibleWidget::text(t);
        QStringList parts;
        for (const QLabel* label : widget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (!label->text().trimmed().isEmpty()) parts << label->text().trimmed();
        return parts.join(QStringLiteral(", "));
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (!object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("QStatusBar")) return new StatusBarAccessible(widget);
    // Qt reports a toolbar separator as an empty filler; it is a separator, which screen
    // readers pass over.
    if (className == QLatin1String("QToolBarSeparator")) return new QAccessibleWidget(widget, QAccessible::Separator);
    return nullptr;
}

// "Назад (F6)": the name "Назад", the description "F6".
void nameByHint(QToolButton* button) {
    static const QRegularExpression withKey(QStringLiteral("^(.*\\S)\\s*\\(([^()]+)\\)$"));
    const QRegularExpressionMatch hint = withKey.match(button->toolTip());
    button->setAccessibleName(hint.hasMatch() ? hint.captured(1) : button->toolTip());
    if (hint.hasMatch()) button->setAccessibleDescription(hint.captured(2));
}

}  // namespace

void nameForScreenReaders(TForm1& form) {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);

    form.ToolBar1->setAccessibleName(QStringLiteral("Панель инструментов"));
    for (QToolButton* button : form.ToolBar1->findChildren<QToolButton*>()) {
        if (!button->toolTip().isEmpty()) nameByHint(button);
        // The toolbar's own button for what does not fit.
        else button->setAccessibleName(QStringLiteral("Другие кнопки"));
    }
    // The tab bar's scroll buttons, shown when the tabs do not fit, carry Qt's English names.
    const QList<QToolButton*> scroll = form.PageControl1->tabBar()->findChildren<QToolButton*>();
    for (QToolButton* button : scroll)
        button->setAccessibleName(button == scroll.value(0) ? QStringLiteral("Прокрутить вкладки влево")
                                                             : QStringLiteral("Прокрутить вкладки вправо"));
    form.TreeView1->setAccessibleName(QStringLiteral("Содержание"));
    form.ListBox1->setAccessibleName(QStringLiteral("Указатель"));
    form.Edit1->setAccessibleName(QStringLiteral("Быстрый поиск по указателю"));
    form.RichEdit1->setAccessibleName(QStringLiteral("Текст статьи"));
    for (int i = 1; i < form.Splitter1->count(); ++i)
        form.Splitter1->handle(i)->setAccessibleName(QStringLiteral("Граница между списком и текстом"));
    for (QSizeGrip* grip : form.statusBar()->findChildren<QSizeGrip*>())
        grip->setAccessibleName(QStringLiteral("Размер окна"));
}
