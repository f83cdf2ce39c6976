#include <QApplication>

#ifdef TALLORY_HAVE_SHELL
#include "shell/mainwindow.h"
#else
#include <QWidget>
#endif

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tallory");
#ifdef TALLORY_HAVE_SHELL
    MainWindow window;
    window.startUp();
    window.show();
    return app.exec();
#else
    QWidget window;
    window.setWindowTitle("Tallory");
    window.show();
    return app.exec();
#endif
}
