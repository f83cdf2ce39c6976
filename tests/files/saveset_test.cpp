// A scheme's files saved as one set: a save cut short at any file operation,
// stopped in this process or killed in another, reopens as wholly the old
// version or wholly the new one; two savers of one name never mix it; a save
// that cannot be made names its cause and changes nothing.
#include "filestest.h"
#include "versionedscheme.h"

#include "files/schemereader.h"
#include "files/schemeset.h"
#include "files/schemewriter.h"
#include "files/sharedschemes.h"
#include "shell/startpage.h"
#include "surface/inputbox.h"

#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A save stopped by the probe as a kill stops it: nothing after it runs.
struct Cut {};

// What a set holds: each file's bytes, "-" for a missing one.
struct SetState {
    QByteArray main, record, pie, marker;
    bool operator==(const SetState &) const = default;
};

// Failures name the files that differ and where.
void PrintTo(const SetState &s, std::ostream *os)
{
    const auto one = [os](const char *what, const QByteArray &b) {
        *os << what << ' ' << b.size() << " bytes, hash " << qHash(b) << "; ";
    };
    one("main", s.main);
    one("record", s.record);
    one("pie", s.pie);
    one("marker", s.marker);
}

// A saver in a process of its own (save_helper.cpp).
class Saver {
public:
    Saver(const SchemeFilePaths &p, bool marker, int version, int stop = 0, const char *how = "pause")
    {
        QStringList args{p.main, p.record, p.pie, marker ? p.marker : QStringLiteral("-"), QString::number(version)};
        if (stop)
            args << QString::number(stop) << QString::fromLatin1(how);
        process.start(QStringLiteral(SCHEME_SAVE_HELPER), args);
    }
    ~Saver()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    // Waits until the saver says a line that starts with prefix (true), or has
    // ended without (false).
    bool waitFor(const QByteArray &prefix)
    {
        for (;;) {
            while (process.canReadLine()) {
                const QByteArray line = process.readLine().trimmed();
                lines << line;
                if (line.startsWith(prefix))
                    return true;
            }
            if (process.state() == QProcess::NotRunning) {
                const QList<QByteArray> rest = process.readAllStandardOutput().split('\n');
                for (const QByteArray &line : rest)
                    if (!line.trimmed().isEmpty()) {
                        lines << line.trimmed();
                        if (line.trimmed().startsWith(prefix))
                            return true;
                    }
                return false;
            }
            if (!process.waitForReadyRead(60000) && process.state() != QProcess::NotRunning)
                return false;
        }
    }
    // Lets a paused saver go on.
    void release() { process.write("go\n"); }
    bool finishedWhole()
    {
        waitFor("saved");
        process.waitForFinished();
        return lines.contains("saved") && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    QProcess process;
    QList<QByteArray> lines;
};

class SaveSetTest : public FilesTest {
protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        named = NewSchemePaths("Budget");
        shared = BesideMainPaths(folder.path() + "/May.tdf");
    }
    void TearDown() override
    {
        SetSaveStepProbe({});
        SetSaveLockWait(15000);
        FilesTest::TearDown();
    }

