// The find dialog and its search steps on a small volume, with colours read back from the pane.
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "Unit1.h"
#include "edit.h"
#include "find_dialog.h"
#include "fixture_volumes.h"
#include "list_box.h"
#include "rich_edit.h"
#include "tree_view.h"

namespace {

// The entry that boxes.shown records when a step finds no further match; tests that expect a
// search to end compare boxes.shown against one or two copies of it.
const QString kFinished = QStringLiteral("Поиск: Поиск завершен!");

// Every search test starts from this fixture as the functions volume. The tests rely on its index
// rows 0 to 3 being Alpha, Beta, HwndOwner and Omega, and on a preamble before Alpha that holds
// "preambleonly".
catalogue::VolumeStore searchVolumes() {
    QFile file(QStringLiteral(VELTRON_FIXTURES "/search.txt"));
    file.open(QIODevice::ReadOnly);
    const QByteArray text = file.readAll();
    // volumesOf pairs the fixture with a one-line messages volume, so only the functions volume
    // holds anything to search.
    return volumesOf(text.toStdString(), "Сообщение: wm_Null\n");
}

// Presses "Найти далее" after setting the dialog's text and options.
void findNext(TForm1& form, const QString& text, bool down = true, bool matchCase = false, bool wholeWord = false) {
    FindDialog* dialog = form.FindDialog1;
    // The text is set only when it differs, so a run of steps with one text leaves the field alone
    // between clicks.
    if (dialog->textField()->text() != text) dialog->textField()->setText(text);
    (down ? dialog->downButton() : dialog->upButton())->setChecked(true);
    // Both options are set on every call, so a call that passes no flags searches downward,
    // ignores case and matches any substring.
    dialog->matchCaseBox()->setChecked(matchCase);
    dialog->wholeWordBox()->setChecked(wholeWord);
    // The step goes through a real click on Find Next. A disabled button would not fire.
    QTest::mouseClick(dialog->findNextButton(), Qt::LeftButton);
}

// The pane's characters shown in blue, as "line:start+length".
QStringList blueRuns(const TForm1& form) {
    QStringList runs;
    const QStringList lines = paneText(form).split(QLatin1Char('\n'));
    for (int l = 0; l < lines.size(); ++l) {
        for (int c = 0; c < lines[l].size();) {
            // Only exact (0, 0, 255) counts. Black and every other colour are skipped one
            // character at a time.
            if (form.RichEdit1->colourAt(l, c) != QColor(0, 0, 255)) {
                ++c;
                continue;
            }
            int e = c;
            while (e < lines[l].size() && form.RichEdit1->colourAt(l, e) == QColor(0, 0, 255)) ++e;
            runs << QStringLiteral("%1:%2+%3").arg(l).arg(c).arg(e - c);
            // Scanning resumes at e, which is not blue, so runs never overlap and are never
            // counted twice.
            c = e;
        }
    }
    return runs;
}

}  // namespace

class SearchTest : public QObject {
    Q_OBJECT
private slots:
    void dialogLooksAndBehavesLikeTheFindDialog();
    void downVisitsEveryMatchingTopicThenSaysSo();
    void upVisitsEveryMatchingTopicThenSaysSo();
    void colouringFollowsTheStepsRule();
    void aHitFarDownIsScrolledIntoView();
    void preambleOnlyTextIsNotFound();
    void afterTheLastTopic();
    void searchAddsNoHistory();
    // QtTest runs badText once for each row added here.
    void badText_data();
    void badText();
    void emptyCatalogue();
};

