// The window's function keys, pressed through the window as the platform delivers them.
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "Unit1.h"
#include "edit.h"
#include "find_dialog.h"
#include "fixture_volumes.h"
#include "help_file.h"
#include "help_window.h"
#include "list_box.h"

namespace {
// Sends the key to the window handle, so it goes through the normal delivery path to the focused
// widget and then to its parents.
void press(TForm1& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form.windowHandle(), key, modifiers);
}
}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each case and points help at the built help file, so F1 can find it.
    void init() { useBuiltHelpFile(); }
    void f6GoesBackExactlyOneStep();
    void f6AndF7OnlyWhileTheirButtonIsEnabled();
    void ctrlFOpensTheFindDialogWithAnyModifiers();
    void f3SwitchesToMessagesAndDoesNothingElse();
    void f2SwitchesToOrReloadsFunctions();
    void f1OpensTheHelp();
    void keysStillReachTheFocusedControl();
};

// Opening GetParent, GetWindow and GetWindowDC fills the history. F6 then moves back one step
// only.
void KeyboardTest::f6GoesBackExactlyOneStep() {
    TForm1 form(fixtureVolumes());
    showForm(form, true);
    clickIndexItem(form, 1);
    clickIndexItem(form, 2);
    clickIndexItem(form, 3);
    // F6 is a key the focused field ignores, so Qt offers it to the field's parents too.
    form.Edit1->setFocus();
    press(form, Qt::Key_F6);
    QCOMPARE(form.Edit1->text(), QStringLiteral("GetWindow"));
    QCOMPARE(menuCaptions(form.PopupMenu1), QStringList{"GetParent"});
    QCOMPARE(menuCaptions(form.PopupMenu2), QStringList{"GetWindowDC"});
}

void KeyboardTest::f6AndF7OnlyWhileTheirButtonIsEnabled() {
    TForm1 form(fixtureVolumes());
    showForm(form, true);
    // With both lists empty, F6 and F7 do nothing, and the index stays on row 0.
    press(form, Qt::Key_F6);
    press(form, Qt::Key_F7);
    QCOMPARE(form.ListBox1->itemIndex(), 0);
    clickIndexItem(form, 4);
    clickIndexItem(form, 5);
    press(form, Qt::Key_F6, Qt::ShiftModifier);  // modifiers do not matter
    QCOMPARE(form.ListBox1->itemIndex(), 4);
    press(form, Qt::Key_F6);  // the back list is empty now
    QCOMPARE(form.ListBox1->itemIndex(), 4);
    press(form, Qt::Key_F7, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(form.ListBox1->itemIndex(), 5);
    QVERIFY(!form.ToolButton16->isEnabled());
}

void KeyboardTest::ctrlFOpensTheFindDialogWithAnyModifiers() {
    // A fresh form for each set of modifiers keeps an earlier open dialog from passing the check.
    for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::ControlModifier),
                                            Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier),
                                            Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)}) {
        TForm1 form(fixtureVolumes());
        showForm(form, false);
        press(form, Qt::Key_F, modifiers);
        QVERIFY(form.FindDialog1->isVisible());
    }
    TForm1 form(fixtureVolumes());
    showForm(form, false);
    // Shift without Control must not open the dialog.
    press(form, Qt::Key_F, Qt::ShiftModifier);
    QVERIFY(!form.FindDialog1->isVisible());
}

void KeyboardTest::f3SwitchesToMessagesAndDoesNothingElse() {
    TForm1 form(fixtureVolumes());
    showForm(form, true);
    MessageBoxes boxes;
    form.FindDialog1->textField()->setText(QStringLiteral("нигде"));
    // A search step with no match shows one box. This lets the test show that F3 adds no second
    // box.
    form.FindDialog1Find();
    QCOMPARE(boxes.shown.size(), 1);
    press(form, Qt::Key_F3);
    QCOMPARE(boxes.shown.size(), 1);  // no search step
    // F3 switches to Messages, but it keeps the search text and the current page.
    QVERIFY(form.ToolButton11->isChecked() && !form.ToolButton10->isChecked());
    QCOMPARE(form.ListBox1->itemText(0), QStringLiteral(" bm_Click"));
    QCOMPARE(form.findtext, QStringLiteral("нигде"));
    QCOMPARE(form.PageControl1->currentWidget(), form.TabSheet2);
}

void KeyboardTest::f2SwitchesToOrReloadsFunctions() {
    TForm1 form(fixtureVolumes());
    showForm(form, true);
    clickIndexItem(form, 2);
    clickIndexItem(form, 3);
    // F2 while on Functions reloads it. The index goes back to row 0 and the back list is cleared.
    press(form, Qt::Key_F2);
    QVERIFY(form.ToolButton10->isChecked());
    QCOMPARE(form.ListBox1->itemIndex(), 0);
    QVERIFY(form.PopupMenu1->actions().isEmpty());
    QVERIFY(!form.ToolButton14->isEnabled());
    // From Messages, F2 switches back, and the index starts with the Functions volume again.
    press(form, Qt::Key_F3);
    press(form, Qt::Key_F2);
    QCOMPARE(form.ListBox1->itemText(0), QStringLiteral("_lcreat"));
}

void KeyboardTest::f1OpensTheHelp() {
    TForm1 form(fixtureVolumes());
    showForm(form, false);
    MessageBoxes boxes;
    // No box appears, because init pointed help at a file that exists.
    press(form, Qt::Key_F1);
    QVERIFY(boxes.shown.isEmpty());
    auto* help = form.findChild<HelpWindow*>();
    QVERIFY(help && help->isVisible());
}

void KeyboardTest::keysStillReachTheFocusedControl() {
    TForm1 form(fixtureVolumes());
    showForm(form, true);
    form.Edit1->setFocus();
    form.Edit1->selectAll();
    // The letters go through the window to the focused field. The index follows the typed text to
    // GetWindow at row 2.
    for (Qt::Key key : {Qt::Key_G, Qt::Key_E, Qt::Key_T, Qt::Key_W}) press(form, key);
    QCOMPARE(form.Edit1->text(), QStringLiteral("getw"));
    QCOMPARE(form.ListBox1->itemIndex(), 2);
    press(form, Qt::Key_Down);  // the field's own key handler still runs
    QCOMPARE(form.ListBox1->itemIndex(), 3);
    // Ctrl+F still opens the dialog while the text field has the focus.
    press(form, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(form.FindDialog1->isVisible());
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
