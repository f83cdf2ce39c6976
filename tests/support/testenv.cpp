#include "testenv.h"

#include "common/specialfolder.h"

#include <QDir>
#include <QSettings>

QString TestHome() { return qEnvironmentVariable("HOME"); }

void ResetUserFolders()
{
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Tallory", "Tallory").clear();
    QDir(SpecialFolder(LocalAppDataFolder)).removeRecursively();
    QDir().mkpath(SpecialFolder(LocalAppDataFolder));
}
