#include "help_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "version_info.h"

namespace {
QStringList& overridden() {
    static QStringList directories;
    return directories;
}
}  // namespace

QStringList helpDirectories() {
    if (!overridden().isEmpty()) return overridden();
    const QString here = QCoreApplication::applicationDirPath();
    // Beside the program (the build tree), the data folder of a relocated install, the
    // configured data folder.
    return {here, QDir(here).filePath(QStringLiteral("../share/veltron")), QStringLiteral(VELTRON_DATA_DIR)};
}

void setHelpDirectories(const QStringList& directories) { overridden() = directories; }

QString findHelpFile(const QString& name) {
    if (name.isEmpty()) return {};
    for (const QString& directory : helpDirectories()) {
        const QFileInfo file(QDir(directory), name);
        if (file.isFile() && file.isReadable()) return file.canonicalFilePath();
    }
    return {};
}

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral("Справка — Вельтрон"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    resize(640, 520);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setOpenExternalLinks(false);
}

bool HelpWindow::showContents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // The file's name says nothing of its kind, so it is read as the HTML it is.
    browser_->setSearchPaths({QFileInfo(path).absolutePath()});
    browser_->setHtml(QString::fromUtf8(file.readAll()));
    browser_->scrollToAnchor(QStringLiteral("contents"));
    show();
    raise();
    activateWindow();
    return true;
}
