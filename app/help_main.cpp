#include <QApplication>

#ifdef TALLORY_HAVE_HELP
#include "helpframe.h"
#else
#include <QWidget>
#endif

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Help");
#ifdef TALLORY_HAVE_HELP
    help::HelpFrame frame;
    frame.show();
    frame.activateWindow();
#else
    QWidget frame;
    frame.setWindowTitle("Tallory   Help");
    frame.show();
#endif
    return app.exec();
}
