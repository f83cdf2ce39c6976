#include "common/actionend.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace {

struct Waiting {
    QPointer<QObject> owner;
    std::function<void()> show;
};

int g_depth = 0;

QList<Waiting> &WaitingShows()
{
    static QList<Waiting> waiting;
    return waiting;
}

} // namespace

void ShowAtActionEnd(QObject *owner, std::function<void()> show)
{
    if (g_depth == 0) {
        show();
        return;
    }
    WaitingShows().append({owner, std::move(show)});
}

void ShowWaitingNow()
{
    // A show may send events of its own, whose ends come back here.
    while (!WaitingShows().isEmpty()) {
        const Waiting w = WaitingShows().takeFirst();
        if (!w.owner)
            continue;
        try {
            w.show();
        } catch (...) {
            // Showing a text fails nothing the action did; the rest still shows.
        }
    }
}

ActionScope::ActionScope() { ++g_depth; }

ActionScope::~ActionScope()
{
    if (--g_depth == 0 && !WaitingShows().isEmpty())
        ShowWaitingNow();
}
