// The yardstick of the start-up benchmark: a bare Qt window of sixty line
// edits, nothing else. It reports to the benchmark the way the main program's
// harness does: "painted" on file descriptor 3 once its first paint pass is
// over, then, after a moment of idling, "rss <kB>" and it quits. Started
// without descriptor 3 it simply stays open. TALLORY_HARNESS_TRACE=1 prints the
// milestones to stderr, as the harness does.
#include "procstatus.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

QElapsedTimer sinceMain;

void Mark(const char *what)
{
    static const bool trace = qEnvironmentVariableIsSet("TALLORY_HARNESS_TRACE");
    if (trace)
        fprintf(stderr, "%8.2f ms  %s\n", sinceMain.nsecsElapsed() / 1e6, what);
}

struct FirstPaint : QObject {
    QWidget *window = nullptr;
    bool seen = false;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!seen && event->type() == QEvent::Paint && watched == window) {
            seen = true;
            Mark("window's first paint");
            // Reported once this paint pass, children included, is over.
            QTimer::singleShot(0, qApp, [] {
                const char msg[] = "painted\n";
                (void)!write(3, msg, sizeof msg - 1);
                Mark("painted");
                // For instruction counts of the start alone (valgrind): no settling, no teardown.
                if (qEnvironmentVariableIsSet("TALLORY_HARNESS_EXIT_AT_PAINT"))
                    _exit(0);
            });
            QTimer::singleShot(SettleMs, qApp, [] {
                char buf[64];
                const int n = snprintf(buf, sizeof buf, "rss %ld\n", RssKb());
                (void)!write(3, buf, size_t(n));
                QCoreApplication::exit(0);
            });
        }
        return false;
    }
};

}  // namespace

int main(int argc, char **argv)
{
    sinceMain.start();
    const bool reporting = fcntl(3, F_GETFD) != -1;
    QApplication app(argc, argv);
    Mark("application");
    FirstPaint watch;
    if (reporting)
        app.installEventFilter(&watch);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Sixty line edits"));
    auto *grid = new QGridLayout(&window);
    for (int i = 0; i < 60; ++i) {
        auto *edit = new QLineEdit(&window);
        edit->setText(QString::number(i + 1));
        grid->addWidget(edit, i / 6, i % 6);
    }
    window.resize(973, 592);  // the main program's window
    watch.window = &window;
    Mark("window built");
    window.show();
    Mark("shown");
    return app.exec();
}
