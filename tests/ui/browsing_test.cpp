// Opening topics from the index and the contents tree, and the type-ahead field above the index.
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "Unit1.h"
#include "edit.h"
#include "fixture_volumes.h"
#include "list_box.h"
#include "rich_edit.h"
#include "tree_view.h"

// Each test builds its own form from the fixture volumes, so no selection, history or field text
// carries over from one test to the next.
class BrowsingTest : public QObject {
    Q_OBJECT
private slots:
    void groupNodeOnlyOpensAndCloses();
    void topicNodeShowsItsTopic();
    void indexClickSelectsTheTreeNode();
    void quickLocate_data();
    void quickLocate();
    void quickLocateChangesNothingElse();
    void emptiedFieldShowsTopicZero();
    void navigationKeysInTheFieldMoveTheIndex();
    void fieldTakesAtMostThirtyTypedCharacters();
};

// A group node only folds: the pane, the index row and wasclicked stay as they were before the
// click.
void BrowsingTest::groupNodeOnlyOpensAndCloses() {
    TForm1 form(fixtureVolumes());
    showForm(form, false);
    const QString pane = paneText(form);
    TreeNode* group = form.TreeView1->topLevelItem(1);  // "G"
    clickTreeNode(form, group);
    QVERIFY(group->isExpanded());
    QCOMPARE(paneText(form), pane);
    QCOMPARE(form.ListBox1->itemIndex(), 0);
    QVERIFY(!form.wasclicked);
    clickTreeNode(form, group);  // a second click on the selected group closes it
    QVERIFY(!group->isExpanded());
    QCOMPARE(paneText(form), pane);
}

void BrowsingTest::topicNodeShowsItsTopic() {
    TForm1 form(fixtureVolumes());
    showForm(form, false);
    clickTreeNode(form, form.TreeView1->topLevelItem(1));
    // Tree topic nodes share their numbering with the index rows, so node 2 and row 2 are both
    // GetWindow.
    clickTreeNode(form, form.topicnode[2]);  // GetWindow
    QCOMPARE(form.ListBox1->itemIndex(), 2);
    QCOMPARE(form.Edit1->text(), QStringLiteral("GetWindow"));
    QVERIFY(paneText(form).startsWith(QStringLiteral(" Функция GetWindow\n")));
    QCOMPARE(form.TreeView1->currentItem(), form.topicnode[2]);
    // The search position follows the topic that was opened, so a later search starts from
    // GetWindow.
    QCOMPARE(form.findpos.topic, 2);
    QVERIFY(form.wasclicked);

    // Another group: single-expand closes the branch that lost the selection.
    clickTreeNode(form, form.TreeView1->topLevelItem(3));  // "L"
    QVERIFY(form.TreeView1->topLevelItem(3)->isExpanded());
    QVERIFY(!form.TreeView1->topLevelItem(1)->isExpanded());
    clickTreeNode(form, form.topicnode[6]);  // LoadIcon
    // The back menu holds only GetWindow, the topic that was left when LoadIcon opened; the click
    // on group "L" in between recorded nothing.
    QCOMPARE(menuCaptions(form.PopupMenu1), QStringList{"GetWindow"});
}

void BrowsingTest::indexClickSelectsTheTreeNode() {
    TForm1 form(fixtureVolumes());
    showForm(form, true);
    clickIndexItem(form, 3);  // GetWindowDC
    QCOMPARE(form.TreeView1->currentItem(), form.topicnode[3]);
    QVERIFY(form.topicnode[3]->parent()->isExpanded());
    QCOMPARE(form.ListBox1->itemIndex(), 3);
    // Selecting a topic in group "W" collapses the "G" group that held the previous selection.
    clickIndexItem(form, 7);  // WinHelp, in group "W"
    QCOMPARE(form.TreeView1->currentItem(), form.topicnode[7]);
    QVERIFY(form.topicnode[7]->parent()->isExpanded());
    QVERIFY(!form.topicnode[3]->parent()->isExpanded());
    // The tree's report of that selection did not open the topic a second time.
    QCOMPARE(menuCaptions(form.PopupMenu1), QStringList{"GetWindowDC"});
}

// The shown column is the index row expected after typing. Matching ignores case. A miss keeps the
// row found for the text typed before it, so "getx" stays on row 1. Names in the messages volume
// begin with a blank, so "wm_k" finds nothing until the blank is typed.
void BrowsingTest::quickLocate_data() {
    QTest::addColumn<bool>("messages");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("shown");
    QTest::newRow("getw finds GetWindow") << false << "getw" << 2;
    QTest::newRow("mixed case") << false << "gEtWiNdOwR" << 4;
    QTest::newRow("lower-case name") << false << "LSTR" << 5;
    QTest::newRow("a miss leaves the last hit") << false << "getx" << 1;
    QTest::newRow("no match at all") << false << "xyz" << 0;
    QTest::newRow("Cyrillic text") << false << QStringLiteral("функ") << 0;
    QTest::newRow("not in 1251") << false << QStringLiteral("\u2192") << 0;
    QTest::newRow("messages need the blank") << true << "wm_k" << 0;
    QTest::newRow("blank then wm_k") << true << " wm_k" << 3;
    QTest::newRow("blank then wm_keyu") << true << " WM_KEYU" << 4;
}

