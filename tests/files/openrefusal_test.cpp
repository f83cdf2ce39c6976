// Opening what is not a scheme's file: a damaged record file opens what can be
// read and says so; a pipe, a device or a folder is refused at once; a file far
// larger than any scheme's is refused before it is read.
#include "filestest.h"
#include "versionedscheme.h"

#include "files/schemereader.h"
#include "files/schemewriter.h"
#include "surface/inputbox.h"

#include <QDir>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Whoever opens one of the pipes for reading waits for a writer: this opens each
// for writing whenever a reader waits, so that such a reader ends instead of
// hanging the test, and records that it had to.
class PipeWatch {
public:
    explicit PipeWatch(QStringList pipes)
        : m_thread([this, pipes] {
              while (!m_done) {
                  for (const QString &pipe : pipes) {
                      const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
                      if (fd >= 0) {
                          m_opened = true;
                          ::close(fd);
                      }
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          })
    {
    }
    ~PipeWatch()
    {
        m_done = true;
        m_thread.join();
    }
    bool someoneOpened() const { return m_opened; }

private:
    std::atomic<bool> m_done{false}, m_opened{false};
    std::thread m_thread;
};

class OpenRefusalTest : public FilesTest {
protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        ASSERT_TRUE(shared.isValid());
    }
    // Version 1 of the scheme saved as Budget in the product folders.
    SchemeFilePaths saveBudget()
    {
        FillVersion(EnsureSchemeWindow(), 1);
        const SchemeFilePaths p = NewSchemePaths("Budget");
        SaveSchemeFiles(p.main, p.record, p.pie);
        CloseSchemeWindow();
        DiscardVortex();
        return p;
    }
    // Version 1 saved as <name> in a folder of the user's, as the shared save writes it.
    SchemeFilePaths saveShared(const QString &name)
    {
        FillVersion(EnsureSchemeWindow(), 1);
        const SchemeFilePaths p = BesideMainPaths(shared.path() + '/' + name);
        SaveSchemeFiles(p.main, p.record, p.pie);
        CloseSchemeWindow();
        DiscardVortex();
        return p;
    }
    void openShared(const QString &path)
    {
        interaction.fileAnswers << path;
        nxOpen();
    }
    static void makePipe(const QString &path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }
    QTemporaryDir shared;
};

QByteArray Noise(int size)
{
    QByteArray bytes(size, '\0');
    quint32 x = 2463534242u;
    for (char &c : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = char(x);
    }
    return bytes;
}

}  // namespace

