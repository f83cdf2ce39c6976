#include "common/settings.h"
#include "common/specialfolder.h"
#include "common/twips.h"
#include "common/vbcolor.h"
#include "common/vberror.h"
#include "testenv.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>

class CommonTest : public TalloryTest {};

TEST_F(CommonTest, ColourNumbersKeepRedInTheLowByte)
{
    EXPECT_EQ(VbColor(16777152), QColor(192, 255, 255));
    EXPECT_EQ(VbColor(12632319), QColor(255, 192, 192));
    EXPECT_EQ(VbColorNumber(QColor(255, 192, 192)), 12632319u);
}

TEST_F(CommonTest, TwipsToPixelsRoundsHalvesToEven)
{
    EXPECT_EQ(TwipsToPixels(1440), 96);
    EXPECT_EQ(TwipsToPixels(22.5), 2);   // 1.5 -> 2
    EXPECT_EQ(TwipsToPixels(37.5), 2);   // 2.5 -> 2
    EXPECT_EQ(TwipsToPixels(52.5), 4);   // 3.5 -> 4
}

TEST_F(CommonTest, BoolSettingsReadNumbersWordsAndDefaults)
{
    struct Case { const char *stored; bool def; bool expected; };
    const Case cases[] = {
        {"-1", false, true}, {"1", false, true}, {"0", true, false}, {"True", false, true},
        {"False", true, false}, {"maybe", true, true}, {"maybe", false, false}, {nullptr, true, true},
    };
    for (const Case &c : cases) {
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

TEST_F(CommonTest, ProductFolderLiesInTheDataHome)
{
    EXPECT_EQ(SpecialFolder(28), QDir::cleanPath(TestHome() + "/data"));
    EXPECT_EQ(ProductFolder(), SpecialFolder(28) + "/Tallory");
    EXPECT_EQ(ResourceFolder(), ProductFolder() + "/resource");
    EXPECT_THROW(SpecialFolder(5), VbError);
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
    interaction.popupChoices << "Sine";
    EXPECT_EQ(ui().popup(&menu, QPoint()), sine);
    EXPECT_TRUE(triggered);
    EXPECT_EQ(interaction.calls.last().items,
              (QStringList{"Sum of Selection", "-", ">Sine Operations", "  Sine"}));
}
