#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tallory");
    QWidget window;
    window.setWindowTitle("Tallory");
    window.show();
    return app.exec();
}