    // Every version starts from a fresh scheme window, as the helper's does.
    static void freshScheme()
    {
        if (SchemeWindow *w = frmCustom())
            w->T[1]->setVisibleBox(false);   // no automatic save
        CloseSchemeWindow();
        DiscardVortex();
    }
    static SetState readSet(const SchemeFilePaths &p)
    {
        const auto bytes = [](const QString &path) {
            return QFileInfo::exists(path) ? readFile(path) : QByteArray("-");
        };
        return {bytes(p.main), bytes(p.record), bytes(p.pie), p.marker.isEmpty() ? QByteArray("-") : bytes(p.marker)};
    }
    static void writeSet(const SchemeFilePaths &p, const SetState &s)
    {
        const QStringList paths{p.main, p.record, p.pie, p.marker};
        const QList<QByteArray> contents{s.main, s.record, s.pie, s.marker};
        for (int i = 0; i < 4; ++i) {
            if (paths[i].isEmpty())
                continue;
            QFile::remove(paths[i]);
            if (contents[i] != "-")
                writeFile(paths[i], contents[i]);
        }
    }
    // Saves version v in this process, as the program does, and closes it.
    static void saveVersion(const SchemeFilePaths &p, int v, bool marker)
    {
        freshScheme();
        FillVersion(EnsureSchemeWindow(), v);
        SaveSchemeFiles(p.main, p.record, p.pie, marker ? p.marker : QString());
        CloseSchemeWindow();
        DiscardVortex();
    }
    // The set that version v gives, saved aside under a name of its own.
    SetState expectedSet(int v, bool marker)
    {
        SchemeFilePaths p = NewSchemePaths(QStringLiteral("Expected%1").arg(v));
        saveVersion(p, v, marker);
        SetState s = readSet(p);
        for (const QString &path : {p.main, p.record, p.pie, p.marker})
            QFile::remove(path);
        return s;
    }
    // The version the open scheme shows in every part, or -1 when its parts disagree.
    static int openVersion()
    {
        const SchemeWindow *w = frmCustom();
        if (!w)
            return -2;
        const int v = w->T[2]->text().trimmed().toInt();
        const bool whole = w->T[3]->text().trimmed() == QString::number(10 * v)
                           && w->L[1]->text() == QStringLiteral("Version %1").arg(v)
                           && w->Text4->text() == QStringLiteral("Heading %1").arg(v)
                           && vortex().formula(1) == QStringLiteral("I2 * %1").arg(v)
                           && vortex().percentage(1).trimmed() == QString::number(v);
        return whole ? v : -1;
    }
    void openNamed() { OpenSavedScheme("Budget.Tdf"); }
    void openShared()
    {
        interaction.fileAnswers << shared.main;
        nxOpen();
    }
    // The step numbers of a whole save of p in a process of its own, by kind.
    QMap<int, QByteArray> stepsOfAWholeSave(const SchemeFilePaths &p, bool marker, int version)
    {
        Saver saver(p, marker, version);
        EXPECT_TRUE(saver.finishedWhole());
        QMap<int, QByteArray> steps;
        for (const QByteArray &line : saver.lines)
            if (line.startsWith("at "))
                steps[line.split(' ')[1].toInt()] = line;
        return steps;
    }
    // Saves through the Save As dialog under the name Budget.
    void saveInTheDialog(int version)
    {
        freshScheme();
        FillVersion(EnsureSchemeWindow(), version);
        ShowSaveDialog();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frmSave()));
        QTest::mouseClick(frmSave()->nameField, Qt::LeftButton);
        QTest::keyClicks(frmSave()->nameField, "Budget");
        QTest::mouseClick(frmSave()->Image4, Qt::LeftButton);
    }
    // The hidden files that the saves of p's folders hold (new files, marks, locks).
    static QStringList hiddenFiles(const QString &dir)
    {
        return QDir(dir).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir folder;
    SchemeFilePaths named, shared;
};

// A tmpfs of its own for a test, where the test may mount one.
class Mount {
public:
    Mount(const QString &path, const QString &options)
        : m_path(path)
    {
        m_mounted = QProcess::execute("mount", {"-t", "tmpfs", "-o", options, "tmpfs", path}) == 0;
    }
    ~Mount()
    {
        if (m_mounted)
            QProcess::execute("umount", {m_path});
    }
    bool mounted() const { return m_mounted; }

private:
    QString m_path;
    bool m_mounted = false;
};

}  // namespace

