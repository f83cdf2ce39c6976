// The main window wired as the program wires it, a scheme with a few
// boxes, and the Operate popup opened over a band, to look at it under a
// display: `operations_main [--grab file.png]` (--grab saves the screen while
// the popup is open, then chooses "Sum of Selection", saves the screen again
// as file.png with "-after" before the extension, and quits).
#include "shell/mainwindow.h"
#include "shell/wiring.h"
#include "surface/answerbox.h"
#include "surface/inputbox.h"
#include "surface/schemewindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tallory");
    const QStringList args = app.arguments();
    MainWindow window;
    WireTallory();
    window.startUp();
    window.show();

    QTimer::singleShot(300, [] {
        OpenSchemeWindow();
        SchemeWindow *w = frmCustom();
        auto place = [](QWidget *box, float left, float top, const QString &text) {
            box->setProperty("Left", left);
            box->setProperty("Top", top);
            box->setProperty("Visible", true);
            box->setProperty("Text", text);
        };
        place(w->T[1], 1800, 1920, "12");
        place(w->T[2], 1800, 2520, "30");
        place(w->A[1], 1800, 4200, "0");
        w->selectAnswer(1);
        w->pressStep(Qt::LeftButton, 1680, 1800);
        w->moveStep(Qt::LeftButton, 4200, 3300);
        w->releaseStep(Qt::LeftButton, 4200, 3300, w->mapToGlobal(QPoint(4200 / 15, 3300 / 15)));
    });
    if (const int i = args.indexOf("--grab"); i >= 0 && i + 1 < args.size()) {
        const QString file = args[i + 1];
        QTimer::singleShot(1500, [file] {
            QGuiApplication::primaryScreen()->grabWindow(0).save(file);
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                menu->setActiveAction(frmCustom()->mnuAdd);
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(menu, &enter);
            }
            QTimer::singleShot(500, [file] {
                QString after = file;
                after.insert(after.lastIndexOf('.'), "-after");
                QGuiApplication::primaryScreen()->grabWindow(0).save(after);
                QApplication::quit();
            });
        });
    }
    return app.exec();
}
