/*
 * Reads and writes numbers as text. The lenient reading skips blanks anywhere, takes &H and &O
 * forms, and stops quietly at the first character it cannot use. The strict reading accepts only a
 * complete number and otherwise throws a Type mismatch VbError. Both end in decimalToDouble, which
 * tries an exact path before std::from_chars and throws Overflow past the double range. A
 * thread-local flag set by the File readers lets text at the 15-digit rounded limit read as
 * DBL_MAX. Writing rounds through sciOf to 15 or 7 significant digits, and appendNumber chooses
 * plain or E form.
 */
#include "common/numbers.h"

#include "common/vberror.h"

#include <QChar>
#include <QDate>
#include <QStringView>

#include <cfloat>
#include <charconv>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

namespace {

// Overflow is thrown by out-of-range reads and by FixedFourOfValue; Type mismatch is thrown only
// by the strict reading.
[[noreturn]] void throwOverflow() { throw VbError(6, QStringLiteral("Tallory"), QStringLiteral("Overflow")); }
[[noreturn]] void throwMismatch() { throw VbError(13, QStringLiteral("Tallory"), QStringLiteral("Type mismatch")); }

// Only space, tab and newline count as blanks. The lenient reading skips them even between digits,
// so "1 2" reads as 12.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

double pow10(int n)
{
    static const double table[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10,
                                   1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // Powers up to 10^22 are exact in a double, so the table gives them exactly; larger or
    // negative powers come from std::pow.
    if (n >= 0 && n <= 22)
        return table[n];
    return std::pow(10.0, n);
}

// Set while a scheme file's number is read: see FileValueOfText.
thread_local bool allowRoundedLimit = false;

// The destructor clears the flag even when the reading throws, so the allowance lasts only for the
// scope of one File call.
struct RoundedLimitAllowed {
    RoundedLimitAllowed() { allowRoundedLimit = true; }
    ~RoundedLimitAllowed() { allowRoundedLimit = false; }
};

// Whether a number whose first significant digit stands at 10^firstExponent,
// with the mantissa's digits, lies no further out than the largest double
// written with 15 significant digits (1.79769313486232E+308).
bool withinRoundedLimit(const char *mant, size_t mantLen, long firstExponent)
{
    // Any first exponent below 308 is in range and any above it is out; only at 10^308 are the
    // digits compared.
    if (firstExponent != 308)
        return firstExponent < 308;
    // Only significant digits are compared: the point, leading zeros and trailing zeros are
    // dropped first.
    std::string digits;
    for (size_t i = 0; i < mantLen; ++i)
        if (mant[i] != '.' && (mant[i] != '0' || !digits.empty()))
            digits.push_back(mant[i]);
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    static const char limit[] = "179769313486232";
    const size_t limitLen = sizeof limit - 1;
    // The digits are compared one by one, with the shorter side padded with zeros. For example,
    // 1797693134862319 differs at the 15th digit (1 against 2) and passes, while 1797693134862321
    // differs only at the 16th (1 against a padded 0) and fails.
    for (size_t i = 0; i < std::max(digits.size(), limitLen); ++i) {
        const char a = i < digits.size() ? digits[i] : '0';
        const char b = i < limitLen ? limit[i] : '0';
        if (a != b)
            return a < b;
    }
    return true;
}

} // namespace

// Takes the exact path for at most 15 significant digits and a net power of ten within ±22. The
// digits then form an integer exact in a double, and one multiply or divide by an exact power
// rounds only once. For example, "12.50" with exponent 1 gives m = 1250, fraction = 2, e = -1, so
// the value is 125. A false result sends the text on to the general conversion.
bool ExactDecimalToDouble(const char *mant, size_t mantLen, long exponent, double &value)
{
    qint64 m = 0;
    int significant = 0;
    long fraction = 0;
    bool afterPoint = false;
    for (size_t i = 0; i < mantLen; ++i) {
        const char c = mant[i];
        if (c == '.') {
            if (afterPoint)
                break;
            afterPoint = true;
            continue;
        }
        if (afterPoint)
            ++fraction;
        // Leading zeros are not counted as significant, but zeros after the point still add to
        // fraction, so "0.001" gives m = 1 and fraction = 3.
        if (m == 0 && c == '0')
            continue;
        if (++significant > 15)
            return false;
        m = m * 10 + (c - '0');
    }
    const long e = exponent - fraction;
    if (m != 0 && (e < -22 || e > 22))
        return false;
    value = double(m);
    if (m != 0)
        value = e >= 0 ? value * pow10(int(e)) : value / pow10(int(-e));
    return true;
}

namespace {

// Reads "digits[.digits]" mantissa text with an exponent into a double. The
// mantissa holds only digits and at most one '.'; range errors are sorted
// into overflow (thrown) and underflow (0).
double decimalToDouble(const char *mant, size_t mantLen, long exponent, bool negative)
{
    double exact = 0;
    if (ExactDecimalToDouble(mant, mantLen, exponent, exact))
        return negative ? -exact : exact;
    char small[96];
    std::string big;
    char *buf = small;
    // The 24 spare bytes hold the 'e' plus the sign and digits of any long exponent handed to
    // std::to_chars.
    const size_t need = mantLen + 24;
    if (need > sizeof small) {
        big.resize(need);
        buf = big.data();
    }
    std::memcpy(buf, mant, mantLen);
    size_t n = mantLen;
    if (exponent != 0) {
        buf[n++] = 'e';
        const auto r = std::to_chars(buf + n, buf + need, exponent);
        n = size_t(r.ptr - buf);
    }
    double value = 0;
    const auto res = std::from_chars(buf, buf + n, value, std::chars_format::general);
    // std::from_chars reports out of range for overflow and underflow alike. For example, "25"
    // with exponent 400 has magnitude 402 and throws, while "0.0025" with exponent -400 has
    // magnitude -402 and reads as 0.
    if (res.ec == std::errc::result_out_of_range) {
        // Decimal magnitude of the first significant digit decides.
        long magnitude = 0;
        size_t i = 0;
        long intDigits = 0;
        while (i < mantLen && mant[i] != '.')
            ++i;
        // integer digits without leading zeros
        size_t k = 0;
        while (k < i && mant[k] == '0')
            ++k;
        intDigits = long(i - k);
        if (intDigits > 0) {
            // magnitude counts places before the point, so the first significant digit stands at
            // 10^(magnitude-1), the value passed to withinRoundedLimit.
            magnitude = intDigits + exponent;
        } else {
            long zeros = 0;
            size_t j = i + 1;
            while (j < mantLen && mant[j] == '0') {
                ++zeros;
                ++j;
            }
            magnitude = -zeros + exponent;
        }
        if (magnitude > 0) {
            // Only while the File readers' flag is set does a number past DBL_MAX but within the
            // 15-digit rounded limit read as ±DBL_MAX instead of throwing.
            if (allowRoundedLimit && withinRoundedLimit(mant, mantLen, magnitude - 1))
                return negative ? -DBL_MAX : DBL_MAX;
            throwOverflow();
        }
        return 0.0;
    }
    if (res.ec != std::errc())
        return 0.0;
    return negative ? -value : value;
}

// The significant digits of a value rounded to `precision` digits.
struct Sci {
    bool negative = false;
    bool zero = false;
    // The digits are not null-terminated; count tells how many are used, and it is at least 1.
    char digits[24];
    int count = 0;     // without trailing zeros
    int exponent = 0;  // decimal exponent of the first digit
};

Sci sciOf(double value, int precision)
{
    Sci s;
    // Zero and non-finite values both come out as a lone "0".
    if (value == 0 || !std::isfinite(value)) {
        s.zero = true;
        s.digits[0] = '0';
        s.count = 1;
        return s;
    }
    char buf[48];
    // Scientific form with precision-1 fraction digits rounds to precision significant digits. For
    // example, 1234.5 at 3 gives "1.23e+03", which is then split into digits and exponent.
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision - 1);
    const char *p = buf;
    const char *end = r.ptr;
    if (*p == '-') {
        s.negative = true;
        ++p;
    }
    int n = 0;
    while (p < end && *p != 'e') {
        if (*p != '.')
            s.digits[n++] = *p;
        ++p;
    }
    while (n > 1 && s.digits[n - 1] == '0')
        --n;
    s.count = n;
    ++p;  // 'e'
    int exponent = 0;
    std::from_chars(*p == '+' ? p + 1 : p, end, exponent);
    s.exponent = exponent;
    return s;
}

// Writes the digits in plain or exponent form. `leadingZero` puts "0" before the
// point of a magnitude below 1. The point is "."; callers change it where they must.
void appendNumber(std::string &out, const Sci &s, int precision, bool leadingZero)
{
    auto appendSep = [&]() { out.push_back('.'); };
    if (s.zero) {
        out.push_back('0');
        return;
    }
    if (s.negative)
        out.push_back('-');
    const int x = s.exponent;
    // E form is used below 10^-4 or from 10^precision up, the same switch as the %G format. For
    // example, 1e15 at 15 writes "1E+15", and 0.0001 writes ".0001".
    if (x < -4 || x >= precision) {
        out.push_back(s.digits[0]);
        if (s.count > 1) {
            appendSep();
            out.append(s.digits + 1, size_t(s.count - 1));
        }
        out.push_back('E');
        out.push_back(x < 0 ? '-' : '+');
        const int ax = x < 0 ? -x : x;
        if (ax < 10)
            out.push_back('0');
        char eb[8];
        const auto r = std::to_chars(eb, eb + sizeof eb, ax);
        out.append(eb, r.ptr);
        return;
    }
    if (x >= 0) {
        const int intLen = x + 1;
        // Places past the stored digits are zeros; for example, digits "12" at exponent 3 write
        // "1200".
        for (int i = 0; i < intLen; ++i)
            out.push_back(i < s.count ? s.digits[i] : '0');
        if (s.count > intLen) {
            appendSep();
            out.append(s.digits + intLen, size_t(s.count - intLen));
        }
        return;
    }
    if (leadingZero)
        out.push_back('0');
    appendSep();
    // For example, x = -3 with digits "123" writes two zeros after the point, giving "0.00123"
    // when leadingZero is set.
    for (int i = 0; i < -x - 1; ++i)
        out.push_back('0');
    out.append(s.digits, size_t(s.count));
}

QString latin1(const std::string &s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }


}  // namespace

