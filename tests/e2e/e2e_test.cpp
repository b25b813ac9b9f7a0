// The program's main paths through a real X server: xdotool sends real key and mouse events,
// the assertions read the widgets' state.
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "Unit1.h"
#include "edit.h"
#include "embedded_volumes.h"
#include "find_dialog.h"
#include "find_results.h"
#include "fixture_volumes.h"
#include "list_box.h"
#include "rich_edit.h"
#include "topic_links.h"

namespace {

// Waits up to 10 s; a failure only logs a warning and returns whatever output there was, often
// empty, so a later assertion is what fails the test.
QString xdotool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        qWarning("xdotool %s failed: %s", qPrintable(arguments.join(' ')), process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Keys and typed text go out with 30 ms between events, so the application sees each one
// separately.
void key(const QString& keys) { xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30"), keys}); }
void type(const QString& text) { xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text}); }

// The point is local to widget and is mapped to screen coordinates; --sync holds the click until
// the pointer has arrived, so the click lands on that point.
void click(QWidget* widget, QPoint at) {
    const QPoint global = widget->mapToGlobal(at);
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()), QString::number(global.y())});
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

// The limit, in ms, for each QTRY poll below.
constexpr int kWait = 5000;

// The first topic whose text holds the Latin `text` in any case, as a downward step from topic 0
// finds it; the volumes grow, so the test does not name it.
QString firstTopicHolding(const TForm1& form, const QByteArray& text) {
    // Both sides are upper-cased to match in any case; QByteArray::toUpper changes only ASCII
    // letters, so this works only for Latin text in the CP1251 bytes.
    const QByteArray wanted = text.toUpper();
    // Topics are tried from 0 upward, the order in which a downward step from topic 0 meets them.
    for (std::size_t t = 0; t < form.topics.size(); ++t) {
        const catalogue::LineRange range = catalogue::topic_lines(form.topics, form.volumelines, t);
        const std::string_view all = form.volumelines.text();
        // range.end is one past the topic's last line, so end(range.end - 1) closes the byte span
        // at the end of that last line.
        const std::size_t from = form.volumelines.begin(range.first), to = form.volumelines.end(range.end - 1);
        if (QByteArray(all.data() + from, static_cast<qsizetype>(to - from)).toUpper().contains(wanted))
            return form.ListBox1->itemText(static_cast<int>(t));
    }
    return {};
}

}  // namespace

class EndToEndTest : public QObject {
    Q_OBJECT
    TForm1* form = nullptr;

    // Asks both Qt and the window system for focus; --sync waits until xdotool sees the change,
    // and the poll then waits until Qt does too.
    void focusMainWindow() {
        form->activateWindow();
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(form->winId())});
        QTRY_VERIFY_WITH_TIMEOUT(form->isActiveWindow(), kWait);
    }
    // processEvents lets the scroll take effect, so visualRect gives the row's current place
    // before the real click.
    void clickIndexItem(int row) {
        form->ListBox1->scrollTo(form->ListBox1->indexOf(row));
        QApplication::processEvents();
        click(form->ListBox1->viewport(), form->ListBox1->visualRect(form->ListBox1->indexOf(row)).center());
        QTRY_COMPARE_WITH_TIMEOUT(form->ListBox1->itemIndex(), row, kWait);
    }
    // Tab 1 is the page whose widget is TabSheet2; the index field and list are used from there.
    void showIndexPage() {
        QTabBar* tabs = form->PageControl1->tabBar();
        click(tabs, tabs->tabRect(1).center());
        QTRY_COMPARE_WITH_TIMEOUT(form->PageControl1->currentWidget(), form->TabSheet2, kWait);
    }

