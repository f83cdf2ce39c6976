// The byte formats, checked byte for byte, and read back value for value.
#include "common/vberror.h"
#include "files/schemecodec.h"
#include "coretestenv.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

namespace {

// SetUp makes the C locale the default so that numbers are written with a decimal point whatever
// the host locale. Files written by write() live in a temporary directory that goes away with the
// fixture.
class CodecTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        QLocale::setDefault(QLocale::c());
    }
    QTemporaryDir dir;
    // Writes the bytes under the given name and returns the full path for the reader under test.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.path() + '/' + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
};

}  // namespace

TEST_F(CodecTest, NumbersAreWrittenWithoutTheLeadingBlank)
{
    EXPECT_EQ(FileNumberText(12.5), "12.5");
    // Fractions lose the zero before the point (0.5 becomes ".5"). Small values take a two-digit
    // exponent, as in "1E-05". Zero is written as "0".
    EXPECT_EQ(FileNumberText(0.5), ".5");
    EXPECT_EQ(FileNumberText(-0.25), "-.25");
    EXPECT_EQ(FileNumberText(0.0), "0");
    EXPECT_EQ(FileNumberText(1e-5), "1E-05");
    EXPECT_EQ(FileNumberText(1440.0f), "1440");
    EXPECT_EQ(FileNumberText(123456789.0), "123456789");
}

TEST_F(CodecTest, MainLineHas219ItemsAndEndsWithCrLf)
{
    // Items are numbered from 1, so item n is parts[n-1]: items[181] is parts[180]. Items left
    // unset are written as "0".
    MainItems items{};
    items[1] = 12.5;
    items[2] = 1440;
    items[3] = 1320;
    items[181] = -0.25;
    items[182] = 1441;
    items[217] = 1;
    items[218] = 2400;
    items[219] = 2040;
    const QByteArray line = EncodeMainLine(items);
    ASSERT_TRUE(line.endsWith("\r\n"));
    EXPECT_TRUE(line.startsWith("12.5,1440,1320,0,0,0,"));
    const QList<QByteArray> parts = line.chopped(2).split(',');
    ASSERT_EQ(parts.size(), 219);
    EXPECT_EQ(parts[180], "-.25");
    EXPECT_EQ(parts[181], "1441");
    EXPECT_EQ(parts[216], "1");
    EXPECT_EQ(parts[217], "2400");
    EXPECT_EQ(parts[218], "2040");
    EXPECT_FALSE(line.contains(' '));
}

TEST_F(CodecTest, PositionItemsAreTheSecondAndThirdOfEachBox)
{
    // Items come in groups of three, and the second and third of each group are positions. For
    // example, 180 = 3·60 ends group 60, while 181 starts group 61. 219 items make 73 groups.
    EXPECT_FALSE(IsPositionItem(1));
    EXPECT_TRUE(IsPositionItem(2));
    EXPECT_TRUE(IsPositionItem(3));
    EXPECT_FALSE(IsPositionItem(178));
    EXPECT_TRUE(IsPositionItem(180));
    EXPECT_FALSE(IsPositionItem(181));
    EXPECT_TRUE(IsPositionItem(216));
    EXPECT_FALSE(IsPositionItem(217));
    EXPECT_TRUE(IsPositionItem(218));
    EXPECT_TRUE(IsPositionItem(219));
}

TEST_F(CodecTest, MainLineReadsBackEveryValue)
{
    MainItems items{};
    for (int i = 1; i <= 216; ++i)
        items[i] = IsPositionItem(i) ? 15.0 * i : (i % 2 ? 1234567.89012345 + i : -0.5 * i);
    items[7] = 1e20;
    items[10] = 1e-7;
    items[13] = 0.000123456789012345;
    const QStringList read = DecodeMainItems(EncodeMainLine(items));
    // Index 0 is unused, so read[i] lines up with items[i]; 219 items give 220 entries.
    ASSERT_EQ(read.size(), 220);
    for (int i = 1; i <= 219; ++i) {
        const double v = ItemNumber(read[i]);
        // Position items hold float precision only, so they are compared as floats. The others
        // must come back as the same double, including 1e20, 1e-7 and a long fraction.
        if (IsPositionItem(i))
            EXPECT_EQ(float(v), float(items[i])) << i;
        else
            EXPECT_DOUBLE_EQ(v, items[i]) << i;
    }
}

