// Back and forward lists fed by opening topics from the index, driven through the real widgets.
#include <QAction>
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

// Each private slot is a QTest case that drives the form through real clicks on its index and
// toolbar.
class HistoryTest : public QObject {
    Q_OBJECT
private slots:
    void openingTopicsFeedsTheBackList_data();
    void openingTopicsFeedsTheBackList();
    void backWithOneEntry();
    void backThenForwardShowsTheLaterTopicAgain();
    void aMenuEntryFurtherDownRemovesOnlyItself();
    void historyOperationsLeaveTheLastOpenedTopicAlone();
    void aVolumeSwitchEmptiesBothLists();
};

void HistoryTest::openingTopicsFeedsTheBackList_data() {
    QTest::addColumn<int>("opened");
    QTest::addColumn<QStringList>("back");
    // After A, B and C are opened, the back menu lists B and then A, newest first. The shown topic
    // is never in the list.
    QTest::newRow("A, B, C") << 3 << QStringList{"T02", "T01"};
    QStringList sixteen;
    // i runs from 17 down to 2, which gives 16 names. Opening 18 topics keeps only the 16 newest
    // earlier ones, so T01 falls out.
    for (int i = 17; i >= 2; --i) sixteen << QStringLiteral("T%1").arg(i, 2, 10, QLatin1Char('0'));
    QTest::newRow("18 topics: the 1st drops out") << 18 << sixteen;
}

void HistoryTest::openingTopicsFeedsTheBackList() {
    QFETCH(int, opened);
    QFETCH(QStringList, back);
    TForm1 form(numberedVolumes(20));
    showForm(form, true);
    // Clicking rows 0 to opened − 1 opens T01 to Tnn in order.
    for (int row = 0; row < opened; ++row) clickIndexItem(form, row);
    QCOMPARE(menuCaptions(form.PopupMenu1), back);
    QCOMPARE(static_cast<int>(form.backList.size()), back.size());
    // The newest back entry carries its index row as data. With opened = 3 this is T02, at row 1.
    QCOMPARE(form.PopupMenu1->actions().value(0)->data().toInt(), opened - 2);
    QVERIFY(form.ToolButton14->isEnabled());
    // Opening topics alone never fills the forward menu, and its button stays disabled.
    QVERIFY(form.PopupMenu2->actions().isEmpty());
    QVERIFY(!form.ToolButton16->isEnabled());
    QCOMPARE(form.Edit1->text(), QStringLiteral("T%1").arg(opened, 2, 10, QLatin1Char('0')));
    // findpos.topic ends up at the row of the last opened topic.
    QCOMPARE(form.findpos.topic, opened - 1);
    QVERIFY(paneText(form).startsWith(QStringLiteral(" Функция ") + form.Edit1->text()));
}

void HistoryTest::backWithOneEntry() {
    TForm1 form(fixtureVolumes());
    showForm(form, true);
    clickIndexItem(form, 2);  // GetWindow
    clickIndexItem(form, 5);  // lstrcat
    QCOMPARE(menuCaptions(form.PopupMenu1), QStringList{"GetWindow"});
    // Back moves the shown topic lstrcat to the forward list. It reselects GetWindow in the index,
    // the edit field and the tree, with the cursor at the end and no update left pending.
    QTest::mouseClick(form.ToolButton14, Qt::LeftButton);
    QCOMPARE(form.ListBox1->itemIndex(), 2);
    QCOMPARE(form.Edit1->text(), QStringLiteral("GetWindow"));
    QCOMPARE(form.Edit1->cursorPosition(), form.Edit1->text().size());
    QVERIFY(paneText(form).startsWith(QStringLiteral(" Функция GetWindow\n")));
    QCOMPARE(form.findpos.topic, 2);
    QCOMPARE(menuCaptions(form.PopupMenu2), QStringList{"lstrcat"});
    QVERIFY(form.PopupMenu1->actions().isEmpty());
    QVERIFY(!form.ToolButton14->isEnabled());
    QVERIFY(form.ToolButton16->isEnabled());
    QCOMPARE(form.TreeView1->currentItem(), form.topicnode[2]);
    QVERIFY(form.topicnode[2]->parent()->isExpanded());
    QCOMPARE(form.RichEdit1->updateDepth(), 0);
}

