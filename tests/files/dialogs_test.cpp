// The Save As dialog, the delete dialog, grouped labels and the product folders.
#include "filestest.h"

#include "common/vbcolor.h"
#include "files/schemereader.h"
#include "files/schemewriter.h"
#include "surface/answerbox.h"
#include "surface/inputbox.h"
#include "surface/labelbox.h"
#include "surface/schemenotices.h"
#include "surface/shapes.h"
#include "surface/twipwidgets.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

namespace {

// Fixture for the Save As dialog whose helpers drive it through real widget events, so each save
// goes through the same path as the user's clicks and keys.
class SaveDialogTest : public FilesTest {
protected:
    // Puts "5" into T1 of the scheme window first, so every save writes a known first number; the
    // checks that the main file starts with "5," rely on it. The dialog is returned only after it
    // is the active window.
    SaveDialog *open()
    {
        EnsureSchemeWindow().T[1]->setText("5");
        ShowSaveDialog();
        // The user's keys come after the dialog has become the active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(frmSave()));
        return frmSave();
    }
    // Image4 is the dialog's save control; clicking it runs the same checks and writes as Enter in
    // the name field.
    void clickSave() { QTest::mouseClick(frmSave()->Image4, Qt::LeftButton); }
    // A real click on a list entry, as the user makes it.
    void clickEntry(QListWidgetItem *item)
    {
        // The item's rectangle is given in viewport coordinates, so the click goes to the viewport
        // at that rectangle's centre; the list is shown first so the rectangle is laid out.
        QListWidget *list = frmSave()->File1;
        list->show();
        const QRect rect = list->visualItemRect(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }
    // The field is clicked before typing because a click empties it, so the keys replace the hint
    // instead of being added to it.
    void typeName(const QString &name)
    {
        QTest::mouseClick(frmSave()->nameField, Qt::LeftButton);
        QTest::keyClicks(frmSave()->nameField, name);
    }
};

class DeleteTest : public FilesTest {
protected:
    // Writes a full set under the given name without the dialog, passing all four paths that
    // NewSchemePaths gives.
    void saveAs(const QString &name)
    {
        EnsureSchemeWindow();
        const SchemeFilePaths p = NewSchemePaths(name);
        SaveSchemeFiles(p.main, p.record, p.pie, p.marker);
    }
};

class GroupedLabelsTest : public FilesTest {};

}  // namespace

// Only Budget.Tdf and LastSession.tdf are listed: notes.txt has another extension, the hidden file
// is left out, and the extension matches as Tdf and as tdf.
TEST_F(SaveDialogTest, OpensWithItsHintAndTheSavedSchemes)
{
    writeFile(product() + "/Budget.Tdf", "");
    writeFile(product() + "/LastSession.tdf", "");
    writeFile(product() + "/notes.txt", "");
    writeFile(product() + "/.Hidden.Tdf", "");   // hidden files are not listed
    SaveDialog *d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Save As");
    // The dialog keeps a fixed 297 by 297 size.
    EXPECT_EQ(d->size(), QSize(297, 297));
    EXPECT_EQ(d->nameField->text(), "     Do not use an extension");
    EXPECT_EQ(d->File1->count(), 2);
    EXPECT_EQ(d->File1->item(0)->text(), "Budget.Tdf");
    EXPECT_EQ(d->File1->item(1)->text(), "LastSession.tdf");
    EXPECT_TRUE(d->windowFlags() & Qt::WindowStaysOnTopHint);
    // The scheme window's "Save Scheme" shows it through the wiring.
    CloseSaveDialog();
    emit SchemeNotices().saveRequested();
    EXPECT_NE(frmSave(), nullptr);
}

TEST_F(SaveDialogTest, ANewNameWritesTheThreeFilesAndTheMarkerWhileAGraphIsPending)
{
    open();
    // The flag is set after the dialog is open, so only the save reads it.
    Shared().GraphPending = 1;
    typeName("Budget");
    clickSave();
    EXPECT_TRUE(QFile::exists(product() + "/Budget.Tdf"));
    // Each companion has its own exact letter case (tdf2, Tdf3, Grf), which matters on
    // case-sensitive file systems.
    EXPECT_TRUE(QFile::exists(resource() + "/Budget.tdf2"));
    EXPECT_TRUE(QFile::exists(resource() + "/Budget.Tdf3"));
    EXPECT_TRUE(QFile::exists(resource() + "/Budget.Grf"));
    // A save under a new name writes the Grf marker and resets GraphPending from 1 to 0.
    EXPECT_EQ(Shared().GraphPending, 0);
    EXPECT_EQ(frmSave(), nullptr);
    // A successful save shows no message.
    EXPECT_TRUE(interaction.messages().isEmpty());

    // A second save under the same name replaces the files and makes no marker.
    QFile::remove(resource() + "/Budget.Grf");
    open();
    typeName("Budget");
    clickSave();
    EXPECT_FALSE(QFile::exists(resource() + "/Budget.Grf"));
}

// Clicking an existing entry copies its full name, extension included, into the field, and saving
// overwrites that set in place.
TEST_F(SaveDialogTest, ClickingAnEntrySavesOverItWithoutMarker)
{
    writeFile(product() + "/Budget.Tdf", "old");
    writeFile(resource() + "/Budget.tdf2", "old");
    SaveDialog *d = open();
    Shared().GraphPending = 1;
    QListWidgetItem *item = d->File1->item(0);
    clickEntry(item);
    EXPECT_EQ(d->nameField->text(), "Budget.Tdf");
    clickSave();
    // "5," is the T1 value that open() put in.
    EXPECT_TRUE(readFile(product() + "/Budget.Tdf").startsWith("5,"));
    // 41847 is 87 records of 481 bytes, so the old "old" content is replaced by a full record file
    // rather than added to.
    EXPECT_EQ(readFile(resource() + "/Budget.tdf2").size(), 41847);
    // The existing lower-case tdf2 is the one written; no second file differing only in case
    // appears.
    EXPECT_FALSE(QFile::exists(resource() + "/Budget.Tdf2"));
    EXPECT_TRUE(QFile::exists(resource() + "/Budget.Tdf3"));
    // The entry's own .Tdf is not appended a second time.
    EXPECT_FALSE(QFile::exists(product() + "/Budget.Tdf.Tdf"));
    EXPECT_FALSE(QFile::exists(resource() + "/Budget.Grf"));
    // Saving over an entry writes no marker and leaves GraphPending at 1.
    EXPECT_EQ(Shared().GraphPending, 1);
}

// Editing the picked entry's text makes it a new name: "Budget.Tdx" gets .Tdf appended, and the
// old file keeps its "old" content.
TEST_F(SaveDialogTest, AChangedEntryNameIsANewName)
{
    writeFile(product() + "/Budget.Tdf", "old");
    SaveDialog *d = open();
    QListWidgetItem *item = d->File1->item(0);
    clickEntry(item);
    d->nameField->setText("Budget.Tdx");
    clickSave();
    EXPECT_TRUE(QFile::exists(product() + "/Budget.Tdx.Tdf"));
    EXPECT_EQ(readFile(product() + "/Budget.Tdf"), "old");
}

TEST_F(SaveDialogTest, NoNameTheHintOrAnUnsafeNameIsRefusedAndTheDialogComesBack)
{
    // Empty text, the untouched hint, names with either kind of path separator, and names that are
    // or begin with dots are all refused.
    const QStringList refused = {"", "     Do not use an extension", "../escape", "a/b", "a\\b", ".", "..", ".hidden", "...", ". Budget"};
    for (const QString &name : refused) {
        SCOPED_TRACE(name.toStdString());
        // Calls are cleared each round so messages() holds only this name's message.
        interaction.calls.clear();
        open();
        frmSave()->nameField->setText(name);
        clickSave();
        EXPECT_EQ(interaction.messages(), QStringList{"Please select a file."});
        EXPECT_EQ(interaction.callsOf("message")[0].title, "Tallory Help");
        ASSERT_NE(frmSave(), nullptr);
        // The refused dialog comes back with the hint restored, not the refused text.
        EXPECT_EQ(frmSave()->nameField->text(), "     Do not use an extension");
        CloseSaveDialog();
    }
    // QDir::Hidden is included so a dot-named file written by any refused name would also be
    // counted.
    EXPECT_EQ(QDir(product()).entryList({"*.Tdf"}, QDir::Files | QDir::Hidden).size(), 0);
    EXPECT_EQ(QDir(resource()).entryList({"*.tdf2", "*.Tdf3", "*.Grf"}, QDir::Files | QDir::Hidden).size(), 0);
    // A "../escape" taken as a path would land here, outside the product folder.
    EXPECT_FALSE(QFile::exists(TestHome() + "/data/escape.Tdf"));
}

TEST_F(SaveDialogTest, ANumberNoFileCanHoldIsNamedByItsBoxAndTheDialogComesBack)
{
    struct Case {
        const char *box;
        const char *text;
        const char *named;
    };
    const Case cases[] = {{"T", "1E400", "I1"}, {"T", "-2E308", "I1"}, {"A", "1E309", "A1"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        interaction.calls.clear();
        open();
        // This is the window open() already filled, so the bad text replaces T1's "5" or joins it.
        SchemeWindow &w = EnsureSchemeWindow();
        if (c.box[0] == 'T')
            w.T[1]->setText(c.text);
        else
            w.A[1]->setText(c.text);
        // A5 also holds a number too large, but only the first failing box is named.
        w.A[5]->setText("2E400");  // a later box: the first one is named
        typeName("Budget");
        clickSave();
        EXPECT_EQ(interaction.messages(),
                  QStringList{QStringLiteral("The number in box %1 is too large to be saved. "
                                             "Please change it and save again.").arg(c.named)});
        EXPECT_EQ(interaction.callsOf("message")[0].title, "Tallory");
        EXPECT_NE(frmSave(), nullptr);
        EXPECT_FALSE(QFile::exists(product() + "/Budget.Tdf"));
        // The boxes are reset so the next case starts with one bad box.
        w.T[1]->setText("5");
        w.A[1]->setText("");
        w.A[5]->setText("");
        CloseSaveDialog();
    }
    // Once the box holds a number again, the same name saves.
    interaction.calls.clear();
    open();
    typeName("Budget");
    clickSave();
    EXPECT_TRUE(interaction.messages().isEmpty());
    EXPECT_TRUE(QFile::exists(product() + "/Budget.Tdf"));
}

TEST_F(SaveDialogTest, EnterInTheNameFieldIsTheSaveCommand)
{
    // Return and the keypad's Enter both save under the typed name and close.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(int(key));
        // The file is removed so each key's round shows that this key wrote it.
        QFile::remove(product() + "/Budget.Tdf");
        open();
        typeName("Budget");
        QTest::keyClick(frmSave()->nameField, key);
        EXPECT_TRUE(QFile::exists(product() + "/Budget.Tdf"));
        EXPECT_TRUE(QFile::exists(resource() + "/Budget.tdf2"));
        EXPECT_EQ(frmSave(), nullptr);
    }
    EXPECT_TRUE(interaction.messages().isEmpty());

    // The untouched hint is refused as Save refuses it, and the dialog comes back.
    open();
    QTest::keyClick(frmSave()->nameField, Qt::Key_Return);
    EXPECT_EQ(interaction.messages(), QStringList{"Please select a file."});
    ASSERT_NE(frmSave(), nullptr);
    // Only the file from the key rounds is left; the refused Return wrote nothing.
    EXPECT_EQ(QDir(product()).entryList({"*.Tdf"}, QDir::Files), QStringList{"Budget.Tdf"});
}

// The first click in typeName clears the hint and turns the text black; a second click clears
// typed text too, so saving then meets an empty name and is refused.
TEST_F(SaveDialogTest, ClickingTheNameFieldEmptiesItAndMakesItBlack)
{
    SaveDialog *d = open();
    typeName("Budget");
    EXPECT_EQ(d->nameField->text(), "Budget");
    EXPECT_EQ(d->nameField->palette().color(QPalette::Text), QColor(Qt::black));
    QTest::mouseClick(d->nameField, Qt::LeftButton);
    EXPECT_EQ(d->nameField->text(), "");
    clickSave();
    EXPECT_EQ(interaction.messages(), QStringList{"Please select a file."});
}

TEST_F(SaveDialogTest, AMissingResourceFolderFailsWithTheMessageAndKeepsTheMarkerRule)
{
    // With the resource folder gone, nothing is written, not even the main file in the product
    // folder.
    QDir(resource()).removeRecursively();
    open();
    Shared().GraphPending = 1;
    typeName("Budget");
    clickSave();
    EXPECT_EQ(interaction.messages(), QStringList{"The scheme could not be saved: the folder cannot be written."});
    // value(0) gives an empty call instead of an out-of-range read when no message was shown.
    EXPECT_EQ(interaction.callsOf("message").value(0).title, "Tallory");
    EXPECT_FALSE(QFile::exists(product() + "/Budget.Tdf"));
    // A failed save leaves the dialog open for another try.
    EXPECT_NE(frmSave(), nullptr);
}

TEST_F(SaveDialogTest, ClosingTheSchemeClosesTheDialog)
{
    open();
    ASSERT_NE(frmSave(), nullptr);
    // Closing the scheme window also closes an open Save As dialog.
    frmCustom()->closeImageClick();
    EXPECT_EQ(frmSave(), nullptr);
}

// Image1 confirms: the main file and every companion are removed whatever their case, a file of
// another name is kept, the start page is shown once and no message appears.
TEST_F(DeleteTest, DeleteFileRemovesTheWholeSetWhateverTheCase)
{
    saveAs("Budget");
    writeFile(resource() + "/Budget.Grf", "");
    writeFile(resource() + "/Other.tdf2", "keep");
    ShowDeleteDialog("Budget.Tdf");
    DeleteDialog *d = frmDelete();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Tallory");
    EXPECT_EQ(d->Label1->text(), "Are you sure you want to delete this file?");
    EXPECT_EQ(d->Label2->text(), "Budget.Tdf");
    QTest::mouseClick(d->Image1, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(product() + "/Budget.Tdf"));
    EXPECT_FALSE(QFile::exists(resource() + "/Budget.tdf2"));
    EXPECT_FALSE(QFile::exists(resource() + "/Budget.Tdf3"));
    EXPECT_FALSE(QFile::exists(resource() + "/Budget.Grf"));
    EXPECT_TRUE(QFile::exists(resource() + "/Other.tdf2"));
    EXPECT_EQ(startPageShown, 1);
    EXPECT_EQ(frmDelete(), nullptr);
    EXPECT_TRUE(interaction.calls.isEmpty());
}

TEST_F(DeleteTest, MissingCompanionsArePassedOverAndCloseRemovesNothing)
{
    writeFile(product() + "/LastSession.tdf", "x");
    writeFile(resource() + "/LastSession.Grf", "");
    ShowDeleteDialog("LastSession.tdf");
    // Image8 closes the dialog without removing anything or showing the start page.
    QTest::mouseClick(frmDelete()->Image8, Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(product() + "/LastSession.tdf"));
    EXPECT_EQ(startPageShown, 0);
    EXPECT_EQ(frmDelete(), nullptr);

    ShowDeleteDialog("LastSession.tdf");
    // With only the main file and its marker present, the missing tdf2 and Tdf3 are passed over
    // and the two that exist are removed.
    frmDelete()->deleteClick();
    EXPECT_FALSE(QFile::exists(product() + "/LastSession.tdf"));
    EXPECT_FALSE(QFile::exists(resource() + "/LastSession.Grf"));
    EXPECT_EQ(startPageShown, 1);
}

TEST_F(DeleteTest, OnlyFilesInsideTheTwoFoldersAreEverRemoved)
{
    const QString outside = TestHome() + "/data/outside.Tdf";
    writeFile(outside, "keep");
    writeFile(product() + "/Tdf plan.Tdf", "x");
    writeFile(resource() + "/Tdf plan.Grf", "");
    // Parent references, an absolute path, ".." and a backslash name each remove nothing, and ".."
    // does not take the resource folder.
    for (const QString &entry : {QString("../outside.Tdf"), QString("/etc/passwd"), QString(".."), QString("a\\b")})
        DeleteSchemeFiles(entry);
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_TRUE(QDir(resource()).exists());
    // The "Tdf" at the start of the stem is left alone; only the extension is swapped, giving "Tdf
    // plan.Grf".
    DeleteSchemeFiles("Tdf plan.Tdf");
    EXPECT_FALSE(QFile::exists(product() + "/Tdf plan.Tdf"));
    EXPECT_FALSE(QFile::exists(resource() + "/Tdf plan.Grf"));
}

TEST_F(GroupedLabelsTest, OnlyCornersInsideShownRectanglesHalfOpenAndNotGraphical)
{
    SchemeWindow &w = EnsureSchemeWindow();
    ShapeBox *r = w.Shape1[0];
    // Rectangle 0 covers left 2400 up to but not including 4800, and top 3000 up to but not
    // including 4500.
    r->setLeft(2400);
    r->setTop(3000);
    r->setWidth_(2400);
    r->setHeight_(1500);
    r->setVisible(true);
    struct Case { float left, top; uint back; bool marked; };
    const Case cases[] = {
        {2400, 3000, VbWhite, true},             // on the left and top edges
        {4799, 4499, VbWhite, true},
        {4800, 3100, VbWhite, false},            // on the right edge
        {2500, 4500, VbWhite, false},            // on the bottom edge
        {2300, 3100, VbWhite, false},            // overlapping, corner outside
        {3000, 3500, GraphicalLabelColor, false},
        {3000, 3600, NewLabelColor, true},       // hidden and never placed: marked too
        {10900, 4200, VbWhite, false},           // in the never-placed rectangle 2's design place
    };
    // Labels L1 to L8 take one case each, in table order.
    int n = 1;
    for (const Case &c : cases) {
        w.L[n]->setLeft(c.left);
        w.L[n]->setTop(c.top);
        w.L[n]->setBackColor(c.back);
        ++n;
    }
    MarkGroupedLabels();
    n = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(n);
        LabelBox *l = w.L[n++];
        // Marked labels take back colour 8454143 and fore colour 8388608; all others keep the
        // colour they were given.
        EXPECT_EQ(l->BackColor(), c.marked ? 8454143u : c.back);
        if (c.marked) {
            EXPECT_EQ(l->ForeColor(), 8388608u);
        }
    }
}

