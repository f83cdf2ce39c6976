// A scheme built in the real windows, saved, closed and opened again.
#include "filestest.h"

#include "common/numbers.h"
#include "common/vberror.h"
#include "common/vbcolor.h"
#include "files/schemecodec.h"
#include "files/schemereader.h"
#include "files/schemewriter.h"
#include "files/sharedschemes.h"
#include "surface/clspie.h"
#include "surface/answerbox.h"
#include "surface/inputbox.h"
#include "surface/labelbox.h"
#include "surface/piepicture.h"
#include "surface/shapes.h"
#include "surface/twipwidgets.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cmath>

namespace {

// buildScheme fills one rich scheme, which several of the tests below save and then compare after
// a close, a reopen or a shared open.
class RoundTripTest : public FilesTest {
protected:
    // A scheme with shown and hidden boxes, labels of each style, a heading, a
    // shown and a hidden rectangle, formulas and a pie.
    void buildScheme()
    {
        SchemeWindow &w = EnsureSchemeWindow();
        // Sets a box's text and place, and shows it unless shown is false.
        auto input = [&](int n, const QString &text, float left, float top, bool shown = true) {
            w.T[n]->setText(text);
            w.T[n]->setLeft(left);
            w.T[n]->setTop(top);
            w.T[n]->setVisibleBox(shown);
        };
        input(1, "12.5", 1440, 1320);
        // Left 1441, one past T1's 1440, checks that odd coordinates come back unrounded; ".5"
        // comes back as " .5", with the leading space non-negative numbers get.
        input(2, ".5", 1441, 1920);
        input(3, "-0.25", 2880, 1920);
        input(5, "0", 4320, 1920);          // placed but 0: hidden after the load
        input(7, "abc", 5760, 1920);        // not a number: stored 0
        // The highest-numbered box, far to the right, checks that the last input slot and a large
        // coordinate survive the files.
        input(60, "1234567.25", 40000, 600);
        vortex().setFormula(1, "(I1 + I2) ^ 2");
        vortex().setFormula(2, "(SIN(I1)) * 2");
        vortex().setFormula(3, "I1 - I1");   // 0: emptied after the load
        // "I1" plus " + 1" repeated until it is at least 150 characters long: 2 + 37 * 4 = 150.
        // The added "0" makes 151, and after the load only the first 150 characters remain, ending
        // in " + 1".
        QString longFormula = "I1";
        while (longFormula.size() < 150)
            longFormula += " + 1";
        vortex().setFormula(4, longFormula + "0");   // 151 characters
        // Answers 1 to 3 are placed 1440 apart at top 3000 and shown with their options; A4 has a
        // formula but is never shown here.
        for (int k = 1; k <= 3; ++k) {
            w.A[k]->setLeft(1440.0f * k);
            w.A[k]->setTop(3000);
            w.A[k]->setVisibleBox(true);
            w.Option[k]->setVisible(true);
        }
        // Fills the answers, so the test can compare them with the values recalculated after the
        // load.
        Solve();

        LabelBox *l1 = w.L[1];
        // A line break in the text checks that multi-line labels survive the record file.
        l1->setText("Two\nlines");
        l1->setLeft(1441);
        l1->setTop(4200);
        l1->setWidth(2000);
        l1->setHeight(600);
        l1->setBorderStyle(1);
        l1->setFontBold(true);
        l1->setAlignmentCode(0);
        l1->setBackColor(GraphicalLabelColor);
        l1->setVisibleBox(true);
        LabelBox *l2 = w.L[2];   // inside the shown rectangle
        l2->setText("Grouped label");
        l2->setLeft(1000);
        l2->setTop(1000);
        l2->setBackColor(VbWhite);
        l2->setAlignmentCode(1);
        l2->setVisibleBox(true);
        LabelBox *l3 = w.L[3];   // hidden, with text
        l3->setText("Hidden text");
        l3->setLeft(9000);
        l3->setTop(6000);
        LabelBox *l4 = w.L[4];
        l4->setText("Tall");
        l4->setLeft(7000);
        l4->setTop(7000);
        // The height 123456 comes back as 12345 after the load.
        l4->setHeight(123456);
        l4->setBackColor(12345);   // any other colour comes back white
        l4->setVisibleBox(true);

        w.Check2->setChecked(true);
        w.Text4->setText("Household Budget");

        // The rectangle spans 1000 to 4000 across and 1000 to 3000 down; L2 at (1000, 1000) lies
        // inside it, so it is grouped when the scheme is opened again.
        ShapeBox *s0 = w.Shape1[0];
        s0->setLeft(1000);
        s0->setTop(1000);
        s0->setWidth_(3000);
        s0->setHeight_(2000);
        s0->setVisible(true);
        w.Text3[1]->setText("2");
        ShapeBox *s1 = w.Shape1[1];   // removed before saving: hidden, keeps its place
        s1->setLeft(8000);
        s1->setTop(5000);
        s1->setWidth_(500);
        s1->setHeight_(400);

        // Section names go into Label[14..22] and section values into Label[4..12]; sections 4 to
        // 9 are left empty.
        const char *names[9] = {"Rent", "Food", "Fuel", "", "", "", "", "", ""};
        const char *values[9] = {"600", "300.5", "100", "", "", "", "", "", ""};
        for (int s = 1; s <= 9; ++s) {
            w.Label[13 + s]->setText(names[s - 1]);
            w.Label[3 + s]->setText(values[s - 1]);
        }
        // The three percentages add up to 100.
        vortex().setPercentage(1, "60");
        vortex().setPercentage(2, "30.05");
        vortex().setPercentage(3, "9.95");
        w.pic->setLeft(3000);
        w.pic->setTop(2500);
        // Draws 60/30/10 sections in the first three section colours at size 70, so pic holds a
        // drawing before the save.
        clsPie pie;
        pie.AddSection(60, PieSectionColors[1]);
        pie.AddSection(30, PieSectionColors[2]);
        pie.AddSection(10, PieSectionColors[3]);
        pie.DrawPie(*w.pic, 70);
        w.pic->setVisible(true);
    }
};

}  // namespace

