// The four samples beside the executable, and the sample reader's failures.
#include "filestest.h"

#include "common/vbcolor.h"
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
#include <QRadioButton>

namespace {

class SamplesTest : public FilesTest {};

// What one sample must show once it is open: its file stem, its heading, how many input and answer
// boxes it fills, and the text of answer box 1.
struct Expected {
    const char *stem;
    const char *heading;
    int inputs;
    int answers;
    const char *firstAnswer;
};

}  // namespace

TEST_F(SamplesTest, EverySampleOpensWithItsBoxesLabelsHeadingAndFormulas)
{
    const Expected samples[] = {
        {"Packaging", "Carton Packaging Stats", 5, 6, "30"},
        {"DisposableIncome", "Monthly Disposable Income", 8, 8, "640"},
        {"ApplianceCost", "Appliance Running Cost", 7, 6, "1087.56"},
        {"FieldPlanting", "Field Planting Plan", 7, 7, "121.1754"},
    };
    for (const Expected &e : samples) {
        SCOPED_TRACE(e.stem);
        // Image11 is disabled and startPageClosed is zeroed before each sample, so the checks at
        // the end of the loop show that this open, not an earlier one, enabled Image11 again and
        // closed the start page exactly once.
        Shared().Image11->setEnabled(false);
        startPageClosed = 0;
        ASSERT_TRUE(OpenSample(e.stem));
        SchemeWindow *w = frmCustom();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Text4->text(), e.heading);
        EXPECT_TRUE(w->Text4->isVisibleTo(w));
        // The counters hold one more than the boxes used, and Text3[0] holds their sum plus two.
        // For Packaging, with 5 inputs and 6 answers, they read "6", "7" and "13".
        EXPECT_EQ(w->Text1->text(), QString::number(e.inputs + 1));
        EXPECT_EQ(w->Text2->text(), QString::number(e.answers + 1));
        EXPECT_EQ(w->Text3[0]->text(), QString::number(e.inputs + e.answers + 2));
        EXPECT_EQ(w->Text3[1]->text(), "1");
        EXPECT_EQ(w->A[1]->text(), e.firstAnswer);
        // Numbers read into a box keep a leading space, as the " 3" in the reader test below also
        // shows.
        EXPECT_TRUE(w->T[1]->text().startsWith(' '));
        EXPECT_EQ(w->ActiveAnswerNumber(), 0);
        EXPECT_FALSE(w->pic->isVisibleFlag());
        int graphical = 0, white = 0, withFunction = 0, withPower = 0, withBracket = 0;
        // Only visible labels among 1 to 20 count. Exactly one must have the graphical colour, and
        // the white ones must match the filled boxes: 11 for Packaging.
        for (int n = 1; n <= 20; ++n) {
            if (!w->L[n]->Visible())
                continue;
            graphical += w->L[n]->BackColor() == GraphicalLabelColor;
            white += w->L[n]->BackColor() == VbWhite;
        }
        // Each sample must use at least one function, one power and one bracket across its first
        // twelve formulas. The checks only count matches, so a single formula may satisfy all
        // three.
        for (int k = 1; k <= 12; ++k) {
            const QString f = vortex().formula(k);
            withFunction += f.contains("SIN(") || f.contains("COS(") || f.contains("TAN(") || f.contains("SQ")
                            || f.contains(")R");
            withPower += f.contains('^');
            withBracket += f.contains('(');
        }
        EXPECT_EQ(graphical, 1);
        EXPECT_EQ(white, e.inputs + e.answers);
        EXPECT_GE(withFunction, 1);
        EXPECT_GE(withPower, 1);
        EXPECT_GE(withBracket, 1);
        EXPECT_TRUE(Shared().Image11->isEnabled());
        EXPECT_EQ(startPageClosed, 1);
    }
    // All four samples open without a single message.
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(SamplesTest, OpeningASampleSavesTheOpenSchemeFirstAndWritesNothingBeside)
{
    // A visible box 1 holding "42" gives the open scheme something to save. Opening a sample must
    // first write LastSession.tdf starting "42,", and must add no file to the program folder.
    EnsureSchemeWindow().T[1]->setText("42");
    frmCustom()->T[1]->setVisibleBox(true);
    const QStringList before = QDir(ProgramFolder()).entryList(QDir::Files);
    ASSERT_TRUE(OpenSample("Packaging"));
    EXPECT_TRUE(readFile(product() + "/LastSession.tdf").startsWith("42,"));
    EXPECT_EQ(QDir(ProgramFolder()).entryList(QDir::Files), before);
}

