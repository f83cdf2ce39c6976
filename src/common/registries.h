#pragma once
// Every place where an upper layer plugs into a lower one (a notifier's
// connections, an installed interface) registers once how to empty itself, so
// that one call puts all of them back as a fresh program has them.

void AddRegistryReset(void (*reset)());
// Empties every registered place (the test base runs it around each test).
void ResetRegistries();