TEST_F(RoundTripTest, SavedSchemeComesBackBoxForBox)
{
    buildScheme();
    // Captured before the close, because the answers shown after the load are recalculated from
    // the stored formulas, not read back.
    const QString a1Before = frmCustom()->A[1]->text();
    const QString a2Before = frmCustom()->A[2]->text();
    const SchemeFilePaths paths = NewSchemePaths("Budget");
    SaveSchemeFiles(paths.main, paths.record, paths.pie);
    CloseSchemeWindow();
    ASSERT_EQ(frmCustom(), nullptr);

    OpenSavedScheme("Budget.Tdf");
    SchemeWindow *w = frmCustom();
    ASSERT_NE(w, nullptr);
    // The open asks the start page to close exactly once.
    EXPECT_EQ(startPageClosed, 1);

    EXPECT_EQ(w->T[1]->text(), " 12.5");
    EXPECT_EQ(w->T[1]->Left(), 1440);
    EXPECT_EQ(w->T[1]->Top(), 1320);
    EXPECT_TRUE(w->T[1]->Visible());
    EXPECT_EQ(w->T[2]->text(), " .5");
    EXPECT_EQ(w->T[2]->Left(), 1441);
    // "-0.25" comes back as "-.25": the leading zero is dropped.
    EXPECT_EQ(w->T[3]->text(), "-.25");
    EXPECT_FALSE(w->T[5]->Visible());
    EXPECT_EQ(w->T[5]->text(), "");
    EXPECT_EQ(w->T[5]->Left(), 4320);
    EXPECT_FALSE(w->T[7]->Visible());
    EXPECT_EQ(w->T[60]->text(), " 1234567.25");
    EXPECT_EQ(w->T[60]->Left(), 40000);
    EXPECT_TRUE(w->T[60]->Visible());
    EXPECT_FALSE(w->T[4]->Visible());
    EXPECT_EQ(w->Text1->text(), "5");   // T1, T2, T3, T60 shown

    // Answers: recalculated from the stored formulas, zeros emptied.
    EXPECT_EQ(w->A[1]->text(), a1Before);
    EXPECT_EQ(w->A[2]->text(), a2Before);
    EXPECT_TRUE(w->A[1]->Visible());
    EXPECT_TRUE(w->Option[1]->isVisibleTo(w));
    EXPECT_FALSE(w->Option[1]->isChecked());
    EXPECT_EQ(w->A[1]->Left(), 1440);
    EXPECT_EQ(w->A[3]->text(), "");
    EXPECT_FALSE(w->A[3]->Visible());
    // A4 was never shown, but its value is not 0: shown after the load.
    EXPECT_TRUE(w->A[4]->Visible());
    EXPECT_EQ(w->Text2->text(), "4");
    // No answer is selected after a load.
    EXPECT_EQ(w->ActiveAnswerNumber(), 0);

    EXPECT_EQ(vortex().formula(1), "(I1 + I2) ^ 2");
    EXPECT_EQ(vortex().formula(2), "(SIN(I1)) * 2");
    // The 151-character formula comes back cut to 150 characters.
    EXPECT_EQ(vortex().formula(4).size(), 150);
    EXPECT_TRUE(vortex().formula(4).endsWith(" + 1"));

    LabelBox *l1 = w->L[1];
    EXPECT_EQ(l1->text(), "Two\nlines");
    EXPECT_EQ(l1->Left(), 1441);
    EXPECT_EQ(l1->Top(), 4200);
    EXPECT_EQ(l1->Width(), 2000);
    EXPECT_EQ(l1->Height(), 600);
    EXPECT_EQ(l1->BorderStyle(), 1);
    EXPECT_TRUE(l1->FontBold());
    EXPECT_EQ(l1->Alignment(), 0);
    EXPECT_EQ(l1->BackColor(), GraphicalLabelColor);
    EXPECT_TRUE(l1->Visible());
    // After grouping, the label's colours differ from the VbWhite it was saved with.
    EXPECT_EQ(w->L[2]->BackColor(), 8454143u);   // grouped again
    EXPECT_EQ(w->L[2]->ForeColor(), 8388608u);
    EXPECT_EQ(w->L[2]->Alignment(), 1);
    EXPECT_EQ(w->L[3]->text(), "Hidden text");
    EXPECT_FALSE(w->L[3]->Visible());
    EXPECT_EQ(w->L[3]->BackColor(), NewLabelColor);   // in the hidden rectangle's area: not grouped
    EXPECT_EQ(w->L[4]->Height(), 12345);
    EXPECT_EQ(w->L[4]->BackColor(), VbWhite);
    // After the load Text3[0] holds 4, the same as the number of labels L1 to L4.
    EXPECT_EQ(w->Text3[0]->text(), "4");

    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_TRUE(w->Text4->isVisibleTo(w));
    EXPECT_EQ(w->Text4->text(), "Household Budget");

    EXPECT_TRUE(w->Shape1[0]->visibleFlag());
    EXPECT_EQ(w->Shape1[0]->left(), 1000);
    EXPECT_EQ(w->Shape1[0]->height_(), 2000);
    EXPECT_FALSE(w->Shape1[1]->visibleFlag());
    EXPECT_EQ(w->Shape1[1]->left(), 8000);
    EXPECT_EQ(w->Shape1[1]->width_(), 500);
    EXPECT_EQ(w->Text3[1]->text(), "2");
    // With a rectangle present, both the Remove and Group menu items are enabled.
    EXPECT_TRUE(w->mnuRemove->isEnabled());
    EXPECT_TRUE(w->mnuGroup->isEnabled());

    EXPECT_EQ(w->Label[14]->text(), "Rent");
    EXPECT_EQ(w->Label[5]->text(), "300.5");
    EXPECT_EQ(vortex().percentage(1), " 60");
    EXPECT_EQ(vortex().percentage(2), " 30.05");
    EXPECT_EQ(vortex().percentage(4), " 0");
    EXPECT_TRUE(w->pic->isVisibleFlag());
    EXPECT_EQ(w->pic->left(), 3000);
    EXPECT_EQ(w->pic->top(), 2500);
    // The point (134, 87) lies in section 1, and the bitmap written to the product folder has
    // section 1's colour at the same pixel.
    EXPECT_EQ(w->pic->sectionAt(104 + 30, 92 - 5), 1);
    const QImage bitmap(product() + "/image196401.bmp");
    EXPECT_EQ(VbColorNumber(QColor(bitmap.pixel(104 + 30, 92 - 5))), PieSectionColors[1]);
    EXPECT_TRUE(Shared().Image11->isEnabled());
}

