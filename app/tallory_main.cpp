#include "common/faces.h"
#include "common/guardedapplication.h"
#include "shell/mainwindow.h"
#include "shell/wiring.h"

int main(int argc, char **argv)
{
    // fontconfig reads its configuration while the application is built.
    StartFontConfigEarly();
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName("Tallory");
    // The installed desktop entry (share/applications/tallory.desktop), so that
    // the desktop matches the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("tallory"));
    MainWindow window;
    WireTallory();
    window.startUp();
    window.show();
    return app.exec();
}