private slots:
    void initTestCase() {
        form = new TForm1(embeddedVolumes());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        focusMainWindow();
    }
    void cleanupTestCase() { delete form; }

    // ToolButton10 is the checked button while the functions volume is loaded, as F2 also shows
    // below.
    void windowMapsWithTheFunctionsVolume() {
        QCOMPARE(xdotool({QStringLiteral("getwindowname"), QString::number(form->winId())}), QStringLiteral("Вельтрон"));
        QVERIFY(form->ToolButton10->isChecked());
        QVERIFY(form->ListBox1->count() > 500);
        QVERIFY(form->RichEdit1->toPlainText().startsWith(QStringLiteral(" Функция ") + form->Edit1->text()));
    }

    void f3SwitchesToMessagesAndF2Back() {
        focusMainWindow();
        key(QStringLiteral("F3"));
        QTRY_VERIFY_WITH_TIMEOUT(form->ToolButton11->isChecked(), kWait);
        // Whatever message comes first, every name of that volume begins with a blank.
        QVERIFY(form->ListBox1->itemText(0).startsWith(QLatin1Char(' ')));
        // The message name already begins with a blank, so it follows "Сообщение:" directly.
        QVERIFY(form->RichEdit1->toPlainText().startsWith(QStringLiteral("Сообщение:") + form->ListBox1->itemText(0)));
        key(QStringLiteral("F2"));
        QTRY_VERIFY_WITH_TIMEOUT(form->ToolButton10->isChecked(), kWait);
        QCOMPARE(form->ListBox1->itemText(0), QStringLiteral("_hread"));
    }

    void typingInTheIndexFieldFindsGetWindow() {
        focusMainWindow();
        showIndexPage();
        click(form->Edit1, form->Edit1->rect().center());
        QTRY_VERIFY_WITH_TIMEOUT(form->Edit1->hasFocus(), kWait);
        // ctrl+a selects the field's old text, so the typed letters replace it rather than add to
        // it.
        key(QStringLiteral("ctrl+a"));
        type(QStringLiteral("getw"));
        QTRY_COMPARE_WITH_TIMEOUT(form->Edit1->text(), QStringLiteral("getw"), kWait);
        // The index field selects the first matching item; "getw" has to reach GetWindow even
        // though the letters differ in case.
        QTRY_COMPARE_WITH_TIMEOUT(form->ListBox1->itemText(form->ListBox1->itemIndex()), QStringLiteral("GetWindow"), kWait);
        QVERIFY(form->RichEdit1->toPlainText().startsWith(QStringLiteral(" Функция GetWindow\n")));
    }

    void clickingAnIndexItemShowsItsTopic() {
        focusMainWindow();
        showIndexPage();
        clickIndexItem(3);
        const QString name = form->ListBox1->itemText(3);
        QTRY_COMPARE_WITH_TIMEOUT(form->Edit1->text(), name, kWait);
        QVERIFY(form->RichEdit1->toPlainText().startsWith(QStringLiteral(" Функция ") + name + QLatin1Char('\n')));
    }

    void findDialogByKeys() {
        MessageBoxes boxes;
        focusMainWindow();
        key(QStringLiteral("ctrl+f"));
        QTRY_VERIFY_WITH_TIMEOUT(form->FindDialog1->isVisible(), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(form->FindDialog1->textField()->hasFocus(), kWait);
        // The search starts from topic 0, the same start that firstTopicHolding assumes, so both
        // pick the same topic.
        form->findpos = 0;
        type(QStringLiteral("WM_FONTCHANGE"));
        QTRY_COMPARE_WITH_TIMEOUT(form->FindDialog1->findText(), QStringLiteral("WM_FONTCHANGE"), kWait);
        key(QStringLiteral("Return"));
        QTRY_VERIFY_WITH_TIMEOUT(form->RichEdit1->toPlainText().contains(QStringLiteral("WM_FONTCHANGE")), kWait);
        QCOMPARE(form->Edit1->text(), firstTopicHolding(*form, "WM_FONTCHANGE"));
        key(QStringLiteral("Escape"));
        QTRY_VERIFY_WITH_TIMEOUT(!form->FindDialog1->isVisible(), kWait);
        // No message box may have been raised along the way, such as one saying that nothing was
        // found.
        QVERIFY(boxes.shown.isEmpty());
    }

    void f6AfterTwoOpeningsGoesBackOneStep() {
        focusMainWindow();
        // The earlier tests have left a topic other than 0 shown, so the F2 reload shows a visible
        // change.
        QVERIFY(form->ListBox1->itemIndex() != 0);
        key(QStringLiteral("F2"));  // a fresh load: the first topic, an empty history
        QTRY_COMPARE_WITH_TIMEOUT(form->ListBox1->itemIndex(), 0, kWait);
        QVERIFY(form->PopupMenu1->actions().isEmpty());
        showIndexPage();
        clickIndexItem(10);
        clickIndexItem(20);
        // The back button is enabled only once two topics have been opened after the reload.
        QTRY_VERIFY_WITH_TIMEOUT(form->ToolButton14->isEnabled(), kWait);
        key(QStringLiteral("F6"));
        // F6 goes back one step, from topic 20 to topic 10; after that, ToolButton14 is disabled
        // and ToolButton16 is enabled.
        QTRY_COMPARE_WITH_TIMEOUT(form->ListBox1->itemIndex(), 10, kWait);
        QCOMPARE(form->Edit1->text(), form->ListBox1->itemText(10));
        QVERIFY(!form->ToolButton14->isEnabled());
        QVERIFY(form->ToolButton16->isEnabled());
    }

    void findAllThenClickARow() {
        MessageBoxes boxes;
        focusMainWindow();
        key(QStringLiteral("ctrl+f"));
        FindDialog* dialog = form->FindDialog1;
        QTRY_VERIFY_WITH_TIMEOUT(dialog->textField()->hasFocus(), kWait);
        key(QStringLiteral("ctrl+a"));
        type(QStringLiteral("GetLastError"));
        QTRY_COMPARE_WITH_TIMEOUT(dialog->findText(), QStringLiteral("GetLastError"), kWait);
        click(dialog->findAllButton(), dialog->findAllButton()->rect().center());
        // At least two rows are needed, because row 1 is the one clicked.
        QTRY_VERIFY_WITH_TIMEOUT(dialog->results()->rowCount() > 1, kWait);
        QVERIFY(dialog->results()->summary()->text().startsWith(QStringLiteral("Найдено совпадений: ")));

        QListView* list = dialog->results()->list();
        QTRY_VERIFY_WITH_TIMEOUT(list->isVisible() && list->height() > 50, kWait);
        const QModelIndex row = list->model()->index(1, 0);
        const QString name = row.data().toString();
        click(list->viewport(), list->visualRect(row).center());
        QTRY_COMPARE_WITH_TIMEOUT(form->Edit1->text(), name, kWait);
        QVERIFY(form->RichEdit1->toPlainText().contains(QStringLiteral("GetLastError")));
        // After a chosen row, the next search step continues from the topic just past the one
        // shown.
        QCOMPARE(form->findpos.topic, form->ListBox1->itemIndex() + 1);
        key(QStringLiteral("Escape"));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), kWait);
        QVERIFY(boxes.shown.isEmpty());
    }

    void clickingALinkOpensItsTopic() {
        focusMainWindow();
        // The first topic from the current one on that refers to a topic of this volume.
        int link = -1;
        // Each topic from the current one on is filled into the pane so its links can be read;
        // endUpdate finishes that fill before paneLinks is examined.
        for (int t = form->ListBox1->itemIndex(); t < form->ListBox1->itemCount() && link < 0; ++t) {
            form->ListBox1->setItemIndex(t);
            form->richedit_fill();
            form->RichEdit1->endUpdate();
            for (std::size_t i = 0; i < form->paneLinks->links().size() && link < 0; ++i) {
                const QString name = form->paneLinks->links()[i].name;
                const QModelIndexList named = form->ListBox1->model()->match(form->ListBox1->indexOf(0), Qt::DisplayRole,
                                                                            name, -1, Qt::MatchExactly);
                // A link counts only when exactly one index item has its name exactly, so the
                // topic it opens is known for certain.
                if (named.size() == 1) link = static_cast<int>(i);
            }
        }
        QVERIFY(link >= 0);
        const TopicLinks::Link target = form->paneLinks->links()[static_cast<std::size_t>(link)];
        const int shown = form->ListBox1->itemIndex();
        // The cursor moves to the link's line and is scrolled into view, so pointOf gives a point
        // that is on screen; processEvents lets the scroll settle first.
        QTextCursor cursor(form->RichEdit1->document()->findBlockByNumber(target.line));
        form->RichEdit1->setTextCursor(cursor);
        form->RichEdit1->ensureCursorVisible();
        QApplication::processEvents();

        // The click goes to the middle character of the link, away from its edges.
        click(form->RichEdit1->viewport(), form->paneLinks->pointOf(link, target.length / 2));
        QTRY_COMPARE_WITH_TIMEOUT(form->Edit1->text(), target.name, kWait);
        QVERIFY(form->ListBox1->itemIndex() != shown);
        QCOMPARE(form->ListBox1->itemText(form->ListBox1->itemIndex()), target.name);
        QVERIFY(form->RichEdit1->toPlainText().contains(target.name));
    }
};

QTEST_MAIN(EndToEndTest)
#include "e2e_test.moc"
