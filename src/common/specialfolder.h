#pragma once
// Folders of the user and of the program.
#include <QString>

constexpr int LocalAppDataFolder = 28;

// The full path of a special folder by number, without a trailing separator.
// Throws VbError 513 "The folder path could not be detected" when there is none.
QString SpecialFolder(int id);

// SpecialFolder(28) + "/Tallory", and its "resource" subfolder.
QString ProductFolder();
QString ResourceFolder();

// The folder of the running executable: samples, the tips file and Help lie there.
QString ProgramFolder();
// Points ProgramFolder() at another folder, so that a test can have a program
// folder of its own; an empty folder restores the executable's.
void OverrideProgramFolder(const QString &folder);

// folder/name, where name is matched without regard to letter case against the
// files already in folder; when none matches, the name exactly as given.
QString PathNoCase(const QString &folder, const QString &name);