void BrowsingTest::quickLocate() {
    QFETCH(bool, messages);
    QFETCH(QString, typed);
    QFETCH(int, shown);
    TForm1 form(fixtureVolumes());
    showForm(form, true);
    // Switches to the messages volume for the rows whose typed text starts with a blank.
    if (messages) QTest::mouseClick(form.ToolButton11, Qt::LeftButton);
    form.Edit1->setFocus();
    // Selecting everything first makes the typed text replace the name already in the field.
    form.Edit1->selectAll();
    typeText(form.Edit1, typed);
    QCOMPARE(form.Edit1->text(), typed);
    QCOMPARE(form.ListBox1->itemIndex(), shown);
    // The pane must show the located topic as well, not only the highlighted index row.
    QVERIFY(paneText(form).contains(form.ListBox1->itemText(shown).trimmed()));
    // Zero means every update block opened on the pane while typing was closed again.
    QCOMPARE(form.RichEdit1->updateDepth(), 0);
}

// Quick locate moves only the index and the pane: the back list, lastindex, the search position
// and the tree selection all stay on topic 6.
void BrowsingTest::quickLocateChangesNothingElse() {
    TForm1 form(fixtureVolumes());
    showForm(form, true);
    clickIndexItem(form, 1);
    clickIndexItem(form, 6);
    const QStringList back = menuCaptions(form.PopupMenu1);
    TreeNode* node = form.TreeView1->currentItem();
    form.Edit1->setFocus();
    form.Edit1->selectAll();
    QTest::keyClicks(form.Edit1, "getw");
    QCOMPARE(form.ListBox1->itemIndex(), 2);
    QCOMPARE(menuCaptions(form.PopupMenu1), back);
    QCOMPARE(form.lastindex, 6);
    QCOMPARE(form.findpos.topic, 6);
    QCOMPARE(form.TreeView1->currentItem(), node);
    QCOMPARE(form.Edit1->text(), QStringLiteral("getw"));
}

void BrowsingTest::emptiedFieldShowsTopicZero() {
    TForm1 form(fixtureVolumes());
    showForm(form, true);
    clickIndexItem(form, 4);
    form.Edit1->setFocus();
    QTest::keyClick(form.Edit1, Qt::Key_End);
    while (!form.Edit1->text().isEmpty()) QTest::keyClick(form.Edit1, Qt::Key_Backspace);
    QCOMPARE(form.ListBox1->itemIndex(), 0);
    QVERIFY(paneText(form).startsWith(QStringLiteral(" Функция _lcreat")));
}

void BrowsingTest::navigationKeysInTheFieldMoveTheIndex() {
    TForm1 form(fixtureVolumes());
    showForm(form, true);
    form.Edit1->setFocus();
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row;
    };
    // Traced on the eight fixture topics: Down goes from 0 to 1, Ctrl+Down from 1 to 2, PageDown
    // to 7 (the last), Shift+Up from 7 to 6 and PageUp to 0, so the modifiers never change a
    // one-row move.
    for (const Step step : {Step{Qt::Key_Down, Qt::NoModifier, 1}, Step{Qt::Key_Down, Qt::ControlModifier, 2},
                            Step{Qt::Key_PageDown, Qt::NoModifier, 7}, Step{Qt::Key_Up, Qt::ShiftModifier, 6},
                            Step{Qt::Key_PageUp, Qt::NoModifier, 0}}) {
        QTest::keyClick(form.Edit1, step.key, step.modifiers);
        QCOMPARE(form.ListBox1->itemIndex(), step.row);
        QCOMPARE(form.Edit1->text(), form.ListBox1->itemText(step.row));
        QCOMPARE(form.Edit1->cursorPosition(), form.Edit1->text().size());
        QVERIFY(form.Edit1->hasFocus());
        QVERIFY(paneText(form).startsWith(QStringLiteral(" Функция ") + form.ListBox1->itemText(step.row)));
    }
    // Each move went through ListBox1Click: the first recorded nothing, the rest their predecessor.
    QCOMPARE(menuCaptions(form.PopupMenu1), (QStringList{"LoadIcon", "WinHelp", "GetWindow", "GetParent"}));
}

void BrowsingTest::fieldTakesAtMostThirtyTypedCharacters() {
    const QString longName = QStringLiteral("LongName") + QString(32, QLatin1Char('x'));
    TForm1 form(volumesOf(" Функция A\n Функция " + longName.toStdString() + "\n", "Сообщение: wm_Null\n"));
    showForm(form, true);
    form.Edit1->setFocus();
    form.Edit1->selectAll();
    // Of the 35 typed characters only the first 30 are kept.
    QTest::keyClicks(form.Edit1, QString(35, QLatin1Char('a')));
    QCOMPARE(form.Edit1->text(), QString(30, QLatin1Char('a')));

    clickIndexItem(form, 1);
    QCOMPARE(form.Edit1->text(), longName);  // a name set from code is never cut
    QTest::keyClick(form.Edit1, Qt::Key_End);
    // The field already holds 40 characters, more than the typing limit, so the extra Z is
    // refused, while Backspace still works and marks the field modified.
    QTest::keyClick(form.Edit1, Qt::Key_Z);
    QCOMPARE(form.Edit1->text(), longName);
    QTest::keyClick(form.Edit1, Qt::Key_Backspace);
    QCOMPARE(form.Edit1->text(), longName.chopped(1));
    QVERIFY(form.Edit1->modified());
    // setText with the text already in the field keeps the modified flag; only a different text
    // clears it.
    form.Edit1->setText(longName.chopped(1));  // the same text again leaves the flag
    QVERIFY(form.Edit1->modified());
    form.Edit1->setText(QStringLiteral("A"));  // a different text clears it
    QVERIFY(!form.Edit1->modified());
}

QTEST_MAIN(BrowsingTest)
#include "browsing_test.moc"