// With all seven rectangles shown, the counter in Text3[1] loads as 8, one more than the shown
// count, and grouping is greyed because no rectangle is left.
TEST_F(GroupedLabelsTest, ALoadShowingAllSevenRectanglesGreysGroupingBox)
{
    SchemeWindow &w = EnsureSchemeWindow();
    for (int j = 0; j <= 6; ++j)
        w.Shape1[j]->setVisible(true);
    const SchemeFilePaths p = NewSchemePaths("Seven");
    SaveSchemeFiles(p.main, p.record, p.pie);
    CloseSchemeWindow();
    OpenSavedScheme("Seven.Tdf");
    ASSERT_NE(frmCustom(), nullptr);
    EXPECT_EQ(frmCustom()->Text3[1]->text(), "8");
    EXPECT_FALSE(frmCustom()->mnuGroup->isEnabled());
    EXPECT_TRUE(frmCustom()->mnuRemove->isEnabled());
}

// With no rectangle shown the counter is 1, removal is greyed and no label is marked.
TEST_F(GroupedLabelsTest, ALoadWithNoRectangleLeavesUndoBoxGreyed)
{
    EnsureSchemeWindow().L[1]->setVisibleBox(true);
    const SchemeFilePaths p = NewSchemePaths("None");
    SaveSchemeFiles(p.main, p.record, p.pie);
    CloseSchemeWindow();
    OpenSavedScheme("None.Tdf");
    ASSERT_NE(frmCustom(), nullptr);
    EXPECT_EQ(frmCustom()->Text3[1]->text(), "1");
    EXPECT_FALSE(frmCustom()->mnuRemove->isEnabled());
    EXPECT_TRUE(frmCustom()->mnuGroup->isEnabled());
    EXPECT_EQ(frmCustom()->L[1]->BackColor(), VbWhite);
}