TEST_F(RoundTripTest, OnlyPieSectionsAboveOnePercentAreRedrawn)
{
    // Section 1 takes 60 percent from 3 o'clock on; a second section, when it is
    // drawn, is the last one and closes the circle through the lower right.
    struct Case { const char *second; int sectionLowerRight; };
    // A second percentage of 1 or 0.5 is not above one percent and is not drawn again, so the
    // point reports section 1; 1.01 and 2 are drawn, and it reports section 2.
    const Case cases[] = {{"1", 1}, {"1.01", 2}, {"0.5", 1}, {"2", 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.second);
        SchemeWindow &w = EnsureSchemeWindow();
        vortex().setPercentage(1, "60");
        vortex().setPercentage(2, c.second);
        w.pic->setVisible(true);
        const SchemeFilePaths p = NewSchemePaths("Pie");
        SaveSchemeFiles(p.main, p.record, p.pie);
        // Closing and discarding first makes the reopen rebuild the pie from the files alone.
        CloseSchemeWindow();
        DiscardVortex();
        OpenSavedScheme("Pie.Tdf");
        SchemeWindow *back = frmCustom();
        ASSERT_NE(back, nullptr);
        ASSERT_TRUE(back->pic->isVisibleFlag());
        const QImage &drawing = back->pic->drawing();
        // 5.5 radians is about 315 degrees, past the 216 degrees that 60 percent covers, so the
        // point lies in the lower right, 50 pixels from the centre.
        const double a = 5.5, r = 50;   // radians counter-clockwise from 3 o'clock, pixels
        const int x = int(drawing.width() / 2.0 + r * std::cos(a));
        // Subtracted because image rows count downwards.
        const int y = int(drawing.height() / 2.0 - r * std::sin(a));
        EXPECT_EQ(back->pic->sectionAt(x, y), c.sectionLowerRight);
        CloseSchemeWindow();
        DiscardVortex();
    }
}