TEST_F(SaveSetTest, ASaveStoppedAtEachFileOperationReopensAsOneWholeVersion)
{
    struct Route {
        const char *what;
        SchemeFilePaths paths;
        bool marker;
        std::function<void()> reopen;
    };
    const Route routes[] = {
        {"Save Scheme under a new name, with the graph marker", named, true, [this] { openNamed(); }},
        {"Shared Save", shared, false, [this] { openShared(); }},
    };
    for (const Route &r : routes) {
        SCOPED_TRACE(r.what);
        saveVersion(r.paths, 1, false);
        const SetState oldSet = readSet(r.paths);
        saveVersion(r.paths, 2, r.marker);
        const SetState newSet = readSet(r.paths);
        ASSERT_NE(oldSet.main, newSet.main);
        ASSERT_NE(oldSet.record, newSet.record);
        ASSERT_NE(oldSet.pie, newSet.pie);

        int stops = 0;
        for (int n = 1;; ++n) {
            SCOPED_TRACE(n);
            writeSet(r.paths, oldSet);
            SetSaveStepProbe([n](int number, SaveStep, const QString &) {
                if (number == n)
                    throw Cut{};
                return StepOutcome::Go;
            });
            bool cut = false;
            try {
                saveVersion(r.paths, 2, r.marker);
            } catch (const Cut &) {
                cut = true;
            }
            SetSaveStepProbe({});
            if (!cut)
                break;
            ++stops;
            CloseSchemeWindow();
            DiscardVortex();
            r.reopen();
            const SetState now = readSet(r.paths);
            EXPECT_TRUE(now == oldSet || now == newSet);
            EXPECT_EQ(openVersion(), now == newSet ? 2 : 1);
            EXPECT_TRUE(interaction.messages().isEmpty());
            // Nothing a save leaves behind shows in a list.
            if (r.marker)
                EXPECT_EQ(SavedSchemeEntries(), QStringList{"Budget.Tdf"});
            else
                EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"May.tdf", "May.tdf2", "May.tdf3"}));
            CloseSchemeWindow();
            DiscardVortex();
            interaction.calls.clear();
        }
        // The lock, four files written and put in place, the mark and its removal.
        EXPECT_GE(stops, r.marker ? 14 : 12);
    }
}

TEST_F(SaveSetTest, ASaverKilledAtEachFileOperationLeavesOneWholeVersion)
{
    saveVersion(named, 1, false);
    const SetState oldSet = readSet(named);
    const QMap<int, QByteArray> steps = stepsOfAWholeSave(named, true, 2);
    const SetState newSet = readSet(named);
    ASSERT_EQ(newSet, expectedSet(2, true));
    ASSERT_GE(steps.size(), 14);

    for (int n : steps.keys()) {
        SCOPED_TRACE(steps[n].toStdString());
        writeSet(named, oldSet);
        Saver saver(named, true, 2, n, "kill");
        EXPECT_FALSE(saver.finishedWhole());
        EXPECT_EQ(saver.process.exitStatus(), QProcess::CrashExit);
        // The start page lists the scheme: what the killed save left is finished first.
        EXPECT_EQ(SavedSchemeEntries(), QStringList{"Budget.Tdf"});
        const SetState listed = readSet(named);
        EXPECT_TRUE(listed == oldSet || listed == newSet);
        openNamed();
        EXPECT_EQ(openVersion(), listed == newSet ? 2 : 1);
        EXPECT_EQ(readSet(named), listed);
        CloseSchemeWindow();
        DiscardVortex();
    }
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(SaveSetTest, ASaverKilledHalfWayThroughPuttingItsFilesInPlaceIsFinishedOnOpening)
{
    saveVersion(named, 1, false);
    const QMap<int, QByteArray> steps = stepsOfAWholeSave(named, false, 2);
    const SetState newSet = readSet(named);
    saveVersion(named, 1, false);
    // The step after the record file was put in place: the main file is still old.
    int stop = 0;
    for (auto it = steps.begin(); it != steps.end() && !stop; ++it)
        if (it.value().split(' ').value(2).toInt() == int(SaveStep::PutInPlace))
            stop = it.key() + 1;
    ASSERT_GT(stop, 0);
    Saver saver(named, false, 2, stop, "pause");
    ASSERT_TRUE(saver.waitFor("at " + QByteArray::number(stop) + ' '));
    // Mixed on disk right now, and locked.
    EXPECT_EQ(readFile(named.record), newSet.record);
    EXPECT_NE(readFile(named.main), newSet.main);
    EXPECT_TRUE(QFileInfo::exists(SchemeLockPath(named.main)));
    saver.process.kill();   // a real kill, holding the lock
    saver.process.waitForFinished();
    EXPECT_TRUE(QFileInfo::exists(SchemeLockPath(named.main)));

    // The lock of the killed program does not hold anyone up.
    SetSaveLockWait(0);
    openNamed();
    EXPECT_EQ(openVersion(), 2);
    EXPECT_EQ(readSet(named), newSet);
    EXPECT_EQ(hiddenFiles(product()), QStringList());
    EXPECT_EQ(hiddenFiles(resource()), QStringList());
    // And the next save goes through at once.
    saveVersion(named, 3, false);
    EXPECT_EQ(readSet(named), expectedSet(3, false));
}

TEST_F(SaveSetTest, TwoSaversOfOneNameNeverMixIt)
{
    saveVersion(named, 1, false);
    const SetState two = expectedSet(2, false), three = expectedSet(3, false);

    // The second saver waits for the first, then writes its own whole set.
    {
        Saver first(named, false, 2, 5, "pause");
        ASSERT_TRUE(first.waitFor("at 5 "));
        Saver second(named, false, 3);
        ASSERT_TRUE(second.waitFor("at 1 "));
        first.release();
        EXPECT_TRUE(first.finishedWhole());
        EXPECT_TRUE(second.finishedWhole());
        EXPECT_EQ(readSet(named), three);
    }
    // At random timing, whichever comes last wins whole.
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        Saver a(named, false, 2), b(named, false, 3);
        EXPECT_TRUE(a.finishedWhole());
        EXPECT_TRUE(b.finishedWhole());
        const SetState now = readSet(named);
        EXPECT_TRUE(now == two || now == three);
    }
}

