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

// The folder of the running executable.
QString ProgramFolder();
// Points ProgramFolder() at another folder, so that a test can have a program
// folder of its own; an empty folder restores the executable's.
void OverrideProgramFolder(const QString &folder);

// Where the program's own files lie: its data (samples, the tips file) or its
// helper programs (Help).
enum class ProgramFileKind { Data, Helper };

// The path of the program file name (matched without regard to letter case).
// Data is looked for beside the executable (the build tree), then in
// ../share/tallory from it, then in "tallory" below each XDG data folder;
// a helper beside the executable, then in ../libexec/tallory. When it is found
// nowhere, the path beside the executable, so that the caller's own
// "not found" handling runs as before.
QString ProgramFile(ProgramFileKind kind, const QString &name);

// folder/name, where name is matched without regard to letter case against the
// files already in folder; when none matches, the name exactly as given.
QString PathNoCase(const QString &folder, const QString &name);