void SearchTest::dialogLooksAndBehavesLikeTheFindDialog() {
    TForm1 form(searchVolumes());
    showForm(form, false);
    MessageBoxes boxes;
    // ToolButton6 opens the find dialog.
    QTest::mouseClick(form.ToolButton6, Qt::LeftButton);
    FindDialog* dialog = form.FindDialog1;
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Найти"));
    QVERIFY(dialog->downButton()->isChecked());
    QVERIFY(!dialog->matchCaseBox()->isChecked() && !dialog->wholeWordBox()->isChecked());
    // Mnemonic ampersands are stripped, so the captions compare the same whichever letter is the
    // shortcut.
    QCOMPARE(dialog->wholeWordBox()->text().remove(QLatin1Char('&')), QStringLiteral("Только слово целиком"));
    QCOMPARE(dialog->matchCaseBox()->text().remove(QLatin1Char('&')), QStringLiteral("С учетом регистра"));
    QCOMPARE(dialog->upButton()->text().remove(QLatin1Char('&')), QStringLiteral("Вверх"));
    QCOMPARE(dialog->downButton()->text().remove(QLatin1Char('&')), QStringLiteral("Вниз"));
    QCOMPARE(dialog->findNextButton()->text().remove(QLatin1Char('&')), QStringLiteral("Найти далее"));
    QVERIFY(dialog->findNextButton()->isDefault());
    // Find Next stays disabled while the text field is empty.
    QVERIFY(!dialog->findNextButton()->isEnabled());

    // Enter finds next, Escape closes, the text survives.
    QTest::keyClicks(dialog->textField(), "hwnd");
    QVERIFY(dialog->findNextButton()->isEnabled());
    // Return in the text field presses the default button. The first "hwnd" hit from the start is
    // in Alpha.
    QTest::keyClick(dialog->textField(), Qt::Key_Return);
    QCOMPARE(form.Edit1->text(), QStringLiteral("Alpha"));
    QTest::keyClick(dialog->textField(), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QTest::mouseClick(form.ToolButton6, Qt::LeftButton);
    QVERIFY(dialog->isVisible());
    // Escape only hides the dialog; reopening it shows the earlier text.
    QCOMPARE(dialog->findText(), QStringLiteral("hwnd"));
    QVERIFY(boxes.shown.isEmpty());
}

// Downward steps skip Beta, which holds no "hwnd". After each step, the index row, the tree's
// current node and findpos agree. findpos.topic is the shown row plus one, where the next downward
// step begins.
void SearchTest::downVisitsEveryMatchingTopicThenSaysSo() {
    TForm1 form(searchVolumes());
    showForm(form, false);
    MessageBoxes boxes;
    QStringList visited;
    for (int i = 0; i < 3; ++i) {
        findNext(form, QStringLiteral("hwnd"));
        visited << form.Edit1->text();
        QCOMPARE(form.ListBox1->itemText(form.ListBox1->itemIndex()), form.Edit1->text());
        QCOMPARE(form.TreeView1->currentItem(), form.topicnode[form.ListBox1->itemIndex()]);
        QCOMPARE(form.findpos.topic, form.ListBox1->itemIndex() + 1);
        // After each step the pane's update nesting is back to zero.
        QCOMPARE(form.RichEdit1->updateDepth(), 0);
    }
    QCOMPARE(visited, (QStringList{"Alpha", "HwndOwner", "Omega"}));
    QVERIFY(boxes.shown.isEmpty());
    const QString pane = paneText(form);
    findNext(form, QStringLiteral("hwnd"));
    // The fourth step reports the end and leaves the pane as the third step left it. findpos.topic
    // is 4, one past the last row, 3.
    QCOMPARE(boxes.shown, QStringList{kFinished});
    QCOMPARE(paneText(form), pane);
    QCOMPARE(form.findpos.topic, 4);
}

void SearchTest::upVisitsEveryMatchingTopicThenSaysSo() {
    TForm1 form(searchVolumes());
    showForm(form, true);
    MessageBoxes boxes;
    // Starting at row 2 makes the first upward step find the hit in this topic's own header line.
    clickIndexItem(form, 2);  // HwndOwner, whose own header line holds the text
    QStringList visited;
    for (int i = 0; i < 2; ++i) {
        findNext(form, QStringLiteral("hwnd"), false);
        visited << form.Edit1->text();
        QVERIFY2(!blueRuns(form).isEmpty(), "the topic shown holds the hit");
        // Upward, findpos.topic equals the shown row rather than row plus one.
        QCOMPARE(form.findpos.topic, form.ListBox1->itemIndex());
    }
    // The header hit shows its own topic; the next step goes on above it.
    QCOMPARE(visited, (QStringList{"HwndOwner", "Alpha"}));
    findNext(form, QStringLiteral("hwnd"), false);
    QCOMPARE(boxes.shown, QStringList{kFinished});
    // The end of the search leaves Alpha, the last hit, on show.
    QCOMPARE(form.Edit1->text(), QStringLiteral("Alpha"));
}

void SearchTest::colouringFollowsTheStepsRule() {
    TForm1 form(searchVolumes());
    showForm(form, false);
    MessageBoxes boxes;
    // Line 1 of Alpha: " Описание: hwnd в начале; HWND ещё раз, и снова Hwnd."
    findNext(form, QStringLiteral("hwnd"));
    // Case is ignored, so hwnd, HWND and Hwnd are all coloured, each four characters long.
    QCOMPARE(blueRuns(form), (QStringList{"1:11+4", "1:26+4", "1:48+4"}));
    // The space just before the first hit stays black, so colouring starts exactly at the match.
    QCOMPARE(form.RichEdit1->colourAt(1, 10), QColor(Qt::black));

    // Rewinds findpos, so each variant searches again from the first topic.
    form.findpos = 0;
    findNext(form, QStringLiteral("HWND"), true, true);
    // With case matched, only the upper-case "HWND" at column 26 is coloured.
    QCOMPARE(blueRuns(form), QStringList{"1:26+4"});

    form.findpos = 0;
    findNext(form, QStringLiteral("Hwnd"), true, false, true);
    QCOMPARE(form.Edit1->text(), QStringLiteral("Alpha"));
    // Whole-word matching without case still colours all three, since each is bounded by a blank
    // or by a full stop.
    QCOMPARE(blueRuns(form).size(), 3);  // "Hwnd." at the end is a whole word too

    form.findpos = 0;
    findNext(form, QStringLiteral("Hwnd"), true, true, true);
    // Case and whole word together leave only "Hwnd" at column 48.
    QCOMPARE(blueRuns(form), QStringList{"1:48+4"});
    // The step leaves the caret at the end of the pane with nothing selected, so only colour marks
    // the hit.
    QCOMPARE(form.RichEdit1->caretPosition(), paneText(form).size());
    QCOMPARE(form.RichEdit1->selectionLength(), 0);
    QVERIFY(boxes.shown.isEmpty());
}

void SearchTest::aHitFarDownIsScrolledIntoView() {
    std::string volume = " Функция Long\n";
    for (int i = 1; i < 300; ++i) volume += i == 250 ? " здесь needle\n" : " строка\n";
    TForm1 form(volumesOf(volume, "Сообщение: wm_Null\n"));
    showForm(form, false);
    MessageBoxes boxes;
    findNext(form, QStringLiteral("needle"));
    QVERIFY(boxes.shown.isEmpty());
    // Points 2 pixels in from the viewport's top and bottom edges give the first and last lines on
    // screen.
    const QTextCursor top = form.RichEdit1->cursorForPosition(QPoint(2, 2));
    const QTextCursor bottom = form.RichEdit1->cursorForPosition(QPoint(2, form.RichEdit1->viewport()->height() - 2));
    QVERIFY2(top.blockNumber() <= 250 && bottom.blockNumber() >= 250,
             qPrintable(QStringLiteral("lines %1 to %2 shown").arg(top.blockNumber()).arg(bottom.blockNumber())));
    QCOMPARE(form.RichEdit1->caretPosition(), paneText(form).size());
}

void SearchTest::preambleOnlyTextIsNotFound() {
    TForm1 form(searchVolumes());
    showForm(form, false);
    MessageBoxes boxes;
    // Text that occurs only before the first topic is not found in either direction. Each step
    // reports the end, and Alpha stays on show.
    findNext(form, QStringLiteral("preambleonly"));
    findNext(form, QStringLiteral("preambleonly"), false);
    QCOMPARE(boxes.shown, (QStringList{kFinished, kFinished}));
    QCOMPARE(form.Edit1->text(), QStringLiteral("Alpha"));
}

void SearchTest::afterTheLastTopic() {
    TForm1 form(searchVolumes());
    showForm(form, true);
    MessageBoxes boxes;
    // Row 3 is Omega, the last topic.
    clickIndexItem(form, 3);
    findNext(form, QStringLiteral("последняя"));
    QCOMPARE(form.Edit1->text(), QStringLiteral("Omega"));
    // Finding "последняя" in Omega moves findpos.topic to 4, past every row, so the next downward
    // step ends at once.
    QCOMPARE(form.findpos.topic, 4);
    findNext(form, QStringLiteral("последняя"));
    QCOMPARE(boxes.shown, QStringList{kFinished});
    // Upward from past the end starts at the volume's last line.
    findNext(form, QStringLiteral("hwnd"), false);
    QCOMPARE(form.Edit1->text(), QStringLiteral("Omega"));
    // The upward step from past the end finds Omega and raises no new box.
    QCOMPARE(boxes.shown.size(), 1);
}

void SearchTest::searchAddsNoHistory() {
    TForm1 form(searchVolumes());
    showForm(form, true);
    MessageBoxes boxes;
    // Opening Beta by clicking sets lastindex to 1.
    clickIndexItem(form, 1);
    findNext(form, QStringLiteral("hwnd"));
    QCOMPARE(form.Edit1->text(), QStringLiteral("HwndOwner"));
    // The search opened HwndOwner without adding to the history menu or changing lastindex.
    QVERIFY(form.PopupMenu1->actions().isEmpty());
    QCOMPARE(form.lastindex, 1);
    // The next index click records the topic the previous click opened, not the search's.
    clickIndexItem(form, 0);
    QCOMPARE(menuCaptions(form.PopupMenu1), QStringList{"Beta"});
    // An index click also moves findpos to the clicked row.
    QCOMPARE(form.findpos.topic, 0);
}

void SearchTest::badText_data() {
    QTest::addColumn<QString>("text");
    // Each row must find nothing in either direction: 10,000 characters, only blanks, a character
    // outside code page 1251, and a Cyrillic letter standing in for a Latin one.
    QTest::newRow("10,000 characters") << QString(10000, QLatin1Char('w'));
    QTest::newRow("only blanks") << QStringLiteral("       ");
    QTest::newRow("not in 1251") << QStringLiteral("hwnd\u2192");
    QTest::newRow("Cyrillic р for Latin p") << QStringLiteral("рreambleonly");
}

void SearchTest::badText() {
    QFETCH(QString, text);
    TForm1 form(searchVolumes());
    showForm(form, false);
    MessageBoxes boxes;
    findNext(form, text);
    // Two steps, one down and one up, so both directions must report the end, and Alpha stays on
    // show.
    findNext(form, text, false);
    QCOMPARE(boxes.shown, (QStringList{kFinished, kFinished}));
    QCOMPARE(form.Edit1->text(), QStringLiteral("Alpha"));
}

void SearchTest::emptyCatalogue() {
    // A catalogue built from empty text has no topics, yet both steps still end with the usual
    // message.
    TForm1 form(rawVolumes(std::string()));
    showForm(form, false);
    MessageBoxes boxes;
    findNext(form, QStringLiteral("x"));
    findNext(form, QStringLiteral("x"), false);
    QCOMPARE(boxes.shown, (QStringList{kFinished, kFinished}));
}

// QTEST_MAIN supplies main, which creates the application and runs each private slot as a test.
// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(SearchTest)
#include "search_test.moc"