TEST_F(SaveSetTest, ASaveThatWaitsInVainForAnotherSaverWritesNothingAndSaysSo)
{
    saveVersion(named, 1, false);
    const SetState oldSet = readSet(named);
    Saver other(named, false, 3, 2, "pause");   // holds the lock, has written nothing yet
    ASSERT_TRUE(other.waitFor("at 2 "));
    SetSaveLockWait(200);
    saveInTheDialog(2);
    expectOneMessage("The scheme is being saved by another Tallory. Try again.");
    EXPECT_NE(frmSave(), nullptr);   // the dialog is offered again
    EXPECT_EQ(readSet(named), oldSet);
    CloseSaveDialog();

    other.release();
    EXPECT_TRUE(other.finishedWhole());
    EXPECT_EQ(readSet(named), expectedSet(3, false));
}

TEST_F(SaveSetTest, AFullDiskIsNamedAndLeavesTheOldSetWhole)
{
    saveVersion(named, 1, false);
    saveVersion(shared, 1, false);
    EnsureSchemeWindow().T[1]->setText("7");
    frmCustom()->T[1]->setVisibleBox(true);
    CloseSchemeWindow();   // an automatic save of LastSession
    DiscardVortex();
    const SchemeFilePaths last{product() + "/LastSession.tdf", resource() + "/LastSession.tdf2",
                               resource() + "/LastSession.tdf3", resource() + "/LastSession.Grf"};
    const SetState oldNamed = readSet(named), oldShared = readSet(shared), oldLast = readSet(last);
    ASSERT_NE(oldLast.main, "-");

    // The disk fills while the main file is written.
    SetSaveStepProbe([](int, SaveStep step, const QString &path) {
        return step == SaveStep::FinishNew && path.contains(".tdf.new", Qt::CaseInsensitive)
                   ? StepOutcome::DiskFull
                   : StepOutcome::Go;
    });
    const QString full = "The scheme could not be saved: the disk is full.";

    saveInTheDialog(2);
    expectOneMessage(full);
    EXPECT_NE(frmSave(), nullptr);
    EXPECT_EQ(readSet(named), oldNamed);
    CloseSaveDialog();

    interaction.calls.clear();
    interaction.fileAnswers << shared.main;
    SaveSharedScheme();
    expectOneMessage(full);
    EXPECT_EQ(readSet(shared), oldShared);

    // The automatic save stays silent.
    interaction.calls.clear();
    frmCustom()->T[1]->setText("8");
    frmCustom()->T[1]->setVisibleBox(true);
    CloseSchemeWindow();
    EXPECT_TRUE(interaction.calls.isEmpty());
    EXPECT_EQ(readSet(last), oldLast);

    // No new file is left behind.
    EXPECT_EQ(hiddenFiles(product()), QStringList());
    EXPECT_EQ(hiddenFiles(resource()), QStringList());
    EXPECT_EQ(hiddenFiles(folder.path()), QStringList());
}

