// Where windows go: the main window on a small screen at 200 % (this test's offscreen screen is
// 1280 x 800 pixels at twice the usual density, so 640 x 400 in window units), and the find
// dialog's places beside the window and aside from a match, for dialogs of any size.
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "Unit1.h"
#include "Unit2.h"
#include "dialog_placement.h"
#include "fixture_volumes.h"
#include "window_placement.h"

Q_DECLARE_METATYPE(QMargins)

class WindowPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void windowsFitASmallScreen();
    void centredFrame_data();
    void centredFrame();
    void openingPlace_data();
    void openingPlace();
    void placeAside_data();
    void placeAside();
};

void WindowPlacementTest::windowsFitASmallScreen() {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(available.size(), QSize(640, 400));
    TForm1 form(fixtureVolumes());
    showForm(form, false);
    TAboutBox about(&form);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    for (QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&about)}) {
        const QRect frame = window->frameGeometry();
        QVERIFY2(available.contains(frame), window->metaObject()->className());
        const QPoint offset = frame.center() - available.center();
        QVERIFY2(qAbs(offset.x()) <= 20 && qAbs(offset.y()) <= 20, window->metaObject()->className());
    }
    // As wide as stored, as tall as the screen allows with a title bar.
    QCOMPARE(form.width(), 594);
    QVERIFY(form.height() < 413 && form.height() >= 400 - 40);
}

void WindowPlacementTest::centredFrame_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("placed");
    const QSize stored(594, 413);
    const QMargins openbox(1, 20, 1, 5);
    QTest::newRow("room to spare") << stored << openbox << QRect(0, 0, 1280, 1024) << QRect(342, 293, 596, 438);
    QTest::newRow("a panel at the top") << stored << openbox << QRect(0, 32, 1280, 992) << QRect(342, 309, 596, 438);
    QTest::newRow("200 % on 1280 x 800") << stored << openbox << QRect(0, 0, 640, 400) << QRect(22, 0, 596, 400);
    QTest::newRow("narrower than the window") << stored << openbox << QRect(0, 0, 500, 400) << QRect(0, 0, 500, 400);
    QTest::newRow("second screen") << stored << QMargins() << QRect(1280, 0, 800, 600) << QRect(1383, 93, 594, 413);
}

void WindowPlacementTest::centredFrame() {
    QFETCH(QSize, client);
    QFETCH(QMargins, frame);
    QFETCH(QRect, available);
    QFETCH(QRect, placed);
    QCOMPARE(::centredFrame(client, frame, available), placed);
}

namespace {
// The main window's frame in the middle of a 1280 x 1024 screen, its topic pane on the right.
const QRect kScreen(0, 0, 1280, 1024);
const QRect kOwner(342, 292, 596, 438);
const QRect kPane(530, 340, 400, 360);
}  // namespace

void WindowPlacementTest::openingPlace_data() {
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QSize>("dialog");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("right of the window") << QRect(100, 292, 596, 438) << QSize(442, 132) << kScreen << QPoint(704, 292);
    QTest::newRow("left of it") << QRect(800, 292, 450, 438) << QSize(442, 132) << kScreen << QPoint(350, 292);
    QTest::newRow("below it") << kOwner << QSize(442, 132) << kScreen << QPoint(342, 738);
    QTest::newRow("a grown dialog above it") << QRect(342, 400, 596, 438) << QSize(600, 380) << kScreen << QPoint(342, 12);
}

void WindowPlacementTest::openingPlace() {
    QFETCH(QRect, owner);
    QFETCH(QSize, dialog);
    QFETCH(QRect, available);
    QFETCH(QPoint, place);
    const QPoint at = ::openingPlace(owner, kPane, dialog, available);
    QCOMPARE(at, place);
    QVERIFY(available.contains(QRect(at, dialog)));
    QVERIFY(!QRect(at, dialog).intersects(owner));
    // No room beside it: over the window, hiding as little of the pane as can be.
    const QRect small(0, 0, 640, 400), ownerThere(21, 0, 596, 400), paneThere(200, 40, 410, 330);
    const QRect over(::openingPlace(ownerThere, paneThere, QSize(442, 132), small), QSize(442, 132));
    QVERIFY(small.contains(over));
    // (the top left corner, which leaves the pane's first 40 lines of pixels and most of its width)
    QCOMPARE(over.topLeft(), QPoint(0, 0));
}

void WindowPlacementTest::placeAside_data() {
    QTest::addColumn<QRect>("dialog");
    QTest::addColumn<QRect>("match");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("place");  // (-1, -1): stays
    QTest::newRow("not covered") << QRect(100, 100, 442, 132) << QRect(600, 500, 60, 16) << kScreen << QPoint(-1, -1);
    QTest::newRow("just below the match") << QRect(500, 410, 442, 132) << QRect(600, 400, 60, 16) << kScreen
                                          << QPoint(500, 424);
    QTest::newRow("above, near the screen's foot") << QRect(500, 850, 442, 132) << QRect(600, 900, 60, 16) << kScreen
                                                  << QPoint(500, 760);
    QTest::newRow("beside, for a tall dialog") << QRect(500, 200, 300, 700) << QRect(600, 500, 60, 16) << kScreen
                                              << QPoint(668, 200);
    QTest::newRow("200 % screen") << QRect(0, 250, 442, 132) << QRect(100, 300, 80, 16) << QRect(0, 0, 640, 400)
                                  << QPoint(0, 160);
}

void WindowPlacementTest::placeAside() {
    QFETCH(QRect, dialog);
    QFETCH(QRect, match);
    QFETCH(QRect, available);
    QFETCH(QPoint, place);
    const std::optional<QPoint> at = ::placeAside(dialog, match, available);
    if (place == QPoint(-1, -1)) {
        QVERIFY(!at);
        return;
    }
    QVERIFY(at);
    QCOMPARE(*at, place);
    const QRect moved(*at, dialog.size());
    QVERIFY(available.contains(moved));
    QVERIFY(!moved.intersects(match));
}

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
