/*
 * Finds the user's data folder and the program's own files. SpecialFolder resolves only
 * LocalAppDataFolder; any other id leaves the path empty and throws. ProductFolder and
 * ResourceFolder build on it. ProgramFile searches its candidate folders in order, looking up each
 * through PathNoCase, and falls back to a path beside the executable.
 */
#include "common/specialfolder.h"

#include "common/vberror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString SpecialFolder(int id)
{
    QString path;
    if (id == LocalAppDataFolder)
        path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Trailing slashes are stripped, but a lone "/" is kept, so a root folder never turns empty
    // and throws.
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    if (path.isEmpty())
        throw VbError(513, "SpecialFolder", "The folder path could not be detected");
    return path;
}

QString ProductFolder() { return SpecialFolder(LocalAppDataFolder) + "/Tallory"; }

QString ResourceFolder() { return ProductFolder() + "/resource"; }

namespace {
QString &programFolderOverride()
{
    static QString folder;
    return folder;
}
}  // namespace

QString ProgramFolder()
{
    const QString &folder = programFolderOverride();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void OverrideProgramFolder(const QString &folder) { programFolderOverride() = folder; }

QString ProgramFile(ProgramFileKind kind, const QString &name)
{
    const QString bin = ProgramFolder();
    QStringList folders{bin};
    if (kind == ProgramFileKind::Data) {
        folders << QDir::cleanPath(bin + "/../share/tallory");
        for (const QString &data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
            folders << QDir::cleanPath(data + "/tallory");
    } else {
        folders << QDir::cleanPath(bin + "/../libexec/tallory");
    }
    for (const QString &folder : folders) {
        const QString path = PathNoCase(folder, name);
        if (QFileInfo(path).isFile())
            return path;
    }
    // The fallback also goes through PathNoCase, so a differently cased name beside the executable
    // still matches there.
    return PathNoCase(bin, name);
}

QString PathNoCase(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    // The exact name is tried first; only when it is missing is the folder listed, and the first
    // case-insensitive match in listing order wins.
    if (!dir.exists(name)) {
        const QStringList entries = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString &entry : entries)
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                return folder + '/' + entry;
    }
    return folder + '/' + name;
}