void HistoryTest::backThenForwardShowsTheLaterTopicAgain() {
    TForm1 form(fixtureVolumes());
    showForm(form, true);
    clickIndexItem(form, 1);
    clickIndexItem(form, 3);
    QTest::mouseClick(form.ToolButton14, Qt::LeftButton);
    QTest::mouseClick(form.ToolButton16, Qt::LeftButton);
    QCOMPARE(form.ListBox1->itemIndex(), 3);
    QCOMPARE(form.Edit1->text(), QStringLiteral("GetWindowDC"));
    QCOMPARE(menuCaptions(form.PopupMenu1), QStringList{"GetParent"});
    QVERIFY(form.PopupMenu2->actions().isEmpty());
    QVERIFY(form.ToolButton14->isEnabled());
    QVERIFY(!form.ToolButton16->isEnabled());
    QCOMPARE(form.TreeView1->currentItem(), form.topicnode[3]);
}

void HistoryTest::aMenuEntryFurtherDownRemovesOnlyItself() {
    TForm1 form(numberedVolumes(8));
    showForm(form, true);
    for (int row = 0; row < 5; ++row) clickIndexItem(form, row);
    QCOMPARE(menuCaptions(form.PopupMenu1), (QStringList{"T04", "T03", "T02", "T01"}));
    // Choosing T02, third from the top, removes only that entry from the back list. T05, the topic
    // being left, goes to the forward list.
    form.PopupMenu1->actions().at(2)->trigger();
    QCOMPARE(form.Edit1->text(), QStringLiteral("T02"));
    QCOMPARE(form.ListBox1->itemIndex(), 1);
    QCOMPARE(menuCaptions(form.PopupMenu1), (QStringList{"T04", "T03", "T01"}));
    QCOMPARE(menuCaptions(form.PopupMenu2), QStringList{"T05"});
    QVERIFY(form.ToolButton16->isEnabled());

    // Going forward to T05 pushes T02 onto the top of the back list.
    form.PopupMenu2->actions().at(0)->trigger();
    QCOMPARE(form.Edit1->text(), QStringLiteral("T05"));
    QCOMPARE(menuCaptions(form.PopupMenu1), (QStringList{"T02", "T04", "T03", "T01"}));
    QVERIFY(form.PopupMenu2->actions().isEmpty());
    QVERIFY(!form.ToolButton16->isEnabled());
}

void HistoryTest::historyOperationsLeaveTheLastOpenedTopicAlone() {
    // The next index click records the topic the previous click opened, whatever Back showed.
    TForm1 form(numberedVolumes(8));
    showForm(form, true);
    clickIndexItem(form, 0);
    clickIndexItem(form, 1);
    QTest::mouseClick(form.ToolButton14, Qt::LeftButton);  // back to T01, forward holds T02
    // Back showed T01, but the last opened topic is still T02, at row 1.
    QCOMPARE(form.lastcaption, std::string("T02"));
    QCOMPARE(form.lastindex, 1);
    // This click records T02 in the back list, not T01. The forward list keeps its own T02.
    clickIndexItem(form, 6);
    QCOMPARE(menuCaptions(form.PopupMenu1), QStringList{"T02"});
    QCOMPARE(menuCaptions(form.PopupMenu2), QStringList{"T02"});
}

void HistoryTest::aVolumeSwitchEmptiesBothLists() {
    TForm1 form(fixtureVolumes());
    showForm(form, true);
    clickIndexItem(form, 1);
    clickIndexItem(form, 2);
    clickIndexItem(form, 3);
    QTest::mouseClick(form.ToolButton14, Qt::LeftButton);
    QVERIFY(form.ToolButton14->isEnabled() && form.ToolButton16->isEnabled());
    // Switching volumes empties both lists and disables both buttons.
    QTest::mouseClick(form.ToolButton11, Qt::LeftButton);
    QVERIFY(form.PopupMenu1->actions().isEmpty() && form.PopupMenu2->actions().isEmpty());
    QVERIFY(form.backList.empty() && form.forwardList.empty());
    QVERIFY(!form.ToolButton14->isEnabled() && !form.ToolButton16->isEnabled());
    // The first click after a load records nothing.
    clickIndexItem(form, 2);
    QVERIFY(form.PopupMenu1->actions().isEmpty());
}

QTEST_MAIN(HistoryTest)
#include "history_test.moc"
