/*
 * Checks how the program reads and writes number texts. ValueOfText reads the leading number, the
 * strict and file readers take or refuse a whole text, and TextOfValue and its locale, general,
 * four-decimal and fixed-decimal kin write a value. The rounding helpers and the four-decimal
 * fixed-point units are checked too. Most tests walk a table of cases and stream the failing text
 * into the message. Each test that changes the default locale sets it back to C before it ends. A
 * parameterised suite repeats the writing and typed-digit checks in several locales, setting each
 * as the default in SetUp and resetting it in TearDown.
 */
#include "common/numbers.h"
#include "common/vberror.h"
#include "coretestenv.h"

#include <QDate>
#include <cmath>
#include <limits>
#include <map>

class NumbersTest : public CoreTest {};

namespace {
// The tangent of this quotient is large but finite, as the four-decimal test's expected
// "1780435.6772" shows. Tan270 is the same kind of value, expected as "593478.559".
const double Tan90 = std::tan(90 / 57.2958);
const double Tan270 = std::tan(270 / 57.2958);
}

TEST_F(NumbersTest, ValueOfTextReadsTheLeadingNumber)
{
    // Each case pairs a text with the number ValueOfText must read from it; a reading that stops
    // early still counts as success.
    struct Case { const char *text; double expected; };
    // Traced cases: "1 2" gives 12, so spaces between digits are skipped. "1.2.3" stops at the
    // second point. "1D2" takes D as an exponent marker. "&O18" stops at the 8, which is no octal
    // digit, and gives 1. "&X1" and "--5" give 0. "1E-400" quietly underflows to 0 instead of
    // failing.
    const Case cases[] = {
        {"", 0}, {"12abc", 12}, {".5", 0.5}, {"1 2", 12}, {" -3 ", -3}, {"+5", 5},
        {"1.2.3", 1.2}, {"1E5", 1e5}, {"1D2", 100}, {"1e-2", 0.01}, {"2.5e+3", 2500},
        {"&HFF", 255}, {"&hff", 255}, {"&O17", 15}, {"&O18", 1}, {"&H", 0}, {"&X1", 0},
        {"&H 1F", 31}, {"&H1 F", 31}, {"&O 17", 15},
        {"Sign Error", 0}, {"*ERR-DIV", 0}, {"-.25", -0.25}, {"1E", 1}, {"1E+", 1},
        {"\t7\n", 7}, {"1E-400", 0}, {"- 5", -5}, {"1,5", 1}, {" 1.5E+16", 1.5e16},
        {"abc", 0}, {".", 0}, {"-", 0}, {"--5", 0}, {"1 E 3", 1000}, {"12.5cm", 12.5},
        {" .333333333333333", 0.333333333333333}, {"0.1", 0.1}, {"1E-05", 1e-05},
    };
    // EXPECT_EQ compares doubles with ==, so a reading like "0.1" must match the literal bit for
    // bit.
    for (const Case &c : cases)
        EXPECT_EQ(ValueOfText(QString::fromLatin1(c.text)), c.expected) << c.text;
    EXPECT_EQ(ValueOfText(QString::fromUtf8("7\u00b5")), 7);  // stops at a non-ASCII character
}

