// What the writer takes from a real scheme window, byte for byte, and how the
// reader gives it back.
#include "filestest.h"

#include "common/vbcolor.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace {

// Each test builds or edits a scheme window and saves it with SaveSchemeFiles. It then either
// checks the raw bytes of the record file and the main line, or reopens the saved files to see
// what the reader restores.
class WriterTest : public FilesTest {
protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        // Each test runs under the C locale, so formatting that follows the default locale cannot
        // change the expected texts from one machine to another.
        QLocale::setDefault(QLocale::c());
    }
    // The bytes of one field: the text padded with blanks to the width.
    static QByteArray Padded(const QByteArray &text, int width) { return text + QByteArray(width - text.size(), ' '); }
    static QByteArray Zeros(int width) { return QByteArray(width, '\0'); }
    // Cuts one field out of a 481-byte record, at the offset and width that FieldPlace gives for
    // it.
    static QByteArray Field(const QByteArray &record, RecField field)
    {
        const RecFieldPlace p = FieldPlace(field);
        return record.mid(p.offset, p.width);
    }
    // Saves the open scheme as "Bytes" and gives record r (1..87) of its record file.
    QByteArray savedRecord(int r)
    {
        const SchemeFilePaths p = NewSchemePaths("Bytes");
        SaveSchemeFiles(p.main, p.record, p.pie);
        // Records lie back to back, 481 bytes each, so record r starts at byte 481*(r-1); for r =
        // 2 that is byte 481.
        return readFile(p.record).mid(481 * (r - 1), 481);
    }
    void saveAndReopen()
    {
        // Saves, closes the window and discards the formula store before opening. Whatever the
        // test then sees must have come from the files, not from state left in memory.
        const SchemeFilePaths p = NewSchemePaths("Back");
        SaveSchemeFiles(p.main, p.record, p.pie);
        CloseSchemeWindow();
        DiscardVortex();
        OpenSavedScheme("Back.Tdf");
    }
};

}  // namespace

TEST_F(WriterTest, ALabelRecordHoldsItsTenFieldsAndZerosInTheOthers)
{
    SchemeWindow &w = EnsureSchemeWindow();
    LabelBox *l = w.L[1];
    l->setText("Net pay");
    l->setLeft(1441);
    l->setTop(600);
    l->setWidth(2000);
    l->setHeight(345);
    l->setBorderStyle(1);
    l->setFontBold(true);
    l->setBackColor(GraphicalLabelColor);
    l->setAlignmentCode(2);
    l->setVisibleBox(true);

    const QByteArray r = savedRecord(1);
    ASSERT_EQ(r.size(), 481);
    EXPECT_EQ(Field(r, RecField::Text), Padded("Net pay", 200));
    EXPECT_EQ(Field(r, RecField::Left), Padded("1441", 15));
    EXPECT_EQ(Field(r, RecField::Top), Padded("600", 15));
    EXPECT_EQ(Field(r, RecField::Width), Padded("2000", 15));
    EXPECT_EQ(Field(r, RecField::Visible), "True");
    // The fields a label does not use are written as zero bytes, not blanks.
    EXPECT_EQ(Field(r, RecField::Heading), Zeros(30));
    EXPECT_EQ(Field(r, RecField::Formula), Zeros(150));
    EXPECT_EQ(Field(r, RecField::Graph), Zeros(4));
    EXPECT_EQ(Field(r, RecField::Caption), Zeros(30));
    // The Height field is five bytes wide, so "345" gets two blanks of padding.
    EXPECT_EQ(Field(r, RecField::Height), "345  ");
    EXPECT_EQ(Field(r, RecField::Border), "1");
    EXPECT_EQ(Field(r, RecField::Bold), "True");
    // The colour is written as a decimal number in a seven-byte field.
    EXPECT_EQ(Field(r, RecField::BackColor), "9036437");
    EXPECT_EQ(Field(r, RecField::Align), "2");
}

TEST_F(WriterTest, ANeverPlacedLabelIsWrittenHiddenWithTheNewLabelColourCut)
{
    SchemeWindow &w = EnsureSchemeWindow();
    const QByteArray r = savedRecord(2);
    // Visible and Bold are four-byte fields, so "False" is cut to "Fals".
    EXPECT_EQ(Field(r, RecField::Visible), "Fals");
    EXPECT_EQ(Field(r, RecField::Bold), "Fals");
    EXPECT_EQ(Field(r, RecField::Border), "0");
    EXPECT_EQ(Field(r, RecField::BackColor), "1611926");   // 16119266 cut to seven digits
    // An unplaced label keeps whatever left the window gave it, so the expected bytes are built
    // from that value rather than from a fixed number.
    EXPECT_EQ(Field(r, RecField::Left), Padded(QByteArray::number(qint64(w.L[2]->Left())), 15));
}

