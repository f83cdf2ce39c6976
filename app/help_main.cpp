// The help program: a manual of its own that shares nothing with the main
// program, so it starts with no arguments and keeps no settings.
#include "helpframe.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Help");
    help::HelpFrame frame;
    frame.show();
    frame.activateWindow();
    return app.exec();
}