TEST_F(NumbersTest, ValueOfTextOverflowIsAFailure)
{
    // " 2e 999" shows that spaces inside the exponent are skipped here too before the overflow is
    // found. "1D309" overflows through the D marker.
    for (const char *text : {"1E400", "-1E400", " 2e 999", "1D309"}) {
        // ADD_FAILURE is reached only when no VbError is thrown. Any other exception type is not
        // caught here and ends the test.
        try {
            ValueOfText(QString::fromLatin1(text));
            ADD_FAILURE() << text << " read without failure";
        } catch (const VbError &e) {
            EXPECT_EQ(e.number, 6) << text;
            EXPECT_EQ(e.description, "Overflow");
        }
    }
    // Four hundred nines with no point make a whole number far beyond a double's range.
    const QString manyDigits = QString(400, QLatin1Char('9'));
    EXPECT_THROW(ValueOfText(manyDigits), VbError);
    // A hexadecimal or octal whole number beyond the range overflows as well:
    // 256 hex digits F are 2^1024 - 1, 342 octal digits 7 are 2^1026 - 1.
    for (const QString &text : {QStringLiteral("&H") + QString(256, QLatin1Char('F')),
                                QStringLiteral("&h") + QString(300, QLatin1Char('f')),
                                QStringLiteral("&O") + QString(342, QLatin1Char('7')),
                                QStringLiteral("&H") + QString(200, QLatin1Char('F')) + QString(200, QLatin1Char('0'))}) {
        // Each text here overflows before any point or exponent, purely from the count of digits.
        try {
            const double v = ValueOfText(text);
            ADD_FAILURE() << text.left(6).toStdString() << "... (" << text.size() << " characters) read as " << v;
        } catch (const VbError &e) {
            EXPECT_EQ(e.number, 6);
            EXPECT_EQ(e.description, "Overflow");
        }
    }
    // One digit fewer still fits.
    EXPECT_EQ(ValueOfText(QStringLiteral("&H") + QString(255, QLatin1Char('F'))), std::ldexp(1.0, 1020));
    // The 341 sevens are 2^1023 - 1, which rounds to 2^1023. The 255 F digits above likewise round
    // to 2^1020.
    EXPECT_EQ(ValueOfText(QStringLiteral("&O") + QString(341, QLatin1Char('7'))), std::ldexp(1.0, 1023));
    // A long run of zeros after the point underflows to 0 rather than raising error 6.
    EXPECT_EQ(ValueOfText(QStringLiteral("0.") + QString(400, QLatin1Char('0')) + "1"), 0);
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so the reading need only come close
    // to the literal.
    EXPECT_DOUBLE_EQ(ValueOfText(QStringLiteral("1.79769313486231E+308")), 1.79769313486231e308);
}

TEST_F(NumbersTest, FileReadersTakeTheLargestDoubleAsItsOwnTextWritesIt)
{
    const double max = std::numeric_limits<double>::max();
    // Fifteen significant digits round the largest double up, so its written text is slightly
    // larger than the value itself. A plain reader overflows on it, as the final lines of this
    // test check.
    ASSERT_EQ(TextOfValue(max), " 1.79769313486232E+308");
    struct Case { const char *text; double expected; };
    // Every row must come back as exactly max or the plain value, even "0.179769313486232E309" and
    // the 19-digit form just below the written text.
    const Case within[] = {
        {" 1.79769313486232E+308", max}, {"-1.79769313486232E+308", -max}, {"1.79769313486232E308", max},
        {"179769313486232E+294", max}, {"1.797693134862319999E308", max}, {"1.7976931348623157E308", max},
        {"0.179769313486232E309", max}, {"1.5E308", 1.5e308}, {"12.5", 12.5},
    };
    for (const Case &c : within) {
        EXPECT_EQ(FileValueOfText(QString::fromLatin1(c.text)), c.expected) << c.text;
        // The strict file reader is given the text without its leading space.
        EXPECT_EQ(FileStrictValueOfText(QString::fromLatin1(c.text).trimmed()), c.expected) << c.text;
    }
    // A step further out still overflows, in both readers.
    for (const char *text : {"1.79769313486233E+308", "1.7976931348623201E308", "1E309", "-1E400"}) {
        // One step past the written text, as in "1.79769313486233E+308", both file readers throw.
        EXPECT_THROW(FileValueOfText(QString::fromLatin1(text)), VbError) << text;
        EXPECT_THROW(FileStrictValueOfText(QString::fromLatin1(text)), VbError) << text;
    }
    // The strict file reader refuses the comma as well.
    EXPECT_THROW(FileStrictValueOfText(QStringLiteral("1,5")), VbError);
    // The allowance belongs to the file readers alone, also after one has run.
    EXPECT_THROW(ValueOfText(QStringLiteral(" 1.79769313486232E+308")), VbError);
    // StrictValueOfText in the C locale gets no allowance either, so the largest double's own text
    // overflows there.
    EXPECT_THROW(StrictValueOfText(QStringLiteral("1.79769313486232E+308"), QLocale::c()), VbError);
}

