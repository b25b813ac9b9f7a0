// Renders the program's windows offscreen to PNG files for the README, so the pictures stay
// current: screenshot OUTPUT_DIR (scripts/screenshots runs it on docs/pictures). With --desktop
// FILE it shows the main window on the current X display under a window manager (openbox, which
// it starts) and takes the whole screen, title bars and all.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QWindow>
#include <QPushButton>
#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cstdio>

#include "Unit1.h"
#include "Unit2.h"
#include "embedded_volumes.h"
#include "dark_palette.h"
#include "find_dialog.h"
#include "find_results.h"
#include "rich_edit.h"

namespace {

bool save(const QPixmap& picture, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    if (!picture.save(path)) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

QPixmap grabShown(QWidget& window) {
    QApplication::processEvents();
    return window.grab();
}

// The main window with the find dialog beside it, each as it is drawn.
QPixmap withDialog(QWidget& window, QWidget& dialog, QColor ground = Qt::white) {
    const QPixmap main = grabShown(window);
    const QPixmap side = grabShown(dialog);
    constexpr int gap = 12;
    QPixmap picture(main.width() + gap + side.width(), std::max(main.height(), side.height()));
    picture.fill(ground);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, main);
    painter.drawPixmap(main.width() + gap, 0, side);
    painter.setPen(Qt::darkGray);
    painter.drawRect(QRect(QPoint(main.width() + gap, 0), side.size()).adjusted(0, 0, -1, -1));
    return picture;
}

// The whole screen with the main window on it, as a window manager frames it.
int desktop(const QString& file) {
    QProcess windowManager;
    windowManager.start(QStringLiteral("openbox"), {});
    const auto managed = [] {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        return xprop.waitForFinished() && xprop.readAllStandardOutput().contains("window id");
    };
    if (!windowManager.waitForStarted() || !QTest::qWaitFor(managed, 20000)) {
        std::fprintf(stderr, "screenshot: openbox did not start\n");
        return 1;
    }
    TForm1 form(embeddedVolumes());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form) ||
        !QTest::qWaitFor([&] { return !form.windowHandle()->frameMargins().isNull(); }, 20000))
        return 1;
    QTest::qWait(500);  // the window manager draws the frame in its own time
    const bool ok = save(form.screen()->grabWindow(0), QDir(), file);
    windowManager.terminate();
    windowManager.waitForFinished();
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool onDesktop = argc == 3 && QByteArray(argv[1]) == "--desktop";
    if (!onDesktop) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (onDesktop) return desktop(QString::fromLocal8Bit(argv[2]));
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshot OUTPUT_DIR | screenshot --desktop FILE\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) return 1;

    TForm1 form(embeddedVolumes());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    bool ok = save(grabShown(form), dir, QStringLiteral("main-functions.png"));

    form.ToolButton10Click(form.ToolButton11);
    ok = save(grabShown(form), dir, QStringLiteral("main-messages.png")) && ok;

    form.ToolButton10Click(form.ToolButton10);
    form.ToolButton6Click();
    form.FindDialog1->textField()->setText(QStringLiteral("hwnd"));
    form.FindDialog1->findNextButton()->click();
    ok = save(withDialog(form, *form.FindDialog1), dir, QStringLiteral("find.png")) && ok;

    // Every topic that mentions GetLastError, and the topic of the list's third row.
    form.FindDialog1->textField()->setText(QStringLiteral("GetLastError"));
    form.FindDialog1->findAllButton()->click();
    form.FindDialog1->results()->list()->setFocus();
    QTest::keyClick(form.FindDialog1->results()->list(), Qt::Key_Down);
    QTest::keyClick(form.FindDialog1->results()->list(), Qt::Key_Down);
    QTest::keyClick(form.FindDialog1->results()->list(), Qt::Key_Down);
    QTest::keyClick(form.FindDialog1->results()->list(), Qt::Key_Return);
    ok = save(withDialog(form, *form.FindDialog1), dir, QStringLiteral("find-all.png")) && ok;
    form.FindDialog1->hide();

    // A message's "См. также" names: other messages and functions of the other volume.
    form.ToolButton10Click(form.ToolButton11);
    QApplication::processEvents();
    form.RichEdit1->verticalScrollBar()->setValue(form.RichEdit1->verticalScrollBar()->maximum());
    ok = save(grabShown(form), dir, QStringLiteral("links.png")) && ok;

    TAboutBox about(&form);
    gradstart = 160;
    about.show();
    about.activateWindow();
    QTest::qWait(50);
    about.Timer1Timer();
    ok = save(grabShown(about), dir, QStringLiteral("about.png")) && ok;
    about.hide();

    // Under a dark desktop palette: the window follows it, the topic stays black on white.
    QApplication::setPalette(darkPalette());
    TForm1 dark(embeddedVolumes());
    dark.show();
    if (!QTest::qWaitForWindowExposed(&dark)) return 1;
    ok = save(grabShown(dark), dir, QStringLiteral("dark-palette.png")) && ok;
    dark.ToolButton6Click();
    dark.FindDialog1->textField()->setText(QStringLiteral("hwnd"));
    dark.FindDialog1->findNextButton()->click();
    ok = save(withDialog(dark, *dark.FindDialog1, darkPalette().color(QPalette::Window)), dir,
              QStringLiteral("dark-find.png")) && ok;
    return ok ? 0 : 1;
}