TEST_F(RoundTripTest, ClosingWithT1ShownSavesLastSessionWithItsMarker)
{
    buildScheme();
    CloseSchemeWindow();
    // 87 records of 481 bytes each make 41847 bytes.
    EXPECT_EQ(readFile(resource() + "/LastSession.tdf2").size(), 41847);
    EXPECT_TRUE(QFile::exists(product() + "/LastSession.tdf"));
    EXPECT_TRUE(QFile::exists(resource() + "/LastSession.tdf3"));
    EXPECT_TRUE(QFile::exists(resource() + "/LastSession.Grf"));
    // The close leaves the TempSave window open, with its timer running.
    ASSERT_NE(TempSave(), nullptr);
    EXPECT_TRUE(TempSave()->Timer1->isActive());

    // Opening LastSession brings the closed scheme back.
    OpenSavedScheme("LastSession.tdf");
    ASSERT_NE(frmCustom(), nullptr);
    EXPECT_EQ(frmCustom()->Text4->text(), "Household Budget");
}

TEST_F(RoundTripTest, LastSessionMarkerOnlyWhileNoGraphIsPendingAndTheFlagStays)
{
    buildScheme();
    // With a graph pending, the close writes no Grf marker, and the flag is left at 1.
    Shared().GraphPending = 1;
    CloseSchemeWindow();
    EXPECT_FALSE(QFile::exists(resource() + "/LastSession.Grf"));
    EXPECT_EQ(Shared().GraphPending, 1);
    // A second close right after the first saves again.
    EnsureSchemeWindow().T[1]->setText("7");
    frmCustom()->T[1]->setVisibleBox(true);
    Shared().GraphPending = 0;
    CloseSchemeWindow();
    // T1's value is the first item of the main file.
    EXPECT_TRUE(readFile(product() + "/LastSession.tdf").startsWith("7,"));
    EXPECT_TRUE(QFile::exists(resource() + "/LastSession.Grf"));
}

