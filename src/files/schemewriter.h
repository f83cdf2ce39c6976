#pragma once
// The one scheme writer: the open scheme window and formula store as a main
// file, a record file, a pie file and, when asked, an empty graph marker.
#include "files/schemecodec.h"

#include <QString>

class SchemeWindow;

// Writes the open scheme to the four paths (MarkerPath empty: no marker) as one
// set (files/schemeset.h): after a failure, a kill or a second program saving the
// same name, the folders hold wholly the old set or wholly the new one. Making
// the marker clears GraphPending. Throws SaveFailure when the files cannot be
// written (its cause for the user), VbError on any other failure (no scheme
// window open, a box value beyond the range of a number).
void SaveSchemeFiles(const QString &MainPath, const QString &RecordPath, const QString &PiePath,
                     const QString &MarkerPath = QString());

// What the writer takes from the scheme, each on its own.
MainItems SchemeMainItems(const SchemeWindow &w);
SchemeRecords ComposeSchemeRecords(const SchemeWindow &w);
std::array<double, SchemePieItemCount> SchemePiePercentages();

// The first input or answer box whose number no scheme file can hold ("I3",
// "A2" as formulas name them), or empty when every box can be written.
QString UnwritableBox(const SchemeWindow &w);

// The saved scheme E of the list ("Budget.Tdf"): main file in ProductFolder(),
// companions E + "2" and E + "3" in ResourceFolder(), each matched without regard
// to letter case.
struct SchemeFilePaths {
    QString main, record, pie, marker;
};
SchemeFilePaths SavedSchemePaths(const QString &entry);
// A new name N: N.Tdf, N.tdf2, N.Tdf3 and the marker N.Grf.
SchemeFilePaths NewSchemePaths(const QString &name);
// A main file anywhere (shared, sample): its companions P + "2" and P + "3" beside it.
SchemeFilePaths BesideMainPaths(const QString &mainPath);
// The marker of a list entry: its extension replaced by ".Grf" ("Budget.Tdf" -> "Budget.Grf").
QString MarkerNameOf(const QString &entry);

// A name the Save As dialog may use: not empty, no "/" or "\", no leading ".".
bool IsSafeSchemeName(const QString &name);
