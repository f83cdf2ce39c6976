#pragma once
// What every window test shares: private user folders, a clean settings store
// and the scripted interaction.
#include "scriptedinteraction.h"
#include "coretestenv.h"

// Base fixture: clean folders, settings and registries before each test (see
// CoreTest), and a scripted interaction installed for the test's lifetime.
class TalloryTest : public CoreTest {
protected:
    ScriptedInteraction interaction;
};
