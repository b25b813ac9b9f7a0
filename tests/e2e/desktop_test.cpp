// The windows on a desktop: under a real X server with a window manager (openbox), read back
// the way the window manager and the desktop see them (window properties, frames, places).
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <tuple>

#include "Unit1.h"
#include "Unit2.h"
#include "application.h"
#include "embedded_volumes.h"
#include "find_dialog.h"
#include "find_results.h"
#include "list_box.h"
#include "rich_edit.h"
#include "window_placement.h"

namespace {

constexpr int kWait = 20000;  // ms; conditions are polled, never waited out when they hold

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(kWait) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The value of a window property as xprop prints it after "NAME = ", or empty.
QString windowProperty(const QWidget* window, const char* name) {
    const QString line = run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                                       QStringLiteral("-notype"), QString::fromLatin1(name)});
    const int at = line.indexOf(QStringLiteral(" = "));
    return at < 0 ? QString() : line.mid(at + 3);
}

QList<qulonglong> numbers(const QString& text) {
    QList<qulonglong> values;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        values << part.trimmed().toULongLong(nullptr, 0);
    return values;
}

// _MOTIF_WM_HINTS: flags, functions, decorations.
enum : qulonglong { kHintFunctions = 1, kHintDecorations = 2 };
enum : qulonglong { kFuncMinimize = 8, kFuncMaximize = 16 };
enum : qulonglong { kDecorTitle = 8, kDecorMenu = 16, kDecorMinimize = 32, kDecorMaximize = 64 };

void key(const QString& keys) {
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30"), keys});
}

QRect globalRect(const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint()), widget->size()); }

// Runs `check` on the application's modal window once it is on screen, then closes it; for the
// windows that the code under test runs modally.
void onModalWindow(std::function<void(QWidget*)> check) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, check] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->windowHandle() || !modal->windowHandle()->isExposed()) return;
        poll->stop();
        poll->deleteLater();
        check(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->accept();
    });
    poll->start(20);
}

}  // namespace

class DesktopTest : public QObject {
    Q_OBJECT
    QProcess windowManager;
    TForm1* form = nullptr;
    TAboutBox* about = nullptr;

    QRect available() const { return form->screen()->availableGeometry(); }
    void focusMainWindow() {
        form->activateWindow();
        run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(form->winId())});
        QTRY_VERIFY_WITH_TIMEOUT(form->isActiveWindow(), kWait);
    }
    void openFindDialog() {
        focusMainWindow();
        key(QStringLiteral("ctrl+f"));
        QTRY_VERIFY_WITH_TIMEOUT(form->FindDialog1->isVisible() && form->FindDialog1->windowHandle()->isExposed(), kWait);
        // The frame is there once the window manager says how wide it is.
        QTRY_VERIFY_WITH_TIMEOUT(!windowProperty(form->FindDialog1, "_NET_FRAME_EXTENTS").isEmpty(), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!form->FindDialog1->windowHandle()->frameMargins().isNull(), kWait);
    }
    // One step for `text` from topic `from`; returns the first match as drawn on screen.
    QRect findFrom(int from, const QString& text) {
        form->findpos = from;
        form->FindDialog1->textField()->setText(text);
        form->FindDialog1->findNextButton()->click();
        const QRect match = form->RichEdit1->firstColouredRect();
        return QRect(form->RichEdit1->viewport()->mapToGlobal(match.topLeft()), match.size());
    }

