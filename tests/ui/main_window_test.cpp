// The main window after creation and across volume loads, on small fixture volumes.
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "Unit1.h"
#include "edit.h"
#include "fixture_volumes.h"
#include "list_box.h"
#include "rich_edit.h"
#include "tree_view.h"

// Each private slot runs as its own test, and each builds a fresh TForm1 from the fixture volumes,
// so no state carries over from one test to the next.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheFunctionsVolume();
    void toolbarHoldsTheButtonsInOrder();
    void catalogueInvariantsHold();
    void volumeButtonsSwitchAndReload();
    void lastTopicShowsItsTrailingEmptyLines();
    // Qt Test runs badVolumesLoad once for each row added here, and QFETCH reads the row's volume
    // bytes, expected topic count and first name.
    void badVolumesLoad_data();
    void badVolumesLoad();
};

// The checks run on a window that was built but never shown, so they cover the state the
// constructor leaves behind.
void MainWindowTest::startsWithTheFunctionsVolume() {
    TForm1 form(fixtureVolumes());
    QCOMPARE(form.windowTitle(), QStringLiteral("Вельтрон"));
    QCOMPARE(form.size(), QSize(594, 413));
    QCOMPARE(form.PageControl1->currentWidget(), form.TabSheet1);
    QCOMPARE(form.PageControl1->tabText(0), QStringLiteral("Содержание"));
    QCOMPARE(form.PageControl1->tabText(1), QStringLiteral("Указатель"));
    QCOMPARE(indexItems(form), (QStringList{"_lcreat", "GetParent", "GetWindow", "GetWindowDC", "GetWindowRect",
                                            "lstrcat", "LoadIcon", "WinHelp"}));
    // Groups are keyed by a name's first character with case kept apart, so lstrcat and LoadIcon
    // fall into "l" and "L".
    QCOMPARE(groupCaptions(form), (QStringList{"_", "G", "l", "L", "W"}));
    for (int i = 0; i < form.TreeView1->topLevelItemCount(); ++i)
        QVERIFY2(!form.TreeView1->topLevelItem(i)->isExpanded(), "groups start collapsed");
    QCOMPARE(form.TreeView1->currentItem(), nullptr);
    QCOMPARE(form.StatusBar1Panel0->text(), QStringLiteral(" Всего функций: 8"));
    // The first topic and nothing of the two preamble lines.
    QCOMPARE(paneText(form), QStringLiteral(" Функция _lcreat\n\n     Описание:\n Создает файл."));
    QCOMPARE(form.Edit1->text(), QStringLiteral("_lcreat"));
    QCOMPARE(form.ListBox1->itemIndex(), 0);
    QCOMPARE(form.RichEdit1->updateDepth(), 0);
    // After the fill the caret sits at the end of the pane text, with nothing selected.
    QCOMPARE(form.RichEdit1->caretPosition(), paneText(form).size());
    QCOMPARE(form.RichEdit1->selectionLength(), 0);
    QCOMPARE(form.findpos.topic, 0);
    QVERIFY(!form.wasclicked);
    QVERIFY(form.ToolButton10->isChecked());
    QVERIFY(!form.ToolButton11->isChecked());
}

void MainWindowTest::toolbarHoldsTheButtonsInOrder() {
    TForm1 form(fixtureVolumes());
    QStringList layout;
    for (QAction* action : form.ToolBar1->actions()) {
        auto* button = qobject_cast<QToolButton*>(form.ToolBar1->widgetForAction(action));
        // A toolbar action with no QToolButton behind it is a separator and is written as "|"; a
        // disabled button gets " [off]", so the list records order and enabled state together.
        layout << (button ? button->toolTip() + (button->isEnabled() ? "" : " [off]") : QStringLiteral("|"));
        if (button) QVERIFY2(!button->icon().isNull(), qPrintable(button->toolTip()));
    }
    QCOMPARE(layout, (QStringList{"|", "Функции (F2)", "Сообщения (F3)", "|", "Назад (F6) [off]", "Вперед (F7) [off]", "|",
                                  "Уменьшить шрифт [off]", "Увеличить шрифт", "|",
                                  "Копировать в буфер обмена (Ctrl+C) [off]", "|", "Поиск (Ctrl+F)", "|",
                                  "Помощь (F1)", "О программе"}));
    // The back button opens the back-history menu PopupMenu1 from its arrow part, and the forward
    // button opens PopupMenu2.
    QCOMPARE(form.ToolButton14->popupMode(), QToolButton::MenuButtonPopup);
    QCOMPARE(form.ToolButton14->menu(), form.PopupMenu1);
    QCOMPARE(form.ToolButton16->menu(), form.PopupMenu2);
}