TEST_F(CodecTest, ShortMainFileFailsAndBadItemsFailWhenConverted)
{
    MainItems items{};
    QByteArray line = EncodeMainLine(items);
    // 218 numbers: the line end does not make a 219th item.
    const QByteArray short218 = line.left(line.lastIndexOf(',')) + "\r\n";
    EXPECT_THROW(DecodeMainItems(short218), VbError);
    EXPECT_THROW(DecodeMainItems(QByteArray()), VbError);
    QByteArray bad = line;
    bad.replace(0, 1, "x");
    // A bad item is still split out as text. The error only comes when ItemNumber converts it.
    const QStringList read = DecodeMainItems(bad);
    EXPECT_THROW(ItemNumber(read[1]), VbError);
    EXPECT_DOUBLE_EQ(ItemNumber("0.5"), 0.5);
    EXPECT_DOUBLE_EQ(ItemNumber(".5"), 0.5);
    EXPECT_DOUBLE_EQ(ItemNumber("-1.5E+3"), -1500);
    // Items after the 219th are ignored.
    EXPECT_EQ(DecodeMainItems(line.chopped(2) + ",7,8\r\n").size(), 220);
}

TEST_F(CodecTest, RecordFieldsLieAtTheirOffsets)
{
    // Fields follow one another with no gaps. Each offset must equal the end of the previous
    // field, and the last one ends at 481, the record size.
    struct Case { RecField field; int offset; int width; };
    const Case cases[] = {
        {RecField::Text, 0, 200}, {RecField::Left, 200, 15}, {RecField::Top, 215, 15},
        {RecField::Width, 230, 15}, {RecField::Visible, 245, 4}, {RecField::Heading, 249, 30},
        {RecField::Formula, 279, 150}, {RecField::Graph, 429, 4}, {RecField::Caption, 433, 30},
        {RecField::Height, 463, 5}, {RecField::Border, 468, 1}, {RecField::Bold, 469, 4},
        {RecField::BackColor, 473, 7}, {RecField::Align, 480, 1},
    };
    int end = 0;
    for (const Case &c : cases) {
        EXPECT_EQ(FieldPlace(c.field).offset, c.offset);
        EXPECT_EQ(FieldPlace(c.field).width, c.width);
        EXPECT_EQ(c.offset, end);
        end = c.offset + c.width;
    }
    EXPECT_EQ(end, 481);
}

TEST_F(CodecTest, AFormulaRecordIsZerosPaddedFormulaZeros)
{
    // A new record is all zero bytes. Setting Formula fills only its 150 bytes: 7 characters and
    // 143 blanks, leaving 481-429 = 52 zeros after it.
    SchemeRecord record;
    record.setText(RecField::Formula, "I1 + I2");
    const QByteArray &b = record.bytes();
    ASSERT_EQ(b.size(), 481);
    EXPECT_EQ(b.left(279), QByteArray(279, '\0'));
    EXPECT_EQ(b.mid(279, 150), QByteArray("I1 + I2") + QByteArray(143, ' '));
    EXPECT_EQ(b.mid(429), QByteArray(52, '\0'));
}

