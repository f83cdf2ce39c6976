// Readers meeting broken files: each stops at its step, keeps what it filled,
// shows no message and never crashes.
#include "filestest.h"

#include "files/schemecodec.h"
#include "files/schemereader.h"
#include "files/schemewriter.h"
#include "surface/answerbox.h"
#include "surface/inputbox.h"
#include "surface/labelbox.h"
#include "surface/piepicture.h"
#include "surface/shapes.h"
#include "surface/twipwidgets.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>

namespace {

// Fixture whose saveBroken writes one known scheme, so each test can damage a single item and see
// how far the load got.
class FailureTest : public FilesTest {
protected:
    // Saves a small scheme as "Broken" and closes it (T1 hidden: no LastSession).
    void saveBroken()
    {
        SchemeWindow &w = EnsureSchemeWindow();
        w.T[2]->setText("3");
        w.T[2]->setVisibleBox(true);
        w.T[3]->setText("4");
        w.T[3]->setVisibleBox(true);
        for (int n = 1; n <= 3; ++n) {
            w.L[n]->setText(QString("Label %1").arg(n));
            // The labels are placed at Left 1000, 2000 and 3000.
            w.L[n]->setLeft(1000.0f * n);
            w.L[n]->setVisibleBox(true);
        }
        w.Check2->setChecked(true);
        w.Text4->setText("Broken heading");
        vortex().setFormula(1, "I2 * I3");
        vortex().setPercentage(1, "55");
        w.pic->setVisible(true);
        const SchemeFilePaths paths = NewSchemePaths("Broken");
        SaveSchemeFiles(paths.main, paths.record, paths.pie);
        CloseSchemeWindow();
        DiscardVortex();
        // Image11 is turned off so a test can tell whether a load reached the step that turns it
        // on.
        Shared().Image11->setEnabled(false);
    }
    QString mainPath() const { return product() + "/Broken.Tdf"; }
    QString recordPath() const { return resource() + "/Broken.tdf2"; }
    QString piePath() const { return resource() + "/Broken.Tdf3"; }
};

}  // namespace

TEST_F(FailureTest, MissingMainFileLeavesNoSchemeAndClosesTheStartPage)
{
    EnsureSchemeWindow().T[1]->setText("9");
    // With T1 shown, closing the open scheme writes LastSession.tdf.
    frmCustom()->T[1]->setVisibleBox(true);
    OpenSavedScheme("Nothing.Tdf");
    EXPECT_EQ(frmCustom(), nullptr);
    EXPECT_EQ(startPageClosed, 1);
    EXPECT_TRUE(interaction.calls.isEmpty());
    // The scheme that was open was saved before it closed.
    EXPECT_TRUE(readFile(product() + "/LastSession.tdf").startsWith("9,"));
}

TEST_F(FailureTest, NoEntrySelectedOnlyClosesTheSchemeAndTheStartPage)
{
    EnsureSchemeWindow();
    // An empty entry only closes the open scheme and the start page.
    OpenSavedScheme(QString());
    EXPECT_EQ(frmCustom(), nullptr);
    EXPECT_EQ(startPageClosed, 1);
}

TEST_F(FailureTest, MainFileOf218NumbersOpensNoWindow)
{
    saveBroken();
    QByteArray line = readFile(mainPath());
    // Cutting at the last comma drops the final item, leaving 218 of the 219 numbers, and the line
    // ending is put back.
    writeFile(mainPath(), line.left(line.lastIndexOf(',')) + "\r\n");
    OpenSavedScheme("Broken.Tdf");
    EXPECT_EQ(frmCustom(), nullptr);
    // Too few numbers open no window, and Image11 stays off.
    EXPECT_FALSE(Shared().Image11->isEnabled());
}

TEST_F(FailureTest, ANonNumberItemStopsAtThatBox)
{
    saveBroken();
    // chopped(2) removes the trailing "\r\n" before the line is split into items.
    QList<QByteArray> items = readFile(mainPath()).chopped(2).split(',');
    // Index 6 is the 7th item of the main file.
    items[6] = "x";   // T3's value
    writeFile(mainPath(), items.join(',') + "\r\n");
    OpenSavedScheme("Broken.Tdf");
    SchemeWindow *w = frmCustom();
    ASSERT_NE(w, nullptr);
    // T2, read before the bad item, is filled and shown; loaded numbers come back with a leading
    // space.
    EXPECT_EQ(w->T[2]->text(), " 3");
    EXPECT_TRUE(w->T[2]->Visible());
    // T3 and every label after it are left empty and hidden.
    EXPECT_EQ(w->T[3]->text(), "");
    EXPECT_FALSE(w->T[3]->Visible());
    EXPECT_EQ(w->L[1]->text(), "");
    EXPECT_FALSE(Shared().Image11->isEnabled());
    EXPECT_EQ(startPageClosed, 1);
}

