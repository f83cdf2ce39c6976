#pragma once
// What every test shares: private user folders, a clean settings store and the
// scripted interaction.
#include "common/registries.h"
#include "common/scriptedinteraction.h"

#include <QString>
#include <gtest/gtest.h>

// The private home of this test process (settings and data folders lie below it).
QString TestHome();

// Empties the settings store and the user's data folder, and points the
// program folder back at the executable's.
void ResetUserFolders();

// Base fixture: clean folders and settings before each test, every place where
// an upper layer plugs into a lower one emptied (ResetRegistries), and a
// scripted interaction installed for the test's lifetime. A fixture that wants
// the program's reactions runs the wiring (shell/wiring.h) in its SetUp.
class TalloryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetUserFolders();
        ResetRegistries();
    }
    ScriptedInteraction interaction;
};
