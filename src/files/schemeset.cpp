#include "files/schemeset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStorageInfo>
#include <cstdio>

namespace {

// A save writes under 50 KB and holds the lock for milliseconds. A lock whose
// program has died is taken at once on this machine (its process is gone); one
// left on a shared folder by a program killed on another machine counts as
// stale after this time, which is shorter than a second saver's wait, so such
// a lock never makes a save fail.
constexpr int StaleLockMs = 10000;

constexpr char MarkHeader[] = "Tallory commit 1";
constexpr qint64 LargestMark = 64 * 1024;
// Below this, a failed write is put down to a full disk: a whole set is under 50 KB.
constexpr qint64 SpaceForASet = 64 * 1024;

int g_lockWait = 15000;
SaveStepProbe g_probe;

QString HiddenBeside(const QString &path, const QString &suffix, bool lower)
{
    const QFileInfo info(path);
    const QString name = lower ? info.fileName().toLower() : info.fileName();
    return info.absolutePath() + QStringLiteral("/.") + name + suffix;
}

// True when the folder takes a new file at all.
bool FolderTakesFiles(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QFile probe(folder + QStringLiteral("/.tallory-probe"));
    QFile::remove(probe.fileName());
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}

enum class Operation { Create, Write, Rename };

// Names the cause of a failed file operation: QFile gives no system error
// number, so the folder is looked at after the failure.
SaveFailure Classify(const QString &path, Operation op, const QFileDevice *file = nullptr)
{
    if (op == Operation::Write && file && file->error() == QFileDevice::ResourceError)
        return SaveFailure(SaveFault::DiskFull);
    const QString folder = QFileInfo(path).absolutePath();
    const QStorageInfo storage(folder);
    if (storage.isValid() && storage.isReady() && !storage.isReadOnly()
        && storage.bytesAvailable() < SpaceForASet)
        return SaveFailure(SaveFault::DiskFull);
    if (!FolderTakesFiles(folder))
        return SaveFailure(SaveFault::FolderNotWritable);
    if (op == Operation::Create)
        return SaveFailure(SaveFault::NameRefused);
    return SaveFailure(SaveFault::Other, file ? file->errorString() : QString());
}

// An atomic replace: Qt's own rename refuses an existing target.
bool RenameOver(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// The file names a mark of scheme X (its main file name in lower case) may
// name: X, X + "2", X + "3" and the marker, in its folder or in "resource".
bool BelongsToScheme(const QString &relative, const QString &x)
{
    const QStringList parts = relative.split(QLatin1Char('/'));
    if (parts.size() > 2 || (parts.size() == 2 && parts[0] != QLatin1String("resource")))
        return false;
    const QString name = parts.last().toLower();
    const qsizetype dot = x.lastIndexOf(QLatin1Char('.'));
    const QString marker = (dot < 0 ? x : x.left(dot)) + QStringLiteral(".grf");
    return !x.isEmpty() && (name == x || name == x + QLatin1Char('2') || name == x + QLatin1Char('3') || name == marker);
}

// The step counter of one save and its probe.
class Steps {
public:
    void at(SaveStep step, const QString &path)
    {
        ++m_number;
        if (g_probe && g_probe(m_number, step, path) == StepOutcome::DiskFull)
            throw SaveFailure(SaveFault::DiskFull);
    }

private:
    int m_number = 0;
};

void WriteNewFile(Steps &steps, const SetFile &file)
{
    const QString temp = NewFilePath(file.path);
    steps.at(SaveStep::WriteNew, temp);
    QFile::remove(temp);   // a save cut short may have left one
    QSaveFile out(temp);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        throw Classify(temp, Operation::Create, &out);
    if (out.write(file.bytes) != file.bytes.size())
        throw Classify(temp, Operation::Write, &out);
    steps.at(SaveStep::FinishNew, temp);
    if (!out.commit())
        throw Classify(temp, Operation::Write, &out);
    // The file that it replaces keeps its permissions.
    const QFileInfo old(file.path);
    if (old.exists())
        QFile::setPermissions(temp, old.permissions());
}

QByteArray MarkContent(const QString &folder, const QList<SetFile> &files)
{
    QByteArray content = QByteArray(MarkHeader) + '\n';
    const QDir dir(folder);
    for (const SetFile &file : files)
        content += dir.relativeFilePath(file.path).toUtf8().toPercentEncoding("/") + '\n';
    return content;
}

}  // namespace

SaveFailure::SaveFailure(SaveFault fault, QString detail)
    : VbError(fault == SaveFault::DiskFull ? 61 : fault == SaveFault::NameRefused ? 52 : 75,
              QStringLiteral("SaveSchemeFiles"), QStringLiteral("The scheme could not be saved")),
      fault(fault), detail(std::move(detail))
{
}

QString SaveFailureMessage(const SaveFailure &failure)
{
    const QString lead = QStringLiteral("The scheme could not be saved: ");
    switch (failure.fault) {
    case SaveFault::DiskFull:
        return lead + QStringLiteral("the disk is full.");
    case SaveFault::FolderNotWritable:
        return lead + QStringLiteral("the folder cannot be written.");
    case SaveFault::NameRefused:
        return lead + QStringLiteral("the file system does not accept this name.");
    case SaveFault::NotAFile:
        return lead + QStringLiteral("%1 is not a file.").arg(failure.detail);
    case SaveFault::Busy:
        return QStringLiteral("The scheme is being saved by another Tallory. Try again.");
    case SaveFault::Other:
        break;
    }
    QString detail = failure.detail;
    if (detail.isEmpty())
        detail = QStringLiteral("the file could not be written");
    if (!detail.endsWith(QLatin1Char('.')))
        detail += QLatin1Char('.');
    return lead + detail;
}

QString SchemeLockPath(const QString &mainPath) { return HiddenBeside(mainPath, QStringLiteral(".lock"), true); }
QString CommitMarkPath(const QString &mainPath) { return HiddenBeside(mainPath, QStringLiteral(".commit"), true); }
QString NewFilePath(const QString &path) { return HiddenBeside(path, QStringLiteral(".new"), false); }

SchemeLock::SchemeLock(const QString &mainPath) : m_lock(std::make_unique<QLockFile>(SchemeLockPath(mainPath)))
{
    m_lock->setStaleLockTime(StaleLockMs);
}

SchemeLock::~SchemeLock() = default;

bool SchemeLock::lock(int waitMs) { return m_lock->tryLock(waitMs); }

bool SchemeLock::heldElsewhere() const { return m_lock->error() == QLockFile::LockFailedError; }

SchemeReadGuard::SchemeReadGuard(const QString &mainPath) : m_lock(mainPath)
{
    // Nothing to guard where there is no scheme (a folder, a device, no file):
    // its reading fails at once.
    if (!QFileInfo(mainPath).isFile() && !QFileInfo::exists(CommitMarkPath(mainPath)))
        return;
    if (m_lock.lock(SaveLockWait()))
        CompleteUnfinishedSave(mainPath);
}

void ReadWholeSet(const QString &mainPath, const QStringList &paths, const std::function<void()> &read)
{
    const QString mark = CommitMarkPath(mainPath);
    // Putting a file in place renames a new one over it, which changes its
    // change time: the same times before and after the reading mean that no
    // save came between.
    const auto stamp = [&paths] {
        QList<qint64> times;
        for (const QString &path : paths) {
            const QFileInfo info(path);
            times << info.exists() << info.size()
                  << info.fileTime(QFileDevice::FileMetadataChangeTime).toMSecsSinceEpoch()
                  << info.lastModified().toMSecsSinceEpoch();
        }
        return times;
    };
    if (!QFileInfo::exists(mark)) {
        const QList<qint64> before = stamp();
        read();
        if (stamp() == before && !QFileInfo::exists(mark))
            return;
    }
    const SchemeReadGuard guard(mainPath);
    read();
}

bool CompleteUnfinishedSave(const QString &mainPath)
{
    const QFileInfo mark(CommitMarkPath(mainPath));
    if (!mark.exists())
        return true;
    // Only a file can be a mark; nothing else is opened.
    if (!mark.isFile() || mark.size() > LargestMark)
        return false;
    QFile in(mark.filePath());
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = in.readAll().split('\n');
    in.close();
    const QString folder = mark.absolutePath();
    // ".x.commit" belongs to the scheme x.
    const QString x = mark.fileName().mid(1).chopped(int(qstrlen(".commit")));
    if (!lines.isEmpty() && lines.first() == QByteArray(MarkHeader)) {
        for (qsizetype i = 1; i < lines.size(); ++i) {
            if (lines[i].isEmpty())
                continue;
            const QString relative = QString::fromUtf8(QByteArray::fromPercentEncoding(lines[i]));
            // A mark names only files of its own scheme: one found in a shared
            // folder can move nothing else.
            if (!BelongsToScheme(relative, x))
                continue;
            const QString target = folder + QLatin1Char('/') + relative;
            const QString temp = NewFilePath(target);
            if (QFileInfo(temp).isFile() && !RenameOver(temp, target))
                return false;
        }
    }
    QFile::remove(mark.filePath());
    return true;
}

void CompleteUnfinishedSaves(const QString &folder)
{
    // The marks (".*.commit", any letter case) are picked out by hand: a name
    // filter would compile a regular expression and bring in its engine, about
    // 0.4 MB of the program's resident memory, on every start.
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    const QLatin1String suffix(".commit");
    for (const QString &mark : names) {
        if (mark.size() <= suffix.size() || !mark.startsWith(QLatin1Char('.'))
            || !mark.endsWith(suffix, Qt::CaseInsensitive))
            continue;
        const QString mainPath = folder + QLatin1Char('/') + mark.mid(1).chopped(int(qstrlen(".commit")));
        SchemeLock lock(mainPath);
        // A live program's own commit is its to finish.
        if (lock.lock(0))
            CompleteUnfinishedSave(mainPath);
    }
}

void CommitSchemeSet(const QString &mainPath, const QList<SetFile> &files)
{
    Steps steps;
    steps.at(SaveStep::Lock, SchemeLockPath(mainPath));
    SchemeLock lock(mainPath);
    if (!lock.lock(SaveLockWait())) {
        if (lock.heldElsewhere())
            throw SaveFailure(SaveFault::Busy);
        throw Classify(SchemeLockPath(mainPath), Operation::Create);
    }
    // An earlier save of this scheme that was cut short is finished first, so
    // that its mark can never later put older files over these.
    CompleteUnfinishedSave(mainPath);

    // Only files are replaced: a folder, a pipe or a device of that name is refused.
    for (const SetFile &file : files) {
        const QFileInfo info(file.path);
        if (info.exists() && !info.isFile())
            throw SaveFailure(SaveFault::NotAFile, info.fileName());
    }

    const QString mark = CommitMarkPath(mainPath);
    try {
        for (const SetFile &file : files)
            WriteNewFile(steps, file);
        steps.at(SaveStep::WriteMark, mark);
        QSaveFile out(mark);
        out.setDirectWriteFallback(false);
        if (!out.open(QIODevice::WriteOnly))
            throw Classify(mark, Operation::Create, &out);
        const QByteArray content = MarkContent(QFileInfo(mainPath).absolutePath(), files);
        if (out.write(content) != content.size())
            throw Classify(mark, Operation::Write, &out);
        if (!out.commit())
            throw Classify(mark, Operation::Write, &out);
    } catch (const SaveFailure &) {
        // The old set is untouched: only the new files go.
        for (const SetFile &file : files)
            QFile::remove(NewFilePath(file.path));
        throw;
    }

    // The set is committed: from here a cut leaves the mark for the next
    // listing, opening or save to finish.
    for (const SetFile &file : files) {
        steps.at(SaveStep::PutInPlace, file.path);
        if (!RenameOver(NewFilePath(file.path), file.path))
            throw Classify(file.path, Operation::Rename);
    }
    steps.at(SaveStep::RemoveMark, mark);
    QFile::remove(mark);
    steps.at(SaveStep::Unlock, SchemeLockPath(mainPath));
}

int SaveLockWait() { return g_lockWait; }
void SetSaveLockWait(int ms) { g_lockWait = ms; }

void SetSaveStepProbe(SaveStepProbe probe) { g_probe = std::move(probe); }
