// Links under "См. также": how they look, where a click leads on each page and across the
// volumes, the history it leaves, and a drag over a link that selects instead.
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QLabel>
#include <QMimeData>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include "Unit1.h"
#include "edit.h"
#include "fixture_volumes.h"
#include "list_box.h"
#include "rich_edit.h"
#include "topic_links.h"
#include "tree_view.h"

namespace {

// GetParent refers to a topic of its own volume, to nothing, and to a message; wm_Char to a
// message and to a function.
catalogue::VolumeStore linkedVolumes() {
    return volumesOf(" Функция GetParent\n"
                     " Возвращает родителя.\n"
                     "\n"
                     "     См. также:\n"
                     " GetWindow, NoSuchTopic, wm_Char\n"
                     "\n"
                     " функция находится в файле user32.dll\n"
                     " Функция GetWindow\n"
                     " Окно по отношению к другому.\n"
                     "\n"
                     "     См. также:\n"
                     " GetParent, LoadIcon\n"
                     " Функция LoadIcon\n"
                     " Загружает значок.\n",
                     "Сообщение: bm_Click\n"
                     " Нажатие кнопки.\n"
                     "Сообщение: wm_Char\n"
                     " Символ.\n"
                     "\n"
                     "     См. также:\n"
                     " bm_Click, GetWindow\n");
}

QStringList linkNames(const TForm1& form) {
    QStringList names;
    for (const TopicLinks::Link& link : form.paneLinks->links()) names << link.name;
    return names;
}

int linkNamed(const TForm1& form, const QString& name) {
    const int link = static_cast<int>(linkNames(form).indexOf(name));
    if (link < 0) qFatal("no link %s", qPrintable(name));
    return link;
}

void clickLink(TForm1& form, const QString& name) {
    const QPoint at = form.paneLinks->pointOf(linkNamed(form, name));
    QTest::mouseClick(form.RichEdit1->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();  // the link is followed once the pane is done with the click
}

}  // namespace

class LinksTest : public QObject {
    Q_OBJECT
private slots:
    void namesOfTopicsAreUnderlinedBlackLinks();
    void pointerAndTooltipOverALink();
    void onTheIndexPageAsAnIndexClick();
    void onTheContentsPageTheTreeFollows();
    void aLinkToTheOtherVolumeSwitchesIt();
    void aDragFromALinkSelectsAndCopiesPlainText();
};

void LinksTest::namesOfTopicsAreUnderlinedBlackLinks() {
    TForm1 form(linkedVolumes());
    showForm(form, false);
    QCOMPARE(linkNames(form), (QStringList{"GetWindow", "wm_Char"}));
    // Line 4: " GetWindow, NoSuchTopic, wm_Char"
    for (int column = 1; column < 10; ++column) QVERIFY(form.RichEdit1->underlinedAt(4, column));
    QVERIFY(!form.RichEdit1->underlinedAt(4, 10));
    QVERIFY(!form.RichEdit1->underlinedAt(4, 12));  // NoSuchTopic
    QVERIFY(form.RichEdit1->underlinedAt(4, 25));
    QCOMPARE(form.RichEdit1->colourAt(4, 1), QColor(Qt::black));
    QVERIFY2(!form.RichEdit1->underlinedAt(0, 9), "a name elsewhere is no link");

    // A search's colour lies over a link without taking its underline.
    form.findtext = QStringLiteral("window");
    form.richedit_fill();
    form._find();
    form.RichEdit1->endUpdate();
    QCOMPARE(form.RichEdit1->colourAt(4, 4), QColor(0, 0, 255));
    QVERIFY(form.RichEdit1->underlinedAt(4, 4));

    // A topic without the section has no links.
    form.ListBox1->setItemIndex(2);
    form.ListBox1Click();
    QVERIFY(form.paneLinks->links().empty());
}

void LinksTest::pointerAndTooltipOverALink() {
    TForm1 form(linkedVolumes());
    showForm(form, false);
    QWidget* viewport = form.RichEdit1->viewport();
    const Qt::CursorShape text = viewport->cursor().shape();
    const QPoint onLink = form.paneLinks->pointOf(linkNamed(form, "wm_Char"));
    QTest::mouseMove(viewport, onLink);
    QCOMPARE(viewport->cursor().shape(), Qt::PointingHandCursor);
    QHelpEvent help(QEvent::ToolTip, onLink, viewport->mapToGlobal(onLink));
    QApplication::sendEvent(viewport, &help);
    QCOMPARE(QToolTip::text(), QStringLiteral("Перейти к статье wm_Char"));

    // Off the link: past the end of its line, and over the plain name beside it.
    const QPoint pastTheLine(viewport->width() - 5, onLink.y());
    QTest::mouseMove(viewport, pastTheLine);
    QCOMPARE(viewport->cursor().shape(), text);
    QCOMPARE(form.paneLinks->linkAt(pastTheLine), -1);
    QTest::mouseMove(viewport, form.paneLinks->pointOf(linkNamed(form, "GetWindow")) + QPoint(0, 0));
    QCOMPARE(viewport->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(viewport, QPoint(2, 2));
    QCOMPARE(viewport->cursor().shape(), text);
    QHelpEvent plain(QEvent::ToolTip, QPoint(2, 2), viewport->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(viewport, &plain);
    QTRY_VERIFY(!QToolTip::isVisible());
}

void LinksTest::onTheIndexPageAsAnIndexClick() {
    TForm1 form(linkedVolumes());
    showForm(form, true);
    clickIndexItem(form, 0);  // GetParent
    clickLink(form, "GetWindow");
    QCOMPARE(form.ListBox1->itemIndex(), 1);
    QCOMPARE(form.Edit1->text(), QStringLiteral("GetWindow"));
    QVERIFY(paneText(form).startsWith(QStringLiteral(" Функция GetWindow\n")));
    QCOMPARE(menuCaptions(form.PopupMenu1), QStringList{"GetParent"});
    QCOMPARE(QString::fromStdString(form.lastcaption), QStringLiteral("GetWindow"));
    QCOMPARE(form.lastindex, 1);
    QCOMPARE(form.findpos.topic, 1);
    QCOMPARE(form.TreeView1->currentItem(), form.topicnode[1]);
    QCOMPARE(form.PageControl1->currentWidget(), form.TabSheet2);

    clickLink(form, "LoadIcon");
    QCOMPARE(form.Edit1->text(), QStringLiteral("LoadIcon"));
    QCOMPARE(menuCaptions(form.PopupMenu1), (QStringList{"GetWindow", "GetParent"}));
    QVERIFY(form.PopupMenu2->actions().isEmpty());
}

void LinksTest::onTheContentsPageTheTreeFollows() {
    TForm1 form(linkedVolumes());
    showForm(form, false);
    QVERIFY(!form.topicnode[1]->parent()->isExpanded());
    clickLink(form, "GetWindow");  // the first opening since the load
    QCOMPARE(form.ListBox1->itemIndex(), 1);
    QCOMPARE(form.TreeView1->currentItem(), form.topicnode[1]);
    QVERIFY(form.topicnode[1]->parent()->isExpanded());
    QVERIFY(form.PopupMenu1->actions().isEmpty());
    clickLink(form, "LoadIcon");
    QCOMPARE(form.TreeView1->currentItem(), form.topicnode[2]);
    QVERIFY(form.topicnode[2]->parent()->isExpanded());
    QVERIFY(!form.topicnode[1]->parent()->isExpanded());  // single-expand mode
    // The tree's selection opened the topic once: one back entry, for GetWindow.
    QCOMPARE(menuCaptions(form.PopupMenu1), QStringList{"GetWindow"});
    QCOMPARE(form.Edit1->text(), QStringLiteral("LoadIcon"));
}

void LinksTest::aLinkToTheOtherVolumeSwitchesIt() {
    for (const bool indexPage : {false, true}) {
        TForm1 form(linkedVolumes());
        showForm(form, indexPage);
        clickLink(form, "GetWindow");
        clickLink(form, "GetParent");
        QVERIFY(!form.PopupMenu1->actions().isEmpty());
        clickLink(form, "wm_Char");
        QVERIFY(form.ToolButton11->isChecked() && !form.ToolButton10->isChecked());
        QCOMPARE(form.ListBox1->itemIndex(), 1);
        QCOMPARE(form.Edit1->text(), QStringLiteral(" wm_Char"));
        QVERIFY(paneText(form).startsWith(QStringLiteral("Сообщение: wm_Char\n")));
        QCOMPARE(form.TreeView1->currentItem(), form.topicnode[1]);
        // The load emptied the history; this was the first opening after it.
        QVERIFY(form.PopupMenu1->actions().isEmpty() && form.PopupMenu2->actions().isEmpty());
        QVERIFY(!form.ToolButton14->isEnabled() && !form.ToolButton16->isEnabled());
        QVERIFY(form.wasclicked);
        QCOMPARE(form.lastindex, 1);

        // And back: a message's link to a function.
        clickLink(form, "GetWindow");
        QVERIFY(form.ToolButton10->isChecked());
        QCOMPARE(form.Edit1->text(), QStringLiteral("GetWindow"));
        QVERIFY(form.PopupMenu1->actions().isEmpty());
        QCOMPARE(form.StatusBar1Panel0->text(), QStringLiteral(" Всего функций: 3"));
    }
}

void LinksTest::aDragFromALinkSelectsAndCopiesPlainText() {
    TForm1 form(linkedVolumes());
    showForm(form, false);
    QWidget* viewport = form.RichEdit1->viewport();
    // A drag that starts and ends on one link selects part of its name; one over several links
    // selects across them.
    const int link = linkNamed(form, "GetWindow");
    QTest::mousePress(viewport, Qt::LeftButton, {}, form.paneLinks->pointOf(link, 0) - QPoint(2, 0));
    QTest::mouseMove(viewport, form.paneLinks->pointOf(link, 2));
    QTest::mouseMove(viewport, form.paneLinks->pointOf(link, 5));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, form.paneLinks->pointOf(link, 5));
    QApplication::processEvents();
    QCOMPARE(form.Edit1->text(), QStringLiteral("GetParent"));
    QCOMPARE(form.RichEdit1->textCursor().selectedText(), QStringLiteral("GetWi"));

    // Backwards, from a link outside the selection made so far.
    const QPoint from = form.paneLinks->pointOf(linkNamed(form, "wm_Char"), 2);
    const QPoint to = form.paneLinks->pointOf(link) - QPoint(2, 0);
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    QTest::mouseMove(viewport, (from + to) / 2);
    QTest::mouseMove(viewport, to);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    QApplication::processEvents();
    QCOMPARE(form.Edit1->text(), QStringLiteral("GetParent"));  // not followed
    QVERIFY(form.RichEdit1->selectionLength() > 10);
    const QString selected = form.RichEdit1->textCursor().selectedText();
    QCOMPARE(selected, QStringLiteral("GetWindow, NoSuchTopic, wm"));
    QVERIFY(form.ToolButton5->isEnabled());

    // Copied, the selection is plain text.
    form.RichEdit1->setFocus();
    QApplication::clipboard()->clear();
    QTest::mouseClick(form.ToolButton5, Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), selected);
    QVERIFY(!QApplication::clipboard()->mimeData()->html().contains(QStringLiteral("underline")));
}

QTEST_MAIN(LinksTest)
#include "links_test.moc"
