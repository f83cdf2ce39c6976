#pragma once
// What every window test shares: private user folders, a clean settings store
// and the scripted interaction.
#include "common/scriptedinteraction.h"
#include "coretestenv.h"

// Base fixture: clean folders and settings before each test, and a scripted
// interaction installed for the test's lifetime.
class TalloryTest : public CoreTest {
protected:
    ScriptedInteraction interaction;
};