TEST_F(FailureTest, RecordFileOf88RecordsFailsAfterTheBoxes)
{
    saveBroken();
    // 481 more bytes make one record too many, 88 instead of 87, and the load stops after the
    // boxes, before the labels.
    writeFile(recordPath(), readFile(recordPath()) + QByteArray(481, ' '));
    OpenSavedScheme("Broken.Tdf");
    SchemeWindow *w = frmCustom();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->T[3]->text(), " 4");
    EXPECT_EQ(w->L[1]->text(), "");
    EXPECT_FALSE(w->L[1]->Visible());
    EXPECT_EQ(vortex().formula(1), "");
    EXPECT_FALSE(Shared().Image11->isEnabled());
}

TEST_F(FailureTest, RecordFileWithSomeBytesMoreStillReads87)
{
    saveBroken();
    // 240 bytes are less than one 481-byte record, so the file still reads as 87 records and the
    // load runs to the end.
    writeFile(recordPath(), readFile(recordPath()) + QByteArray(240, ' '));
    OpenSavedScheme("Broken.Tdf");
    ASSERT_NE(frmCustom(), nullptr);
    EXPECT_EQ(frmCustom()->Text4->text(), "Broken heading");
    EXPECT_TRUE(Shared().Image11->isEnabled());
}

TEST_F(FailureTest, ALabelFieldThatIsNoNumberStopsAtThatLabel)
{
    saveBroken();
    QByteArray bytes = readFile(recordPath());
    // Record 3 starts at 2 * 481; its 15-byte field at offset 200 is overwritten with non-numeric
    // text.
    bytes.replace(2 * 481 + 200, 15, QByteArray("abc").leftJustified(15, ' '));   // L3's Left
    writeFile(recordPath(), bytes);
    OpenSavedScheme("Broken.Tdf");
    SchemeWindow *w = frmCustom();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->L[2]->Visible());
    // L2, read before the bad record, keeps Left 2000 and is shown.
    EXPECT_EQ(w->L[2]->Left(), 2000);
    EXPECT_EQ(w->L[3]->text(), "Label 3");   // its text came before the failing Left
    EXPECT_FALSE(w->L[3]->Visible());
    EXPECT_FALSE(w->Text4->isVisibleTo(w));   // the heading comes later
    EXPECT_FALSE(Shared().Image11->isEnabled());
}

TEST_F(FailureTest, MissingRecordFileIsNotCreatedAndStopsAtTheFirstLabel)
{
    saveBroken();
    QFile::remove(recordPath());
    OpenSavedScheme("Broken.Tdf");
    ASSERT_NE(frmCustom(), nullptr);
    EXPECT_EQ(frmCustom()->T[2]->text(), " 3");
    // The reader creates no record file, in either letter case.
    EXPECT_FALSE(QFile::exists(recordPath()));
    EXPECT_FALSE(QFile::exists(resource() + "/Broken.Tdf2"));
}

TEST_F(FailureTest, MissingPieFileKeepsEverythingButThePie)
{
    saveBroken();
    QFile::remove(piePath());
    OpenSavedScheme("Broken.Tdf");
    SchemeWindow *w = frmCustom();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Text4->text(), "Broken heading");
    EXPECT_EQ(vortex().formula(1), "I2 * I3");
    // 12 is I2 times I3, 3 times 4, from the loaded formula.
    EXPECT_EQ(w->A[1]->text(), "12");   // recalculated when the empty inputs were blanked
    // Without a pie file the percentage reads as "0" and the pie stays hidden, while the other
    // steps still run and Image11 is turned on.
    EXPECT_EQ(vortex().percentage(1), "0");
    EXPECT_FALSE(w->pic->isVisibleFlag());
    EXPECT_TRUE(Shared().Image11->isEnabled());
    EXPECT_EQ(startPageClosed, 1);
    EXPECT_TRUE(interaction.calls.isEmpty());
}

TEST_F(FailureTest, HeadingFlagTwoLeavesTheFreshHeading)
{
    saveBroken();
    QList<QByteArray> items = readFile(mainPath()).chopped(2).split(',');
    // Index 216 is the 217th item; 2 is neither on nor off, so the heading stays as a fresh window
    // has it: unchecked, hidden and "Heading".
    items[216] = "2";
    writeFile(mainPath(), items.join(',') + "\r\n");
    OpenSavedScheme("Broken.Tdf");
    SchemeWindow *w = frmCustom();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->Check2->isChecked());
    EXPECT_FALSE(w->Text4->isVisibleTo(w));
    EXPECT_EQ(w->Text4->text(), "Heading");
}

