// The program side of the start-up benchmark: it does what app/tallory_main.cpp
// does (fontconfig started early, the application, its name and desktop entry,
// MainWindow, startUp, show, exec) and writes "painted" to file descriptor 3
// once the main window and the tip of the day above it have painted; after a
// moment of idling it writes "rss <kB>" and quits. A program of its own, so
// that it loads what Tallory loads and not the benchmark library.
// TALLORY_HARNESS_TRACE=1 prints the milestones to stderr;
// TALLORY_HARNESS_EXIT_AT_PAINT=1 ends it at the first paint (for valgrind).
#include "common/faces.h"
#include "common/guardedapplication.h"
#include "common/specialfolder.h"
#include "shell/dialogs.h"
#include "shell/mainwindow.h"
#include "shell/wiring.h"

#include "procstatus.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <unistd.h>

namespace {

int RunHarness(int argc, char **argv, int reportFd)
{
    QElapsedTimer clock;
    clock.start();
    const bool trace = qEnvironmentVariableIsSet("TALLORY_HARNESS_TRACE");
    auto mark = [&](const char *what) {
        if (trace)
            fprintf(stderr, "%8.2f ms  %s\n", clock.nsecsElapsed() / 1e6, what);
    };
    StartFontConfigEarly();
    GuardedApplication app(argc, argv);
    mark("application");
    QApplication::setApplicationName("Tallory");
    QGuiApplication::setDesktopFileName(QStringLiteral("tallory"));

    // The start-up is over when the main window (start page inside) and the
    // tip of the day above it have both painted.
    struct FirstPaint : QObject {
        std::function<void(const char *)> mark;
        QWidget *window = nullptr;
        QPointer<QWidget> tip;
        int fd = -1;
        bool windowPainted = false;
        bool tipPainted = false;
        bool reported = false;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (reported || event->type() != QEvent::Paint)
                return false;
            if (watched == window && !windowPainted) {
                windowPainted = true;
                mark("main window's first paint");
            } else if (tip && watched == tip && !tipPainted) {
                tipPainted = true;
                mark("tip's first paint");
            } else {
                return false;
            }
            if (!windowPainted || (tip && tip->isVisible() && !tipPainted))
                return false;
            reported = true;
            // Reported once this paint pass, children included, is over.
            QTimer::singleShot(0, qApp, [this] {
                const char msg[] = "painted\n";
                (void)!write(fd, msg, sizeof msg - 1);
                mark("painted");
                // For instruction counts of the start alone (valgrind): no settling, no teardown.
                if (qEnvironmentVariableIsSet("TALLORY_HARNESS_EXIT_AT_PAINT"))
                    _exit(0);
            });
            QTimer::singleShot(SettleMs, qApp, [this] {
                char buf[64];
                const int n = snprintf(buf, sizeof buf, "rss %ld\n", RssKb());
                (void)!write(fd, buf, size_t(n));
                QCoreApplication::exit(0);
            });
            return false;
        }
    } watch;
    watch.fd = reportFd;
    watch.mark = mark;
    app.installEventFilter(&watch);

    // As in app/tallory_main.cpp, with the program's data (the tips file) read
    // from the program folder rather than from beside this harness.
    OverrideProgramFolder(QStringLiteral(TALLORY_PROGRAM_DIR));
    MainWindow window;
    WireTallory();
    mark("main window built");
    watch.window = &window;
    window.startUp();
    watch.tip = frmTip();
    mark("start-up steps");
    window.show();
    mark("shown");
    QTimer::singleShot(0, &app, [&] { mark("event loop"); });
    return app.exec();
}

}  // namespace

int main(int argc, char **argv)
{
    return RunHarness(argc, argv, 3);
}
