/*
 * Tests the shared helpers: colour numbers, twip-to-pixel rounding and clamping, stored settings,
 * folder lookup, case-blind paths, a scripted popup menu, and the application's catch of failures
 * that escape event handlers. The settings tests rely on the test environment's home folder, and
 * on each write replacing the settings file, which is detected through the file's inode.
 */
#include "common/guardedapplication.h"
#include "common/settings.h"
#include "common/specialfolder.h"
#include "common/twips.h"
#include "common/vbcolor.h"
#include "common/vberror.h"
#include "common/windowutil.h"
#include "testenv.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QApplication>
#include <QContextMenuEvent>
#include <QSettings>
#include <QTextEdit>

#include <sys/stat.h>

class CommonTest : public TalloryTest {};

TEST_F(CommonTest, ColourNumbersKeepRedInTheLowByte)
{
    // Red is the low byte: 16777152 is 0xFFFFC0, which gives red 192, green 255 and blue 255.
    EXPECT_EQ(VbColor(16777152), QColor(192, 255, 255));
    EXPECT_EQ(VbColor(12632319), QColor(255, 192, 192));
    EXPECT_EQ(VbColorNumber(QColor(255, 192, 192)), 12632319u);
}

TEST_F(CommonTest, TwipsToPixelsRoundsHalvesToEven)
{
    // Fifteen twips to a pixel: 1440 / 15 = 96.
    EXPECT_EQ(TwipsToPixels(1440), 96);
    EXPECT_EQ(TwipsToPixels(22.5), 2);   // 1.5 -> 2
    EXPECT_EQ(TwipsToPixels(37.5), 2);   // 2.5 -> 2
    EXPECT_EQ(TwipsToPixels(52.5), 4);   // 3.5 -> 4
}

TEST_F(CommonTest, TwipsToPixelsHoldsFarPlacesWithinTheWidgetRange)
{
    // 251658225 / 15 = 16777215, the largest value returned. Anything beyond that, infinity
    // included, is clamped to plus or minus 16777215, and NaN gives 0.
    EXPECT_EQ(TwipsToPixels(251658225.0), 16777215);
    EXPECT_EQ(TwipsToPixels(77777777770.0), 16777215);
    EXPECT_EQ(TwipsToPixels(-77777777770.0), -16777215);
    EXPECT_EQ(TwipsToPixels(3.4e38), 16777215);
    EXPECT_EQ(TwipsToPixels(-HUGE_VAL), -16777215);
    EXPECT_EQ(TwipsToPixels(std::nan("")), 0);
    EXPECT_EQ(TwipsToPixels(-1440), -96);
}

TEST_F(CommonTest, BoolSettingsReadNumbersWordsAndDefaults)
{
    struct Case { const char *stored; bool def; bool expected; };
    // Numbers and the words True and False read as booleans; an unreadable text or a missing key
    // gives the default.
    const Case cases[] = {
        {"-1", false, true}, {"1", false, true}, {"0", true, false}, {"True", false, true},
        {"False", true, false}, {"maybe", true, true}, {"maybe", false, false}, {nullptr, true, true},
    };
    for (const Case &c : cases) {
        // The same key is reused, so each case first stores or deletes its own value.
        if (c.stored)
            SaveSetting("Options", "Trig1", c.stored);
        else
            DeleteSetting("Options", "Trig1");
        EXPECT_EQ(GetBoolSetting("Options", "Trig1", c.def), c.expected) << (c.stored ? c.stored : "(unset)");
    }
}

TEST_F(CommonTest, SettingsRoundTripAndDefault)
{
    EXPECT_EQ(GetSetting("Options", "Tips", "1"), "1");
    SaveSetting("Options", "Tips", "0");
    EXPECT_EQ(GetSetting("Options", "Tips", "1"), "0");
}

// Each write replaces the settings file by a new one (a new inode), so an
// unchanged inode shows that nothing was written.
static ino_t SettingsFileInode()
{
    // Uses the same scope and names as the settings store, so fileName gives the file that
    // SaveSetting writes.
    const QString name = QSettings(QSettings::NativeFormat, QSettings::UserScope, "Tallory", "Tallory").fileName();
    struct stat info {};
    // Returns 0 when the file cannot be read, which the test asserts never happens after a save.
    return stat(QFile::encodeName(name).constData(), &info) == 0 ? info.st_ino : 0;
}