TEST_F(FailureTest, AFailedReadLeavesTheFilesFreeForTheNextSave)
{
    saveBroken();
    QFile::remove(piePath());
    OpenSavedScheme("Broken.Tdf");
    ASSERT_NE(frmCustom(), nullptr);
    const SchemeFilePaths paths = SavedSchemePaths("Broken.Tdf");
    // The save after a failed read succeeds and writes the missing pie file again, so the read
    // left no file held.
    EXPECT_NO_THROW(SaveSchemeFiles(paths.main, paths.record, paths.pie));
    EXPECT_TRUE(QFile::exists(piePath()));
}

TEST_F(FailureTest, ASaveThatFailsKeepsTheEarlierFilesWhole)
{
    saveBroken();
    const QByteArray before = readFile(mainPath());
    // With the resource folder gone the companions cannot be written; the save throws and the main
    // file keeps its earlier bytes.
    QDir(resource()).removeRecursively();
    EnsureSchemeWindow().T[1]->setText("99");
    const SchemeFilePaths paths = SavedSchemePaths("Broken.Tdf");
    EXPECT_THROW(SaveSchemeFiles(paths.main, paths.record, paths.pie), std::exception);
    EXPECT_EQ(readFile(mainPath()), before);
    // The automatic save fails as silently.
    frmCustom()->T[1]->setVisibleBox(true);
    CloseSchemeWindow();
    // The close's automatic save of LastSession also fails, and shows no message.
    EXPECT_FALSE(QFile::exists(product() + "/LastSession.tdf"));
    EXPECT_TRUE(interaction.calls.isEmpty());
}

TEST_F(FailureTest, APieSectionBeyondSixteenBitsFailsAtTheDrawingNotWrapsRound)
{
    saveBroken();
    const QByteArray bitmapBefore = readFile(product() + "/image196401.bmp");
    // 40000 is larger than 32767, the largest signed 16-bit value.
    writeFile(piePath(), "40000,30,0,0,0,0,0,0,0\r\n");
    OpenSavedScheme("Broken.Tdf");
    SchemeWindow *w = frmCustom();
    ASSERT_NE(w, nullptr);
    // Step 15 is done: the percentages are in the store and the tray icon is on.
    EXPECT_EQ(vortex().percentage(1), " 40000");
    EXPECT_EQ(vortex().percentage(2), " 30");
    EXPECT_TRUE(Shared().Image11->isEnabled());
    // The drawing failed: no pie shown, the bitmap left as it was.
    EXPECT_FALSE(w->pic->isVisibleFlag());
    // The failed drawing leaves the pie bitmap as it was and the pie hidden.
    EXPECT_EQ(readFile(product() + "/image196401.bmp"), bitmapBefore);
    EXPECT_EQ(startPageClosed, 1);
    EXPECT_TRUE(interaction.calls.isEmpty());
}

TEST_F(FailureTest, ARectangleFieldThatIsNoNumberStopsBeforeTheHeadingAndKeepsUndoBox)
{
    // Rectangle 1 shown, rectangle 2's Height unreadable.
    SchemeWindow &w = EnsureSchemeWindow();
    w.L[1]->setText("Grouped");
    w.L[1]->setLeft(2500);
    w.L[1]->setTop(3100);
    w.L[1]->setVisibleBox(true);
    w.Shape1[0]->setLeft(2400);
    w.Shape1[0]->setTop(3000);
    w.Shape1[0]->setWidth_(2400);
    w.Shape1[0]->setHeight_(1500);
    w.Shape1[0]->setVisible(true);
    w.Check2->setChecked(true);
    w.Text4->setText("After the rectangles");
    vortex().setFormula(1, "I1 * 2");
    const SchemeFilePaths p = NewSchemePaths("Rect");
    SaveSchemeFiles(p.main, p.record, p.pie);
    CloseSchemeWindow();
    DiscardVortex();
    QByteArray bytes = readFile(p.record);
    // Record 58 starts at 57 * 481; its first 200 bytes are overwritten with non-numeric text.
    bytes.replace(57 * 481, 200, QByteArray("tall").leftJustified(200, ' '));   // record 58
    writeFile(p.record, bytes);
    Shared().Image11->setEnabled(false);

    OpenSavedScheme("Rect.Tdf");
    SchemeWindow *back = frmCustom();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->Shape1[0]->visibleFlag());
    // Rectangle 1, read before the failure, is shown, and the counter reads 2.
    EXPECT_EQ(back->Text3[1]->text(), "2");
    EXPECT_TRUE(back->mnuRemove->isEnabled());          // the counter says one is shown
    // Labels were marked before the failing record, so L1 keeps the marked back colour.
    EXPECT_EQ(back->L[1]->BackColor(), 8454143u);       // marked before the failure
    EXPECT_FALSE(back->Check2->isChecked());            // the heading comes later
    EXPECT_EQ(back->Text4->text(), "Heading");
    // Everything after the rectangles, the heading and the formula included, is left unloaded.
    EXPECT_EQ(vortex().formula(1), "");
    EXPECT_FALSE(Shared().Image11->isEnabled());
    EXPECT_EQ(startPageClosed, 1);
}