TEST_F(OpenRefusalTest, ADamagedRecordFileOpensWhatCanBeReadAndSaysSo)
{
    const QString damaged = "Part of the scheme could not be read: Budget.tdf2 is damaged.";
    struct Case {
        const char *what;
        std::function<QByteArray(const QByteArray &)> damage;   // the record file's new bytes
        bool told;
    };
    const Case cases[] = {
        {"cut to one record", [](const QByteArray &b) { return b.left(481); }, true},
        {"cut one byte short", [](const QByteArray &b) { return b.left(41846); }, true},
        {"cut to nothing", [](const QByteArray &) { return QByteArray(); }, true},
        {"replaced by noise", [](const QByteArray &) { return Noise(41847); }, true},
        {"88 records", [](const QByteArray &b) { return b + QByteArray(481, ' '); }, true},
        {"whole", [](const QByteArray &b) { return b; }, false},
        {"whole with some bytes more", [](const QByteArray &b) { return b + QByteArray(100, ' '); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const SchemeFilePaths p = saveBudget();
        writeFile(p.record, c.damage(readFile(p.record)));
        interaction.calls.clear();
        OpenSavedScheme("Budget.Tdf");
        ASSERT_NE(frmCustom(), nullptr);
        // What could be read is there.
        EXPECT_EQ(frmCustom()->T[2]->text(), " 1");
        EXPECT_EQ(frmCustom()->T[3]->text(), " 10");
        if (c.told)
            expectOneMessage(damaged);
        else
            EXPECT_TRUE(interaction.calls.isEmpty());
        CloseSchemeWindow();
        DiscardVortex();
    }
}

TEST_F(OpenRefusalTest, AMissingRecordOrPieFileStaysSilent)
{
    for (bool record : {true, false}) {
        SCOPED_TRACE(record ? "record file missing" : "pie file missing");
        const SchemeFilePaths p = saveBudget();
        QFile::remove(record ? p.record : p.pie);
        interaction.calls.clear();
        OpenSavedScheme("Budget.Tdf");
        ASSERT_NE(frmCustom(), nullptr);
        EXPECT_EQ(frmCustom()->T[2]->text(), " 1");
        EXPECT_TRUE(interaction.calls.isEmpty());
        CloseSchemeWindow();
        DiscardVortex();
    }
}

TEST_F(OpenRefusalTest, ASharedRecordFileShortOfItsLastRecordSaysSo)
{
    // The shared open rounds the count: 41,607 bytes still give 87 records, the
    // last only partly there.
    const SchemeFilePaths p = saveShared("May.tdf");
    writeFile(p.record, readFile(p.record).left(41607));
    openShared(p.main);
    ASSERT_NE(frmCustom(), nullptr);
    EXPECT_EQ(frmCustom()->Text4->text(), "Heading 1");
    expectOneMessage("Part of the scheme could not be read: May.tdf2 is damaged.");
}

TEST_F(OpenRefusalTest, APipeADeviceOrAFolderIsRefusedAtOnce)
{
    const QString folder = shared.path();
    makePipe(folder + "/Pipe.tdf");
    QDir(folder).mkdir("Folder.tdf");
    // Regular main files whose companions are pipes.
    const SchemeFilePaths withRecordPipe = saveShared("Rec.tdf");
    QFile::remove(withRecordPipe.record);
    makePipe(withRecordPipe.record);
    const SchemeFilePaths withPiePipe = saveShared("Pie.tdf");
    QFile::remove(withPiePipe.pie);
    makePipe(withPiePipe.pie);
    makePipe(product() + "/Listed.Tdf");
    const PipeWatch watch({folder + "/Pipe.tdf", withRecordPipe.record, withPiePipe.pie, product() + "/Listed.Tdf"});

    struct Case {
        const char *what;
        std::function<void()> open;
        bool opensInputs;
        QString message;
    };
    const Case cases[] = {
        {"a pipe chosen in Shared Open", [&] { openShared(folder + "/Pipe.tdf"); }, false,
         "The scheme could not be opened: Pipe.tdf is not a file."},
        {"a folder chosen in Shared Open", [&] { openShared(folder + "/Folder.tdf"); }, false,
         "The scheme could not be opened: Folder.tdf is not a file."},
        {"a device chosen in Shared Open", [&] { openShared("/dev/null"); }, false,
         "The scheme could not be opened: null is not a file."},
        {"a pipe in the product folder", [&] { OpenSavedScheme("Listed.Tdf"); }, false,
         "The scheme could not be opened: Listed.Tdf is not a file."},
        {"a pipe as the record file", [&] { openShared(withRecordPipe.main); }, true,
         "Part of the scheme could not be read: Rec.tdf2 is not a file."},
        {"a pipe as the pie file", [&] { openShared(withPiePipe.main); }, true,
         "Part of the scheme could not be read: Pie.tdf3 is not a file."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        interaction.calls.clear();
        c.open();
        if (c.opensInputs) {
            ASSERT_NE(frmCustom(), nullptr);
            EXPECT_EQ(frmCustom()->T[2]->text(), " 1");
        } else {
            EXPECT_EQ(frmCustom(), nullptr);
        }
        expectOneMessage(c.message);
        CloseSchemeWindow();
        DiscardVortex();
    }
    // Nobody ever waited on a pipe.
    EXPECT_FALSE(watch.someoneOpened());
    // The pipes are still pipes: nothing was written over them.
    EXPECT_FALSE(QFileInfo(folder + "/Pipe.tdf").isFile());
}

TEST_F(OpenRefusalTest, AFileFarLargerThanAnySchemeIsRefusedBeforeItIsRead)
{
    const SchemeFilePaths p = saveBudget();
    const QByteArray line = readFile(p.main);
    // Items after the 219th are not read: a main file of exactly 1 MB still opens.
    const QByteArray padding = ",0";
    QByteArray mb = line.chopped(2);
    while (mb.size() + padding.size() <= 1024 * 1024 - 2)
        mb += padding;
    mb += QByteArray(1024 * 1024 - 2 - mb.size(), '0') + "\r\n";
    ASSERT_EQ(mb.size(), 1024 * 1024);
    writeFile(p.main, mb);
    OpenSavedScheme("Budget.Tdf");
    ASSERT_NE(frmCustom(), nullptr);
    EXPECT_EQ(frmCustom()->Text4->text(), "Heading 1");
    EXPECT_TRUE(interaction.calls.isEmpty());

    // One byte more is refused, and no scheme opens.
    writeFile(p.main, mb + "0");
    OpenSavedScheme("Budget.Tdf");
    EXPECT_EQ(frmCustom(), nullptr);
    expectOneMessage("The scheme could not be opened: Budget.Tdf is too large to be a scheme file.");

    // A record file over 4 MB: the boxes open, the rest is refused.
    writeFile(p.main, line);
    writeFile(p.record, readFile(p.record) + QByteArray(4 * 1024 * 1024, ' '));
    interaction.calls.clear();
    OpenSavedScheme("Budget.Tdf");
    ASSERT_NE(frmCustom(), nullptr);
    EXPECT_EQ(frmCustom()->T[2]->text(), " 1");
    expectOneMessage("Part of the scheme could not be read: Budget.tdf2 is too large to be a scheme file.");
}