TEST_F(CodecTest, FieldsAreCutFlagsAreFourLettersNumbersLocale)
{
    SchemeRecord r;
    r.setFlag(RecField::Visible, true);
    r.setFlag(RecField::Bold, false);
    // Fields are cut to their width. "16777215" keeps 7 characters, 123456 keeps 5, and flags are
    // always four letters, so False is stored as "Fals".
    r.setText(RecField::BackColor, QString::number(16777215));
    r.setNumber(RecField::Height, 123456);
    r.setNumber(RecField::Left, 1234.5f);
    r.setText(RecField::Heading, QString(40, 'h'));
    EXPECT_EQ(r.raw(RecField::Visible), "True");
    EXPECT_EQ(r.raw(RecField::Bold), "Fals");
    EXPECT_EQ(r.raw(RecField::BackColor), "1677721");
    EXPECT_EQ(r.raw(RecField::Height), "12345");
    // A number is written at the left of its field: "1234.5" followed by 9 blanks fills Left's 15
    // bytes.
    EXPECT_EQ(r.raw(RecField::Left), QByteArray("1234.5") + QByteArray(9, ' '));
    EXPECT_EQ(r.raw(RecField::Heading), QByteArray(30, 'h'));
    EXPECT_TRUE(r.flag(RecField::Visible));
    EXPECT_FALSE(r.flag(RecField::Bold));
    EXPECT_EQ(r.number(RecField::Height), 12345);
    EXPECT_EQ(r.number(RecField::Left), 1234.5);

    SchemeRecord german;
    // A German locale writes a decimal comma into the field.
    german.setNumber(RecField::Top, 1234.5f, QLocale(QLocale::German));
    EXPECT_EQ(german.raw(RecField::Top).trimmed(), "1234,5");
    EXPECT_EQ(german.number(RecField::Top, QLocale(QLocale::German)), 1234.5);
    // A record saved in either kind of locale opens in both.
    EXPECT_EQ(german.number(RecField::Top, QLocale::c()), 1234.5);
    // Read as a whole number, 1234.5 rounds half to even, giving 1234.
    EXPECT_EQ(german.wholeNumber(RecField::Top, QLocale::c()), 1234);
    EXPECT_EQ(r.number(RecField::Left, QLocale(QLocale::German)), 1234.5);
    SchemeRecord grouped;
    grouped.setText(RecField::Left, "1.234,5");
    // A group separator inside the field makes the number unreadable, so it throws.
    EXPECT_THROW(grouped.number(RecField::Left, QLocale(QLocale::German)), VbError);
}

TEST_F(CodecTest, RecordNumbersHaveAZeroBeforeThePointAndTextsLoseOuterBlanks)
{
    struct Case { float value; const char *written; };
    const Case numbers[] = {
        {1440, "1440"}, {1234.5f, "1234.5"}, {0.5f, "0.5"}, {-0.25f, "-0.25"}, {0, "0"},
    };
    // Unlike the main line, record numbers keep the zero before the point, so 0.5 is written as
    // "0.5".
    for (const Case &c : numbers) {
        SchemeRecord r;
        r.setNumber(RecField::Width, c.value);
        EXPECT_EQ(r.raw(RecField::Width).trimmed(), c.written) << c.value;
        EXPECT_EQ(r.number(RecField::Width), c.value) << c.value;
    }

    struct Text { const char *stored; const char *read; };
    const Text texts[] = {
        {"Rent", "Rent"}, {"  Rent", "Rent"}, {"Rent  ", "Rent"}, {"   Net pay   ", "Net pay"}, {"   ", ""},
    };
    // Reading a text strips blanks on both sides, and an all-blank field reads as "".
    for (const Text &t : texts) {
        SchemeRecord r;
        r.setText(RecField::Caption, t.stored);
        EXPECT_EQ(r.text(RecField::Caption), t.read) << '"' << t.stored << '"';
    }
}

TEST_F(CodecTest, WholeNumberFieldsReadTheSixteenBitRange)
{
    struct Case { const char *stored; int value; bool overflows; };
    // Whole numbers must fit in -32768..32767, and values outside that range throw. Halves round
    // to even, so 2.5 gives 2 and 3.5 gives 4.
    const Case cases[] = {
        {"2", 2, false}, {"-32768", -32768, false}, {"32767", 32767, false},
        {"2.5", 2, false}, {"3.5", 4, false},   // halves to even
        {"32768", 0, true}, {"-32769", 0, true},
    };
    for (const Case &c : cases) {
        SchemeRecord r;
        r.setText(RecField::Left, c.stored);
        if (c.overflows)
            EXPECT_THROW(r.wholeNumber(RecField::Left), VbError) << c.stored;
        else
            EXPECT_EQ(r.wholeNumber(RecField::Left), c.value) << c.stored;
    }
    // The one-character fields a label keeps its style in.
    SchemeRecord label;
    label.setText(RecField::Border, "1");
    label.setText(RecField::Align, "2");
    EXPECT_EQ(label.wholeNumber(RecField::Border), 1);
    EXPECT_EQ(label.wholeNumber(RecField::Align), 2);
}

