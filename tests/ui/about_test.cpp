// The About window: version text, the pulsing caption strip and the two links.
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include "Unit1.h"
#include "Unit2.h"
#include "fixture_volumes.h"
#include "gradient_caption.h"
#include "link_label.h"

// Stands in for the desktop's handlers for mailto and http, so clicking a link records the URL
// instead of launching anything outside the test.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // URLs in the order the clicks delivered them; the last test compares this list as a whole.
    QList<QUrl> urls;
public slots:
    // Registered by the name "open" through setUrlHandler, which calls it by name, so it must stay
    // a slot with this exact name and signature.
    void open(const QUrl& url) { urls << url; }
};

class AboutTest : public QObject {
    Q_OBJECT
private slots:
    void versionText_data();
    void versionText();
    void windowIsFixedModalAndOnTop();
    void captionPulsesAcrossOpenings();
    void linksOpenThroughTheDesktop();
};

void AboutTest::versionText_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("fileVersion");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the program's record") << true << QStringLiteral("1.0.0.3") << QStringLiteral("Версия: 1.0.0.3");
    QTest::newRow("no FileVersion string") << true << QString() << QStringLiteral("Версия: 2.1.0.7");
    QTest::newRow("no record") << false << QString() << QStringLiteral("Версия: ");
}

void AboutTest::versionText() {
    QFETCH(bool, present);
    QFETCH(QString, fileVersion);
    QFETCH(QString, shown);
    std::optional<VersionRecord> record;
    // The numeric part is always {2, 1, 0, 7}, so only the second row's expected text depends on
    // it.
    if (present) record = VersionRecord{fileVersion.isNull() ? std::nullopt : std::optional(fileVersion), {2, 1, 0, 7}};
    TAboutBox about(nullptr, record);
    QCOMPARE(about.Version->text(), shown);
    // A box built without arguments shows the same text as the first row.
    QCOMPARE(TAboutBox().Version->text(), QStringLiteral("Версия: 1.0.0.3"));
}

void AboutTest::windowIsFixedModalAndOnTop() {
    TForm1 form(fixtureVolumes());
    showForm(form, false);
    TAboutBox about(&form);
    // Points the global box at this local one, presumably so that ToolButton7 opens it; it is
    // reset at the end so the pointer never outlives the box.
    AboutBox = &about;
    QVERIFY(about.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(about.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QCOMPARE(about.ProductName->text(), QStringLiteral("Вельтрон"));
    QVERIFY(about.OKButton->isDefault());
    bool wasModal = false;
    // Queued before the click that opens the box, so it runs inside that modal loop; it records
    // the state while the box is open and then clicks OK, without which the click below would
    // never return.
    QTimer::singleShot(0, &about, [&] {
        wasModal = about.isModal() && about.isVisible() && about.Timer1->isActive();
        QTest::mouseClick(about.OKButton, Qt::LeftButton);
    });
    QTest::mouseClick(form.ToolButton7, Qt::LeftButton);
    QVERIFY(wasModal);
    QVERIFY(!about.isVisible());
    QVERIFY(!about.Timer1->isActive());
    AboutBox = nullptr;
}

void AboutTest::captionPulsesAcrossOpenings() {
    // These globals carry the pulse, so they are reset here to start from red 0 going up; because
    // they are not members, hiding and showing the box does not reset them.
    gradstart = 0;
    graddown = false;
    TAboutBox about;
    QList<int> reds;
    about.show();
    QVERIFY(about.Timer1->isActive());
    QCOMPARE(about.Timer1->interval(), 100);
    for (int i = 0; i < 20; ++i) {
        // Ticks are made by calling the handler directly rather than waiting on the 100 ms timer.
        about.Timer1Timer();
        reds << about.RxGradientCaption1->startColour().red();
    }
    about.hide();
    QVERIFY(!about.Timer1->isActive());
    about.show();
    for (int i = 0; i < 12; ++i) {
        about.Timer1Timer();
        reds << about.RxGradientCaption1->startColour().red();
    }
    // Steps of 16 rise from 0 to 240 and then fall; after reopening, the 21st value is 160,
    // carrying on from 176 before the hide, and the direction turns back up after 0.
    const QList<int> expected{0,   16,  32,  48,  64,  80,  96,  112, 128, 144, 160, 176, 192, 208, 224, 240,
                              224, 208, 192, 176, 160, 144, 128, 112, 96,  80,  64,  48,  32,  16,  0,   16};
    QCOMPARE(reds, expected);
    QCOMPARE(about.RxGradientCaption1->startColour().green(), 0);
    QCOMPARE(about.RxGradientCaption1->startColour().blue(), 0);
}

void AboutTest::linksOpenThroughTheDesktop() {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    TAboutBox about;
    about.show();
    QCOMPARE(about.Label1->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(about.Label1->font().underline());
    QTest::mouseClick(about.Label1, Qt::LeftButton);
    QTest::mouseClick(about.Label2, Qt::LeftButton);
    // Removed before the comparison, because a failing QCOMPARE returns early and would leave both
    // schemes pointing at the destroyed catcher.
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QCOMPARE(catcher.urls, (QList<QUrl>{QUrl(QStringLiteral("mailto:veltron@example.org")),
                                         QUrl(QStringLiteral("http://www.example.org/"))}));
}

QTEST_MAIN(AboutTest)
#include "about_test.moc"
