#pragma once
// A scheme's files saved as one set, and read as one.
//
// How the set is kept whole: a save takes the scheme's lock (a hidden QLockFile
// beside the main file, ".<main file name in lower case>.lock"), writes every
// new file under a hidden name beside its own (".<name>.new", which no list of
// the program shows), then writes a small commit mark beside the main file
// (".<main file name in lower case>.commit") naming the files, then puts the
// new files in place one by one, each by an atomic rename over the old one,
// record file first, then the main file, the pie file and the graph marker,
// and last removes the mark. A save that dies before the mark is written
// leaves the old set untouched; one that dies after it leaves a mark, and the
// next save, listing or opening of that scheme puts the rest of the new files
// in place (under the same lock, so a live program's commit is never finished
// by another) before anything is read. So the folders hold wholly the old set
// or wholly the new one whenever the program reads them.
//
// QtCore only: the writer and the readers above compose and take apart the bytes.
#include "common/vberror.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QString>
#include <functional>
#include <memory>

class QLockFile;

// Why a save could not be made, as the user is told it.
enum class SaveFault { DiskFull, FolderNotWritable, NameRefused, NotAFile, Busy, Other };

struct SaveFailure : VbError {
    SaveFailure(SaveFault fault, QString detail = QString());
    SaveFault fault;
    QString detail;   // NotAFile: the file's name; Other: the system's words
};

// "The scheme could not be saved: the disk is full." and its kin.
QString SaveFailureMessage(const SaveFailure &failure);

// One file of a set: its final path and its whole new content.
struct SetFile {
    QString path;
    QByteArray bytes;
};

// Writes files as one set whose main file is mainPath, putting them in place in
// the order given. Waits for the scheme's lock up to SaveLockWait(); throws
// SaveFailure when it cannot save (nothing of the old set is changed then),
// or, in a test, whatever the step probe throws.
void CommitSchemeSet(const QString &mainPath, const QList<SetFile> &files);

// The scheme's lock: one saver (or reader) of a scheme at a time, across programs.
class SchemeLock {
public:
    explicit SchemeLock(const QString &mainPath);
    ~SchemeLock();
    SchemeLock(const SchemeLock &) = delete;
    SchemeLock &operator=(const SchemeLock &) = delete;
    // Waits up to waitMs for it; true when held.
    bool lock(int waitMs);
    // After a failed lock: true when another program holds it (false: the
    // folder could not take the lock file).
    bool heldElsewhere() const;

private:
    std::unique_ptr<QLockFile> m_lock;
};

// Holds a scheme's lock while its files are read, after finishing a save of it
// that was cut short. Where the folder takes no lock, or another program keeps
// it beyond the wait, the files are read as they stand.
class SchemeReadGuard {
public:
    explicit SchemeReadGuard(const QString &mainPath);

private:
    SchemeLock m_lock;
};

// Runs read, which reads the files at paths of the scheme whose main file is
// mainPath, so that it sees one whole set: at once when no save of the scheme
// is pending and none came between (the usual case, which takes no lock), else
// again under a SchemeReadGuard.
void ReadWholeSet(const QString &mainPath, const QStringList &paths, const std::function<void()> &read);

// Hidden files beside a set.
QString SchemeLockPath(const QString &mainPath);
QString CommitMarkPath(const QString &mainPath);
QString NewFilePath(const QString &path);

// Puts in place what the save named in the commit mark of this scheme left
// undone, and removes the mark. Expects the scheme's lock to be held. False
// when a file could not be put in place (the mark then stays).
bool CompleteUnfinishedSave(const QString &mainPath);
// The same for every scheme of folder with a mark whose lock is free; run
// before the folder is listed.
void CompleteUnfinishedSaves(const QString &folder);

// How long a save waits for another program's save of the same scheme.
int SaveLockWait();
void SetSaveLockWait(int ms);   // tests: a shorter wait

// Test seam: the probe is called before each file operation of a save,
// numbered from 1; it may throw (a save cut short) or answer DiskFull, which
// makes that operation fail as a full disk does.
enum class SaveStep { Lock, WriteNew, FinishNew, WriteMark, PutInPlace, RemoveMark, Unlock };
enum class StepOutcome { Go, DiskFull };
using SaveStepProbe = std::function<StepOutcome(int number, SaveStep step, const QString &path)>;
void SetSaveStepProbe(SaveStepProbe probe);