TEST_F(NumbersTest, TextOfValueWritesFifteenDigitsWithoutLeadingZero)
{
    struct Case { double value; const char *expected; };
    // TextOfValue writes a leading space for non-negative values and no zero before the point. It
    // keeps 15 significant digits and switches to E form with a sign and at least two exponent
    // digits. So 123456789012345 stays plain, 1e15 becomes " 1E+15", and 9999999999999999 rounds
    // to " 1E+16". The value -0.0 writes " 0", and 0.1 + 0.2 writes " .3" because 15 digits hide
    // the binary error.
    const Case cases[] = {
        {12.5, " 12.5"}, {0.5, " .5"}, {-0.25, "-.25"}, {0, " 0"}, {-0.0, " 0"},
        {1e-5, " 1E-05"}, {1.5e16, " 1.5E+16"}, {1e15, " 1E+15"},
        {123456789012345.0, " 123456789012345"}, {0.0001, " .0001"}, {1.0 / 3, " .333333333333333"},
        {2.0 / 3, " .666666666666667"}, {-1e-5, "-1E-05"}, {1e100, " 1E+100"}, {1e-300, " 1E-300"},
        {100, " 100"}, {-1234.5678, "-1234.5678"}, {999999999999999.0, " 999999999999999"},
        {9999999999999999.0, " 1E+16"}, {0.1 + 0.2, " .3"}, {-0.00012345, "-.00012345"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TextOfValue(c.value), QLatin1String(c.expected)) << c.value;

    struct SingleCase { float value; const char *expected; };
    // The float overload keeps 7 significant digits: 12345678 rounds to 1.234568 and so takes E
    // form.
    const SingleCase singles[] = {
        {1234567.0f, " 1234567"}, {12345678.0f, " 1.234568E+07"}, {0.1f, " .1"},
        {1.0f / 3, " .3333333"}, {-2.5f, "-2.5"}, {0.00001f, " 1E-05"},
    };
    for (const SingleCase &c : singles)
        EXPECT_EQ(TextOfValue(c.value), QLatin1String(c.expected)) << c.value;
}

TEST_F(NumbersTest, LocaleAndGeneralTextsKeepTheZeroBeforeThePoint)
{
    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case { double value; const QLocale *locale; const char *expected; };
    // LocaleTextOfValue keeps the zero before the point, writes no leading space and uses the
    // locale's separator, also inside the E form "1,5E+16".
    const Case cases[] = {
        {12.5, &c, "12.5"}, {0.5, &c, "0.5"}, {-0.25, &c, "-0.25"}, {0, &c, "0"},
        {1e-5, &c, "1E-05"}, {0.5, &german, "0,5"}, {1.5e16, &german, "1,5E+16"},
        {-3, &german, "-3"}, {1234.5, &german, "1234,5"},
    };
    for (const Case &k : cases)
        EXPECT_EQ(LocaleTextOfValue(k.value, *k.locale), QLatin1String(k.expected)) << k.value;

    struct GeneralCase { double value; const char *expected; };
    // GeneralNumberText rounds to 15 significant digits, as with 123456789012345.6 written as
    // "123456789012346". It uses E form from 1E+15 up and below 0.0001.
    const GeneralCase general[] = {
        {1.0 / 3, "0.333333333333333"}, {1e15, "1E+15"}, {1e20, "1E+20"}, {-3, "-3"},
        {1e-5, "1E-05"}, {0.0001, "0.0001"}, {-0.5, "-0.5"}, {6, "6"}, {1.6e15, "1.6E+15"},
        {123456789012345.6, "123456789012346"}, {0, "0"},
    };
    for (const GeneralCase &k : general)
        EXPECT_EQ(GeneralNumberText(k.value), QLatin1String(k.expected)) << k.value;
    // Whatever the user's locale, the general text uses ".".
    QLocale::setDefault(german);
    // LocaleTextOfValue without a locale follows the default, but GeneralNumberText ignores it.
    EXPECT_EQ(GeneralNumberText(0.5), "0.5");
    EXPECT_EQ(LocaleTextOfValue(0.5), "0,5");
    QLocale::setDefault(QLocale::c());
}

TEST_F(NumbersTest, FourDecimalTextRoundsTiesAwayFromZero)
{
    struct Case { double value; const char *expected; };
    // A tiny nonzero sine gives "0", and so does its negation, with no minus sign. Trailing zeros
    // go, so 0.8660 is written "0.866". The tie 0.00005 rounds away from zero to "0.0001".
    const Case cases[] = {
        {Tan90, "1780435.6772"}, {Tan270, "593478.559"}, {std::sin(180 / 57.2958), "0"},
        {std::tan(30 / 57.2958), "0.5774"}, {std::sin(30 / 57.2958), "0.5"},
        {std::sin(60 / 57.2958), "0.866"}, {std::cos(180 / 57.2958), "-1"}, {1.6e15, "1.6E+15"},
        {0.00005, "0.0001"}, {-0.00005, "-0.0001"}, {2.5, "2.5"}, {-std::sin(180 / 57.2958), "0"},
        {std::sin(1.0), "0.8415"}, {std::tan(1.0), "1.5574"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FourDecimalNumberText(c.value), QLatin1String(c.expected)) << c.value;
}

TEST_F(NumbersTest, FixedDecimalsTextShowsEveryDecimal)
{
    const QLocale c = QLocale::c();
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case { double value; int decimals; const QLocale *locale; const char *expected; };
    // FixedDecimalsText keeps every trailing zero and groups digits as the locale does. It rounds
    // ties away from zero on the decimal form, so 2.675 becomes 2.68. It drops the sign of a value
    // that rounds to zero: -0.00001 gives "0.0000".
    const Case cases[] = {
        {10.0 / 31 * 100, 2, &us, "32.26"}, {20.0 / 31 * 100, 2, &us, "64.52"},
        {30, 4, &c, "30.0000"}, {-45, 4, &c, "-45.0000"}, {0.785398, 4, &c, "0.7854"},
        {-0.00001, 4, &c, "0.0000"}, {2.675, 2, &c, "2.68"}, {-2.675, 2, &c, "-2.68"},
        {1234.5, 2, &us, "1,234.50"}, {0.5, 2, &german, "0,50"}, {0.125, 2, &c, "0.13"},
    };
    for (const Case &k : cases)
        EXPECT_EQ(FixedDecimalsText(k.value, k.decimals, *k.locale), QLatin1String(k.expected))
            << k.value << " " << k.decimals;
}

TEST_F(NumbersTest, StrictValueOfTextAcceptsOnlyAWholeNumber)
{
    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Good { const char *text; const QLocale *locale; double expected; };
    // Whitespace around the number is allowed, including tabs, and a trailing point as in "5." is
    // accepted.
    const Good good[] = {
        {" 12.5 ", &c, 12.5}, {"-.25", &c, -0.25}, {"1E-05", &c, 1e-5}, {"+7", &c, 7},
        {"0.333333333333333", &c, 0.333333333333333}, {"0,5", &german, 0.5}, {"5.", &c, 5},
        {"1.6E+15", &c, 1.6e15}, {"\t3\t", &c, 3},
    };
    for (const Good &g : good)
        EXPECT_EQ(StrictValueOfText(QString::fromLatin1(g.text), *g.locale), g.expected) << g.text;

    struct Bad { const char *text; const QLocale *locale; int number; };
    // Any text that is not wholly a number fails with 13, even "1 2", which ValueOfText reads as
    // 12. Only overflow gives 6.
    const Bad bad[] = {
        {"", &c, 13}, {"   ", &c, 13}, {"abc", &c, 13}, {"12abc", &c, 13}, {"*ERR-DIV", &c, 13},
        {"1.2.3", &c, 13}, {"1,5", &c, 13}, {"1E", &c, 13}, {".", &c, 13},
        {"1 2", &c, 13}, {"1E400", &c, 6},
    };
    for (const Bad &b : bad) {
        try {
            StrictValueOfText(QString::fromLatin1(b.text), *b.locale);
            ADD_FAILURE() << b.text << " was accepted";
        } catch (const VbError &e) {
            EXPECT_EQ(e.number, b.number) << b.text;
        }
    }
}

// The program writes some numbers in the locale's form ("2,5") and others with
// "." (the evaluator's "2.5"): where the locale's separator is ",", both read
// back as the same number; in a "." locale the reading is the "." one alone.
TEST_F(NumbersTest, NumbersWrittenInTheLocaleReadBack)
{
    const QLocale c = QLocale::c();
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Lenient { const char *text; double inC; double inUs; double inGerman; };
    // The three columns are the readings in C, US and German. German takes both "," and ".", so
    // "1.234,5" stops at its second separator and gives 1.234. "1 234,5" skips the space and gives
    // 1234 in C but 1234.5 in German. The -0.0 entries compare equal to 0, so their sign is not
    // checked.
    const Lenient lenient[] = {
        {"2,5", 2, 2, 2.5}, {"2.5", 2.5, 2.5, 2.5}, {" 0,125", 0, 0, 0.125}, {"-0,25", -0.0, -0.0, -0.25},
        {"1,5E+16", 1, 1, 1.5e16}, {"2,5,3", 2, 2, 2.5}, {"2.5,3", 2.5, 2.5, 2.5}, {"1.234,5", 1.234, 1.234, 1.234},
        {",5", 0, 0, 0.5}, {"12abc", 12, 12, 12}, {"Sign Error", 0, 0, 0}, {"&H1,5", 1, 1, 1},
        {"1 234,5", 1234, 1234, 1234.5}, {"", 0, 0, 0},
    };
    for (const Lenient &k : lenient) {
        EXPECT_EQ(ValueOfText(QString::fromLatin1(k.text), c), k.inC) << k.text;
        EXPECT_EQ(ValueOfText(QString::fromLatin1(k.text), us), k.inUs) << k.text;
        EXPECT_EQ(ValueOfText(QString::fromLatin1(k.text), german), k.inGerman) << k.text;
    }
    // Every locale's own text of a value reads back as that value.
    for (const QLocale &locale : {c, us, german, QLocale(QLocale::French, QLocale::France),
                                  QLocale(QLocale::Arabic, QLocale::Egypt)}) {
        // Each value written in a locale's own form must read back exactly through all three
        // readers in that same locale.
        for (double v : {2.5, -0.25, 1234.5, 1.5e16, 1e-5, 0.333333333333333}) {
            const QString text = LocaleTextOfValue(v, locale);
            EXPECT_EQ(ValueOfText(text, locale), v) << text.toStdString();
            EXPECT_EQ(StrictValueOfText(text, locale), v) << text.toStdString();
            EXPECT_EQ(StrictValueOfAnyLocaleText(text, locale), v) << text.toStdString();
        }
    }
    // Without a locale the reading follows the default one.
    QLocale::setDefault(german);
    // With no locale given, these readers use the default: German turns "2,5" into 2.5, and the
    // strict reader still takes "0.5".
    EXPECT_EQ(ValueOfText(QStringLiteral("2,5")), 2.5);
    EXPECT_EQ(FileValueOfText(QStringLiteral("19,90")), 19.9);
    EXPECT_EQ(StrictValueOfText(QStringLiteral("0.5")), 0.5);
    QLocale::setDefault(c);
    EXPECT_EQ(ValueOfText(QStringLiteral("2,5")), 2);
    EXPECT_EQ(FileValueOfText(QStringLiteral("19,90")), 19);
    // The evaluator's own reading and the files' items keep "." alone.
    EXPECT_EQ(ValueOfText(std::string_view("2,5")), 2);
    QLocale::setDefault(german);
    EXPECT_EQ(ValueOfText(std::string_view("2,5")), 2);
    // The strict file reader refuses "2,5" even when the default locale uses a comma.
    EXPECT_THROW(FileStrictValueOfText(QStringLiteral("2,5")), VbError);
    QLocale::setDefault(c);

    struct Strict { const char *text; const QLocale *locale; double expected; };  // NaN: a mismatch
    // A NaN expected value marks a row that must throw; it is told apart with std::isnan, since
    // NaN never compares equal.
    const double mismatch = std::numeric_limits<double>::quiet_NaN();
    const Strict strict[] = {
        {"0.5", &german, 0.5}, {"0,5", &german, 0.5}, {" -3,25 ", &german, -3.25}, {"1,5E-05", &german, 1.5e-5},
        {"1.234,5", &german, mismatch}, {"1,2,3", &german, mismatch}, {"0,5", &us, mismatch},
        {"1,234.5", &us, mismatch}, {"0,5", &c, mismatch}, {"0.5", &c, 0.5},
    };
    for (const Strict &k : strict) {
        const QString text = QString::fromLatin1(k.text);
        if (std::isnan(k.expected))
            EXPECT_THROW(StrictValueOfText(text, *k.locale), VbError) << k.text;
        else
            EXPECT_EQ(StrictValueOfText(text, *k.locale), k.expected) << k.text;
    }
    // A record's number, written in a locale with either separator, reads in every locale.
    const Strict anyLocale[] = {
        {"1234,5", &c, 1234.5}, {"1234.5", &c, 1234.5}, {"1234,5", &us, 1234.5}, {"-0,25", &german, -0.25},
        {"1234.5", &german, 1234.5}, {"1440", &c, 1440}, {"1.234,5", &c, mismatch}, {"1,234.5", &us, mismatch},
        {"12,5,", &german, mismatch}, {"", &c, mismatch},
    };
    // Any single separator of either kind is taken as the point, whatever the locale. A text
    // holding both kinds, a trailing separator or nothing at all throws.
    for (const Strict &k : anyLocale) {
        const QString text = QString::fromLatin1(k.text);
        if (std::isnan(k.expected))
            EXPECT_THROW(StrictValueOfAnyLocaleText(text, *k.locale), VbError) << k.text;
        else
            EXPECT_EQ(StrictValueOfAnyLocaleText(text, *k.locale), k.expected) << k.text;
    }
}

TEST_F(NumbersTest, RoundingRules)
{
    struct Case { double value; int decimals; double even; double away; };
    // The last two columns are the half-even and away-from-zero results. For 0.03125 at 4 decimals
    // the tie gives 0.0312 one way and 0.0313 the other. For 0.09375 both give 0.0938, because 8
    // is already even. 999.99995 carries up to 1000.
    const Case cases[] = {
        {2.5, 0, 2, 3}, {3.5, 0, 4, 4}, {-2.5, 0, -2, -3}, {0.5, 0, 0, 1}, {1.4, 0, 1, 1},
        {0.03125, 4, 0.0312, 0.0313}, {0.09375, 4, 0.0938, 0.0938}, {-0.03125, 4, -0.0312, -0.0313},
        {1.23456, 2, 1.23, 1.23}, {1.23456, 4, 1.2346, 1.2346}, {999.99995, 4, 1000, 1000},
        {0.00004, 4, 0, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value, c.decimals), c.even) << c.value << " " << c.decimals;
        EXPECT_EQ(RoundAwayFromZero(c.value, c.decimals), c.away) << c.value << " " << c.decimals;
    }
    // With no decimals given, the rounding is to a whole number: 2.5 goes down to even 2 and -3.5
    // to even -4.
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(-3.5), -4);
    // The tie is judged on the decimal form the user sees, not on the binary value.
    EXPECT_EQ(RoundAwayFromZero(2.675, 2), 2.68);
    // 1.005 is stored a little below the tie, yet it still rounds up to 1.01.
    EXPECT_EQ(RoundAwayFromZero(1.005, 2), 1.01);
}

