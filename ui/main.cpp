// Program entry: the application, the help file's name, the main window and the hidden About
// window, then the message loop.
#include <QApplication>
#include <cstdio>

#include "Unit1.h"
#include "Unit2.h"
#include "application.h"
#include "display_check.h"
#include "embedded_volumes.h"
#include "help_file.h"

int main(int argc, char* argv[]) {
    if (const std::string why = missingDisplay(); !why.empty()) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 1;
    }
    QApplication application(argc, argv);
    setUpApplication();
    setHelpFile(QStringLiteral("VELTRON.HLP"));

    TForm1 mainWindow(embeddedVolumes());
    Form1 = &mainWindow;
    TAboutBox about(&mainWindow);
    AboutBox = &about;
    mainWindow.show();
    return QApplication::exec();
}