void MainWindowTest::catalogueInvariantsHold() {
    TForm1 form(fixtureVolumes());
    for (bool messages : {false, true}) {
        // Passing ToolButton11 as the sender switches to the messages volume, so the same
        // invariants are checked on both volumes.
        if (messages) form.ToolButton10Click(form.ToolButton11);
        const int n = form.ListBox1->count();
        QCOMPARE(static_cast<int>(form.topicnode.size()), n);
        QCOMPARE(static_cast<int>(form.topics.topicstart.size()), n);
        for (int t = 0; t < n; ++t) {
            // Topic nodes carry 1-based state indexes (topic t has t + 1), while group nodes carry
            // -1, which keeps the two kinds apart.
            QCOMPARE(TreeView::stateIndex(form.topicnode[t]), t + 1);
            QCOMPARE(form.topicnode[t]->text(0), form.ListBox1->itemText(t));
            QVERIFY(form.topicnode[t]->parent() != nullptr);
            // Topic start offsets must rise strictly, so each topic begins after the one before
            // it.
            if (t > 0) QVERIFY(form.topics.topicstart[t] > form.topics.topicstart[t - 1]);
        }
        for (int g = 0; g < form.TreeView1->topLevelItemCount(); ++g)
            QCOMPARE(TreeView::stateIndex(form.TreeView1->topLevelItem(g)), -1);
    }
    QCOMPARE(groupCaptions(form), (QStringList{"bm", "cb", "wm"}));
    // Message names keep their leading space, and the field shows them with it.
    QCOMPARE(form.ListBox1->itemText(3), QStringLiteral(" wm_KeyDown"));
    QCOMPARE(form.StatusBar1Panel0->text(), QStringLiteral(" Всего сообщений: 6"));
    QCOMPARE(form.Edit1->text(), QStringLiteral(" bm_Click"));
}

void MainWindowTest::volumeButtonsSwitchAndReload() {
    TForm1 form(fixtureVolumes());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The index tab is selected first so that the test can check that a reload leaves the current
    // tab alone.
    form.PageControl1->setCurrentWidget(form.TabSheet2);

    // What a reload must reset: a history entry in each list, a moved search position.
    auto dirty = [&form] {
        form.PopupMenu1->addAction(QStringLiteral("GetWindow"));
        form.PopupMenu2->addAction(QStringLiteral("lstrcat"));
        form.ToolButton14->setEnabled(true);
        form.ToolButton16->setEnabled(true);
        form.ListBox1->setItemIndex(2);
        form.findpos = 3;
        form.wasclicked = true;
    };
    struct Step {
        QToolButton* click;
        bool functions;
    };
    // Each volume button is clicked twice in a row, and the second click on an already checked
    // button must still reload and reset everything.
    for (const Step step : {Step{form.ToolButton11, false}, Step{form.ToolButton11, false}, Step{form.ToolButton10, true},
                            Step{form.ToolButton10, true}}) {
        dirty();
        QTest::mouseClick(step.click, Qt::LeftButton);
        QCOMPARE(form.ToolButton10->isChecked(), step.functions);
        QCOMPARE(form.ToolButton11->isChecked(), !step.functions);
        QCOMPARE(form.ListBox1->itemText(0), step.functions ? QStringLiteral("_lcreat") : QStringLiteral(" bm_Click"));
        QCOMPARE(form.ListBox1->itemIndex(), 0);
        QVERIFY(form.PopupMenu1->actions().isEmpty());
        QVERIFY(form.PopupMenu2->actions().isEmpty());
        QVERIFY(!form.ToolButton14->isEnabled());
        QVERIFY(!form.ToolButton16->isEnabled());
        QCOMPARE(form.findpos.topic, 0);
        QVERIFY(!form.wasclicked);
        QCOMPARE(form.PageControl1->currentWidget(), form.TabSheet2);
        // The field's cursor ends at the end of its text after the reload.
        QCOMPARE(form.Edit1->cursorPosition(), form.Edit1->text().size());
        QCOMPARE(form.RichEdit1->updateDepth(), 0);
    }
}