// A text with no digits, or with an unknown & form, reads as 0, and reading stops without error at
// the first unusable character.
double ValueOfText(std::string_view t)
{
    const size_t len = t.size();
    size_t i = 0;
    auto skip = [&]() {
        while (i < len && isBlank(t[i]))
            ++i;
    };
    skip();
    // The digits of &H or &O forms are summed in a double until the first character outside the
    // base; only a non-finite sum throws. For example, "&H1F" gives 31 and "&O19" gives 1.
    if (i < len && t[i] == '&') {
        ++i;
        skip();
        if (i >= len)
            return 0;
        const char kind = t[i];
        int base = 0;
        if (kind == 'H' || kind == 'h')
            base = 16;
        else if (kind == 'O' || kind == 'o')
            base = 8;
        else
            return 0;
        ++i;
        double value = 0;
        for (;; ++i) {
            skip();
            if (i >= len)
                break;
            const char c = t[i];
            int d = -1;
            if (isDigit(c))
                d = c - '0';
            else if (base == 16 && c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else if (base == 16 && c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            if (d < 0 || d >= base)
                break;
            value = value * base + d;
        }
        if (!std::isfinite(value))
            throwOverflow();
        return value;
    }
    bool negative = false;
    if (i < len && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        ++i;
    }
    // The mantissa is gathered in a 64-byte stack buffer and moves to a string only once it grows
    // past that.
    char small[64];
    std::string big;
    size_t n = 0;
    bool dot = false;
    bool anyDigit = false;
    auto put = [&](char c) {
        if (n < sizeof small) {
            small[n++] = c;
            return;
        }
        if (big.empty())
            big.assign(small, n);
        big.push_back(c);
        ++n;
    };
    for (;; ++i) {
        skip();
        if (i >= len)
            break;
        const char c = t[i];
        if (isDigit(c)) {
            put(c);
            anyDigit = true;
        } else if (c == '.' && !dot) {
            put(c);
            dot = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return 0;
    long exponent = 0;
    skip();
    // D introduces an exponent as well as E. An exponent letter with no digits after it leaves the
    // exponent at 0, so "1E" reads as 1.
    if (i < len && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        ++i;
        skip();
        bool expNegative = false;
        if (i < len && (t[i] == '+' || t[i] == '-')) {
            expNegative = t[i] == '-';
            ++i;
        }
        for (;; ++i) {
            skip();
            if (i >= len || !isDigit(t[i]))
                break;
            // The exponent stops growing once it reaches 10^8, far past any double's range, so the
            // long cannot overflow; decimalToDouble's range check decides the result.
            if (exponent < 100000000)
                exponent = exponent * 10 + (t[i] - '0');
        }
        if (expNegative)
            exponent = -exponent;
    }
    const char *mant = big.empty() ? small : big.data();
    return decimalToDouble(mant, n, exponent, negative);
}

namespace {

// The box text with the locale's decimal separator, where that is not ".",
// turned into "." (the one point the reading knows). `locale` null means the
// default locale, looked up only for a text that holds something besides
// digits, points, blanks and signs: every locale writes its separator so.
const QString &withPointFor(const QString &text, const QLocale *locale, QString &scratch)
{
    // For example, in a locale whose point is a comma, "1,5" holds a non-plain character, so the
    // comma becomes "." and the text reads as 1.5; "1.5" is returned as it is.
    bool plain = true;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || u == '.' || u == ' ' || u == '\t' || u == '\n' || u == '+' || u == '-')) {
            plain = false;
            break;
        }
    }
    if (plain)
        return text;
    const QString sep = locale ? locale->decimalPoint() : QLocale().decimalPoint();
    if (sep.isEmpty() || sep == QLatin1String(".") || !text.contains(sep))
        return text;
    scratch = text;
    scratch.replace(sep, QLatin1String("."));
    return scratch;
}

double valueOfPlainText(const QString &text)
{
    const qsizetype len = text.size();
    char small[128];
    std::string big;
    char *buf = small;
    if (len > qsizetype(sizeof small)) {
        big.resize(size_t(len));
        buf = big.data();
    }
    const QChar *d = text.constData();
    for (qsizetype i = 0; i < len; ++i) {
        const char16_t u = d[i].unicode();
        // Each character above ASCII becomes a control byte that matches no digit, blank, sign or
        // letter the reading knows, so the number ends there.
        buf[i] = u < 128 ? char(u) : '\x01';
    }
    return ValueOfText(std::string_view(buf, size_t(len)));
}

}  // namespace

double ValueOfText(const QString &text)
{
    QString scratch;
    return valueOfPlainText(withPointFor(text, nullptr, scratch));
}

double ValueOfText(const QString &text, const QLocale &locale)
{
    QString scratch;
    return valueOfPlainText(withPointFor(text, &locale, scratch));
}

QString TextOfValue(double value)
{
    const Sci s = sciOf(value, 15);
    std::string out;
    out.reserve(24);
    // Positive values and zero get a space where a minus would stand, and there is no leading
    // zero. For example, 0.5 gives " .5" and -0.5 gives "-.5".
    if (!s.negative)
        out.push_back(' ');
    appendNumber(out, s, 15, false);
    return latin1(out);
}

QString TextOfValue(float value)
{
    // A float widens to double exactly, so its seven digits round the same way.
    const Sci s = sciOf(double(value), 7);
    std::string out;
    if (!s.negative)
        out.push_back(' ');
    appendNumber(out, s, 7, false);
    return latin1(out);
}

QString ShownDecimalSeparator(const QLocale &locale)
{
    // Only a locale whose point is "," shows a comma; every other separator is shown as ".".
    return locale.decimalPoint() == QLatin1String(",") ? QStringLiteral(",") : QStringLiteral(".");
}

QString LatinDigits(const QString &text)
{
    // Decimal digits of other scripts are mapped to 0-9 by their digit value. A surrogate pair is
    // read as one code point, so a two-unit digit becomes one character. When nothing changes, the
    // input itself is returned.
    QString out;
    const qsizetype len = text.size();
    for (qsizetype i = 0; i < len; ++i) {
        const QChar c = text[i];
        char32_t u = c.unicode();
        qsizetype units = 1;
        if (c.isHighSurrogate() && i + 1 < len && text[i + 1].isLowSurrogate()) {
            u = QChar::surrogateToUcs4(c, text[i + 1]);
            units = 2;
        }
        const bool foreignDigit = u > 127 && QChar::category(u) == QChar::Number_DecimalDigit;
        if (foreignDigit && out.isNull())
            out = text.left(i);  // the text is copied only once a digit needs changing
        if (foreignDigit)
            out.append(QChar(u'0' + QChar::digitValue(u)));
        else if (!out.isNull())
            out.append(QStringView(text).mid(i, units));
        i += units - 1;
    }
    return out.isNull() ? text : out;
}

QString TypedNumberText(const QString &text)
{
    QString out = LatinDigits(text);
    out.replace(QChar(0x066B), QLatin1Char('.'));  // ARABIC DECIMAL SEPARATOR
    return out;
}

QString LocaleDateText(const QDate &date, const QString &format, const QLocale &locale)
{
    return LatinDigits(locale.toString(date, format));
}

QString LocaleTextOfValue(double value, const QLocale &locale)
{
    std::string out;
    out.reserve(24);
    // Unlike TextOfValue there is no leading space, and a magnitude below 1 gets its "0"; for
    // example, 0.5 in a comma locale gives "0,5".
    const bool dot = ShownDecimalSeparator(locale) == QLatin1String(".");
    appendNumber(out, sciOf(value, 15), 15, true);
    if (!dot)
        std::replace(out.begin(), out.end(), '.', ',');
    return latin1(out);
}

QString LocaleTextOfSingle(float value, const QLocale &locale)
{
    // A float widens to double exactly, so its seven digits round the same way.
    std::string out;
    appendNumber(out, sciOf(double(value), 7), 7, true);
    if (ShownDecimalSeparator(locale) != QLatin1String("."))
        std::replace(out.begin(), out.end(), '.', ',');
    return latin1(out);
}

QString GeneralNumberText(double value)
{
    std::string out;
    out.reserve(24);
    appendNumber(out, sciOf(value, 15), 15, true);
    return latin1(out);
}

// The value is rounded half away from zero at 4 places before writing, so 1.23455 shows as 1.2346.
QString FourDecimalNumberText(double value) { return GeneralNumberText(RoundAwayFromZero(value, 4)); }

QString FixedDecimalsText(double value, int decimals, const QLocale &locale)
{
    double r = RoundAwayFromZero(value, decimals);
    // RoundAwayFromZero passes -0.0 back unchanged. It compares equal to 0, and assigning 0.0
    // drops the sign.
    if (r == 0)
        r = 0.0;  // no "-0.00"
    // The locale's own text keeps its grouping (1,234.50; 12,34,567.89); its
    // digits, signs and separators then become the shown ones.
    const QString text = locale.toString(r, 'f', decimals);
    const QString minus = locale.negativeSign();
    const QString point = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    const QString shownPoint = ShownDecimalSeparator(locale);
    // A locale whose point is neither "." nor "," is shown with "." as its point and "," for its
    // groups.
    const bool ownPoint = point == QLatin1String(".") || point == QLatin1String(",");
    const QString shownGroup = ownPoint ? group : QStringLiteral(",");
    QString out;
    out.reserve(text.size());
    const QStringView view(text);
    // At each position the minus sign is tried first, then the point, then the group separator,
    // each replaced by its shown form. LatinDigits then maps the digits.
    for (qsizetype i = 0; i < view.size();) {
        const QStringView rest = view.mid(i);
        if (!minus.isEmpty() && rest.startsWith(minus)) {
            out.append(QLatin1Char('-'));  // without the locale's direction marks
            i += minus.size();
        } else if (!point.isEmpty() && rest.startsWith(point)) {
            out.append(shownPoint);
            i += point.size();
        } else if (!group.isEmpty() && rest.startsWith(group)) {
            out.append(shownGroup);
            i += group.size();
        } else {
            out.append(view[i]);
            ++i;
        }
    }
    return LatinDigits(out);
}

namespace {

// The strict reading with "." and the given separators as the decimal point.
double strictValue(const QString &text, std::initializer_list<QString> separators)
{
    // Outer whitespace is trimmed, but nothing inside is skipped, and any character left over
    // throws. For example, "1,5" with a "," separator reads as 1.5, while "1 5" throws.
    const QString t = text.trimmed();
    auto separatorAt = [&](qsizetype i) -> qsizetype {
        if (t[i] == u'.')
            return 1;
        for (const QString &sep : separators)
            if (!sep.isEmpty() && QStringView(t).mid(i).startsWith(sep))
                return sep.size();
        return 0;
    };
    std::string mant;
    qsizetype i = 0;
    const qsizetype len = t.size();
    bool negative = false;
    if (i < len && (t[i] == u'+' || t[i] == u'-')) {
        negative = t[i] == u'-';
        ++i;
    }
    bool anyDigit = false;
    bool seenSep = false;
    while (i < len) {
        const QChar c = t[i];
        if (c >= u'0' && c <= u'9') {
            mant.push_back(char(c.unicode()));
            anyDigit = true;
            ++i;
        } else if (const qsizetype sepLen = seenSep ? 0 : separatorAt(i); sepLen > 0) {
            mant.push_back('.');
            seenSep = true;
            i += sepLen;
        } else {
            break;
        }
    }
    if (!anyDigit)
        throwMismatch();
    long exponent = 0;
    // Only E or e starts an exponent here, not D as in the lenient reading, and an E with no
    // digits after it throws.
    if (i < len && (t[i] == u'E' || t[i] == u'e')) {
        ++i;
        bool expNegative = false;
        if (i < len && (t[i] == u'+' || t[i] == u'-')) {
            expNegative = t[i] == u'-';
            ++i;
        }
        bool expDigit = false;
        while (i < len && t[i] >= u'0' && t[i] <= u'9') {
            if (exponent < 100000000)
                exponent = exponent * 10 + (t[i].unicode() - '0');
            expDigit = true;
            ++i;
        }
        if (!expDigit)
            throwMismatch();
        if (expNegative)
            exponent = -exponent;
    }
    if (i != len)
        throwMismatch();
    return decimalToDouble(mant.data(), mant.size(), exponent, negative);
}

}  // namespace

double StrictValueOfText(const QString &text, const QLocale &locale)
{
    return strictValue(text, {locale.decimalPoint()});
}

double StrictValueOfAnyLocaleText(const QString &text, const QLocale &locale)
{
    // A comma counts as the point along with the locale's own, so "1,234" reads as 1.234 in any
    // locale.
    return strictValue(text, {QStringLiteral(","), locale.decimalPoint()});
}

// nearbyint follows the current rounding mode, which is half to even by default: 2.5 gives 2 and
// 3.5 gives 4.
double RoundHalfEven(double value) { return std::nearbyint(value); }

double RoundHalfEven(double value, int decimals)
{
    const double scale = pow10(decimals);
    return std::nearbyint(value * scale) / scale;
}

// Rounds the 15-digit decimal form rather than the binary value. So 2.675, stored slightly below,
// still rounds to 2.68 at 2 places.
double RoundAwayFromZero(double value, int decimals)
{
    if (value == 0 || !std::isfinite(value))
        return value;
    const Sci s = sciOf(value, 15);
    // Digits kept: those down to 10^-decimals.
    const int keep = s.exponent + 1 + decimals;
    if (keep >= s.count)
        return value;
    // A negative keep means the first digit lies two or more places below the last kept one, so
    // the value rounds to 0; for example, 0.0004 at 2 places.
    if (keep < 0)
        return 0.0;
    // Kept digits as a whole number, then scaled back.
    char digits[24];
    int n = 0;
    for (int i = 0; i < keep; ++i)
        digits[n++] = s.digits[i];
    bool up = s.digits[keep] >= '5';
    int exponent = s.exponent + 1 - keep;  // value = 0.digits... -> digits * 10^exponent
    if (up) {
        int i = n - 1;
        // A carry runs back through trailing nines. For example, 9.96 at 1 place keeps "99",
        // rounds up to "100" with n = 3 and exponent -1, and gives 10.
        while (i >= 0 && digits[i] == '9') {
            digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++digits[i];
        } else {
            // 999 -> 1000
            for (int j = n; j > 0; --j)
                digits[j] = digits[j - 1];
            digits[0] = '1';
            ++n;
        }
    }
    // With no digit kept, the dropped first digit alone decides. For example, 0.009 at 2 places
    // gives 10^-2 = 0.01, and 0.004 gives 0.
    if (n == 0)
        return up ? (s.negative ? -1.0 : 1.0) * pow10(exponent) : 0.0;
    return decimalToDouble(digits, size_t(n), exponent, s.negative);
}

// Converts to a whole count of ten-thousandths, rounded half to even; for example, 12.34567 gives
// 123457.
qint64 FixedFourOfValue(double value)
{
    const double scaled = value * 10000.0;
    // 2^63 is exactly representable; everything at or beyond it does not fit.
    if (!(scaled < 9223372036854775808.0 && scaled >= -9223372036854775808.0))
        throwOverflow();
    // Half to even, as nearbyint rounds in the default mode, without the
    // library call: below 2^52 in magnitude, adding and taking away 2^52 leaves
    // the nearest integer; from there on every double is an integer already.
    constexpr double two52 = 4503599627370496.0;
    double r = scaled;
    if (scaled >= 0 && scaled < two52)
        r = (scaled + two52) - two52;
    else if (scaled < 0 && scaled > -two52)
        r = (scaled - two52) + two52;
    return qint64(r);
}

// Writes the units as a decimal with up to four places and no trailing zeros or leading zero. For
// example, 123450 gives "12.345", -5 gives "-.0005", and 0 gives "0".
QString TextOfFixedFour(qint64 units)
{
    char buf[32];
    int n = 0;
    const bool negative = units < 0;
    // Negating in unsigned arithmetic also covers the most negative qint64, whose magnitude does
    // not fit in a qint64.
    const quint64 u = negative ? quint64(0) - quint64(units) : quint64(units);
    const quint64 whole = u / 10000;
    int frac = int(u % 10000);
    if (negative)
        buf[n++] = '-';
    if (whole > 0) {
        const auto r = std::to_chars(buf + n, buf + sizeof buf, whole);
        n = int(r.ptr - buf);
    }
    if (frac > 0) {
        buf[n++] = '.';
        char f[4] = {char('0' + frac / 1000), char('0' + frac / 100 % 10), char('0' + frac / 10 % 10),
                     char('0' + frac % 10)};
        int fl = 4;
        while (f[fl - 1] == '0')
            --fl;
        for (int i = 0; i < fl; ++i)
            buf[n++] = f[i];
    }
    if (whole == 0 && frac == 0)
        buf[n++] = '0';
    return QString::fromLatin1(buf, n);
}

double FileValueOfText(const QString &text)
{
    // For example, "1.79769313486232E+308" reads as DBL_MAX here instead of throwing Overflow.
    const RoundedLimitAllowed allowed;
    return ValueOfText(text);
}

double FileStrictValueOfText(const QString &text)
{
    const RoundedLimitAllowed allowed;
    return StrictValueOfText(text, QLocale::c());
}
