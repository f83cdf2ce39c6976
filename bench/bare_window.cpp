// The yardstick of the start-up benchmark: a bare Qt window of sixty line
// edits, nothing else. It reports to the benchmark the way the main program's
// harness does: "painted" on file descriptor 3 once its first paint pass is
// over, then, after a moment of idling, "rss <kB>" and it quits. Started
// without descriptor 3 it simply stays open.
#include "procstatus.h"

#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

struct FirstPaint : QObject {
    QWidget *window = nullptr;
    bool seen = false;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!seen && event->type() == QEvent::Paint && watched == window) {
            seen = true;
            // Reported once this paint pass, children included, is over.
            QTimer::singleShot(0, qApp, [] {
                const char msg[] = "painted\n";
                (void)!write(3, msg, sizeof msg - 1);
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
    const bool reporting = fcntl(3, F_GETFD) != -1;
    QApplication app(argc, argv);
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
    window.show();
    return app.exec();
}