void MainWindowTest::lastTopicShowsItsTrailingEmptyLines() {
    TForm1 form(fixtureVolumes());
    form.ListBox1->setItemIndex(form.ListBox1->count() - 1);
    form.richedit_fill();
    form.RichEdit1->endUpdate();
    // The topic's two trailing empty lines are kept: three newlines make four blocks, two with
    // text and two empty.
    QCOMPARE(paneText(form), QStringLiteral(" Функция WinHelp\n Последняя тема.\n\n"));
    QCOMPARE(form.RichEdit1->document()->blockCount(), 4);
}

void MainWindowTest::badVolumesLoad_data() {
    QTest::addColumn<QByteArray>("volume");
    QTest::addColumn<int>("topics");
    QTest::addColumn<QString>("firstName");
    // Volumes are stored in code page 1251, so each row's UTF-8 text is converted before it
    // becomes raw bytes.
    const auto bytes = [](std::string_view utf8) { return QByteArray::fromStdString(cp1251(utf8)); };
    QTest::newRow("empty") << QByteArray() << 0 << QString();
    QTest::newRow("no header") << bytes("просто текст\nбез заголовков\n") << 0 << QString();
    // Bare CR line ends still split the volume into two topics.
    QTest::newRow("CR only") << bytes(" Функция A\r тело\r Функция B\r") << 2 << QStringLiteral("A");
    QTest::newRow("ends in NUL") << bytes(" Функция A\n тело\n").append('\0') << 1 << QStringLiteral("A");
    // Loading stops at a NUL byte, so topic B after it is never read.
    QTest::newRow("NUL inside") << bytes(" Функция A\n").append('\0').append(bytes(" Функция B\n")) << 1
                                << QStringLiteral("A");
    QTest::newRow("one 1 MB line") << bytes(" Функция Big").append(QByteArray(1 << 20, 'x')) << 1
                                   << QStringLiteral("Big") + QString(1 << 20, QLatin1Char('x'));
}

void MainWindowTest::badVolumesLoad() {
    QFETCH(QByteArray, volume);
    QFETCH(int, topics);
    QFETCH(QString, firstName);
    // The raw bytes load as the functions volume, which is why the status text counts functions.
    TForm1 form(rawVolumes(volume.toStdString()));
    QCOMPARE(form.ListBox1->count(), topics);
    QCOMPARE(static_cast<int>(form.topicnode.size()), topics);
    QCOMPARE(form.StatusBar1Panel0->text(), QStringLiteral(" Всего функций: %1").arg(topics));
    QCOMPARE(form.Edit1->text(), firstName);
    // An empty catalogue leaves no groups, an empty pane and no selection in the index.
    if (topics == 0) {
        QCOMPARE(form.TreeView1->topLevelItemCount(), 0);
        QCOMPARE(paneText(form), QString());
        QCOMPARE(form.ListBox1->itemIndex(), -1);
    }
    // Even on bad input, every begin of a pane update is matched by an end.
    QCOMPARE(form.RichEdit1->updateDepth(), 0);
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
