// The program side of the start-up benchmark: Tallory's own start
// (StartTallory, shell/start.h), watched. It writes "painted" to file
// descriptor 3 once the main window and the tip of the day above it have
// painted; after a moment of idling it writes "rss <kB>" and quits. A program
// of its own, so that it loads what Tallory loads and not the benchmark library.
// TALLORY_HARNESS_TRACE=1 prints the milestones to stderr;
// TALLORY_HARNESS_EXIT_AT_PAINT=1 ends it at the first paint (for valgrind).
#include "common/specialfolder.h"
#include "shell/dialogs.h"
#include "shell/mainwindow.h"
#include "shell/start.h"

#include "procstatus.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// The start is over when the main window (start page inside) and the tip of
// the day above it have both painted.
class FirstPaint : public QObject, public StartWatch {
public:
    explicit FirstPaint(int reportFd) : fd(reportFd)
    {
        clock.start();
        trace = qEnvironmentVariableIsSet("TALLORY_HARNESS_TRACE");
    }

    void applicationBuilt(QApplication &app) override
    {
        mark("application");
        app.installEventFilter(this);
        // The program's data (the tips file) is read from the program folder
        // rather than from beside this harness.
        OverrideProgramFolder(QStringLiteral(TALLORY_PROGRAM_DIR));
    }
    void windowBuilt(MainWindow &w) override
    {
        mark("main window built");
        window = &w;
    }
    void startedUp(MainWindow &) override
    {
        tip = frmTip();
        mark("start-up steps");
    }
    void shown(MainWindow &) override
    {
        mark("shown");
        QTimer::singleShot(0, qApp, [this] { mark("event loop"); });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (reported || event->type() != QEvent::Paint)
            return false;
        // The main window's own area may be wholly covered by its strips and
        // its scrolled work area: the first paint of anything inside it counts.
        const bool inWindow = watched->isWidgetType() && window
                              && static_cast<QWidget *>(watched)->window() == window;
        if (inWindow && !windowPainted) {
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

private:
    void mark(const char *what)
    {
        if (trace)
            fprintf(stderr, "%8.2f ms  %s\n", clock.nsecsElapsed() / 1e6, what);
    }

    QElapsedTimer clock;
    bool trace = false;
    int fd = -1;
    QWidget *window = nullptr;
    QPointer<QWidget> tip;
    bool windowPainted = false;
    bool tipPainted = false;
    bool reported = false;
};

}  // namespace

int main(int argc, char **argv)
{
    FirstPaint watch(3);
    return StartTallory(argc, argv, &watch);
}
