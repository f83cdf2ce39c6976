#include "common/guardedapplication.h"

#include "common/accessibility.h"
#include "common/actionend.h"
#include "common/vberror.h"

namespace {

GuardedApplication::EscapeHandler &Handler()
{
    static GuardedApplication::EscapeHandler handler;
    return handler;
}

void Escaped(const QString &what)
{
    if (Handler())
        Handler()(what);
}

}  // namespace

GuardedApplication::GuardedApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // Before the first window exists, so that screen readers meet every one of
    // them with its right role from the start.
    InstallCommandAccessibility();
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    // What the handling wrote for later is shown once it is over.
    const ActionScope action;
    try {
        return QApplication::notify(receiver, event);
    } catch (const VbError &e) {
        Escaped(QStringLiteral("VbError %1 %2: %3").arg(e.number).arg(e.source, e.description));
    } catch (const std::exception &e) {
        Escaped(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        Escaped(QStringLiteral("unknown exception"));
    }
    return false;
}

void GuardedApplication::setEscapeHandler(EscapeHandler handler) { Handler() = std::move(handler); }

GuardedApplication::EscapeHandler GuardedApplication::escapeHandler() { return Handler(); }
