// "Найти все" in the find dialog: the list of every matching topic, choosing a row, and what
// empties the list.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "Unit1.h"
#include "edit.h"
#include "find_dialog.h"
#include "find_results.h"
#include "fixture_volumes.h"
#include "list_box.h"
#include "rich_edit.h"
#include "tree_view.h"

namespace {

// Alpha holds hwnd three times, HwndOwner twice (once in its header), Omega once, Beta never.
catalogue::VolumeStore searchVolumes() {
    // Pairs the search fixture with a one-topic Messages volume. volumesOf converts both texts to
    // code page 1251.
    QFile file(QStringLiteral(VELTRON_FIXTURES "/search.txt"));
    file.open(QIODevice::ReadOnly);
    return volumesOf(file.readAll().toStdString(), "Сообщение: wm_Null\n");
}

// ToolButton6 opens the form's single FindDialog1, so each call reuses one dialog, and the options
// set by earlier steps stay set.
FindDialog* openDialog(TForm1& form, const QString& text) {
    QTest::mouseClick(form.ToolButton6, Qt::LeftButton);
    form.FindDialog1->textField()->setText(text);
    return form.FindDialog1;
}

// Clicks the real button, so the button's enabled state and its signal wiring are both exercised.
void findAll(TForm1& form) { QTest::mouseClick(form.FindDialog1->findAllButton(), Qt::LeftButton); }

QListView* resultList(const TForm1& form) { return form.FindDialog1->results()->list(); }

// Reads one role of a result row as a string: UserRole + 1 is the match count and UserRole + 2 is
// the first matching line.
QString cell(const TForm1& form, int row, int role) {
    return resultList(form)->model()->index(row, 0).data(role).toString();
}

// Counts rows through results()->rowCount(), the same count the tests compare directly.
QStringList rowNames(const TForm1& form) {
    QStringList names;
    for (int row = 0; row < form.FindDialog1->results()->rowCount(); ++row) names << cell(form, row, Qt::DisplayRole);
    return names;
}

QString summary(const TForm1& form) { return form.FindDialog1->results()->summary()->text(); }

// Scrolls first, because the visual rect of a row outside the viewport would put the click
// somewhere else.
void clickRow(TForm1& form, int row) {
    QListView* list = resultList(form);
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

}  // namespace

// Each private slot is a QTest case. A slot ending in _data feeds rows to the case of the same
// name.
class FindAllTest : public QObject {
    Q_OBJECT
private slots:
    void listsEveryMatchingTopic();
    void summaryTakesTheRightForm_data();
    void summaryTakesTheRightForm();
    void nothingFoundIsSaidAboveTheList();
    void choosingARowShowsTheTopicAsAStepWould();
    void upDownThenEnterChooses();
    void whatEmptiesTheList();
    void theDialogGrowsForTheListOnly();
};

void FindAllTest::listsEveryMatchingTopic() {
    TForm1 form(searchVolumes());
    showForm(form, false);
    MessageBoxes boxes;
    // Starts with empty text so the test can check that "Найти все" is disabled until something is
    // typed.
    FindDialog* dialog = openDialog(form, QString());
    QCOMPARE(dialog->findAllButton()->text().remove(QLatin1Char('&')), QStringLiteral("Найти все"));
    QVERIFY(!dialog->findAllButton()->isEnabled());
    dialog->textField()->setText(QStringLiteral("hwnd"));
    QVERIFY(dialog->findAllButton()->isEnabled() && dialog->findNextButton()->isEnabled());
    // Kept so the test can show later that listing left the reading pane untouched.
    const QString pane = paneText(form);
    findAll(form);

    // Match case is off here, so every case form of hwnd counts. The rows keep topic order with
    // counts 3, 2 and 1, which adds up to 6 matches in 3 topics.
    QCOMPARE(rowNames(form), (QStringList{"Alpha", "HwndOwner", "Omega"}));
    QCOMPARE(cell(form, 0, Qt::UserRole + 1), QStringLiteral("3"));
    QCOMPARE(cell(form, 1, Qt::UserRole + 1), QStringLiteral("2"));
    QCOMPARE(cell(form, 2, Qt::UserRole + 1), QStringLiteral("1"));
    // The first matching line, without its indent; HwndOwner's is its own header.
    QCOMPARE(cell(form, 0, Qt::UserRole + 2), QStringLiteral("Описание: hwnd в начале; HWND ещё раз, и снова Hwnd."));
    QCOMPARE(resultList(form)->model()->index(0, 0).data(Qt::UserRole + 3).toPoint(), QPoint(10, 4));
    QCOMPARE(cell(form, 1, Qt::UserRole + 2), QStringLiteral("Функция HwndOwner"));
    QCOMPARE(summary(form), QStringLiteral("Найдено совпадений: 6 в 3 статьях"));

    // Match case and whole word decide as in a step; the direction does not.
    dialog->matchCaseBox()->setChecked(true);
    // With match case on, the total drops from 6 to 3, but all three topics still match. Switching
    // to Up leaves the row order unchanged.
    dialog->upButton()->setChecked(true);
    findAll(form);
    QCOMPARE(rowNames(form), (QStringList{"Alpha", "HwndOwner", "Omega"}));
    QCOMPARE(summary(form), QStringLiteral("Найдено совпадений: 3 в 3 статьях"));
    // Case-sensitive, whole-word "Hwnd" matches once in Alpha and not inside HwndOwner. A single
    // topic takes the form "статье".
    dialog->textField()->setText(QStringLiteral("Hwnd"));
    dialog->wholeWordBox()->setChecked(true);
    findAll(form);
    QCOMPARE(rowNames(form), QStringList{"Alpha"});
    QCOMPARE(summary(form), QStringLiteral("Найдено совпадений: 1 в 1 статье"));

    // Listing shows no topic and moves nothing.
    QCOMPARE(paneText(form), pane);
    // The step position stays at 0, so listing does not advance a later "Найти далее".
    QCOMPARE(form.findpos.topic, 0);
    QVERIFY(boxes.shown.isEmpty());
}

void FindAllTest::summaryTakesTheRightForm_data() {
    QTest::addColumn<int>("topics");
    QTest::addColumn<QString>("summary");
    // The expected word is "статье" for n ending in 1, except 11 and 111: for example 21 gives
    // "статье", while 11 and 22 give "статьях".
    for (const int n : {1, 2, 4, 5, 11, 12, 21, 22, 25, 101, 111})
        QTest::newRow(qPrintable(QString::number(n)))
            << n << QStringLiteral("Найдено совпадений: %1 в %1 %2").arg(n).arg(n % 10 == 1 && n != 11 && n != 111 ? "статье" : "статьях");
}

void FindAllTest::summaryTakesTheRightForm() {
    QFETCH(int, topics);
    QFETCH(QString, summary);
    // Each numbered topic holds one "тело", so both numbers in the summary equal n.
    TForm1 form(numberedVolumes(topics));
    showForm(form, false);
    openDialog(form, QStringLiteral("тело"));
    findAll(form);
    QCOMPARE(form.FindDialog1->results()->rowCount(), topics);
    QCOMPARE(::summary(form), summary);
}

void FindAllTest::nothingFoundIsSaidAboveTheList() {
    TForm1 form(searchVolumes());
    showForm(form, false);
    MessageBoxes boxes;
    // Each text finds nothing. The result shows as an empty list with a summary line, never as a
    // message box.
    for (const QString& text : {QStringLiteral("preambleonly"), QStringLiteral("hwnd\u2192"), QStringLiteral("нет такого")}) {
        openDialog(form, text);
        findAll(form);
        QCOMPARE(form.FindDialog1->results()->rowCount(), 0);
        QCOMPARE(summary(form), QStringLiteral("Ничего не найдено"));
    }
    // An empty store gives the same summary as a search that finds nothing.
    TForm1 empty(rawVolumes(std::string()));
    showForm(empty, false);
    openDialog(empty, QStringLiteral("x"));
    findAll(empty);
    QCOMPARE(summary(empty), QStringLiteral("Ничего не найдено"));
    QVERIFY(boxes.shown.isEmpty());
}

void FindAllTest::choosingARowShowsTheTopicAsAStepWould() {
    TForm1 form(searchVolumes());
    showForm(form, true);
    MessageBoxes boxes;
    // Opening Beta from the index sets lastindex to 1 before the search.
    clickIndexItem(form, 1);  // Beta, opened as a reader would
    FindDialog* dialog = openDialog(form, QStringLiteral("hwnd"));
    findAll(form);
    clickRow(form, 1);

    // Row 1 is HwndOwner, which sits at index row 2. The form selects it there, fills the edit
    // field, shows the topic with its matches in blue, and leaves no update pending.
    QCOMPARE(form.ListBox1->itemIndex(), 2);
    QCOMPARE(form.Edit1->text(), QStringLiteral("HwndOwner"));
    QVERIFY(paneText(form).startsWith(QStringLiteral(" Функция HwndOwner\n")));
    QCOMPARE(form.RichEdit1->colourAt(0, 9), QColor(0, 0, 255));
    QCOMPARE(form.RichEdit1->colourAt(1, 10), QColor(0, 0, 255));  // " Владелец hwnd."
    QCOMPARE(form.RichEdit1->updateDepth(), 0);
    QCOMPARE(form.TreeView1->currentItem(), form.topicnode[2]);
    QCOMPARE(form.findpos.topic, 3);
    // No history, and the last opened topic is still the index's.
    QVERIFY(form.PopupMenu1->actions().isEmpty());
    QCOMPARE(form.lastindex, 1);
    QCOMPARE(dialog->results()->rowCount(), 3);  // the list stays

    // "Найти далее" goes on after the chosen topic.
    QTest::mouseClick(dialog->findNextButton(), Qt::LeftButton);
    QCOMPARE(form.Edit1->text(), QStringLiteral("Omega"));
    QVERIFY(boxes.shown.isEmpty());
}

void FindAllTest::upDownThenEnterChooses() {
    TForm1 form(searchVolumes());
    showForm(form, false);
    MessageBoxes boxes;
    FindDialog* dialog = openDialog(form, QStringLiteral("hwnd"));
    findAll(form);
    QListView* list = resultList(form);
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    // Down, Down, Up leaves row 1 current. Moving the current row alone must not open anything.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(form.Edit1->text(), QStringLiteral("Alpha"));  // moving chooses nothing
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(form.Edit1->text(), QStringLiteral("HwndOwner"));
    QCOMPARE(form.findpos.topic, 3);
    // Key_Enter is the keypad key, which also chooses the current row, here Omega.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Enter);
    QCOMPARE(form.Edit1->text(), QStringLiteral("Omega"));
    // Enter in the list is not the dialog's "Найти далее", which would now say it is done.
    QVERIFY(boxes.shown.isEmpty());
    QVERIFY(dialog->isVisible());
}

void FindAllTest::whatEmptiesTheList() {
    TForm1 form(searchVolumes());
    showForm(form, false);
    FindDialog* dialog = openDialog(form, QStringLiteral("hwnd"));
    findAll(form);
    // The direction is changed while the list is full, and the list still holds 3 rows afterward.
    dialog->upButton()->setChecked(true);
    QCOMPARE(dialog->results()->rowCount(), 3);
    // The name travels into QVERIFY2, so a failure says which change emptied or kept the list.
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"text", [&] { QTest::keyClick(dialog->textField(), Qt::Key_Backspace); }},
        {"match case", [&] { dialog->matchCaseBox()->click(); }},
        {"whole word", [&] { dialog->wholeWordBox()->click(); }},
        {"volume load", [&] { form.ToolButton10Click(form.ToolButton10); }},
        {"volume switch", [&] { QTest::mouseClick(form.ToolButton11, Qt::LeftButton); }},
    };
    // Each pass resets text, options and the Functions volume, then lists again. This makes every
    // change start from a full 3-row list, whatever the previous change left behind.
    for (const Change& change : changes) {
        dialog->textField()->setText(QStringLiteral("hwnd"));
        dialog->matchCaseBox()->setChecked(false);
        dialog->wholeWordBox()->setChecked(false);
        // Reloads Functions, which also undoes the previous pass's switch to Messages.
        form.ToolButton10Click(form.ToolButton10);
        findAll(form);
        QVERIFY2(dialog->results()->rowCount() == 3, change.what);
        change.make();
        QVERIFY2(dialog->results()->rowCount() == 0, change.what);
        QVERIFY2(summary(form).isEmpty(), change.what);
    }
    // After the switch nothing of the old volume is left to choose.
    QVERIFY(form.ToolButton11->isChecked());
    // The list is empty, so the click selects no row, and the edit field keeps the Messages
    // volume's only topic.
    clickRow(form, 0);
    QCOMPARE(form.Edit1->text(), QStringLiteral(" wm_Null"));
}

