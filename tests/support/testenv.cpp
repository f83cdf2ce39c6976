/*
 * Gives tests their home and program folder, and resets user state by pointing the program folder
 * at the test build's, clearing the user settings and recreating an empty local app-data folder.
 */
#include "coretestenv.h"

#include "common/specialfolder.h"

#include <QDir>
#include <QSettings>

QString TestHome() { return qEnvironmentVariable("HOME"); }

QString TestProgramFolder() { return QStringLiteral(TALLORY_TEST_PROGRAM_FOLDER); }

void ResetUserFolders()
{
    OverrideProgramFolder(TestProgramFolder());
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Tallory", "Tallory").clear();
    QDir(SpecialFolder(LocalAppDataFolder)).removeRecursively();
    QDir().mkpath(SpecialFolder(LocalAppDataFolder));
}
