#include "coretestenv.h"

#include "common/specialfolder.h"

#include <QDir>
#include <QSettings>

QString TestHome() { return qEnvironmentVariable("HOME"); }

void ResetUserFolders()
{
    OverrideProgramFolder(QString());
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Tallory", "Tallory").clear();
    QDir(SpecialFolder(LocalAppDataFolder)).removeRecursively();
    QDir().mkpath(SpecialFolder(LocalAppDataFolder));
}