TEST_F(SamplesTest, AMissingSampleSaysInvalidAndKeepsTheStartPage)
{
    Shared().Image11->setEnabled(false);
    // A stem with no files fails with the single message "Invalid" under the title "Tallory". It
    // opens no window, leaves the start page open and keeps Image11 disabled.
    EXPECT_FALSE(OpenSample("NoSuchSample"));
    EXPECT_EQ(interaction.messages(), QStringList{"Invalid"});
    EXPECT_EQ(interaction.callsOf("message")[0].title, "Tallory");
    EXPECT_EQ(frmCustom(), nullptr);
    EXPECT_EQ(startPageClosed, 0);
    EXPECT_FALSE(Shared().Image11->isEnabled());
}

TEST_F(SamplesTest, ASampleReaderSkipsPieLegendAndRectangles)
{
    // A scheme with a pie and a rectangle read as a sample comes without them.
    SchemeWindow &w = EnsureSchemeWindow();
    // Box 1, the rectangle, the pie and legend label 14 are all filled. The scheme is then saved
    // as three files, but LoadSample is given only the first two.
    w.T[1]->setText("3");
    w.Shape1[0]->setVisible(true);
    w.pic->setVisible(true);
    w.Label[14]->setText("Rent");
    w.L[1]->setVisibleBox(true);
    const QString folder = TestHome() + "/sample";
    QDir().mkpath(folder);
    SaveSchemeFiles(folder + "/S.Tdf", folder + "/S.Tdf2", folder + "/S.Tdf3");
    CloseSchemeWindow();
    LoadSample(folder + "/S.Tdf", folder + "/S.Tdf2");
    ASSERT_NE(frmCustom(), nullptr);
    EXPECT_FALSE(frmCustom()->Shape1[0]->visibleFlag());
    EXPECT_FALSE(frmCustom()->pic->isVisibleFlag());
    EXPECT_EQ(frmCustom()->Label[14]->text(), "");
    EXPECT_EQ(frmCustom()->T[1]->text(), " 3");
}

TEST_F(SamplesTest, ASampleWithANonNumberFillsNoBox)
{
    const QString folder = TestHome() + "/bad";
    QDir().mkpath(folder);
    QByteArray line;
    // Builds one line of 219 comma-separated fields ending in CRLF, with field 200 set to "x". The
    // reader must throw before it creates a window or writes B.Tdf2.
    for (int i = 1; i <= 219; ++i)
        line += (i == 200 ? QByteArray("x") : QByteArray("1")) + (i < 219 ? "," : "\r\n");
    writeFile(folder + "/B.Tdf", line);
    EXPECT_THROW(LoadSample(folder + "/B.Tdf", folder + "/B.Tdf2"), std::exception);
    EXPECT_EQ(frmCustom(), nullptr);
    EXPECT_FALSE(QFile::exists(folder + "/B.Tdf2"));
}

TEST_F(SamplesTest, EachCaptionNamesAStemWhoseFilesLieBesideTheProgram)
{
    struct Case { const char *caption; const char *stem; };
    const Case cases[] = {
        {"Field Planting", "FieldPlanting"},
        {"Appliance Cost", "ApplianceCost"},
        {"Packaging Stats", "Packaging"},
        {"Disposable Income", "DisposableIncome"},
    };
    // SampleSchemes must list exactly these four captions in this order. Each stem needs its .Tdf
    // and .Tdf2 files in the program folder and must open without a message.
    ASSERT_EQ(std::size(SampleSchemes), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].caption);
        EXPECT_STREQ(SampleSchemes[i].caption, cases[i].caption);
        EXPECT_STREQ(SampleSchemes[i].stem, cases[i].stem);
        EXPECT_TRUE(QFile::exists(ProgramFolder() + '/' + SampleSchemes[i].stem + ".Tdf"));
        EXPECT_TRUE(QFile::exists(ProgramFolder() + '/' + SampleSchemes[i].stem + ".Tdf2"));
        EXPECT_TRUE(OpenSample(SampleSchemes[i].stem));
    }
    EXPECT_TRUE(interaction.messages().isEmpty());
}
