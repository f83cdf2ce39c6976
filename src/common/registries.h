#pragma once
// Every place where an upper layer plugs into a lower one (a notifier's
// connections, an installed interface) registers once how to empty itself, so
// that one call puts all of them back as a fresh program has them.
#include <QObject>

void AddRegistryReset(void (*reset)());
// Empties every registered place (the test base runs it around each test).
void ResetRegistries();

// The one notifier of type N; its connections are a registry, dropped by
// ResetRegistries. Registered on first use only.
template <class N> N &TheNotifier()
{
    static N notifier;
    static const bool registered =
        (AddRegistryReset([] { QObject::disconnect(&TheNotifier<N>(), nullptr, nullptr, nullptr); }), true);
    (void)registered;
    return notifier;
}