TEST_F(FilesTest, ProductFoldersAreMadeOnceWithMarkersAndPieBitmaps)
{
    // Removing the product folder also removes the resource folder inside it.
    QDir(product()).removeRecursively();
    EnsureProductFolders();
    EXPECT_TRUE(QFile::exists(product() + "/Zolm.txt"));
    EXPECT_TRUE(QFile::exists(resource() + "/Zoln.txt"));
    EXPECT_FALSE(QImage(product() + "/image1964.bmp").isNull());
    EXPECT_FALSE(QImage(product() + "/image196401.bmp").isNull());
    // A folder holding a file is left alone.
    QFile::remove(product() + "/image1964.bmp");
    EnsureProductFolders();
    EXPECT_FALSE(QFile::exists(product() + "/image1964.bmp"));
    // A product folder holding only its resource folder counts as empty.
    for (const QString &f : QDir(product()).entryList(QDir::Files))
        QFile::remove(product() + '/' + f);
    EnsureProductFolders();
    EXPECT_TRUE(QFile::exists(product() + "/Zolm.txt"));
    EXPECT_TRUE(QFile::exists(product() + "/image1964.bmp"));
    // Only ordinary files count: folders holding nothing but a hidden file are empty.
    for (const QString &f : QDir(product()).entryList(QDir::Files))
        QFile::remove(product() + '/' + f);
    QFile::remove(resource() + "/Zoln.txt");
    writeFile(product() + "/.hidden", "");
    writeFile(resource() + "/.hidden", "");
    EnsureProductFolders();
    EXPECT_TRUE(QFile::exists(product() + "/Zolm.txt"));
    EXPECT_TRUE(QFile::exists(product() + "/image196401.bmp"));
    EXPECT_TRUE(QFile::exists(resource() + "/Zoln.txt"));
}