TEST_F(NumbersTest, FourDecimalFixedPoint)
{
    struct Case { double value; qint64 units; const char *text; };
    // Units are the value times 10000, rounded half to even: 0.03125 is 312.5 units and gives 312,
    // while 0.09375 is 937.5 and gives 938. TextOfFixedFour writes no leading space, no zero
    // before the point and no trailing zeros. 9e14 is 9e18 units, which still fits a qint64.
    const Case cases[] = {
        {1.0 / 3, 3333, ".3333"}, {2.0 / 3, 6667, ".6667"}, {0.03125, 312, ".0312"}, {0.09375, 938, ".0938"}, {0.00005, 0, "0"},
        {-1.5, -15000, "-1.5"}, {14, 140000, "14"}, {-0.0005, -5, "-.0005"}, {0, 0, "0"},
        {9e14, 9000000000000000000LL, "900000000000000"}, {0.9999, 9999, ".9999"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FixedFourOfValue(c.value), c.units) << c.value;
        EXPECT_EQ(TextOfFixedFour(c.units), QLatin1String(c.text)) << c.value;
    }
    // The qint64 limits print as their full digit strings with four decimals.
    EXPECT_EQ(TextOfFixedFour(std::numeric_limits<qint64>::max()), "922337203685477.5807");
    EXPECT_EQ(TextOfFixedFour(std::numeric_limits<qint64>::min()), "-922337203685477.5808");
    // 1e15 would need 1e19 units, beyond a qint64, so it throws, as do infinity and NaN.
    for (double v : {1e15, -1e15, 922337203685477.5807, std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(FixedFourOfValue(v), VbError) << v;
}

// Number texts in locales whose digits or decimal separator are not C's. Each
// row runs with the locale set as the default, and once more in the locale the
// process starts in (the ctest entries numbers.<locale> start it under LC_ALL):
// whatever is written has the digits 0-9, shows "," only where that is the
// locale's separator and "." everywhere else, and reads back as the number
// written, in this locale and, where a file holds it, in every other.
namespace {

struct NumberLocale {
    const char *name;
    // A row named "System" leaves this null to test the locale the process started in.
    const char *locale;  // nullptr: the locale the process started in
};

// Googletest calls this to print a parameter, so failure messages show the row's name.
void PrintTo(const NumberLocale &l, std::ostream *os) { *os << l.name; }

// The locales in which a record file's number must read back, whichever locale wrote it.
const char *const OtherLocales[] = {"C", "de_DE", "ar_EG", "fa_IR", "hi_IN", "en_US", "fr_FR"};

class NumberTextsTest : public CoreTest, public ::testing::WithParamInterface<NumberLocale> {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        // When a ctest entry sets TALLORY_EXPECT_LOCALE, the System row first asserts that the
        // process really started in that locale. Without that check, the row could quietly test C.
        if (const QByteArray expected = qgetenv("TALLORY_EXPECT_LOCALE"); !expected.isEmpty() && !GetParam().locale) {
            ASSERT_EQ(QLocale::system().name(), QString::fromLatin1(expected));
        }
        QLocale::setDefault(GetParam().locale ? QLocale(QString::fromLatin1(GetParam().locale)) : QLocale::system());
        // Whether this locale writes "," as its decimal separator; shown() depends on it.
        comma = QLocale().decimalPoint() == QLatin1String(",");
    }
    // Resets the default to C so later suites do not inherit this row's locale.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // A text written with "." in this locale's shown form.
    QString shown(const char *text) const
    {
        QString t = QString::fromUtf8(text);
        if (comma)
            t.replace(QLatin1Char('.'), QLatin1Char(','));
        return t;
    }

    bool comma = false;
};

bool AllAscii(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() >= 128)
            return false;
    return true;
}

}  // namespace