TEST_F(RoundTripTest, ClosingWithT1HiddenSavesNothing)
{
    // Only T2 is shown; with T1 hidden, closing the window writes no LastSession.
    EnsureSchemeWindow().T[2]->setText("5");
    frmCustom()->T[2]->setVisibleBox(true);
    CloseSchemeWindow();
    EXPECT_FALSE(QFile::exists(product() + "/LastSession.tdf"));
}

TEST_F(RoundTripTest, AnEmptySchemeSavesDesignPlacesZerosAnd87Records)
{
    SchemeWindow &w = EnsureSchemeWindow();
    const SchemeFilePaths paths = NewSchemePaths("Empty");
    SaveSchemeFiles(paths.main, paths.record, paths.pie);
    const QList<QByteArray> items = readFile(product() + "/Empty.Tdf").chopped(2).split(',');
    // The main file is one comma-separated line of 219 items, ending in CR LF; item 1 is T1's
    // design left, written as FileNumberText formats it.
    ASSERT_EQ(items.size(), 219);
    EXPECT_EQ(items[0], "0");
    EXPECT_EQ(items[1], FileNumberText(w.T[1]->Left()).toLatin1());
    EXPECT_EQ(items[216], "0");
    EXPECT_EQ(items[217], "2400");
    EXPECT_EQ(items[218], "2040");
    const QByteArray records = readFile(resource() + "/Empty.tdf2");
    EXPECT_EQ(records.size(), 41847);
    // Record 22 starts at 481 * 21 = 10101, and its bytes from offset 429 read "Fals".
    EXPECT_EQ(records.mid(481 * 21 + 429, 4), "Fals");   // record 22: the pie is hidden
    // The pie file holds nine zero percentages.
    EXPECT_EQ(readFile(resource() + "/Empty.Tdf3"), "0,0,0,0,0,0,0,0,0\r\n");
}

TEST_F(RoundTripTest, SharedSaveAndOpenUseTheChosenFolderOnly)
{
    buildScheme();
    const QString folder = TestHome() + "/share";
    QDir().mkpath(folder);
    interaction.fileAnswers << folder + "/May.tdf";
    SaveSharedScheme();
    ASSERT_EQ(interaction.callsOf("saveFile").size(), 1);
    EXPECT_EQ(interaction.callsOf("saveFile")[0].file.title, "Tallory - Save scheme to share");
    // The filter uses description|pattern form.
    EXPECT_EQ(interaction.callsOf("saveFile")[0].file.filter, "(*.tdf)|*.tdf");
    EXPECT_TRUE(QFile::exists(folder + "/May.tdf2"));
    EXPECT_TRUE(QFile::exists(folder + "/May.tdf3"));
    // The shared save writes no Grf marker into the chosen folder.
    EXPECT_FALSE(QFile::exists(folder + "/May.Grf"));
    // The shared save leaves the current directory at the chosen folder.
    EXPECT_EQ(QDir::currentPath(), QDir(folder).absolutePath());

    interaction.fileAnswers << folder + "/May.tdf";
    const int closedBefore = startPageClosed;
    // The bitmap is removed first, so its presence after the open shows that the open drew and
    // saved it again.
    QFile::remove(product() + "/image196401.bmp");
    nxOpen();
    ASSERT_EQ(interaction.callsOf("openFile").size(), 1);
    // The pie was shown: it is drawn, saved as the scheme's bitmap, and the open
    // goes on to its end, closing the start page.
    EXPECT_EQ(startPageClosed, closedBefore + 1);
    EXPECT_FALSE(QImage(product() + "/image196401.bmp").isNull());
    EXPECT_EQ(interaction.callsOf("openFile")[0].file.title, "Tallory - Open a shared scheme");
    EXPECT_EQ(interaction.callsOf("openFile")[0].file.initialDir, QDir(folder).absolutePath());
    SchemeWindow *w = frmCustom();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Text4->text(), "Household Budget");
    EXPECT_EQ(w->L[1]->text(), "Two\nlines");
    EXPECT_TRUE(w->pic->isVisibleFlag());
    EXPECT_EQ(vortex().formula(1), "(I1 + I2) ^ 2");
}

