#pragma once
// Points HOME and the XDG folders at private folders below root, so that a test,
// benchmark or fuzz run never reads or writes the user's own settings and data.
// Call it before the application and the first settings object exist.
#include <QDir>
#include <QFile>
#include <QString>

inline void UsePrivateHome(const QString &root)
{
    for (const char *sub : {"/config", "/data", "/run"})
        QDir().mkpath(root + sub);
    QFile::setPermissions(root + "/run", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", root.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (root + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (root + "/data").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (root + "/run").toLocal8Bit());
}
