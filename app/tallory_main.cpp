#include "shell/mainwindow.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tallory");
    MainWindow window;
    window.startUp();
    window.show();
    return app.exec();
}