TEST_F(CodecTest, LabelTextKeepsLineBreaksAsCrLfInTheWesternPage)
{
    SchemeRecord r;
    r.setText(RecField::Text, "Two\nlines \u20ac\u00e9\u0100\u2026");
    // A newline is written as CR LF. A character with no place in the code page is written as "?"
    // and reads back as "?".
    EXPECT_TRUE(r.raw(RecField::Text).startsWith("Two\r\nlines \x80\xe9?\x85  "));
    EXPECT_EQ(r.text(RecField::Text), QString("Two\nlines \u20ac\u00e9?\u2026"));
    // An LF-only file reads as the same text.
    SchemeRecord lf = SchemeRecord::FromBytes(QByteArray("A\nB") + QByteArray(478, ' '));
    EXPECT_EQ(lf.text(RecField::Text), "A\nB");
}

TEST_F(CodecTest, BlankOrZeroNumberFieldsDoNotConvert)
{
    // Both a blank record (all spaces) and a new record (all zeros) fail number conversion. A
    // blank record's flag reads false and its text reads "".
    EXPECT_THROW(SchemeRecord::Blank().number(RecField::Left), VbError);
    EXPECT_THROW(SchemeRecord().number(RecField::Left), VbError);
    EXPECT_FALSE(SchemeRecord::Blank().flag(RecField::Visible));
    EXPECT_EQ(SchemeRecord::Blank().text(RecField::Formula), "");
}

TEST_F(CodecTest, RecordFileIs87RecordsOf481Bytes)
{
    SchemeRecords records;
    records.fill(SchemeRecord());
    records[23].setText(RecField::Formula, "A1 * 2");
    const QByteArray bytes = EncodeRecords(records);
    // 87 records of 481 bytes make 41847 bytes. Record n starts at (n-1)·481, so record 23 starts
    // at 22·481.
    EXPECT_EQ(bytes.size(), 41847);
    EXPECT_EQ(bytes.mid(22 * 481 + 279, 6), "A1 * 2");
}

TEST_F(CodecTest, RecordCountsFollowTheReadersRules)
{
    struct Case { qint64 length; int whole; int rounded; };
    const Case cases[] = {
        {0, 0, 0}, {41606, 86, 86}, {41607, 86, 87}, {41847, 87, 87}, {41847 + 240, 87, 87},
        {42087, 87, 87}, {42088, 87, 88}, {41847 + 481, 88, 88},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(WholeRecordCount(c.length), c.whole) << c.length;
        EXPECT_EQ(RoundedRecordCount(c.length), c.rounded) << c.length;
    }
}

TEST_F(CodecTest, ReadingRecordsBlanksWhatTheFileLacksAndNeverCreatesIt)
{
    SchemeRecords records;
    records.fill(SchemeRecord());
    records[1].setText(RecField::Text, "first");
    QByteArray bytes = EncodeRecords(records);

    SchemeRecords read;
    // 240 extra bytes still count as 87 records, and the extra bytes are ignored.
    ReadSchemeRecords(write("full.tdf2", bytes + QByteArray(240, 'x')), read);
    EXPECT_EQ(read[1].text(RecField::Text), "first");

    // A file holding only two records leaves record 3 onward blank, which is 481 spaces.
    ReadSchemeRecords(write("short.tdf2", bytes.left(481 * 2)), read);
    EXPECT_EQ(read[1].text(RecField::Text), "first");
    EXPECT_EQ(read[3].bytes(), QByteArray(481, ' '));

    const QString missing = dir.path() + "/missing.tdf2";
    // A missing file reads as all blank, and reading it does not create it.
    ReadSchemeRecords(missing, read);
    EXPECT_EQ(read[1].bytes(), QByteArray(481, ' '));
    EXPECT_FALSE(QFile::exists(missing));

    // A file of 88 whole records throws.
    EXPECT_THROW(ReadSchemeRecords(write("88.tdf2", bytes + QByteArray(481, ' ')), read), VbError);
}

