#include "shell/start.h"

#include "common/faces.h"
#include "common/guardedapplication.h"
#include "shell/mainwindow.h"
#include "shell/wiring.h"

int StartTallory(int &argc, char **argv, StartWatch *watch)
{
    // fontconfig reads its configuration while the application is built.
    // Measured on X: fontconfig's start is a fifth of the start-up's
    // instructions (24 of 117 million); on its own thread, QApplication's
    // construction (9 million) runs beside it rather than before it.
    StartFontConfigEarly();
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName("Tallory");
    // The installed desktop entry (share/applications/tallory.desktop), so that
    // the desktop matches the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("tallory"));
    if (watch)
        watch->applicationBuilt(app);
    MainWindow window;
    WireTallory();
    if (watch)
        watch->windowBuilt(window);
    window.startUp();
    if (watch)
        watch->startedUp(window);
    window.show();
    if (watch)
        watch->shown(window);
    return app.exec();
}