TEST_F(RoundTripTest, CancelledSharedOpenLeavesNoSchemeAfterSavingTheOpenOne)
{
    buildScheme();
    // Before it asks for a file, the open saves the open scheme as LastSession and closes it; a
    // cancel shows no message.
    nxOpen();   // no answer queued: cancelled
    EXPECT_EQ(frmCustom(), nullptr);
    EXPECT_TRUE(QFile::exists(product() + "/LastSession.tdf"));
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(RoundTripTest, FileNamesMatchWithoutRegardToLetterCase)
{
    buildScheme();
    const SchemeFilePaths paths = NewSchemePaths("Case");
    SaveSchemeFiles(paths.main, paths.record, paths.pie);
    // The record file was written as Case.tdf2; the entry asks for Case.Tdf2.
    EXPECT_TRUE(QFile::exists(resource() + "/Case.tdf2"));
    // The lookup finds the existing lower-case record file, not the Case.Tdf2 the entry asks for.
    EXPECT_EQ(SavedSchemePaths("Case.Tdf").record, resource() + "/Case.tdf2");
    QFile::rename(product() + "/Case.Tdf", product() + "/CASE.TDF");
    CloseSchemeWindow();
    OpenSavedScheme("CASE.TDF");
    ASSERT_NE(frmCustom(), nullptr);
    EXPECT_EQ(frmCustom()->L[1]->text(), "Two\nlines");
    // Saving over the entry replaces the existing files, no second copy.
    const SchemeFilePaths over = SavedSchemePaths("CASE.TDF");
    SaveSchemeFiles(over.main, over.record, over.pie);
    // Name filters ignore letter case here, so case.* matches the record and pie files; a second
    // copy under another case would make the count larger than 2.
    EXPECT_EQ(QDir(resource()).entryList({"case.*"}, QDir::Files).size(), 2);
}

TEST_F(RoundTripTest, TempSaveClosesItself100MsAfterTheSave)
{
    EnsureSchemeWindow().T[1]->setText("1");
    frmCustom()->T[1]->setVisibleBox(true);
    CloseSchemeWindow();
    ASSERT_NE(TempSave(), nullptr);
    EXPECT_EQ(TempSave()->windowTitle(), "TempSave");
    // The window is almost fully transparent.
    EXPECT_LT(TempSave()->windowOpacity(), 0.1);
    EXPECT_EQ(TempSave()->Timer1->interval(), 100);
    EXPECT_TRUE(TempSave()->Timer1->isSingleShot());
    EXPECT_TRUE(TempSave()->Timer1->isActive());
    // Its timeout closes the window, which goes for good.
    QPointer<TempSaveWindow> window = TempSave();
    EXPECT_TRUE(QMetaObject::invokeMethod(window, "close"));
    // Delivers the pending deferred deletes, so the window closed through Timer1's slot is
    // actually destroyed and the QPointer clears.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TempSave(), nullptr);
    EXPECT_EQ(window, nullptr);
}

TEST_F(RoundTripTest, TypographicCharactersSurviveASharedSaveAndOpen)
{
    buildScheme();
    const QString typographic = QString::fromUtf16(u"\u20AC\u2013\u2014\u2018\u2019\u201C\u201D\u2026");
    frmCustom()->L[1]->setText("Price " + typographic);
    // U+0100 is a character the code page lacks; it is written as '?' and comes back as '?'.
    frmCustom()->Text4->setText(typographic + " \u0100");   // the last one the page lacks
    const QString folder = TestHome() + "/share";
    QDir().mkpath(folder);
    interaction.fileAnswers << folder + "/Quotes.tdf";
    SaveSharedScheme();
    const QByteArray records = readFile(folder + "/Quotes.tdf2");
    // Each typographic character is written to the record file as a single byte.
    EXPECT_TRUE(records.contains("Price \x80\x96\x97\x91\x92\x93\x94\x85 "));
    EXPECT_TRUE(records.contains("\x80\x96\x97\x91\x92\x93\x94\x85 ? "));

    CloseSchemeWindow();
    interaction.fileAnswers << folder + "/Quotes.tdf";
    nxOpen();
    SchemeWindow *w = frmCustom();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->L[1]->text(), "Price " + typographic);
    EXPECT_EQ(w->Text4->text(), typographic + " ?");
}

