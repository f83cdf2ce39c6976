#include "common/guardedapplication.h"
#include "shell/mainwindow.h"

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName("Tallory");
    MainWindow window;
    window.startUp();
    window.show();
    return app.exec();
}
