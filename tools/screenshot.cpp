// Renders the program's windows offscreen to PNG files for the README, so the pictures stay
// current: screenshot OUTPUT_DIR
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QToolButton>
#include <cstdio>

#include "Unit1.h"
#include "embedded_volumes.h"

namespace {

bool save(QWidget& window, const QDir& dir, const QString& name) {
    QApplication::processEvents();
    const QString path = dir.filePath(name);
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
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
    bool ok = save(form, dir, QStringLiteral("main-functions.png"));
    form.ToolButton10Click(form.ToolButton11);
    ok = save(form, dir, QStringLiteral("main-messages.png")) && ok;
    return ok ? 0 : 1;
}
