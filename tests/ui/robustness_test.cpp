// Input the window must survive: over-long pastes, characters code page 1251 lacks, storms of
// keys and clicks through the real window, and volumes far from the shipped ones.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <iterator>

#include "Unit1.h"
#include "edit.h"
#include "fixture_volumes.h"
#include "list_box.h"
#include "rich_edit.h"
#include "text.h"
#include "tree_view.h"

namespace {

void press(TForm1& form, Qt::Key key) { QTest::keyClick(form.windowHandle(), key); }

// Each history list bounded, its menu showing it entry for entry, its button enabled exactly
// while it holds something.
void checkHistory(const TForm1& form) {
    struct Side {
        const catalogue::HistoryList& list;
        const QMenu* menu;
        const QToolButton* button;
    };
    for (const Side& side : {Side{form.backList, form.PopupMenu1, form.ToolButton14},
                             Side{form.forwardList, form.PopupMenu2, form.ToolButton16}}) {
        QVERIFY(side.list.size() <= catalogue::maxhistory);
        const QList<QAction*> entries = side.menu->actions();
        QCOMPARE(static_cast<std::size_t>(entries.size()), side.list.size());
        for (std::size_t i = 0; i < side.list.size(); ++i) {
            QCOMPARE(entries[static_cast<int>(i)]->text(), fromCp1251(side.list[i].caption));
            QCOMPARE(entries[static_cast<int>(i)]->data().toInt(), side.list[i].tag);
        }
        QCOMPARE(side.button->isEnabled(), !side.list.empty());
    }
    const int t = form.ListBox1->itemIndex();
    QVERIFY(t >= 0 && t < form.ListBox1->count());
    QCOMPARE(form.Edit1->text(), form.ListBox1->itemText(t));
}

enum class Entry { Typed, OneEvent, Pasted };

QString topicName(int row) { return QStringLiteral("T%1").arg(row + 1, 2, 10, QLatin1Char('0')); }

}  // namespace

class RobustnessTest : public QObject {
    Q_OBJECT
private slots:
    void pasteKeepsTheTypedLimit_data();
    void pasteKeepsTheTypedLimit();
    void charactersOutsideTheCodePageFindNoName_data();
    void charactersOutsideTheCodePageFindNoName();
    void keyStormsKeepTheHistoryConsistent();
    void fiftyThousandEmptyTopicsLoad();
    void aVolumeMissingFromTheStoreLoadsEmpty();
};

void RobustnessTest::pasteKeepsTheTypedLimit_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("row");
    // The field refuses a paste that would leave it longer than 30 characters, as typing does.
    QTest::newRow("100 characters") << QString(100, QLatin1Char('g')) << QStringLiteral("_lcreat") << 0;
    QTest::newRow("31 characters") << QStringLiteral("GetWindow") + QString(22, QLatin1Char('x'))
                                   << QStringLiteral("_lcreat") << 0;
    QTest::newRow("30 characters") << QStringLiteral("GetWindow") + QString(21, QLatin1Char('x'))
                                   << QStringLiteral("GetWindow") + QString(21, QLatin1Char('x')) << 0;
    QTest::newRow("a name's beginning") << QStringLiteral("getwindowr") << QStringLiteral("getwindowr") << 4;
}

void RobustnessTest::pasteKeepsTheTypedLimit() {
    QFETCH(QString, pasted);
    QFETCH(QString, field);
    QFETCH(int, row);
    TForm1 form(fixtureVolumes());
    showForm(form, true);
    QApplication::clipboard()->setText(pasted);
    QCOMPARE(QApplication::clipboard()->text(), pasted);
    form.Edit1->setFocus();
    form.Edit1->selectAll();
    QTest::keyClick(form.Edit1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form.Edit1->text(), field);
    QCOMPARE(form.ListBox1->itemIndex(), row);
    QVERIFY(paneText(form).startsWith(QStringLiteral(" Функция ") + form.ListBox1->itemText(row)));
}

void RobustnessTest::charactersOutsideTheCodePageFindNoName_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<int>("row");
    QTest::newRow("CJK, typed") << QStringLiteral("中文") << Entry::Typed << 3;
    QTest::newRow("Greek, typed") << QStringLiteral("Ω") << Entry::Typed << 3;
    // Each typed letter looks up its prefix: GetW finds GetWindow, the Arabic letter nothing.
    QTest::newRow("a name's beginning, then Arabic") << QStringLiteral("GetW\u0628") << Entry::Typed << 2;
    QTest::newRow("outside the BMP, one key event") << QStringLiteral("\U0001F600") << Entry::OneEvent << 3;
    QTest::newRow("a name's beginning and CJK, pasted") << QStringLiteral("lstr中") << Entry::Pasted << 3;
}