TEST_F(SaveDialogTest, TheTitleStripDragsTheDialogAndImagesFrameOnHover)
{
    SaveDialog *d = open();
    const QPoint start = d->pos();
    EXPECT_EQ(d->Label6->cursor().shape(), Qt::SizeAllCursor);
    // The global position comes from the widget's current place, so each move is measured from
    // where the dialog now stands.
    auto send = [](QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    send(d->Label6, QEvent::MouseButtonPress, QPoint(50, 10), Qt::LeftButton, Qt::LeftButton);
    // With the left button held, moving from (50,10) to (70,25) moves the dialog by (20,15).
    send(d->Label6, QEvent::MouseMove, QPoint(70, 25), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(d->pos(), start + QPoint(20, 15));
    // A move with only the right button held does not drag.
    send(d->Label6, QEvent::MouseMove, QPoint(90, 25), Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(d->pos(), start + QPoint(20, 15));

    // Hovering over Image4 gives it border style 1 and a hand cursor; moving over another part of
    // the dialog sets the border back to 0.
    send(d->Image4, QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(d->Image4->borderStyle(), 1);
    EXPECT_EQ(d->Image4->cursor().shape(), Qt::PointingHandCursor);
    send(d, QEvent::MouseMove, QPoint(5, 290), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(d->Image4->borderStyle(), 0);
}
