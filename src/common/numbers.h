#pragma once
// Numbers as the boxes, the files and the evaluator read and write them.
// Every reader and writer of a box value goes through here, so that one rule
// holds for all of them.
#include <QLocale>
#include <QString>
#include <QtGlobal>
#include <string_view>

class QDate;

// Lenient reading of a box's text: blanks, tabs and line feeds are skipped
// anywhere; then an optional sign, digits with at most one decimal point and
// an optional exponent ("E" or "D"); "&H"/"&O" read a hexadecimal or octal
// whole number. Reading stops at the first other character; a text without a
// leading number gives 0 ("12abc" 12, ".5" 0.5, "1 2" 12).
// The point is "." in every locale. Where the locale's decimal separator is
// another ("," or the Arabic "٫"), that one is a point as well: the program
// writes some box texts in the locale's form ("2,5" from a drop or "2 Decimal
// Places", the graph's percentages) and reads them back as the same number. In
// a "." locale the reading is exactly the "." one.
// Throws VbError 6 "Overflow" when the leading number lies beyond the range of
// a double (1E400); a number too small to hold reads as 0.
double ValueOfText(const QString &text);
double ValueOfText(const QString &text, const QLocale &locale);
// The same with "." alone, whatever the locale: the evaluator's own texts.
double ValueOfText(std::string_view latin1Text);

// "digits[.digits]" times 10^exponent when one exact multiplication or division
// gives it, correctly rounded: at most 15 significant digits and a remaining
// power of ten within 22 either way. The mantissa holds only digits and points;
// as in ValueOfText, reading stops at a second point. False leaves value alone
// and the caller reads the text the long way.
bool ExactDecimalToDouble(const char *mant, size_t mantLen, long exponent, double &value);

// " 12.5", " .5", "-.25", " 0", " 1E-05", " 1.5E+16": at most 15 significant
// digits, "." in every locale, no zero before the point, a leading blank for a
// value of 0 or more, exponent form when the decimal exponent is 15 or more or
// below -4.
QString TextOfValue(double value);
// The same for a single-precision number: 7 significant digits, exponent form
// from 1E+07 on (" 1234567", " 1.234568E+07").
QString TextOfValue(float value);

// Every number text the program shows or writes has the digits 0-9, whatever
// the locale's own digits (Arabic-Indic, Persian, Devanagari, ...), and one of
// two decimal separators: "," where that is the locale's own, "." in every
// other locale. So "٫" is never shown, nor written into a file whose code
// page cannot hold it, and a text written in one locale reads the same in all.
QString ShownDecimalSeparator(const QLocale &locale = QLocale());

// The text with every decimal digit of any script as the digit 0-9 of the same
// value ("١٩" and "१९" give "19"); nothing else changes.
QString LatinDigits(const QString &text);

// A typed text as a field that takes numbers or formulas keeps it: LatinDigits,
// and the Arabic decimal separator "٫" as ".", which every reading takes as the
// point in every locale (the evaluator's too).
QString TypedNumberText(const QString &text);

// A date in the locale's words and order (QLocale::toString with `format`),
// its numbers in the digits 0-9.
QString LocaleDateText(const QDate &date, const QString &format, const QLocale &locale = QLocale());

// "12.5", "0.5", "-0.25", "1E-05": TextOfValue without the leading blank, with
// a zero before the point and ShownDecimalSeparator.
QString LocaleTextOfValue(double value, const QLocale &locale = QLocale());
// The same for a single-precision number (seven significant digits): the
// positions and sizes of a scheme's record file ("1440", "1234,5").
QString LocaleTextOfSingle(float value, const QLocale &locale = QLocale());

// The general number text of the selection operations and box writers: the
// double rounded to 15 significant digits, trailing zeros dropped, a zero before
// the point, "." whatever the locale, no grouping, exponent form (E, sign, at
// least two digits) when the decimal exponent is 15 or more or below -4.
// Equals LocaleTextOfValue(value, QLocale::c()).
QString GeneralNumberText(double value);

// The value rounded to four decimals with ties away from zero, then written as
// GeneralNumberText ("0.5", "1780435.6772", "1.6E+15").
QString FourDecimalNumberText(double value);

// The value rounded to `decimals` places with ties away from zero and written
// with exactly that many decimals in the locale's form (grouping, with
// ShownDecimalSeparator and the digits 0-9): the "2 Decimal Places" style of
// text ("32.26", "30.0000", "0.0000", "1,234.50", "1.234,50"). Where the
// locale's separator is neither "." nor ",", the grouping is ",".
// A zero result is written without a sign.
QString FixedDecimalsText(double value, int decimals, const QLocale &locale = QLocale());

// Strict, locale-aware reading: the whole text (blanks around it allowed) must
// be one number without grouping: an optional sign, digits with an optional
// decimal separator, an optional exponent. The separator is "." or the
// locale's own: the evaluator writes "2.5" and the locale texts "2,5", and
// without grouping neither can be taken for the other.
// Throws VbError 13 "Type mismatch" otherwise, VbError 6 "Overflow" beyond the
// range of a double. Pass QLocale::c() where "." alone is the separator.
double StrictValueOfText(const QString &text, const QLocale &locale = QLocale());

// The strict reading of a number that a scheme's record file holds: written in
// the locale of the machine that saved it, so "," is a separator as well as
// "." and the locale's own. A record field holds one number and never grouped
// digits, so a file saved in either kind of locale opens in both.
double StrictValueOfAnyLocaleText(const QString &text, const QLocale &locale = QLocale());

// The largest double as TextOfValue writes it, " 1.79769313486232E+308", lies
// just beyond the range, so ValueOfText overflows on it. The scheme files take
// a number up to that text as the largest double (its negative likewise), so
// that a box holding such a value is saved and read back; anything further out
// still overflows. FileValueOfText reads leniently, FileStrictValueOfText
// strictly with "." as the separator.
double FileValueOfText(const QString &text);
double FileStrictValueOfText(const QString &text);

// Rounding to a whole number and to `decimals` places with halves to even
// (the value scaled in double precision first, as the classic conversions do).
double RoundHalfEven(double value);
double RoundHalfEven(double value, int decimals);

// Rounding for display with a fixed count of decimals: halves away from zero,
// the tie judged on the value's 15-significant-digit decimal form (2.675 -> 2.68).
double RoundAwayFromZero(double value, int decimals);

// The four-decimal fixed-point type: a signed 64-bit count of ten-thousandths.
// FixedFourOfValue rounds half to even and throws VbError 6 "Overflow" when the
// value does not fit (or is not a number).
qint64 FixedFourOfValue(double value);
// "0", ".3333", "-1.5", "922337203685477.5807": no exponent, no leading blank,
// no zero before the point, trailing zeros dropped.
QString TextOfFixedFour(qint64 units);
