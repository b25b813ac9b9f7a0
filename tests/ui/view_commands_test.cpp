// Font size, copying, help and the splitter.
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include "Unit1.h"
#include "edit.h"
#include "fixture_volumes.h"
#include "help_file.h"
#include "help_window.h"
#include "list_box.h"
#include "rich_edit.h"

class ViewCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // init runs before every test function, so each test starts with the built help file even
    // after one points the help search at another directory.
    void init() { useBuiltHelpFile(); }
    void fontStepsBetweenEightAndFourteen();
    void copyFollowsThePanesSelection();
    void copyTakesTheFocusedControlsSelection();
    void helpOpensAtItsContents();
    void missingHelpFileIsReported();
    void indexFieldKeepsTheListsWidth();
};

void ViewCommandsTest::fontStepsBetweenEightAndFourteen() {
    TForm1 form(fixtureVolumes());
    showForm(form, false);
    // One click and what it must lead to: the pane's point size, and whether the shrink button
    // (ToolButton1) and the grow button (ToolButton3) are enabled.
    struct Step {
        QToolButton* click;
        int size;
        bool smaller, larger;
    };
    QCOMPARE(form.RichEdit1->fontPointSize(), 8);
    // ToolButton3 grows the font by 2 points up to 14 and ToolButton1 shrinks it down to 8. Each
    // button is disabled once its limit is reached.
    for (const Step step : {Step{form.ToolButton3, 10, true, true}, Step{form.ToolButton3, 12, true, true},
                            Step{form.ToolButton3, 14, true, false}, Step{form.ToolButton1, 12, true, true},
                            Step{form.ToolButton1, 10, true, true}, Step{form.ToolButton1, 8, false, true}}) {
        QTest::mouseClick(step.click, Qt::LeftButton);
        QCOMPARE(form.RichEdit1->fontPointSize(), step.size);
        QCOMPARE(form.ToolButton1->isEnabled(), step.smaller);
        QCOMPARE(form.ToolButton3->isEnabled(), step.larger);
    }
    // The handler is called directly, past the disabled button, to show that it does nothing at 8
    // on its own.
    form.ToolButton1Click();  // at the end: nothing happens
    QCOMPARE(form.RichEdit1->fontPointSize(), 8);
    form.ToolButton3Click();
    form.ToolButton10Click(form.ToolButton11);
    // One grow step from 8 gives 10, and switching to the messages volume keeps it.
    QCOMPARE(form.RichEdit1->fontPointSize(), 10);  // a volume switch keeps the size
}

void ViewCommandsTest::copyFollowsThePanesSelection() {
    TForm1 form(fixtureVolumes());
    showForm(form, false);
    form.RichEdit1->setFocus();
    // Copy is disabled while the pane has no selection.
    QVERIFY(!form.ToolButton5->isEnabled());
    QTextCursor cursor = form.RichEdit1->textCursor();
    cursor.setPosition(1);
    // The anchor is at 1 and the position at 8, which selects seven characters after the pane's
    // leading blank.
    cursor.setPosition(8, QTextCursor::KeepAnchor);
    form.RichEdit1->setTextCursor(cursor);
    QVERIFY(form.ToolButton5->isEnabled());
    QApplication::clipboard()->clear();
    QTest::mouseClick(form.ToolButton5, Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Функция"));
    // Showing a topic leaves nothing selected.
    form.ToolButton10Click(form.ToolButton10);
    QVERIFY(!form.ToolButton5->isEnabled());
}

void ViewCommandsTest::copyTakesTheFocusedControlsSelection() {
    TForm1 form(fixtureVolumes());
    showForm(form, true);
    QTextCursor cursor = form.RichEdit1->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    form.RichEdit1->setTextCursor(cursor);
    form.Edit1->setFocus();
    // Three characters from position 1 of the index field. Copy must take these, not the pane's
    // selection of 0 to 3.
    form.Edit1->setSelection(1, 3);
    QApplication::clipboard()->clear();
    QTest::mouseClick(form.ToolButton5, Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("lcr"));
    // Focus stays in the field after the toolbar click.
    QVERIFY(form.Edit1->hasFocus());
}

void ViewCommandsTest::helpOpensAtItsContents() {
    TForm1 form(fixtureVolumes());
    showForm(form, false);
    QTest::mouseClick(form.ToolButton13, Qt::LeftButton);
    // ToolButton13 opens the help window as a child of the form.
    auto* help = form.findChild<HelpWindow*>();
    QVERIFY(help && help->isVisible());
    QTextBrowser* browser = help->browser();
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Поиск по тексту")));
    // A scroll value above 0 shows the browser was moved down from the top of the document.
    QVERIFY2(browser->verticalScrollBar()->value() > 0, "scrolled to the contents");
    // The top line shown is the contents heading.
    const QTextCursor top = browser->cursorForPosition(QPoint(2, 2));
    QVERIFY(top.block().text().contains(QStringLiteral("Содержание")));
}

void ViewCommandsTest::missingHelpFileIsReported() {
    TForm1 form(fixtureVolumes());
    showForm(form, false);
    MessageBoxes boxes;
    // Points the help search at a directory that does not exist. init restores the built file
    // before the next test.
    setHelpDirectories({QStringLiteral("/nonexistent")});
    QTest::mouseClick(form.ToolButton13, Qt::LeftButton);
    QCOMPARE(boxes.shown, QStringList{"Помощь: Не удалось открыть файл справки VELTRON.HLP."});
}

void ViewCommandsTest::indexFieldKeepsTheListsWidth() {
    TForm1 form(fixtureVolumes());
    showForm(form, true);
    for (int left : {120, 300, 185}) {
        // The splitter gets three left widths: narrow, wide and back to the middle.
        form.Splitter1->setSizes({left, form.width() - left});
        // Lets the layout apply the new sizes before the widths are compared.
        QApplication::processEvents();
        QCOMPARE(form.Edit1->width(), form.ListBox1->width());
    }
}

QTEST_MAIN(ViewCommandsTest)
#include "view_commands_test.moc"
