#pragma once
// Screen writes that wait for the end of the user's action. A box that code
// rewrites many times within one key press or click (the Equation Box, which
// every evaluation passes through) shows only where it ends up, so that a
// screen reader hears one change instead of a flood that silences it.
#include <functional>

class QObject;

// Runs show once the event being handled, and every event it sends on, is over;
// outside any event at once. A show for an owner that has gone by then is dropped.
void ShowAtActionEnd(QObject *owner, std::function<void()> show);

// Runs every waiting show now: before a message box or another modal exchange
// comes up, so that it meets the screen as the action left it so far.
void ShowWaitingNow();

// Marks the handling of one event (GuardedApplication::notify holds one per event).
class ActionScope {
public:
    ActionScope();
    ~ActionScope();
    ActionScope(const ActionScope &) = delete;
    ActionScope &operator=(const ActionScope &) = delete;
};