TEST_P(NumberTextsTest, WrittenNumbersHaveTheDigitsZeroToNine)
{
    // The separator the program shows must agree with the locale's own decimal point.
    EXPECT_EQ(ShownDecimalSeparator().toStdString(), comma ? "," : ".");

    struct Row { double value; const char *text; };
    const Row values[] = {
        {19.5, "19.5"}, {-0.25, "-0.25"}, {444.24, "444.24"}, {1234.5, "1234.5"}, {1.5e16, "1.5E+16"},
        {1e-5, "1E-05"}, {0, "0"}, {0.333333333333333, "0.333333333333333"}, {1234567890, "1234567890"},
    };
    for (const Row &r : values) {
        const QString text = LocaleTextOfValue(r.value);
        EXPECT_EQ(text.toStdString(), shown(r.text).toStdString()) << r.text;
        EXPECT_EQ(ValueOfText(text), r.value) << r.text;
        EXPECT_EQ(StrictValueOfText(text), r.value) << r.text;
    }

    // The graph's percentages and the inverse trigonometry's angles.
    const Row fixed[] = {
        {19.1, "19.10"}, {0.5, "0.50"}, {100, "100.00"}, {-2.675, "-2.68"}, {32.258, "32.26"}, {-0.001, "0.00"},
    };
    // -0.001 rounds to "0.00" with no sign. The comma text must still read through
    // FileValueOfText, which follows the comma default.
    for (const Row &r : fixed) {
        const QString text = FixedDecimalsText(r.value, 2);
        EXPECT_EQ(text.toStdString(), shown(r.text).toStdString()) << r.text;
        // The pie's writer reads the percentage as the scheme's files take it.
        EXPECT_EQ(FileValueOfText(text), RoundAwayFromZero(r.value, 2)) << r.text;
    }
    // Grouped as the locale groups, with the digits 0-9 and "," where the
    // locale's own separators are Arabic.
    const std::map<QString, QString> grouped = {
        {"de_DE", "-1.234.567,89"}, {"ar_EG", "-1,234,567.89"},
        {"fa_IR", "-1,234,567.89"}, {"hi_IN", "-12,34,567.89"}, {"en_US", "-1,234,567.89"},
    };
    // Only the listed locales check grouping. Hindi groups the digits before the last three in
    // pairs, giving "12,34,567".
    if (const auto it = grouped.find(QLocale().name()); it != grouped.end()) {
        EXPECT_EQ(FixedDecimalsText(-1234567.891, 2).toStdString(), it->second.toStdString());
    }

    // A record file's positions: read back in every locale, whichever wrote them.
    for (float v : {1440.0f, 1234.5f, 0.5f, -600.25f}) {
        // Float positions must be written in plain ASCII and read back exactly in every locale of
        // OtherLocales.
        const QString text = LocaleTextOfSingle(v);
        EXPECT_TRUE(AllAscii(text)) << text.toStdString();
        for (const char *other : OtherLocales)
            EXPECT_EQ(StrictValueOfAnyLocaleText(text, QLocale(QString::fromLatin1(other))), v)
                << text.toStdString() << " in " << other;
    }
    EXPECT_EQ(LocaleTextOfSingle(1234.5f).toStdString(), shown("1234.5").toStdString());
    EXPECT_EQ(LocaleTextOfSingle(-0.5f).toStdString(), shown("-0.5").toStdString());

    // The graph's date: the locale's words, the digits 0-9.
    const QString date = LocaleDateText(QDate(2026, 12, 16), QStringLiteral("dddd, MMMM dd, yyyy"));
    // The day and month words vary with the locale, so only the digits and their order are
    // checked.
    EXPECT_TRUE(date.endsWith(QStringLiteral(" 16, 2026"))) << date.toStdString();
    EXPECT_EQ(LocaleDateText(QDate(2026, 3, 5), QStringLiteral("dd.MM.yyyy")).toStdString(), "05.03.2026");
}

