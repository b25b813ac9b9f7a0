// The index and the contents tree show the catalogue through models: their rows and nodes
// against the catalogue across loads, and the whole name as a tooltip where a row cuts it.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHelpEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include "Unit1.h"
#include "fixture_volumes.h"
#include "list_box.h"
#include "text.h"
#include "tree_view.h"

namespace {

// The tooltip that hovering over the middle of a row brings up, or empty.
QString tipOver(QAbstractItemView* view, const QModelIndex& row) {
    // Scrolls the row into view first, so its rectangle lies inside the viewport.
    view->scrollTo(row);
    QApplication::processEvents();
    // The middle of the row, in viewport coordinates; the event also carries the same point in
    // global coordinates.
    const QPoint at = view->visualRect(row).center();
    QHelpEvent event(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    // Sends the tooltip request straight to the viewport, the way a hover would. It is handled
    // before sendEvent returns.
    QApplication::sendEvent(view->viewport(), &event);
    // Anything other than a visible tooltip counts as no tip.
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Forty characters: cut at a 185-pixel pane but whole at 500, as the data rows expect.
const QString kLongName = QStringLiteral("LongName") + QString(32, QLatin1Char('x'));

}  // namespace

class WidgetModelsTest : public QObject {
    Q_OBJECT
private slots:
    void modelsFollowTheCatalogue();
    void topicNodesOfManyTopics();
    void cutNamesShowInFullOnHover_data();
    void cutNamesShowInFullOnHover();
};

void WidgetModelsTest::modelsFollowTheCatalogue() {
    TForm1 form(fixtureVolumes());
    QAbstractItemModel* list = form.ListBox1->model();
    QAbstractItemModel* tree = form.TreeView1->model();
    // Qt's own consistency checks of a model, watching both through every reset below.
    QAbstractItemModelTester listChecks(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester treeChecks(tree, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Messages, functions, then messages again, so each model is reset by switches in both
    // directions while the testers watch.
    for (QToolButton* volume : {form.ToolButton11, form.ToolButton10, form.ToolButton11}) {
        form.ToolButton10Click(volume);
        const catalogue::TopicTable& topics = form.topics;
        QCOMPARE(list->rowCount(), static_cast<int>(topics.size()));
        for (std::size_t t = 0; t < topics.size(); ++t)
            QCOMPARE(list->index(static_cast<int>(t), 0).data().toString(), fromCp1251(topics.names[t]));

        QCOMPARE(tree->rowCount(), static_cast<int>(topics.groups.size()));
        for (std::size_t g = 0; g < topics.groups.size(); ++g) {
            const catalogue::Group& run = topics.groups[g];
            const QModelIndex group = tree->index(static_cast<int>(g), 0);
            QCOMPARE(group.data().toString(), fromCp1251(run.key));
            // Group nodes carry -1, while topic nodes carry their topic index plus one; for
            // example, topic 0 carries 1.
            QCOMPARE(TreeView::stateIndex(form.TreeView1->nodeAt(group)), -1);
            QVERIFY(!group.data(Qt::DecorationRole).value<QIcon>().isNull());
            QCOMPARE(tree->rowCount(group), static_cast<int>(run.count));
            for (std::size_t r = 0; r < run.count; ++r) {
                const QModelIndex topic = tree->index(static_cast<int>(r), 0, group);
                TreeNode* node = form.TreeView1->nodeAt(topic);
                // The node the tree model gives for this row is the same node the form keeps for
                // the topic.
                QCOMPARE(node, form.topicnode[run.first + r]);
                QCOMPARE(TreeView::stateIndex(node), static_cast<int>(run.first + r) + 1);
                QCOMPARE(topic.data().toString(), fromCp1251(topics.names[run.first + r]));
                QCOMPARE(tree->parent(topic), group);
                // indexOf is the inverse of nodeAt for every topic node.
                QCOMPARE(form.TreeView1->indexOf(node), topic);
                QVERIFY(!topic.data(Qt::DecorationRole).value<QIcon>().isNull());
                // Topic nodes have no children.
                QCOMPARE(tree->rowCount(topic), 0);
            }
        }
    }
}

void WidgetModelsTest::topicNodesOfManyTopics() {
    // More topics than the model makes nodes for at a time, in groups of 1 to 12 that straddle
    // where those batches meet; the nodes are asked for last first.
    std::string volume;
    // Group g gets g % 12 + 1 topics, cut off at 700 in all. For example, group 0 holds A0, group
    // 1 holds B1 and B2, and group 2 holds C3, C4 and C5.
    for (int t = 0, group = 0; t < 700; ++group)
        for (int k = 0; k <= group % 12 && t < 700; ++k, ++t)
            volume += " Функция " + std::string(1, static_cast<char>('A' + group % 26)) + std::to_string(t) + "\n";
    TForm1 form(volumesOf(volume, "Сообщение: wm_Null\n"));
    const catalogue::TopicTable& topics = form.topics;
    QCOMPARE(form.topicnode.size(), std::size_t{700});
    QVERIFY(topics.groups.size() > 100);
    // g-- > 0 counts down an unsigned index from the last group to 0 without wrapping past zero.
    for (std::size_t g = topics.groups.size(); g-- > 0;) {
        const catalogue::Group& run = topics.groups[g];
        TreeNode* group = form.TreeView1->topLevelItem(static_cast<int>(g));
        // Walks the group's topics from the last to the first, so the last nodes are asked for
        // before earlier ones.
        for (std::size_t t = run.first + run.count; t-- > run.first;) {
            TreeNode* node = form.topicnode[t];
            QCOMPARE(TreeView::stateIndex(node), static_cast<int>(t) + 1);
            QCOMPARE(node->parent(), group);
            QCOMPARE(node->text(0), fromCp1251(topics.names[t]));
            const QModelIndex index = form.TreeView1->indexOf(node);
            // A topic's row under its group is its offset from the group's first topic.
            QCOMPARE(index.row(), static_cast<int>(t - run.first));
            QCOMPARE(form.TreeView1->nodeAt(form.TreeView1->model()->index(index.row(), 0, form.TreeView1->indexOf(group))),
                     node);
        }
    }
    std::size_t t = 0;
    // topicNode(t) returns the same node as topicnode[t] for all 700 topics.
    for (TreeNode* node : form.topicnode) QCOMPARE(node, form.TreeView1->topicNode(t++));
}

void WidgetModelsTest::cutNamesShowInFullOnHover_data() {
    QTest::addColumn<bool>("index");
    // Topic 0 is the short name A, topic 1 is the long name, and -1 is the long name's group.
    QTest::addColumn<int>("topic");  // -1: the group of the long name
    QTest::addColumn<int>("paneWidth");
    QTest::addColumn<QString>("tip");
    QTest::newRow("index, cut") << true << 1 << 185 << kLongName;
    QTest::newRow("index, whole") << true << 0 << 185 << QString();
    QTest::newRow("index, wide enough") << true << 1 << 500 << QString();
    QTest::newRow("tree, cut") << false << 1 << 185 << kLongName;
    QTest::newRow("tree, whole") << false << 0 << 185 << QString();
    QTest::newRow("tree, group") << false << -1 << 185 << QString();
    QTest::newRow("tree, wide enough") << false << 1 << 500 << QString();
}

void WidgetModelsTest::cutNamesShowInFullOnHover() {
    QFETCH(bool, index);
    QFETCH(int, topic);
    QFETCH(int, paneWidth);
    QFETCH(QString, tip);
    // Not the last name: the list sizes its uniform rows by the last one.
    TForm1 form(volumesOf(" Функция A\n Функция " + kLongName.toStdString() + "\n Функция Z\n", "Сообщение: wm_Null\n"));
    // A fixed form size gives each pane width the same meaning on every run.
    form.resize(800, 413);
    showForm(form, index);
    form.Splitter1->setSizes({paneWidth, 800 - paneWidth});
    QApplication::processEvents();
    QModelIndex row;
    if (index) {
        row = form.ListBox1->indexOf(topic);
    } else {
        // Selecting the long name opens its group, so rows inside the group have a rectangle to
        // hover over.
        form.TreeView1->select(form.topicnode[1]);  // opens the long name's group
        row = form.TreeView1->indexOf(topic < 0 ? form.topicnode[1]->parent() : form.topicnode[topic]);
    }
    // Both views are handled through their common QAbstractItemView base.
    QAbstractItemView* view = index ? static_cast<QAbstractItemView*>(form.ListBox1) : form.TreeView1;
    const QString shown = tipOver(view, row);
    // Where no tip is expected, the check only requires that the row's own text does not appear as
    // a tooltip; an empty or other tip passes.
    if (tip.isEmpty()) QVERIFY2(shown != row.data().toString(), qPrintable(shown));
    else QCOMPARE(shown, tip);
}

QTEST_MAIN(WidgetModelsTest)
#include "widget_models_test.moc"