TEST_F(CommonTest, SavingTheStoredValueAgainLeavesTheFileAlone)
{
    SaveSetting("File", "Show Tips at Startup", "1");
    const ino_t first = SettingsFileInode();
    ASSERT_NE(first, ino_t(0));
    SaveSetting("File", "Show Tips at Startup", "1");
    EXPECT_EQ(SettingsFileInode(), first);

    // A different text, even one that reads as the same number, is written;
    // so is an empty text for a key that was never stored.
    struct Case { const char *key; const char *value; };
    // The second case writes "1" right after "01", so it differs from the text stored at that
    // moment and must be written.
    const Case cases[] = {{"Show Tips at Startup", "01"}, {"Show Tips at Startup", "1"}, {"Never Stored", ""}};
    for (const Case &c : cases) {
        const ino_t before = SettingsFileInode();
        SaveSetting("File", c.key, c.value);
        EXPECT_NE(SettingsFileInode(), before) << c.key << " = " << c.value;
        EXPECT_EQ(GetSetting("File", c.key, "unset"), c.value) << c.key;
    }
}

TEST_F(CommonTest, ProductFolderLiesInTheDataHome)
{
    // Folder 28 lies under the test home; folder 5 is not supported and throws.
    EXPECT_EQ(SpecialFolder(28), QDir::cleanPath(TestHome() + "/data"));
    EXPECT_EQ(ProductFolder(), SpecialFolder(28) + "/Tallory");
    EXPECT_EQ(ResourceFolder(), ProductFolder() + "/resource");
    EXPECT_THROW(SpecialFolder(5), VbError);
    // The call is repeated so its error fields can be checked, which EXPECT_THROW does not expose.
    try {
        SpecialFolder(5);
    } catch (const VbError &e) {
        EXPECT_EQ(e.number, 513);
        EXPECT_EQ(e.description, "The folder path could not be detected");
    }
}

TEST_F(CommonTest, PathNoCaseFindsExistingFileWhateverItsCase)
{
    const QString folder = TestHome() + "/data/case";
    QDir().mkpath(folder);
    QFile f(folder + "/LastSession.Tdf");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(PathNoCase(folder, "lastsession.tdf"), folder + "/LastSession.Tdf");
    // A name with no match is joined to the folder as given, so a new file can still be made under
    // it.
    EXPECT_EQ(PathNoCase(folder, "New.Tdf"), folder + "/New.Tdf");
}

TEST_F(CommonTest, ScriptedPopupTriggersTheChosenItemInASubmenu)
{
    QMenu menu;
    menu.addAction("Sum of Selection");
    menu.addSeparator();
    QMenu *sub = menu.addMenu("Sine Operations");
    QAction *sine = sub->addAction("Sine");
    bool triggered = false;
    QObject::connect(sine, &QAction::triggered, [&] { triggered = true; });
    // The test environment answers the popup with the item named Sine, which it finds inside the
    // submenu.
    interaction.popupChoices << "Sine";
    EXPECT_EQ(ui().popup(&menu, QPoint()), sine);
    EXPECT_TRUE(triggered);
    // The recorded list shows a separator as "-", a submenu with ">", and the submenu's items with
    // two leading spaces.
    EXPECT_EQ(interaction.calls.last().items,
              (QStringList{"Sum of Selection", "-", ">Sine Operations", "  Sine"}));
}

// Raises a failure from its event handler, as a command that let one go would.
class ThrowingObject : public QObject {
public:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            throw VbError(6, "Test", "Overflow");
        return QObject::event(e);
    }
};

TEST_F(CommonTest, AFailureThatSlipsThroughAHandlerStopsAtTheApplication)
{
    // The application must be a GuardedApplication; its handler is saved here and restored below
    // so later tests keep theirs.
    ASSERT_NE(dynamic_cast<GuardedApplication *>(QCoreApplication::instance()), nullptr);
    const GuardedApplication::EscapeHandler previous = GuardedApplication::escapeHandler();
    QStringList caught;
    GuardedApplication::setEscapeHandler([&](const QString &what) { caught << what; });
    ThrowingObject target;
    QEvent sent(QEvent::User);
    // sendEvent returns false once the throw is caught. The posted event is caught the same way
    // inside processEvents, so exactly two reports arrive.
    EXPECT_FALSE(QCoreApplication::sendEvent(&target, &sent));
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    GuardedApplication::setEscapeHandler(previous);
    EXPECT_EQ(caught, QStringList(2, "VbError 6 Test: Overflow"));
}
