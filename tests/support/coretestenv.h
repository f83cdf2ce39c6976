#pragma once
// What every test shares, on QtCore alone: private user folders and a clean
// settings store.
#include "common/registries.h"

#include <QString>
#include <gtest/gtest.h>

// The private home of this test process (settings and data folders lie below it).
QString TestHome();

// The build's program folder, where Tallory, Help, the samples and the tips
// file lie. The test binaries live elsewhere, so the tests look the program's
// data up there (OverrideProgramFolder).
QString TestProgramFolder();

// Empties the settings store and the user's data folder, and points the
// program folder back at TestProgramFolder().
void ResetUserFolders();

// Base fixture of the tests that need no windows: clean folders and settings
// before each test, and every place where an upper layer plugs into a lower one
// emptied (ResetRegistries). A fixture that wants the program's reactions runs
// the wiring (shell/wiring.h) in its SetUp.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetUserFolders();
        ResetRegistries();
    }
};
