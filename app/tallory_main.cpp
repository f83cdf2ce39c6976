#include "common/faces.h"
#include "common/guardedapplication.h"
#include "common/startheap.h"
#include "shell/dialogs.h"
#include "shell/mainwindow.h"
#include "shell/wiring.h"

int main(int argc, char **argv)
{
    PrepareStartHeap();
    StartFontConfigEarly();
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName("Tallory");
    UseTextHinting();
    MainWindow window;
    WireTallory();
    window.startUp();
    window.show();
    // The tip of the day paints first, above the main window.
    TouchWindowBuffers({frmTip(), &window});
    return app.exec();
}