TEST_F(WriterTest, HeadingGraphFormulaLegendAndRectangleRecordsUseOneFieldEach)
{
    SchemeWindow &w = EnsureSchemeWindow();
    w.Text4->setText("Household Budget");
    w.pic->setVisible(true);
    vortex().setFormula(2, "(I1 + I2) ^ 2");
    w.Label[14]->setText("Rent");
    w.Label[4]->setText("600");
    w.Label[22]->setText("Other");
    w.Label[12]->setText("12.5");
    ShapeBox *s = w.Shape1[0];
    s->setLeft(2400);
    s->setTop(3000);
    s->setWidth_(2400);
    s->setHeight_(1500);
    s->setVisible(true);

    const SchemeFilePaths p = NewSchemePaths("Bytes");
    SaveSchemeFiles(p.main, p.record, p.pie);
    const QByteArray file = readFile(p.record);
    // 87 records of 481 bytes: 87 * 481 = 41847.
    ASSERT_EQ(file.size(), 41847);
    auto record = [&](int n) { return file.mid(481 * (n - 1), 481); };
    // Each record: the one field named for it, zeros on both sides.
    struct Case { int record; RecField field; QByteArray bytes; };
    // Records 21 to 24 hold the heading, the graph flag and formulas 1 and 2. Records 35 to 52
    // hold legend captions in pairs of name and value. From 53 on, each rectangle takes five
    // records: height (in the Text field), left, top, width, visible.
    const Case cases[] = {
        {21, RecField::Heading, Padded("Household Budget", 30)},
        {22, RecField::Graph, "True"},
        {23, RecField::Formula, Padded("", 150)},
        {24, RecField::Formula, Padded("(I1 + I2) ^ 2", 150)},
        {35, RecField::Caption, Padded("Rent", 30)},
        {36, RecField::Caption, Padded("600", 30)},
        {51, RecField::Caption, Padded("Other", 30)},
        {52, RecField::Caption, Padded("12.5", 30)},
        {53, RecField::Text, Padded("1500", 200)},
        {54, RecField::Left, Padded("2400", 15)},
        {55, RecField::Top, Padded("3000", 15)},
        {56, RecField::Width, Padded("2400", 15)},
        {57, RecField::Visible, "True"},
        {58, RecField::Text, Padded("615", 200)},      // rectangle 2, never placed: design size
        {59, RecField::Left, Padded("10800", 15)},
        {60, RecField::Top, Padded("4080", 15)},
        {62, RecField::Visible, "Fals"},
        {87, RecField::Visible, "Fals"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.record);
        const QByteArray r = record(c.record);
        const RecFieldPlace place = FieldPlace(c.field);
        // The bytes before and after the field must all be zero, so each of these records carries
        // exactly one field.
        EXPECT_EQ(r.left(place.offset), Zeros(place.offset));
        EXPECT_EQ(r.mid(place.offset, place.width), c.bytes);
        EXPECT_EQ(r.mid(place.offset + place.width), Zeros(481 - place.offset - place.width));
    }
}

TEST_F(WriterTest, MainLineTakesLenientValuesPositionsHeadingFlagAndPiePlace)
{
    SchemeWindow &w = EnsureSchemeWindow();
    w.T[1]->setText("12.5");
    w.T[1]->setLeft(1440);
    w.T[1]->setTop(1320);
    w.T[2]->setText("3 apples");   // read leniently: 3
    w.T[3]->setText("-0.25");
    w.A[1]->setText("*ERR-DIV");   // an error text is stored as 0
    w.A[2]->setText(".5");
    w.A[2]->setLeft(1234.5f);
    w.Check2->setChecked(true);
    w.pic->setLeft(3000);
    w.pic->setTop(2500);
    const SchemeFilePaths p = NewSchemePaths("Line");
    SaveSchemeFiles(p.main, p.record, p.pie);
    const QByteArray line = readFile(p.main);
    ASSERT_TRUE(line.endsWith("\r\n"));
    // The main file is one line, ending in its only CRLF.
    EXPECT_EQ(line.count("\r\n"), 1);
    const QList<QByteArray> items = line.chopped(2).split(',');
    // 60 input boxes take 3 items each (180), 12 answers take 3 each (36), and 3 more follow: 219.
    ASSERT_EQ(items.size(), 219);
    // Input box n takes items 3(n-1) to 3(n-1)+2: value, left, top. Box 2's value is therefore
    // item 3 and box 3's is item 6.
    EXPECT_EQ(items[0] + ',' + items[1] + ',' + items[2], "12.5,1440,1320");
    EXPECT_EQ(items[3], "3");
    // The value is written without the zero before the point.
    EXPECT_EQ(items[6], "-.25");
    // Answer 1 starts at item 180, right after the input boxes. Its error text is stored as 0.
    EXPECT_EQ(items[180], "0");
    EXPECT_EQ(items[183], ".5");
    EXPECT_EQ(items[184], "1234.5");
    // Item 216 is the heading flag, 1 for the checked box; items 217 and 218 hold the pie
    // position.
    EXPECT_EQ(items[216], "1");
    EXPECT_EQ(items[217], "3000");
    EXPECT_EQ(items[218], "2500");
}

