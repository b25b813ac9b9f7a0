#include "application.h"

#include <QGuiApplication>
#include <QIcon>

#include "version_info.h"

void setUpApplication() {
    // "veltron" is the class in WM_CLASS, which the desktop file names in StartupWMClass.
    QGuiApplication::setApplicationName(QStringLiteral("veltron"));
    QGuiApplication::setDesktopFileName(QStringLiteral(VELTRON_APP_ID));
    // No display name: Qt would append it to every caption ("Поиск — Вельтрон"), while the
    // captions are the program's own texts and the main window's already is "Вельтрон".
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/veltron.svg")));
}
