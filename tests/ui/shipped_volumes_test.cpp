// The volumes compiled into the program load as the reader expects.
#include <QLabel>
#include <QTest>

#include "Unit1.h"
#include "edit.h"
#include "embedded_volumes.h"
#include "fixture_volumes.h"
#include "list_box.h"
#include "rich_edit.h"

class ShippedVolumesTest : public QObject {
    Q_OBJECT
private slots:
    void bothVolumesLoad();
};

void ShippedVolumesTest::bothVolumesLoad() {
    TForm1 form(embeddedVolumes());
    QVERIFY(form.ListBox1->count() > 0);
    QVERIFY(form.volumelines.size() > static_cast<std::size_t>(form.ListBox1->count()));
    QVERIFY2(form.topics.topicstart[0] > 0, "the Functions volume opens with a preamble");
    QCOMPARE(form.StatusBar1Panel0->text(), QStringLiteral(" Всего функций: %1").arg(form.ListBox1->count()));
    QVERIFY(paneText(form).startsWith(QStringLiteral(" Функция ") + form.Edit1->text()));
    // Names are unique and in alphabetical order, ignoring case.
    for (int i = 1; i < form.ListBox1->count(); ++i)
        QVERIFY2(form.ListBox1->itemText(i - 1).compare(form.ListBox1->itemText(i), Qt::CaseInsensitive) < 0,
                 qPrintable(form.ListBox1->itemText(i)));

    form.ToolButton10Click(form.ToolButton11);
    QVERIFY(form.ListBox1->count() > 0);
    QCOMPARE(form.topics.topicstart[0], 0);
    QVERIFY(form.ListBox1->itemText(0).startsWith(QLatin1Char(' ')));
    QCOMPARE(form.StatusBar1Panel0->text(), QStringLiteral(" Всего сообщений: %1").arg(form.ListBox1->count()));
}

QTEST_MAIN(ShippedVolumesTest)
#include "shipped_volumes_test.moc"
