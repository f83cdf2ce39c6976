#pragma once
// The byte formats of a scheme's files, free of any window:
//  - the main file: one line of 219 comma-separated numbers ended by CR LF;
//  - the record file: 87 fixed records of 481 bytes, 14 fixed-width fields each;
//  - the pie file: one line of 9 numbers;
//  - the graph marker: an empty file.
// Texts are single-byte Windows-1252 (common/codepage.h); a character it
// cannot hold becomes "?".
// Failures are VbErrors with the classic numbers (53 file not found, 62 input
// past end of file, 13 type mismatch, 9 subscript out of range, 75 path/file
// access error).
#include "common/vberror.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>

constexpr int SchemeRecordSize = 481;
constexpr int SchemeRecordCount = 87;
constexpr int SchemeMainItemCount = 219;
constexpr int SchemePieItemCount = 9;

// The record fields in file order.
enum class RecField { Text, Left, Top, Width, Visible, Heading, Formula, Graph, Caption, Height, Border, Bold, BackColor, Align };

struct RecFieldPlace {
    int offset;
    int width;
};
RecFieldPlace FieldPlace(RecField field);

// One 481-byte record.
class SchemeRecord {
public:
    // 481 zero bytes: what the writer starts every record from.
    SchemeRecord() : m_bytes(SchemeRecordSize, '\0') {}
    // Every field filled with blanks: a record the file does not supply.
    static SchemeRecord Blank();
    static SchemeRecord FromBytes(const QByteArray &bytes);  // padded or cut to 481

    const QByteArray &bytes() const { return m_bytes; }

    // Writes a text left-aligned, padded with blanks, cut to the field's width.
    // Line breaks are written as CR LF.
    void setText(RecField field, const QString &text);
    // A single-precision number in the locale's form ("1440", "1234.5").
    void setNumber(RecField field, float value, const QLocale &locale = QLocale());
    // "True" or "Fals".
    void setFlag(RecField field, bool on);

    // The field as it stands, every byte.
    QByteArray raw(RecField field) const;
    // The field's text with the blanks at both ends removed; CR LF read as a line break.
    QString text(RecField field) const;
    // The field read as a number (surrounding blanks allowed), with "." or ","
    // as its decimal separator, whichever locale wrote it; throws VbError 13
    // when it is not one.
    double number(RecField field, const QLocale &locale = QLocale()) const;
    // The same, rounded to a whole number with halves to even.
    int wholeNumber(RecField field, const QLocale &locale = QLocale()) const;
    // Set exactly when the field holds "True".
    bool flag(RecField field) const;

private:
    QByteArray m_bytes;
};

// Records 1..87 at [1]..[87]; [0] is unused.
using SchemeRecords = std::array<SchemeRecord, SchemeRecordCount + 1>;

// A fresh record buffer: every record blank.
SchemeRecords BlankRecords();

// The 87 records as the record file holds them: 41,847 bytes.
QByteArray EncodeRecords(const SchemeRecords &records);

// A file that the readers do not open: a folder, a pipe or a device (opening a
// pipe would wait for a writer), or one far larger than any scheme's.
struct FileRefused : VbError {
    enum Kind { NotAFile, TooLarge };
    FileRefused(Kind kind, const QString &path);
    Kind kind;
    QString path;
};
// The largest main or pie file, and record file, that is read at all; the
// largest scheme's are a few kilobytes and 41,847 bytes.
constexpr qint64 LargestSchemeTextFile = 1024 * 1024;
constexpr qint64 LargestRecordFile = 4 * 1024 * 1024;

// Reads whole records (length / 481, remainder dropped) into records[1..],
// the rest blank. A missing file holds no records and is not created. Throws
// VbError 9 when the file holds more than 87 whole records, FileRefused when
// it is no file or larger than LargestRecordFile.
void ReadSchemeRecords(const QString &path, SchemeRecords &records);
// The shared open's count: the length in records rounded to the nearest whole
// number; the last record may lie only partly in the file. The buffer starts
// blank on every read.
void ReadSharedSchemeRecords(const QString &path, SchemeRecords &records);
// Number of records a reader takes from a file of this length.
int WholeRecordCount(qint64 length);
int RoundedRecordCount(qint64 length);

// A number as the main and pie files write it: TextOfValue without its
// leading blank (".5", "-.25", "1440", "1E-05").
QString FileNumberText(double value);
QString FileNumberText(float value);

// The main line: items 1..219 at [1]..[219]; positions are written with single
// precision, values with double precision, item 217 as a whole number.
using MainItems = std::array<double, SchemeMainItemCount + 1>;
bool IsPositionItem(int item);
QByteArray EncodeMainLine(const MainItems &items);
// The first 219 items of a main file as texts ([1]..[219]); throws VbError 62
// when it holds fewer. Items are not yet numbers: see ItemNumber.
QStringList DecodeMainItems(const QByteArray &content);
// An item read as a number: with or without a zero before the point, a sign, an
// exponent, blanks around; throws VbError 13 when it is not one.
double ItemNumber(const QString &item);

// The pie line of nine percentages (items [0]..[8] are sections 1..9).
QByteArray EncodePieLine(const std::array<double, SchemePieItemCount> &percentages);
// The first nine numbers of a pie file; throws VbError 62 when fewer, 13 when
// one is not a number.
std::array<double, SchemePieItemCount> DecodePieLine(const QByteArray &content);

// Reads a whole file; throws VbError 53 when it does not exist or cannot be
// read, FileRefused when it is no file or larger than limit.
QByteArray ReadWholeFile(const QString &path, qint64 limit = LargestSchemeTextFile);
