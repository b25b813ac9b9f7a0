// The volumes compiled into the program load as the reader expects.
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

#include "Unit1.h"
#include "catalogue_match.h"
#include "edit.h"
#include "embedded_volumes.h"
#include "fixture_volumes.h"
#include "list_box.h"
#include "rich_edit.h"

namespace {

// The line of /proc/self/maps whose range holds the address: "permissions file", or empty.
QString mappingOf(const void* address) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return {};
    const auto at = reinterpret_cast<quintptr>(address);
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6) continue;
        const QList<QByteArray> range = fields[0].split('-');
        if (at >= range[0].toULongLong(nullptr, 16) && at < range[1].toULongLong(nullptr, 16))
            return QString::fromUtf8(fields[1] + ' ' + fields.mid(5).join(' '));
    }
    return {};
}

}  // namespace

class ShippedVolumesTest : public QObject {
    Q_OBJECT
private slots:
    void bothVolumesLoad();
    void volumesAreReadWhereTheProgramHoldsThem();
    void cataloguesAreBuiltWithTheProgram();
    void famousMacroNamesAreFoundByTheirPrefix();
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

void ShippedVolumesTest::volumesAreReadWhereTheProgramHoldsThem() {
    // Both volumes, and the lines a window cuts from them, lie in the program file's read-only
    // mapping: neither the store nor a load copies them to the heap.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const catalogue::VolumeStore store = embeddedVolumes();
    for (int resource : {1, 2}) {
        const std::string_view bytes = store.get(resource);
        QVERIFY(bytes.size() > 100000);
        for (const char* at : {bytes.data(), bytes.data() + bytes.size() - 1}) {
            const QString mapping = mappingOf(at);
            QVERIFY2(mapping.startsWith(QLatin1Char('r')) && mapping[1] == QLatin1Char('-') &&
                         mapping.endsWith(QLatin1Char(' ') + program),
                     qPrintable(mapping));
        }
    }
    TForm1 form(embeddedVolumes());
    QCOMPARE(static_cast<const void*>(form.volumelines.text().data()), static_cast<const void*>(store.get(1).data()));
    form.ToolButton10Click(form.ToolButton11);
    QCOMPARE(static_cast<const void*>(form.volumelines.text().data()), static_cast<const void*>(store.get(2).data()));
}

void ShippedVolumesTest::cataloguesAreBuiltWithTheProgram() {
    // Each volume comes with the catalogue that a load would build from it, in the program
    // file's read-only mapping, and a window's lines are that catalogue's.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const catalogue::VolumeStore store = embeddedVolumes();
    TForm1 form(embeddedVolumes());
    for (const catalogue::VolumeKind* kind : {&catalogue::functions_volume(), &catalogue::messages_volume()}) {
        const std::string_view image = store.prebuilt(kind->resource);
        QVERIFY(!image.empty());
        const QString mapping = mappingOf(image.data());
        QVERIFY2(mapping.startsWith(QLatin1String("r-")) && mapping.endsWith(QLatin1Char(' ') + program),
                 qPrintable(mapping));
        const std::string difference = catalogue_match::difference(store.get(kind->resource), image, *kind);
        QVERIFY2(difference.empty(), difference.c_str());

        form.ToolButton10Click(kind == &catalogue::functions_volume() ? form.ToolButton10 : form.ToolButton11);
        const auto* spans = reinterpret_cast<const char*>(form.volumelines.spans().data());
        QVERIFY(spans >= image.data() && spans < image.data() + image.size());
    }
}

// Readers type the macro's name, not the function it expands to. The index keeps volume order,
// so "createw" stops at CreateWaitableTimer; one more letter reaches the macro.
void ShippedVolumesTest::famousMacroNamesAreFoundByTheirPrefix() {
    TForm1 form(embeddedVolumes());
    showForm(form, true);
    for (const auto& [typed, name] : {std::pair{"createwi", "CreateWindow"}, std::pair{"dialogbox", "DialogBox"}}) {
        form.Edit1->setFocus();
        form.Edit1->selectAll();
        typeText(form.Edit1, QString::fromLatin1(typed));
        QCOMPARE(form.ListBox1->itemText(form.ListBox1->itemIndex()), QString::fromLatin1(name));
        QVERIFY(paneText(form).startsWith(QStringLiteral(" Функция %1\n").arg(QString::fromLatin1(name))));
    }
}

QTEST_MAIN(ShippedVolumesTest)
#include "shipped_volumes_test.moc"