void FindAllTest::theDialogGrowsForTheListOnly() {
    TForm1 form(searchVolumes());
    showForm(form, false);
    FindDialog* dialog = openDialog(form, QStringLiteral("hwnd"));
    // Lets the layout settle, so the compact size is the size the user first sees.
    QApplication::processEvents();
    const QSize compact = dialog->size();
    QVERIFY(dialog->results()->isHidden());
    findAll(form);
    QVERIFY(dialog->results()->isVisible());
    // Showing the list must add more than 100 pixels of height.
    QVERIFY(dialog->height() > compact.height() + 100);
    // The list takes what the user gives the dialog.
    const int listHeight = resultList(form)->height();
    dialog->resize(dialog->width() + 50, dialog->height() + 80);
    QApplication::processEvents();
    // All 80 extra pixels go to the list, which shows the other rows keep their heights.
    QCOMPARE(resultList(form)->height(), listHeight + 80);

    // Emptied and closed, the dialog opens as it was before any list.
    dialog->textField()->setText(QStringLiteral("x"));
    QTest::keyClick(dialog->textField(), Qt::Key_Escape);
    QTest::mouseClick(form.ToolButton6, Qt::LeftButton);
    QApplication::processEvents();
    QVERIFY(dialog->results()->isHidden());
    // Reopened, the dialog comes back at its compact size with the list hidden.
    QCOMPARE(dialog->size(), compact);
}

QTEST_MAIN(FindAllTest)
#include "find_all_test.moc"
