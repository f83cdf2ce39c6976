#pragma once
// The scheme readers: the start page's Open, the shared Open (nxOpen) and the
// samples. Each closes the open scheme first (its automatic save runs), then
// fills a fresh scheme window control by control, so that every write has the
// effect the same change by the user would have.
#include "files/schemecodec.h"

#include <QString>

class SchemeWindow;

// How the record file's length gives the number of records read.
enum class RecordCounting { WholeRecords, RoundedRecords };

// What a load met that the user is told of, filled as the load goes.
struct LoadNotes {
    // The record file is there but holds fewer than 87 records or could not be
    // read (a missing one is no damage).
    bool recordDamaged = false;
    QString mainPath, recordPath;
    // A file that was not opened (no file, or far too large), or empty.
    QString refusedPath;
    bool refusedTooLarge = false;
};
// The message for what the notes hold, or empty when there is nothing to tell.
QString LoadNotesMessage(const LoadNotes &notes);

// The reading proper (the full reader): main file, boxes, pie place, records,
// labels, rectangles, heading, formulas, legend, BlankZeroBoxes, the tray icon
// "Switch to Scheme", the pie file and the pie. Expects the scheme to be closed
// already. The three files are read at once, under the scheme's lock, after a
// save of it that was cut short has been finished. Throws VbError at the first
// failure; what was filled stays.
void LoadSchemeFiles(const QString &mainPath, const QString &recordPath, const QString &piePath,
                     RecordCounting counting = RecordCounting::WholeRecords, LoadNotes *notes = nullptr);

// The start page's "Open" on the list entry E ("LastSession.tdf"; empty: none
// selected): closes the scheme, reads ProductFolder/E with its companions in
// ResourceFolder, closes the start page. A file that is not opened (a folder,
// a pipe, a device, one far too large) and a damaged record file are told in a
// message box; other failures are silent.
void OpenSavedScheme(const QString &entry);

// The Shared submenu's "Open": closes the scheme, asks for a main file
// ("Tallory - Open a shared scheme", "(*.tdf)|*.tdf", the current folder), reads
// it with its companions beside it, closes the start page. A cancel or a
// failure ends it silently, but for what the start page's Open tells as well.
void nxOpen();

// The sample captions of the start page, and their file stems.
struct SampleScheme {
    const char *caption;
    const char *stem;
};
inline constexpr SampleScheme SampleSchemes[4] = {
    {"Field Planting", "FieldPlanting"},
    {"Appliance Cost", "ApplianceCost"},
    {"Packaging Stats", "Packaging"},
    {"Disposable Income", "DisposableIncome"},
};

// A sample click: closes the scheme, reads the program's data file <stem>.Tdf
// and the <stem>.Tdf2 beside it (no pie, legend or rectangles), then enables "Switch to Scheme"
// and closes the start page. Any failure shows "Invalid" (title "Tallory"),
// leaves the start page open and the tray icon as it was. Returns true on success.
bool OpenSample(const QString &stem);
// The sample reader on any main and record file (used by OpenSample).
void LoadSample(const QString &mainPath, const QString &recordPath);

// Empties every input box, then every answer box, whose text is a number equal
// to 0 (an error text stays); each emptied input recalculates the answers.
void BlankZeroBoxes(SchemeWindow &w);

// Gives every label box whose top-left corner lies in a shown grouping rectangle
// the grouped colours (back 8454143, text 8388608), graphical labels excepted.
void MarkGroupedLabels();
