/*
 * Encodes and decodes the byte formats of the scheme files. A record is a fixed 481-byte buffer
 * whose fields sit at the offsets in Places, looked up by RecField; texts pass through
 * Windows-1252, and numbers through locale-aware conversions. The main and pie files are lines of
 * comma-separated items, split by SplitItems, which treats line ends as commas. Each file reader
 * checks that the file exists, what kind it is and how large it is before opening it, so pipes and
 * devices are never opened and oversized files are refused.
 */
#include "files/schemecodec.h"

#include "common/codepage.h"
#include "common/numbers.h"
#include "common/vberror.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace {

// Each offset is the previous offset plus its width, and the last field ends at 480 + 1 = 481,
// which is SchemeRecordSize.
constexpr RecFieldPlace Places[] = {
    {0, 200},   // Text
    {200, 15},  // Left
    {215, 15},  // Top
    {230, 15},  // Width
    {245, 4},   // Visible
    {249, 30},  // Heading
    {279, 150}, // Formula
    {429, 4},   // Graph
    {433, 30},  // Caption
    {463, 5},   // Height
    {468, 1},   // Border
    {469, 4},   // Bold
    {473, 7},   // BackColor
    {480, 1},   // Align
};

// Only spaces are trimmed, so a text that ends in a line break keeps its CR LF, which then sits
// before the padding.
QString TrimBlanks(const QString &text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

// Splits on commas and line ends; a line end counts as one separator.
QStringList SplitItems(const QByteArray &content)
{
    // For example, "1,2\r\n3\r\n" loses its final line end, becomes "1,2,3" and gives three items.
    // CR LF is replaced before lone LF and CR, so it does not become two separators with an empty
    // item between them.
    QString text = FromAnsi(content);
    // The line end after the last item separates nothing.
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    text.replace(QLatin1String("\r\n"), QLatin1String(","));
    text.replace(QLatin1Char('\n'), QLatin1Char(','));
    text.replace(QLatin1Char('\r'), QLatin1Char(','));
    return text.split(QLatin1Char(','));
}

int CountOf(qint64 length, bool rounded)
{
    // Rounded, a file of 41,747 bytes (86.79 records) counts 87; whole, it counts 86.
    if (rounded)
        return int(std::llround(double(length) / SchemeRecordSize));
    return int(length / SchemeRecordSize);
}

void ReadRecords(const QString &path, SchemeRecords &records, bool rounded)
{
    // Reset first, so a missing or short file leaves blank records rather than data from an
    // earlier read.
    records = BlankRecords();
    const QFileInfo info(path);
    if (!info.exists())
        return;  // holds no records; reading never creates it
    // Looked at before it is opened: opening a pipe would wait for a writer.
    if (!info.isFile())
        throw FileRefused(FileRefused::NotAFile, path);
    if (info.size() > LargestRecordFile)
        throw FileRefused(FileRefused::TooLarge, path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VbError(75, "ReadSchemeRecords", "Path/File access error");
    // The size is taken again from the open file, not from the earlier QFileInfo.
    const int count = CountOf(file.size(), rounded);
    if (count > SchemeRecordCount)
        throw VbError(9, "ReadSchemeRecords", "Subscript out of range");
    for (int r = 1; r <= count; ++r) {
        QByteArray bytes = file.read(SchemeRecordSize);
        // A last record lying partly in the file keeps blanks where it ends.
        if (bytes.size() < SchemeRecordSize)
            bytes.append(QByteArray(SchemeRecordSize - bytes.size(), ' '));
        records[r] = SchemeRecord::FromBytes(bytes);
    }
}

}  // namespace

// Indexes Places by the enum's value, so the table's order must follow RecField.
RecFieldPlace FieldPlace(RecField field) { return Places[int(field)]; }

SchemeRecord SchemeRecord::Blank()
{
    SchemeRecord record;
    record.m_bytes.fill(' ');
    return record;
}

SchemeRecord SchemeRecord::FromBytes(const QByteArray &bytes)
{
    SchemeRecord record;
    // Pads with zero bytes; ReadRecords pads a partial last record with blanks before it gets
    // here.
    record.m_bytes = bytes.left(SchemeRecordSize);
    if (record.m_bytes.size() < SchemeRecordSize)
        record.m_bytes.append(QByteArray(SchemeRecordSize - record.m_bytes.size(), '\0'));
    return record;
}

void SchemeRecord::setText(RecField field, const QString &text)
{
    const RecFieldPlace place = FieldPlace(field);
    QString value = text;
    // CR LF is first turned into LF so it is not doubled. For example, "a\r\nb\nc" becomes
    // "a\nb\nc" and then "a\r\nb\r\nc"; a lone CR stays as it is.
    value.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    value.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    // The cut counts encoded bytes, so a CR LF at the field's end can lose its LF.
    QByteArray bytes = ToAnsi(value).left(place.width);
    bytes.append(QByteArray(place.width - bytes.size(), ' '));
    m_bytes.replace(place.offset, place.width, bytes);
}

void SchemeRecord::setNumber(RecField field, float value, const QLocale &locale)
{
    setText(field, LocaleTextOfSingle(value, locale));
}

// "Fals" fills the same 4 bytes as "True" in the 4-byte Visible, Graph and Bold fields; flag()
// accepts only "True", so any other content reads as false.
void SchemeRecord::setFlag(RecField field, bool on) { setText(field, on ? "True" : "Fals"); }

QByteArray SchemeRecord::raw(RecField field) const
{
    const RecFieldPlace place = FieldPlace(field);
    return m_bytes.mid(place.offset, place.width);
}

QString SchemeRecord::text(RecField field) const
{
    QString value = TrimBlanks(FromAnsi(raw(field)));
    value.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return value;
}

double SchemeRecord::number(RecField field, const QLocale &locale) const
{
    // The raw field is passed with its blanks; the strict parser accepts blanks around the number.
    return StrictValueOfAnyLocaleText(FromAnsi(raw(field)), locale);
}

int SchemeRecord::wholeNumber(RecField field, const QLocale &locale) const
{
    // Rounding comes before the range check, so 32767.5 rounds to 32768 and throws error 6. A NaN
    // fails both comparisons and throws as well.
    const double value = RoundHalfEven(number(field, locale));
    if (!(value >= -32768 && value <= 32767))
        throw VbError(6, "SchemeRecord", "Overflow");
    return int(value);
}

bool SchemeRecord::flag(RecField field) const { return raw(field) == "True"; }

SchemeRecords BlankRecords()
{
    SchemeRecords records;
    records.fill(SchemeRecord::Blank());
    return records;
}

QByteArray EncodeRecords(const SchemeRecords &records)
{
    QByteArray bytes;
    bytes.reserve(SchemeRecordSize * SchemeRecordCount);
    // Slot [0] is skipped; 87 records of 481 bytes make 41,847 bytes.
    for (int r = 1; r <= SchemeRecordCount; ++r)
        bytes.append(records[r].bytes());
    return bytes;
}

int WholeRecordCount(qint64 length) { return CountOf(length, false); }
int RoundedRecordCount(qint64 length) { return CountOf(length, true); }

void ReadSchemeRecords(const QString &path, SchemeRecords &records) { ReadRecords(path, records, false); }

void ReadSharedSchemeRecords(const QString &path, SchemeRecords &records) { ReadRecords(path, records, true); }

QString FileNumberText(double value)
{
    QString text = TextOfValue(value);
    if (text.startsWith(QLatin1Char(' ')))
        text.remove(0, 1);
    return text;
}

QString FileNumberText(float value)
{
    QString text = TextOfValue(value);
    if (text.startsWith(QLatin1Char(' ')))
        text.remove(0, 1);
    return text;
}

bool IsPositionItem(int item)
{
    // Among items 1 to 216, those with item % 3 == 1 hold values: 4 is a value, while 5 and 6 are
    // positions. Above 216, only 218 and 219 are positions.
    if (item >= 1 && item <= 216)
        return item % 3 != 1;  // value items are 1, 4, 7, ... (3n-2 and 178+3k)
    return item == 218 || item == 219;
}

QByteArray EncodeMainLine(const MainItems &items)
{
    QStringList texts;
    texts.reserve(SchemeMainItemCount);
    for (int i = 1; i <= SchemeMainItemCount; ++i) {
        // The cast to qint64 drops the fraction toward zero, so 3.9 is written as "3".
        if (i == 217)
            texts << QString::number(qint64(items[i]));
        else if (IsPositionItem(i))
            texts << FileNumberText(float(items[i]));
        else
            texts << FileNumberText(items[i]);
    }
    // Items are joined by commas with no blanks, and the line ends with one CR LF.
    return ToAnsi(texts.join(QLatin1Char(','))) + "\r\n";
}

QStringList DecodeMainItems(const QByteArray &content)
{
    const QStringList all = SplitItems(content);
    // Items after the 219th are ignored; an empty slot at [0] keeps item i at index i.
    if (all.size() < SchemeMainItemCount)
        throw VbError(62, "LoadSchemeFiles", "Input past end of file");
    QStringList items;
    items.reserve(SchemeMainItemCount + 1);
    items << QString();
    for (int i = 0; i < SchemeMainItemCount; ++i)
        items << all.at(i);
    return items;
}

double ItemNumber(const QString &item) { return FileStrictValueOfText(item); }

QByteArray EncodePieLine(const std::array<double, SchemePieItemCount> &percentages)
{
    QStringList texts;
    for (double p : percentages)
        texts << FileNumberText(p);
    return ToAnsi(texts.join(QLatin1Char(','))) + "\r\n";
}

std::array<double, SchemePieItemCount> DecodePieLine(const QByteArray &content)
{
    const QStringList all = SplitItems(content);
    if (all.size() < SchemePieItemCount)
        throw VbError(62, "LoadSchemeFiles", "Input past end of file");
    std::array<double, SchemePieItemCount> values{};
    for (int i = 0; i < SchemePieItemCount; ++i)
        values[i] = ItemNumber(all.at(i));
    return values;
}

// Keeps the kind and path beside the classic error 75, so a caller can name why the file was
// refused.
FileRefused::FileRefused(Kind kind, const QString &path)
    : VbError(75, QStringLiteral("LoadSchemeFiles"), QStringLiteral("Path/File access error")), kind(kind), path(path)
{
}

QByteArray ReadWholeFile(const QString &path, qint64 limit)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw VbError(53, "LoadSchemeFiles", "File not found");
    // Looked at before it is opened: opening a pipe would wait for a writer.
    if (!info.isFile())
        throw FileRefused(FileRefused::NotAFile, path);
    if (info.size() > limit)
        throw FileRefused(FileRefused::TooLarge, path);
    QFile file(path);
    // A file that exists but cannot be opened is reported like a missing one, as error 53.
    if (!file.open(QIODevice::ReadOnly))
        throw VbError(53, "LoadSchemeFiles", "File not found");
    // A file that grew since it was looked at is read no further than the limit.
    const QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit)
        throw FileRefused(FileRefused::TooLarge, path);
    return bytes;
}
