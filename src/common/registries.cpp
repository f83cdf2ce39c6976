/*
 * Holds each reset function once, matched by pointer, and runs them all in the order they were
 * first added.
 */
#include "common/registries.h"

#include <vector>

namespace {
std::vector<void (*)()> &Resets()
{
    static std::vector<void (*)()> resets;
    return resets;
}
} // namespace

void AddRegistryReset(void (*reset)())
{
    for (auto known : Resets())
        if (known == reset)
            return;
    Resets().push_back(reset);
}

void ResetRegistries()
{
    for (auto reset : Resets())
        reset();
}