void RobustnessTest::charactersOutsideTheCodePageFindNoName() {
    QFETCH(QString, text);
    QFETCH(Entry, entry);
    QFETCH(int, row);
    TForm1 form(fixtureVolumes());
    showForm(form, true);
    clickIndexItem(form, 3);
    form.Edit1->setFocus();
    form.Edit1->selectAll();
    if (entry == Entry::Typed) {
        typeText(form.Edit1, text);
    } else if (entry == Entry::OneEvent) {  // as an input method delivers a character of two halves
        QTest::sendKeyEvent(QTest::Click, form.Edit1, Qt::Key_unknown, text, Qt::NoModifier);
    } else {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(form.Edit1, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(form.Edit1->text(), text);
    QCOMPARE(form.ListBox1->itemIndex(), row);  // no name begins with such text
    QVERIFY(paneText(form).startsWith(QStringLiteral(" Функция ") + form.ListBox1->itemText(row)));
    // The field still works afterwards.
    form.Edit1->selectAll();
    typeText(form.Edit1, QStringLiteral("lstr"));
    QCOMPARE(form.ListBox1->itemIndex(), 5);
}

void RobustnessTest::keyStormsKeepTheHistoryConsistent() {
    constexpr int kTopics = 40;
    TForm1 form(numberedVolumes(kTopics));
    showForm(form, true);

    // Hundreds of Down presses in the field: the index stops at the end, the back list at its
    // bound with the latest topics left.
    form.Edit1->setFocus();
    for (int i = 0; i < 300; ++i) press(form, Qt::Key_Down);
    QCOMPARE(form.ListBox1->itemIndex(), kTopics - 1);
    QStringList latest;
    for (int row = kTopics - 2; row >= kTopics - 1 - static_cast<int>(catalogue::maxhistory); --row)
        latest << topicName(row);
    QCOMPARE(menuCaptions(form.PopupMenu1), latest);
    checkHistory(form);

    // Back and forward past either end, reloads and clicks, in a fixed pseudo-random order.
    const Qt::Key keys[] = {Qt::Key_F6, Qt::Key_F7, Qt::Key_F2, Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown};
    unsigned seed = 12345;
    const auto next = [&seed](unsigned range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    for (int i = 0; i < 600; ++i) {
        const unsigned pick = next(10);
        if (pick < 3) {
            for (unsigned k = next(25); k-- > 0;) press(form, Qt::Key_F6);
        } else if (pick < 5) {
            for (unsigned k = next(25); k-- > 0;) press(form, Qt::Key_F7);
        } else if (pick < 7) {
            clickIndexItem(form, static_cast<int>(next(kTopics)));
        } else if (pick == 7) {
            form.Edit1->setFocus();
            for (unsigned k = next(40); k-- > 0;) press(form, next(2) ? Qt::Key_Down : Qt::Key_Up);
        } else {
            press(form, keys[next(std::size(keys))]);
        }
        checkHistory(form);
        if (QTest::currentTestFailed()) QFAIL(qPrintable(QStringLiteral("after step %1").arg(i)));
    }

    // Emptying the back list by F6 leaves only its button state behind, and F7 walks forward again.
    while (form.ToolButton14->isEnabled()) press(form, Qt::Key_F6);
    press(form, Qt::Key_F6);
    checkHistory(form);
    QVERIFY(form.backList.empty());
    while (form.ToolButton16->isEnabled()) press(form, Qt::Key_F7);
    checkHistory(form);
    QVERIFY(form.forwardList.empty());
}

void RobustnessTest::fiftyThousandEmptyTopicsLoad() {
    // Header lines only, and every name in a group of its own: the widest tree a volume can ask for.
    constexpr int kTopics = 50000;
    const auto name = [](int i) { return static_cast<char>('A' + i % 26) + std::to_string(i); };
    std::string volume;
    for (int i = 0; i < kTopics; ++i) volume += " \xD4\xF3\xED\xEA\xF6\xE8\xFF " + name(i) + '\n';  // "Функция"
    TForm1 form(rawVolumes(volume));
    showForm(form, true);
    QCOMPARE(form.ListBox1->count(), kTopics);
    QCOMPARE(static_cast<int>(form.topicnode.size()), kTopics);
    QCOMPARE(form.TreeView1->topLevelItemCount(), kTopics);
    QCOMPARE(form.StatusBar1Panel0->text(), QStringLiteral(" Всего функций: %1").arg(kTopics));
    QCOMPARE(form.Edit1->text(), QStringLiteral("A0"));
    QCOMPARE(paneText(form), QStringLiteral(" Функция A0"));

    clickIndexItem(form, kTopics - 1);
    const QString last = QString::fromStdString(name(kTopics - 1));
    QCOMPARE(form.Edit1->text(), last);
    QCOMPARE(paneText(form), QStringLiteral(" Функция ") + last);
    form.Edit1->setFocus();
    press(form, Qt::Key_PageUp);
    QVERIFY(form.ListBox1->itemIndex() < kTopics - 1);
    checkHistory(form);
}

void RobustnessTest::aVolumeMissingFromTheStoreLoadsEmpty() {
    catalogue::VolumeStore store;
    store.put(1, cp1251(" Функция A\n тело\n"));
    TForm1 form(std::move(store));
    showForm(form, true);
    press(form, Qt::Key_F3);  // the store holds no Messages volume
    QVERIFY(form.ToolButton11->isChecked());
    QCOMPARE(form.ListBox1->count(), 0);
    QCOMPARE(form.TreeView1->topLevelItemCount(), 0);
    QCOMPARE(paneText(form), QString());
    QCOMPARE(form.StatusBar1Panel0->text(), QStringLiteral(" Всего сообщений: 0"));
    form.Edit1->setFocus();
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_PageUp, Qt::Key_F6, Qt::Key_F7, Qt::Key_A}) press(form, key);
    QCOMPARE(form.ListBox1->itemIndex(), -1);
    press(form, Qt::Key_F2);
    QCOMPARE(form.ListBox1->count(), 1);
}

QTEST_MAIN(RobustnessTest)
#include "robustness_test.moc"
