#include "common/faces.h"
#include "common/guardedapplication.h"
#include "common/startheap.h"
#include "shell/mainwindow.h"
#include "shell/wiring.h"

int main(int argc, char **argv)
{
    PrepareStartHeap();
    StartFontConfigEarly();
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName("Tallory");
    MainWindow window;
    WireTallory();
    window.startUp();
    window.show();
    return app.exec();
}
