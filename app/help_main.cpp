// The help program: a manual of its own that shares nothing with the main
// program, so it starts with no arguments and keeps no settings.
#include "helpframe.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Tallory's manual, started only by Tallory: the desktop files its window
    // with Tallory's. The window class is the application name ("Tallory",
    // beside the instance name "Help"), and the desktop file name is Tallory's
    // entry, so that a taskbar or dock groups it under Tallory's name and icon
    // rather than as a nameless program.
    QApplication::setApplicationName(QStringLiteral("Tallory"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tallory"));
    help::HelpFrame frame;
    frame.show();
    frame.activateWindow();
    return app.exec();
}
