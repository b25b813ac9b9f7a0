// Renders the program's windows offscreen to PNG files for the README, so the pictures stay
// current: screenshot OUTPUT_DIR (scripts/screenshots runs it on docs/pictures).
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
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
QPixmap withDialog(QWidget& window, QWidget& dialog) {
    const QPixmap main = grabShown(window);
    const QPixmap side = grabShown(dialog);
    constexpr int gap = 12;
    QPixmap picture(main.width() + gap + side.width(), std::max(main.height(), side.height()));
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, main);
    painter.drawPixmap(main.width() + gap, 0, side);
    painter.setPen(Qt::darkGray);
    painter.drawRect(QRect(QPoint(main.width() + gap, 0), side.size()).adjusted(0, 0, -1, -1));
    return picture;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshot OUTPUT_DIR\n");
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
    return ok ? 0 : 1;
}