// A place or size far beyond any screen is a number the windows cannot take:
// the reader fails there as on any other bad item, and nothing overflows.
TEST_F(FailureTest, APlaceFarBeyondAnyScreenStopsTheLoadThere)
{
    struct Case {
        const char *what;
        // The 1-based item number is why the item's index is mainItem - 1.
        int mainItem;        // 1-based item of the main file, or 0
        int recordOffset;    // byte offset in the record file, or -1
        int width;
        const char *text;
        bool t3Placed, l3Text;
    };
    const Case cases[] = {
        {"T3's Left", 8, -1, 0, "77777777770", false, false},
        {"T3's Top", 9, -1, 0, "-77777777770", false, false},
        {"the pie's Top", 219, -1, 0, "3.4E+38", true, false},
        {"L3's Left", 0, 2 * 481 + 200, 15, "77777777770", true, true},
        {"L3's Width", 0, 2 * 481 + 230, 15, "-1E+15", true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        saveBroken();
        if (c.mainItem) {
            QList<QByteArray> items = readFile(mainPath()).chopped(2).split(',');
            items[c.mainItem - 1] = c.text;
            writeFile(mainPath(), items.join(',') + "\r\n");
        } else {
            QByteArray bytes = readFile(recordPath());
            bytes.replace(c.recordOffset, c.width, QByteArray(c.text).leftJustified(c.width, ' '));
            writeFile(recordPath(), bytes);
        }
        // The counters are reset each round because each saveBroken and close adds to them.
        startPageClosed = 0;
        interaction.calls.clear();
        OpenSavedScheme("Broken.Tdf");
        SchemeWindow *w = frmCustom();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(startPageClosed, 1);
        // A bad item of the main file fails silently; a bad record says the scheme is damaged.
        if (c.mainItem)
            EXPECT_TRUE(interaction.calls.isEmpty());
        else
            EXPECT_EQ(interaction.messages(),
                      QStringList{"Part of the scheme could not be read: Broken.tdf2 is damaged."});
        EXPECT_EQ(w->T[3]->text(), " 4");   // the value comes before its place
        // Only a bad Left or Top of T3 itself leaves T3 hidden; a later bad item finds T3 already
        // placed.
        EXPECT_EQ(w->T[3]->Visible(), c.t3Placed);
        EXPECT_EQ(w->L[3]->text(), c.l3Text ? "Label 3" : "");
        EXPECT_FALSE(w->L[3]->Visible());
        EXPECT_FALSE(w->Text4->isVisibleTo(w));   // the heading comes later
        EXPECT_FALSE(Shared().Image11->isEnabled());
        // Every child widget's x plus width stays below 2 * 16777215, so no bad value produced an
        // out-of-range place.
        for (QWidget *box : w->findChildren<QWidget *>())
            EXPECT_LT(std::abs(box->x()) + std::abs(box->width()), 2 * 16777215) << box->objectName().toStdString();
        // Closing and discarding lets the next round's saveBroken start from a fresh window and
        // store.
        CloseSchemeWindow();
        DiscardVortex();
    }
}

// Places as far out as a window can still go load whole.
TEST_F(FailureTest, APlaceAtTheEdgeOfTheWidgetRangeStillLoads)
{
    saveBroken();
    QList<QByteArray> items = readFile(mainPath()).chopped(2).split(',');
    // 251658225 is 15 times 16777215, so the stored Left gives that many pixels, still a place a
    // widget can take.
    items[7] = "251658225";   // T3's Left: 16777215 pixels
    writeFile(mainPath(), items.join(',') + "\r\n");
    OpenSavedScheme("Broken.Tdf");
    SchemeWindow *w = frmCustom();
    ASSERT_NE(w, nullptr);
    // The Left comes back exactly, and the load runs on to the heading and Image11.
    EXPECT_EQ(w->T[3]->Left(), 251658225.0f);
    EXPECT_EQ(w->Text4->text(), "Broken heading");
    EXPECT_TRUE(Shared().Image11->isEnabled());
}