// A save that fails after the marker's turn would once leave the marker alone,
// pointing at a scheme that was never written: the marker comes last now.
TEST_F(RoundTripTest, AFailedSaveLeavesNoMarkerWithoutItsFiles)
{
    // The record file cannot be put in place: a folder stands where it goes.
    ASSERT_TRUE(QDir(resource()).mkdir("LastSession.tdf2"));
    // A folder stands where LastSession.tdf2 would go, so the close's save fails; neither the Grf
    // marker nor the main file may then exist.
    buildScheme();
    CloseSchemeWindow();
    EXPECT_FALSE(QFile::exists(resource() + "/LastSession.Grf"));
    EXPECT_FALSE(QFile::exists(product() + "/LastSession.tdf"));
    ASSERT_TRUE(QDir(resource()).rmdir("LastSession.tdf2"));

    // The named save with a graph pending: no marker, and the flag stays up.
    ASSERT_TRUE(QDir(resource()).mkdir("Budget.tdf2"));
    EnsureSchemeWindow().T[1]->setText("5");
    Shared().GraphPending = 1;
    const SchemeFilePaths paths = NewSchemePaths("Budget");
    // The same failure with a marker path passed in throws VbError, writes no marker, and leaves
    // GraphPending at 1.
    EXPECT_THROW(SaveSchemeFiles(paths.main, paths.record, paths.pie, paths.marker), VbError);
    EXPECT_FALSE(QFile::exists(resource() + "/Budget.Grf"));
    EXPECT_EQ(Shared().GraphPending, 1);
    ASSERT_TRUE(QDir(resource()).rmdir("Budget.tdf2"));
    // Once the files can be written, the marker follows them.
    SaveSchemeFiles(paths.main, paths.record, paths.pie, paths.marker);
    EXPECT_TRUE(QFile::exists(resource() + "/Budget.tdf2"));
    EXPECT_TRUE(QFile::exists(resource() + "/Budget.Grf"));
    EXPECT_EQ(Shared().GraphPending, 0);
}

// The largest double shows as " 1.79769313486232E+308", a text just beyond the
// range; a scheme holding it saves, opens and saves again unchanged.
TEST_F(RoundTripTest, TheLargestNumberSavesAndComesBack)
{
    SchemeWindow &w = EnsureSchemeWindow();
    // The full-precision text is saved rounded to 15 significant digits, as 1.79769313486232E+308.
    w.T[1]->setText("1.7976931348623157E308");
    w.T[1]->setVisibleBox(true);
    w.T[2]->setText("-1.79769313486232E+308");
    w.T[2]->setVisibleBox(true);
    // Set directly rather than solved; it must come back unchanged after the load.
    w.A[1]->setText(" 1.79769313486232E+308");
    const SchemeFilePaths paths = NewSchemePaths("Huge");
    SaveSchemeFiles(paths.main, paths.record, paths.pie);
    const QByteArray first = readFile(paths.main);
    EXPECT_TRUE(first.startsWith("1.79769313486232E+308,")) << first.left(60).toStdString();

    OpenSavedScheme("Huge.Tdf");
    ASSERT_NE(frmCustom(), nullptr);
    EXPECT_EQ(frmCustom()->T[1]->text(), " 1.79769313486232E+308");
    EXPECT_EQ(frmCustom()->T[2]->text(), "-1.79769313486232E+308");
    EXPECT_EQ(frmCustom()->A[1]->text(), " 1.79769313486232E+308");

    // Saved again through the dialog: no message, the same bytes.
    ShowSaveDialog();
    ASSERT_NE(frmSave(), nullptr);
    frmSave()->nameField->setText("Huge2");
    // Clicking Image4 saves under the typed name; the file must match the first save byte for
    // byte.
    QTest::mouseClick(frmSave()->Image4, Qt::LeftButton);
    EXPECT_TRUE(interaction.messages().isEmpty()) << interaction.messages().join('|').toStdString();
    EXPECT_EQ(readFile(product() + "/Huge2.Tdf"), first);

    // One step further out is no number of this program's making: still a failure.
    frmCustom()->T[3]->setText("1.79769313486233E+308");
    EXPECT_THROW(SaveSchemeFiles(paths.main, paths.record, paths.pie), VbError);
    EXPECT_EQ(readFile(paths.main), first);
}