TEST_F(WriterTest, ReaderWritesNumberTextsWithTheLeadingBlank)
{
    struct Case { const char *typed; const char *read; };
    const Case cases[] = {
        {"12.5", " 12.5"}, {".5", " .5"}, {"0.5", " .5"}, {"-0.25", "-.25"}, {"-3", "-3"},
        {"1E20", " 1E+20"}, {"123456789012345", " 123456789012345"}, {"0.0001", " .0001"},
        {"0.00001", " 1E-05"},
    };
    SchemeWindow &w = EnsureSchemeWindow();
    int n = 1;
    for (const Case &c : cases) {
        w.T[n]->setText(c.typed);
        w.T[n]->setVisibleBox(true);
        ++n;
    }
    // Nine boxes filled, one per case, from box 1 on.
    saveAndReopen();
    ASSERT_NE(frmCustom(), nullptr);
    n = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(frmCustom()->T[n]->text(), c.read);
        EXPECT_TRUE(frmCustom()->T[n]->Visible());
        ++n;
    }
    // n ends one past the last box filled, 10 here, and Text1 must show that number after
    // reopening.
    EXPECT_EQ(frmCustom()->Text1->text(), QString::number(n));
}

TEST_F(WriterTest, ALongLabelTextIsWrittenBeforeItsStoredWidth)
{
    // The text widens the label as it is written; the stored width comes next
    // and replaces that.
    SchemeWindow &w = EnsureSchemeWindow();
    w.L[1]->setText("A label text well past fifteen characters");
    w.L[1]->setWidth(1000);
    w.L[1]->setVisibleBox(true);
    // Checks that the width set last is still 1000 before saving, so the width test after
    // reopening means something.
    ASSERT_EQ(w.L[1]->Width(), 1000);
    saveAndReopen();
    ASSERT_NE(frmCustom(), nullptr);
    EXPECT_EQ(frmCustom()->L[1]->text(), "A label text well past fifteen characters");
    EXPECT_EQ(frmCustom()->L[1]->Width(), 1000);
}

TEST_F(WriterTest, HeadingFollowsItsFlagAndRecord21)
{
    struct Case { const char *flag; const char *stored; bool checked; bool shown; const char *text; };
    // Only flag "1" checks the box and shows the heading with record 21's text. Any other value,
    // including both ends of the 16-bit range, leaves the box unchecked, the heading hidden and
    // its default text "Heading".
    const Case cases[] = {
        {"1", "Household Budget", true, true, "Household Budget"},
        {"1", "", true, true, ""},
        {"0", "Household Budget", false, false, "Heading"},   // the stored text is not read
        {"2", "Household Budget", false, false, "Heading"},
        {"32767", "Household Budget", false, false, "Heading"},    // the ends of a whole number
        {"-32768", "Household Budget", false, false, "Heading"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.flag);
        // Each case needs a fresh window, since the case before it closed its window and discarded
        // the store.
        SchemeWindow &w = EnsureSchemeWindow();
        w.Text4->setText(c.stored);
        const SchemeFilePaths p = NewSchemePaths("Head");
        SaveSchemeFiles(p.main, p.record, p.pie);
        CloseSchemeWindow();
        DiscardVortex();
        // Drops the trailing CRLF before splitting and adds it back when writing, so only item 216
        // differs from what the writer made.
        QList<QByteArray> items = readFile(p.main).chopped(2).split(',');
        items[216] = c.flag;
        writeFile(p.main, items.join(',') + "\r\n");
        OpenSavedScheme("Head.Tdf");
        SchemeWindow *back = frmCustom();
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->Check2->isChecked(), c.checked);
        EXPECT_EQ(back->Text4->isVisibleTo(back), c.shown);
        EXPECT_EQ(back->Text4->text(), c.text);
        CloseSchemeWindow();
        DiscardVortex();
    }
}

TEST_F(WriterTest, SavingOverALongerRecordFileLeavesExactly87Records)
{
    // Written in place, an old tail would survive as an 88th record and the
    // scheme could no longer be opened; the file is replaced whole instead.
    SchemeWindow &w = EnsureSchemeWindow();
    w.T[1]->setText("8");
    w.T[1]->setVisibleBox(true);
    const SchemeFilePaths p = NewSchemePaths("Long");
    // Starts from a record file one record longer than a save writes, filled with 'x'.
    writeFile(p.record, QByteArray(481 * 88, 'x'));
    SaveSchemeFiles(p.main, p.record, p.pie);
    // After the save the file holds exactly 87 records.
    EXPECT_EQ(readFile(p.record).size(), 41847);
    CloseSchemeWindow();
    DiscardVortex();
    OpenSavedScheme("Long.Tdf");
    ASSERT_NE(frmCustom(), nullptr);
    // The reopened value carries the reader's leading blank.
    EXPECT_EQ(frmCustom()->T[1]->text(), " 8");
    EXPECT_TRUE(Shared().Image11->isEnabled());
}
