#pragma once
// What a screen reader meets in a window, read through the same accessible
// interfaces its bridge reads: the controls that take the focus or act, their
// names, and the window's role.
#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QStringList>
#include <QWidget>
#include <functional>

inline bool IsShown(QAccessibleInterface *iface)
{
    if (iface->state().invisible)
        return false;
    const auto *w = qobject_cast<const QWidget *>(iface->object());
    return !w || (w->isVisible() && !w->rect().isEmpty());
}

inline bool OffersAction(QAccessibleInterface *iface)
{
    const QAccessibleActionInterface *actions = iface->actionInterface();
    if (!actions)
        return false;
    const QStringList names = actions->actionNames();
    return names.contains(QAccessibleActionInterface::pressAction())
           || names.contains(QAccessibleActionInterface::toggleAction())
           || names.contains(QAccessibleActionInterface::showMenuAction());
}

inline QString WhichControl(QAccessibleInterface *iface)
{
    QObject *o = iface->object();
    return o ? o->objectName() : QStringLiteral("?");
}

// Calls f on every shown interface below iface (iface included).
inline void Walk(QAccessibleInterface *iface, const std::function<void(QAccessibleInterface *)> &f, int depth = 0)
{
    if (!iface || !IsShown(iface) || depth > 40)
        return;
    f(iface);
    for (int i = 0; i < iface->childCount(); ++i)
        Walk(iface->child(i), f, depth + 1);
}

struct WindowReport {
    QStringList unnamed;    // controls that take the focus or act, without a name
    QStringList ambiguous;  // two controls of one role and name, which a screen reader cannot tell apart
    QAccessible::Role role = QAccessible::NoRole;
};

// sameCommand: pairs "a~b" of controls that run one command (a picture and
// its caption), which may share a name.
inline WindowReport Report(QWidget *window, const QStringList &sameCommand = {})
{
    WindowReport report;
    QAccessibleInterface *top = QAccessible::queryAccessibleInterface(window);
    if (!top)
        return report;
    report.role = top->role();
    QHash<QString, QString> said;  // role + name -> the control that says it
    Walk(top, [&](QAccessibleInterface *iface) {
        if (iface == top)
            return;
        const bool acts = OffersAction(iface);
        if (!acts && !iface->state().focusable)
            return;
        const QString name = iface->text(QAccessible::Name).trimmed();
        if (name.isEmpty()) {
            report.unnamed << WhichControl(iface);
            return;
        }
        // A check box "Heading" and the heading's text box are told apart by role.
        const QString key = QString::number(int(iface->role())) + QLatin1Char('|') + name;
        if (said.contains(key) && !sameCommand.contains(said[key] + "~" + WhichControl(iface)))
            report.ambiguous << said[key] + "~" + WhichControl(iface) + " \"" + name + "\"";
        else
            said.insert(key, WhichControl(iface));
    });
    return report;
}

// Qt hands accessibility events on (to an installed update handler too) only
// while a bridge to the desktop's screen readers is active: under atspi_run.sh,
// which sets TALLORY_EXPECT_ATSPI, the bridge comes up within moments of start.
inline bool AtSpiBridgeActive()
{
    if (!qEnvironmentVariableIsSet("TALLORY_EXPECT_ATSPI"))
        return QAccessible::isActive();
    QElapsedTimer waited;
    waited.start();
    while (!QAccessible::isActive() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return QAccessible::isActive();
}

#define REQUIRE_ATSPI_BRIDGE()                                                                        \
    do {                                                                                              \
        if (!AtSpiBridgeActive()) {                                                                   \
            if (qEnvironmentVariableIsSet("TALLORY_EXPECT_ATSPI"))                                    \
                FAIL() << "the accessibility bridge did not come up";                                 \
            GTEST_SKIP() << "needs an active accessibility bridge: the ctest entry *.atspi runs it"; \
        }                                                                                             \
    } while (false)
