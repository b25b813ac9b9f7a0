// What the window keeps under the desktop's settings: Ctrl + wheel on the font steps, the
// program's own captions, and legible colours and pictures under light and dark palettes.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>

#include "Unit1.h"
#include "Unit2.h"
#include "application.h"
#include "dark_palette.h"
#include "find_dialog.h"
#include "fixture_volumes.h"
#include "rich_edit.h"

namespace {

void wheel(QWidget* viewport, int delta, Qt::KeyboardModifiers modifiers) {
    const QPointF at = QRectF(viewport->rect()).center();
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

// Relative luminance and contrast ratio, as the accessibility guidelines define them.
double luminance(QColor c) {
    const auto channel = [](double v) {
        v /= 255;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}
double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The picture drawn over `ground`: the share of its area that stands out from the ground by at
// least `ratio`, and whether all of it is grey.
struct Drawn {
    double share;
    bool grey;
};
Drawn drawn(const QPixmap& picture, QColor ground, double ratio) {
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(ground);
    QPainter(&image).drawPixmap(0, 0, picture);
    int standing = 0;
    bool grey = true;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            standing += contrast(c, ground) >= ratio;
            grey = grey && c.red() == c.green() && c.green() == c.blue();
        }
    return {double(standing) / (image.width() * image.height()), grey};
}

}  // namespace

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    void ctrlWheelTakesTheFontSteps_data();
    void ctrlWheelTakesTheFontSteps();
    void captionsAreTheProgramsOwn();
    void topicPaneStaysBlackOnWhite_data();
    void topicPaneStaysBlackOnWhite();
    void toolbarPicturesStayLegible_data();
    void toolbarPicturesStayLegible();
};

void PlatformTest::ctrlWheelTakesTheFontSteps_data() {
    QTest::addColumn<QList<int>>("deltas");  // Ctrl + wheel, one event each
    QTest::addColumn<int>("size");
    QTest::newRow("one notch up") << QList<int>{120} << 10;
    QTest::newRow("past the largest") << QList<int>{120, 120, 120, 120, 120} << 14;
    QTest::newRow("one event of four notches") << QList<int>{480} << 14;
    QTest::newRow("below the smallest") << QList<int>{-120} << 8;
    QTest::newRow("up and back") << QList<int>{120, 120, -120} << 10;
    QTest::newRow("touchpad steps add up") << QList<int>{30, 30, 30, 30, 30, 30, 30} << 10;
    QTest::newRow("short of a notch") << QList<int>{100} << 8;
}

void PlatformTest::ctrlWheelTakesTheFontSteps() {
    QFETCH(QList<int>, deltas);
    QFETCH(int, size);
    TForm1 form(fixtureVolumes());
    showForm(form, false);
    for (const int delta : deltas) wheel(form.RichEdit1->viewport(), delta, Qt::ControlModifier);
    QCOMPARE(form.RichEdit1->fontPointSize(), size);
    QCOMPARE(form.RichEdit1->font().pointSizeF(), double(size));  // no fractional zoom
    QCOMPARE(form.ToolButton1->isEnabled(), size > 8);
    QCOMPARE(form.ToolButton3->isEnabled(), size < 14);
    // Without Ctrl the wheel scrolls and leaves the font alone.
    wheel(form.RichEdit1->viewport(), -120, Qt::NoModifier);
    QCOMPARE(form.RichEdit1->fontPointSize(), size);
}

void PlatformTest::captionsAreTheProgramsOwn() {
    setUpApplication();
    // Qt appends a display name of the application's own to every caption; there is none.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QGuiApplication::applicationName());
    TForm1 form(fixtureVolumes());
    showForm(form, false);
    TAboutBox about(&form);
    form.ToolButton6Click();
    QString box;
    QTimer::singleShot(0, &form, [&box] {
        if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box = shown->windowTitle();
            shown->accept();
        }
    });
    form.FindDialog1->textField()->setText(QStringLiteral("нигде нет"));
    form.FindDialog1->findNextButton()->click();
    QCOMPARE((QStringList{form.windowTitle(), form.FindDialog1->windowTitle(), about.windowTitle(), box}),
             (QStringList{"Вельтрон", "Найти", "О программе", "Поиск"}));
}

void PlatformTest::topicPaneStaysBlackOnWhite_data() {
    QTest::addColumn<bool>("darkFirst");  // dark before the window is made, or switched to after
    QTest::newRow("dark from the start") << true;
    QTest::newRow("dark once shown") << false;
}

void PlatformTest::topicPaneStaysBlackOnWhite() {
    QFETCH(bool, darkFirst);
    if (darkFirst) QApplication::setPalette(darkPalette());
    TForm1 form(fixtureVolumes());
    showForm(form, false);
    if (!darkFirst) QApplication::setPalette(darkPalette());
    QApplication::processEvents();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(form.RichEdit1->palette().color(group, QPalette::Base), QColor(Qt::white));
        QCOMPARE(form.RichEdit1->palette().color(group, QPalette::Text), QColor(Qt::black));
    }
    // As drawn: a white ground with black text on it; the rest of the window follows the palette.
    const QImage pane = form.RichEdit1->viewport()->grab().toImage();
    QCOMPARE(pane.pixelColor(pane.width() - 2, pane.height() - 2), QColor(Qt::white));
    int darkest = 255;
    for (int y = 0; y < pane.height(); ++y)
        for (int x = 0; x < pane.width(); ++x) darkest = std::min(darkest, qGray(pane.pixel(x, y)));
    QVERIFY2(darkest < 40, "the text is black");
    QCOMPARE(form.palette().color(QPalette::Window), darkPalette().color(QPalette::Window));
}

void PlatformTest::toolbarPicturesStayLegible_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
}

void PlatformTest::toolbarPicturesStayLegible() {
    QFETCH(bool, dark);
    if (dark) QApplication::setPalette(darkPalette());
    TForm1 form(fixtureVolumes());
    showForm(form, false);
    const QColor ground = form.ToolBar1->palette().color(QPalette::Button);
    for (QToolButton* button : form.ToolBar1->findChildren<QToolButton*>()) {
        if (button->toolTip().isEmpty()) continue;  // the toolbar's own overflow button
        const QIcon& icon = button->icon();
        const Drawn normal = drawn(icon.pixmap(button->iconSize(), 1.0, QIcon::Normal), ground, 3.0);
        const Drawn disabled = drawn(icon.pixmap(button->iconSize(), 1.0, QIcon::Disabled), ground, 3.0);
        const Drawn disabledFaint = drawn(icon.pixmap(button->iconSize(), 1.0, QIcon::Disabled), ground, 1.25);
        const QByteArray name = button->toolTip().toUtf8();
        // Enabled: a good part of the picture stands out from the ground at 3:1, the contrast the
        // accessibility guidelines ask of graphics.
        QVERIFY2(normal.share >= 0.10, name);
        // Disabled: grey, nowhere that strong, and still there.
        QVERIFY2(disabled.grey, name);
        QVERIFY2(disabled.share == 0, name);
        QVERIFY2(disabledFaint.share >= 0.20, name);
    }
}

QTEST_MAIN(PlatformTest)
#include "platform_test.moc"
