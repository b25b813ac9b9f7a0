/*
 * Builds volume stores for the window tests and drives a shown TForm1 with real input events. Text
 * written here as UTF-8 is converted to code page 1251 before it is stored, and the Functions and
 * Messages texts go in as resources 1 and 2. The click helpers scroll an item into view and then
 * click the centre of its rectangle. MessageBoxes swaps in an information handler for as long as
 * it lives, so a test can count the boxes instead of waiting on them.
 */
#include "fixture_volumes.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTabWidget>
#include <QTest>

#include "Unit1.h"
#include "cp1251.h"
#include "help_file.h"
#include "help_window.h"
#include "list_box.h"
#include "message_box.h"
#include "rich_edit.h"
#include "tree_view.h"

// Runs the whole text through catalogue::utf8_to_cp1251 into a fresh string, so each call starts
// from empty output.
std::string cp1251(std::string_view utf8) {
    std::string out;
    catalogue::utf8_to_cp1251(utf8, out);
    return out;
}

namespace {
std::string fixture(const char* name) {
    QFile file(QStringLiteral(VELTRON_FIXTURES "/") + QString::fromLatin1(name));
    // Stops the whole test run and names the file, so a test never runs against an empty volume by
    // accident.
    if (!file.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", name);
    const QByteArray bytes = file.readAll();
    // The explicit size keeps every byte that was read, with no dependence on a terminating zero.
    return cp1251(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
}  // namespace

catalogue::VolumeStore fixtureVolumes() {
    catalogue::VolumeStore store;
    store.put(1, fixture("functions.txt"));
    store.put(2, fixture("messages.txt"));
    return store;
}

catalogue::VolumeStore volumesOf(std::string_view functions, std::string_view messages) {
    catalogue::VolumeStore store;
    store.put(1, cp1251(functions));
    store.put(2, cp1251(messages));
    return store;
}

// The bytes are stored without conversion. Resource 1 gets a copy, and resource 2 then takes the
// original by move.
catalogue::VolumeStore rawVolumes(std::string bytes) {
    catalogue::VolumeStore store;
    store.put(1, bytes);
    store.put(2, std::move(bytes));
    return store;
}

QString paneText(const TForm1& form) { return form.RichEdit1->toPlainText(); }

QStringList indexItems(const TForm1& form) {
    QStringList items;
    for (int i = 0; i < form.ListBox1->count(); ++i) items << form.ListBox1->itemText(i);
    return items;
}

QStringList groupCaptions(const TForm1& form) {
    QStringList captions;
    for (int i = 0; i < form.TreeView1->topLevelItemCount(); ++i) captions << form.TreeView1->topLevelItem(i)->text(0);
    return captions;
}

catalogue::VolumeStore numberedVolumes(int n) {
    std::string text = "вступление\n";
    // Only numbers below 10 get a leading zero, so i = 7 gives " Функция T07\n тело\n" and i = 12
    // gives T12. Each topic holds exactly one "тело" line, and the "вступление" line comes before
    // the first topic.
    for (int i = 1; i <= n; ++i) text += " Функция T" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "\n тело\n";
    return volumesOf(text, "Сообщение: wm_Null\n");
}

void showForm(TForm1& form, bool indexPage) {
    form.show();
    // Waits until the window is really exposed, because clicks sent before that would miss their
    // targets.
    if (!QTest::qWaitForWindowExposed(&form)) qFatal("the window did not show");
    // The index tab is made current before the pending events are processed, so its layout is
    // settled when the first click arrives.
    if (indexPage) form.PageControl1->setCurrentWidget(form.TabSheet2);
    QApplication::processEvents();
}

void clickIndexItem(TForm1& form, int row) {
    const QModelIndex item = form.ListBox1->indexOf(row);
    form.ListBox1->scrollTo(item);
    QTest::mouseClick(form.ListBox1->viewport(), Qt::LeftButton, {}, form.ListBox1->visualRect(item).center());
}

void clickTreeNode(TForm1& form, TreeNode* node) {
    form.TreeView1->scrollToItem(node);
    QApplication::processEvents();
    const QRect rect = form.TreeView1->visualItemRect(node);
    QTest::mouseClick(form.TreeView1->viewport(), Qt::LeftButton, {}, rect.center());
}

QStringList menuCaptions(const QMenu* menu) {
    QStringList captions;
    for (const QAction* action : menu->actions()) captions << action->text();
    return captions;
}

void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        const char latin = c.toLatin1();
        int key = Qt::Key_unknown;
        if (c == QLatin1Char(' ')) key = Qt::Key_Space;
        else if (c.unicode() < 0x80 && c.isLetterOrNumber()) key = QChar::toUpper(latin);
        QTest::sendKeyEvent(QTest::Click, widget, static_cast<Qt::Key>(key), QString(c), Qt::NoModifier);
    }
}

MessageBoxes::MessageBoxes() {
    // Records "caption: text" in place of showing a box.
    setInformationHandler([this](QWidget*, const QString& text, const QString& caption) { shown << caption + ": " + text; });
}

// Clears the handler so that later boxes do not write into a destroyed object.
MessageBoxes::~MessageBoxes() { setInformationHandler({}); }

void useBuiltHelpFile() {
    setHelpDirectories({QStringLiteral(VELTRON_BUILD_DIR)});
    setHelpFile(QStringLiteral("VELTRON.HLP"));
}