private slots:
    void initTestCase() {
        setUpApplication();
        windowManager.start(QStringLiteral("openbox"), {});
        QVERIFY(windowManager.waitForStarted(kWait));
        // The window manager is up once it names itself on the root window.
        QTRY_VERIFY_WITH_TIMEOUT(run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                                     .contains(QStringLiteral("window id")),
                                 kWait);
        form = new TForm1(embeddedVolumes());
        about = new TAboutBox(form);
        AboutBox = about;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form, kWait));
        QTRY_VERIFY_WITH_TIMEOUT(!windowProperty(form, "_NET_FRAME_EXTENTS").isEmpty(), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!form->windowHandle()->frameMargins().isNull(), kWait);
    }
    void cleanupTestCase() {
        AboutBox = nullptr;
        delete form;
        windowManager.terminate();
        windowManager.waitForFinished(kWait);
    }

    void windowMatchesItsMenuEntry() {
        QFile desktop(QStringLiteral(VELTRON_DESKTOP_FILE));
        QVERIFY(desktop.open(QIODevice::ReadOnly));
        const QString entry = QString::fromUtf8(desktop.readAll());
        const QRegularExpressionMatch wmClass = QRegularExpression(QStringLiteral("(?m)^StartupWMClass=(.+)$")).match(entry);
        QVERIFY2(wmClass.hasMatch(), "the desktop file names the window class");
        // WM_CLASS is "instance", "class"; desktops match the class to StartupWMClass.
        const QStringList classes = windowProperty(form, "WM_CLASS").remove(QLatin1Char('"')).split(QStringLiteral(", "));
        QCOMPARE(classes.value(1), wmClass.captured(1));
        // The desktop file name Qt hands to the desktop (the app id on Wayland) is the entry's id.
        QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"),
                 QFileInfo(desktop.fileName()).fileName());
    }

    void captionsAreTheProgramsOwn() {
        QCOMPARE(windowProperty(form, "_NET_WM_NAME"), QStringLiteral("\"Вельтрон\""));
        openFindDialog();
        QCOMPARE(windowProperty(form->FindDialog1, "_NET_WM_NAME"), QStringLiteral("\"Найти\""));
        QString boxCaption;
        onModalWindow([&](QWidget* box) { boxCaption = windowProperty(box, "_NET_WM_NAME"); });
        findFrom(0, QStringLiteral("ничего такого в томе нет"));
        QCOMPARE(boxCaption, QStringLiteral("\"Поиск\""));
        form->FindDialog1->hide();
        QString aboutCaption;
        onModalWindow([&](QWidget* window) { aboutCaption = windowProperty(window, "_NET_WM_NAME"); });
        form->ToolButton7Click();
        QCOMPARE(aboutCaption, QStringLiteral("\"О программе\""));
    }

    void aboutWindowHasNoTitleBarButtons() {
        QList<qulonglong> hints;
        QString frame;
        onModalWindow([&](QWidget* window) {
            QTRY_VERIFY_WITH_TIMEOUT(!windowProperty(window, "_NET_FRAME_EXTENTS").isEmpty(), kWait);
            hints = numbers(windowProperty(window, "_MOTIF_WM_HINTS"));
            frame = windowProperty(window, "_NET_FRAME_EXTENTS");
        });
        form->ToolButton7Click();
        QVERIFY(hints.size() >= 3);
        // No decoration is asked for, and the window manager draws no frame at all: the window's
        // painted caption is its only title bar.
        QVERIFY(hints[0] & kHintDecorations);
        QCOMPARE(hints[2], 0u);
        QCOMPARE(frame, QStringLiteral("0, 0, 0, 0"));
    }

    void findDialogOffersNoMaximise() {
        openFindDialog();
        const QList<qulonglong> hints = numbers(windowProperty(form->FindDialog1, "_MOTIF_WM_HINTS"));
        QVERIFY(hints.size() >= 3);
        QVERIFY(hints[0] & kHintFunctions);
        QVERIFY(!(hints[1] & (kFuncMaximize | kFuncMinimize)));
        QVERIFY(!(hints[2] & (kDecorMaximize | kDecorMinimize)));
        QVERIFY(hints[2] & kDecorTitle);
        const QString actions = windowProperty(form->FindDialog1, "_NET_WM_ALLOWED_ACTIONS");
        QVERIFY2(actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")), qPrintable(actions));
        QVERIFY2(!actions.contains(QStringLiteral("MAXIMIZE")), qPrintable(actions));
        form->FindDialog1->hide();
    }

    void mainWindowFitsTheScreen() {
        const QRect frame = frameOf(form);
        QVERIFY2(available().contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
                                                             .arg(frame.x()).arg(frame.y()).arg(frame.width())
                                                             .arg(frame.height()).arg(available().width())
                                                             .arg(available().height())));
        // The stored size where it fits, else cut to what the screen has room for.
        const QSize stored(594, 413);
        const QSize room = available().size() - (frame.size() - form->size());
        for (const auto& [size, wanted, space] : {std::tuple{form->width(), stored.width(), room.width()},
                                                  std::tuple{form->height(), stored.height(), room.height()}}) {
            if (wanted <= space) QCOMPARE(size, wanted);
            else QVERIFY(size <= space && size >= space - 30);
        }
        // Centred, but for the difference between the frame estimated before showing and the
        // window manager's.
        const QPoint offset = frame.center() - available().center();
        QVERIFY2(qAbs(offset.x()) <= 30 && qAbs(offset.y()) <= 30, qPrintable(QStringLiteral("off centre by %1,%2")
                                                                                  .arg(offset.x()).arg(offset.y())));
    }

    void findDialogStaysClearOfMatches() {
        FindDialog* dialog = form->FindDialog1;
        openFindDialog();
        QVERIFY(available().contains(frameOf(dialog)));
        // Opened beside the window where the screen has room for it, off the topic pane anyway.
        const QRect pane = globalRect(form->RichEdit1->viewport());
        const QSize size = frameOf(dialog).size();
        const QRect owner = frameOf(form);
        const bool room = available().width() - owner.width() >= size.width() + 8 ||
                          available().height() - owner.height() >= size.height() + 8;
        if (room) QVERIFY(!frameOf(dialog).intersects(pane));

        // A step whose match lies under the dialog: the dialog moves off it, and stays on screen.
        const QRect match = findFrom(0, QStringLiteral("WM_FONTCHANGE"));
        QVERIFY(!match.isEmpty());
        const int topic = form->ListBox1->itemIndex();
        QRect over(QPoint(), frameOf(dialog).size());
        over.moveCenter(match.center());
        moveFrameTo(dialog, over.topLeft());
        QTRY_VERIFY_WITH_TIMEOUT(frameOf(dialog).intersects(match), kWait);
        QCOMPARE(findFrom(topic, QStringLiteral("WM_FONTCHANGE")), match);
        QTRY_VERIFY_WITH_TIMEOUT(!frameOf(dialog).intersects(match), kWait);
        QVERIFY(available().contains(frameOf(dialog)));
        dialog->hide();
    }

    void grownFindDialogStaysOnScreen() {
        FindDialog* dialog = form->FindDialog1;
        openFindDialog();
        // Grown to show every matching topic: still on screen.
        dialog->textField()->setText(QStringLiteral("WM_FONTCHANGE"));
        dialog->findAllButton()->click();
        QVERIFY(dialog->results()->rowCount() > 0);
        QVERIFY(dialog->results()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(available().contains(frameOf(dialog)), kWait);
        // Choosing a row shows its topic as a step would, and the dialog steps off the match
        // where the screen has room for that.
        int topic = 0;
        while (topic < form->ListBox1->itemCount() && form->ListBox1->itemText(topic) != QStringLiteral("AddFontResource"))
            ++topic;
        QVERIFY(topic < form->ListBox1->itemCount());
        dialog->results()->OnChoose(static_cast<std::size_t>(topic));
        const QRect shown = form->RichEdit1->firstColouredRect();
        const QRect match(form->RichEdit1->viewport()->mapToGlobal(shown.topLeft()), shown.size());
        QVERIFY(!match.isEmpty());
        const int height = frameOf(dialog).height(), width = frameOf(dialog).width();
        const bool room = match.top() - available().top() >= height + 8 || available().bottom() - match.bottom() >= height + 8 ||
                          match.left() - available().left() >= width + 8 || available().right() - match.right() >= width + 8;
        if (room) QTRY_VERIFY_WITH_TIMEOUT(!frameOf(dialog).intersects(match), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(available().contains(frameOf(dialog)), kWait);
        dialog->hide();
    }
};

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