TEST_F(CodecTest, SharedReadingRoundsAndStartsBlankEveryTime)
{
    SchemeRecords records;
    records.fill(SchemeRecord());
    records[87].setText(RecField::Text, "last");
    const QByteArray bytes = EncodeRecords(records);
    SchemeRecords read;
    ReadSharedSchemeRecords(write("a.tdf2", bytes), read);
    EXPECT_EQ(read[87].text(RecField::Text), "last");
    // A later open of a shorter file carries nothing over.
    ReadSharedSchemeRecords(write("b.tdf2", bytes.left(481 * 86)), read);
    EXPECT_EQ(read[87].bytes(), QByteArray(481, ' '));
    // 241 extra bytes round to 88 records and throw, while 240 extra bytes round down to 87 and
    // read.
    EXPECT_THROW(ReadSharedSchemeRecords(write("c.tdf2", bytes + QByteArray(241, ' ')), read), VbError);
    EXPECT_NO_THROW(ReadSharedSchemeRecords(write("d.tdf2", bytes + QByteArray(240, ' ')), read));
}

TEST_F(CodecTest, PieLineRoundTrip)
{
    const std::array<double, 9> p{12.5, 0, 33.3333, 1, 0.5, 0, 0, 0, 52.6667};
    const QByteArray line = EncodePieLine(p);
    // Pie values use the main line's style, writing 0.5 as ".5". A default array writes nine
    // zeros.
    EXPECT_EQ(line, "12.5,0,33.3333,1,.5,0,0,0,52.6667\r\n");
    EXPECT_EQ(DecodePieLine(line), p);
    EXPECT_EQ(EncodePieLine({}), "0,0,0,0,0,0,0,0,0\r\n");
    // Too few values, or a value that is not a number, throws.
    EXPECT_THROW(DecodePieLine("1,2,3\r\n"), VbError);
    EXPECT_THROW(DecodePieLine("1,2,3,4,5,6,7,8,z\r\n"), VbError);
}

// A file whose line ends passed through a tool that writes LF alone (or CR
// alone) holds the same numbers: each line end separates items as CR LF does,
// wherever it stands, so such a file reads exactly like the CR LF original.
TEST_F(CodecTest, MainAndPieFilesReadAlikeWithAnyLineEnd)
{
    MainItems items{};
    for (int i = 1; i <= 219; ++i)
        items[i] = IsPositionItem(i) ? 15.0 * i : 0.5 * i;
    const QByteArray main = EncodeMainLine(items);
    const std::array<double, 9> percentages{12.5, 0, 33.3333, 1, 0.5, 0, 0, 0, 52.6667};
    const QByteArray pie = EncodePieLine(percentages);
    ASSERT_TRUE(main.endsWith("\r\n"));
    const QStringList original = DecodeMainItems(main);
    for (const char *end : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(QByteArray(end).toHex().toStdString());
        // Replaces the final CR LF with the line end under test.
        const auto ended = [&](QByteArray bytes) { return bytes.chopped(2) + end; };
        EXPECT_EQ(DecodeMainItems(ended(main)), original);
        EXPECT_EQ(DecodePieLine(ended(pie)), percentages);
        // A line end between items, as a tool that wraps long lines leaves it.
        QByteArray wrapped = ended(main);
        // The first comma becomes a line end as well, and the items must still split the same way.
        wrapped.replace(main.indexOf(','), 1, end);
        EXPECT_EQ(DecodeMainItems(wrapped), original);
        QByteArray wrappedPie = ended(pie);
        wrappedPie.replace(pie.lastIndexOf(','), 1, end);
        EXPECT_EQ(DecodePieLine(wrappedPie), percentages);
    }
}