TEST_F(SaveSetTest, AFullTmpfsIsNamed)
{
    QTemporaryDir small;
    ASSERT_TRUE(small.isValid());
    // 40 KB: less than a record file.
    const Mount mount(small.path(), "size=40k");
    if (!mount.mounted())
        GTEST_SKIP() << "no tmpfs may be mounted here";
    FillVersion(EnsureSchemeWindow(), 2);
    interaction.fileAnswers << small.path() + "/May.tdf";
    SaveSharedScheme();
    expectOneMessage("The scheme could not be saved: the disk is full.");
    EXPECT_EQ(QDir(small.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
}

TEST_F(SaveSetTest, AFolderThatCannotBeWrittenOrANameTheSystemRefusesIsNamed)
{
    FillVersion(EnsureSchemeWindow(), 2);

    // A name longer than the file system takes.
    interaction.fileAnswers << folder.path() + '/' + QString(300, 'n') + ".tdf";
    SaveSharedScheme();
    expectOneMessage("The scheme could not be saved: the file system does not accept this name.");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    // A chosen file that is a pipe is not written over.
    const QString pipe = folder.path() + "/Pipe.tdf";
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    interaction.calls.clear();
    interaction.fileAnswers << pipe;
    SaveSharedScheme();
    expectOneMessage("The scheme could not be saved: Pipe.tdf is not a file.");
    EXPECT_FALSE(QFileInfo(pipe).isFile());

    // A folder that takes no file, not even the lock.
    QTemporaryDir readOnly;
    ASSERT_TRUE(readOnly.isValid());
    std::unique_ptr<Mount> mount;
    if (::geteuid() == 0) {
        mount = std::make_unique<Mount>(readOnly.path(), "ro,size=64k");
        if (!mount->mounted())
            GTEST_SKIP() << "as root, only a read-only mount makes a folder that cannot be written";
    } else {
        ASSERT_TRUE(QFile::setPermissions(readOnly.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    interaction.calls.clear();
    interaction.fileAnswers << readOnly.path() + "/May.tdf";
    SaveSharedScheme();
    expectOneMessage("The scheme could not be saved: the folder cannot be written.");
    mount.reset();
    QFile::setPermissions(readOnly.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(SaveSetTest, DeletingASchemeFinishesItsCutSaveFirstSoNothingComesBack)
{
    saveVersion(named, 1, false);
    // A save cut after its mark: the new files wait to be put in place.
    SetSaveStepProbe([](int, SaveStep step, const QString &) {
        if (step == SaveStep::PutInPlace)
            throw Cut{};
        return StepOutcome::Go;
    });
    EXPECT_THROW(saveVersion(named, 2, true), Cut);
    SetSaveStepProbe({});
    CloseSchemeWindow();
    DiscardVortex();
    DeleteSchemeFiles("Budget.Tdf");
    EXPECT_EQ(SavedSchemeEntries(), QStringList());
    EXPECT_EQ(readSet(named), (SetState{"-", "-", "-", "-"}));
    EXPECT_EQ(hiddenFiles(product()), QStringList());
}

TEST_F(SaveSetTest, AReadThatAnotherSaveCameBetweenIsReadAgainWhole)
{
    const QStringList paths{shared.main, shared.record, shared.pie};
    CommitSchemeSet(shared.main, {{shared.record, "old record"}, {shared.main, "old main"}, {shared.pie, "old pie"}});
    int reads = 0;
    QByteArray main, record;
    ReadWholeSet(shared.main, paths, [&] {
        ++reads;
        main = readFile(shared.main);
        if (reads == 1)   // another program's save, between the main file and the record file
            CommitSchemeSet(shared.main,
                            {{shared.record, "the new record"}, {shared.main, "the new main"}, {shared.pie, "the new pie"}});
        record = readFile(shared.record);
    });
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(main, "the new main");
    EXPECT_EQ(record, "the new record");

    // With nothing between, it is read once.
    reads = 0;
    ReadWholeSet(shared.main, paths, [&] { ++reads; });
    EXPECT_EQ(reads, 1);
}