TEST_P(NumberTextsTest, DigitsOfEveryScriptAreTypedAsZeroToNine)
{
    struct Row { const char *typed; const char *kept; double value; };
    // Each row gives typed text, the text kept after mapping every script's decimal digits to 0-9
    // and the Arabic decimal separator to ".", and the value ValueOfText reads from it.
    const Row rows[] = {
        {"١٩٫٥", "19.5", 19.5},             // Arabic-Indic digits and separator
        {"۱۹٫۵", "19.5", 19.5},             // Persian (Extended Arabic-Indic)
        {"१९.५", "19.5", 19.5},             // Devanagari, with the "." typed
        {"-٠٫٢٥", "-0.25", -0.25},
        {"１２３", "123", 123},              // fullwidth
        {"𝟏𝟗", "19", 19},                   // mathematical bold, outside the first plane
        {"٤٤٤٫٢٤", "444.24", 444.24},
        {"12.5", "12.5", 12.5},
        {"x²", "x²", 0},                    // a superscript is no decimal digit
        {"", "", 0},
    };
    for (const Row &r : rows) {
        const QString kept = TypedNumberText(QString::fromUtf8(r.typed));
        EXPECT_EQ(kept.toStdString(), r.kept) << r.typed;
        EXPECT_EQ(ValueOfText(kept), r.value) << r.typed;
    }
    // Letters and operators are kept; only digits and the decimal separator change.
    EXPECT_EQ(TypedNumberText(QString::fromUtf8("(I١ + ٢٫٥) * A١٢")).toStdString(), "(I1 + 2.5) * A12");
    EXPECT_EQ(LatinDigits(QString::fromUtf8("٠١٢٣٤٥٦٧٨٩ ۰۱۲۳۴۵۶۷۸۹ ०१२३४५६७८९ ০১২৩৪৫৬৭৮৯")).toStdString(),
              "0123456789 0123456789 0123456789 0123456789");
    // LatinDigits changes decimal digits alone: a separator, a fraction, a Roman numeral and a
    // circled digit stay as they are.
    EXPECT_EQ(LatinDigits(QString::fromUtf8("٫ ½ Ⅻ ①")).toStdString(), "٫ ½ Ⅻ ①");
}

// The lambda names each instantiated test after the row's name, such as
// Locales/NumberTextsTest.X/German.
INSTANTIATE_TEST_SUITE_P(Locales, NumberTextsTest,
                         ::testing::Values(NumberLocale{"C", "C"}, NumberLocale{"German", "de_DE"},
                                           NumberLocale{"Egyptian", "ar_EG"}, NumberLocale{"Persian", "fa_IR"},
                                           NumberLocale{"Hindi", "hi_IN"}, NumberLocale{"System", nullptr}),
                         [](const ::testing::TestParamInfo<NumberLocale> &info) { return std::string(info.param.name); });
