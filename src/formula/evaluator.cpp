#include "formula/evaluator.h"

#include "common/numbers.h"
#include "common/registries.h"
#include "common/settings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace {

EvalHooks *g_hooks = nullptr;

constexpr int TableSize = 100;
constexpr int MaxPosition = 32767;  // bracket positions are 16-bit counts

struct RawToken {
    int kind = 0;  // 0 empty, 1 number, 2 operator
    const char *p = nullptr;
    int len = 0;
};

// A token's text is [sign] + p[0..len), or, once a computed value has been
// written into it, the text of `value` (a number text that never equals an
// operator).
struct Token {
    int kind = 0;
    char sign = 0;
    const char *p = nullptr;
    int len = 0;
    bool hasValue = false;
    double value = 0;

    // The operator character when the text is exactly one character, else 0.
    char single() const
    {
        if (hasValue)
            return 0;
        if (sign == 0)
            return len == 1 ? p[0] : 0;
        return len == 0 ? sign : 0;
    }
};

struct State {
    RawToken raw[TableSize + 2];
    Token tokens[TableSize + 2];
    int tokenCount = 0;
    // Operator characters met by Tokenize, one bit per character below 128; a
    // pass whose operator is absent is skipped (computed values never form
    // operator texts).
    quint64 present[2] = {0, 0};
    bool has(char op) const { return (present[(op >> 6) & 1] >> (op & 63)) & 1; }
    // The working text and the positions of its open brackets, kept between
    // calls so that an evaluation allocates nothing for them.
    std::string work;
    std::string value;
    std::vector<int> opens;
};

State &state()
{
    static State s;
    return s;
}

[[noreturn]] void failArithmetic() { throw VbError(6, QStringLiteral("EvalFunc"), QStringLiteral("Overflow")); }

// The value of a computed result as its text reads back: 15 significant digits.
double throughText(double v)
{
    if (!std::isfinite(v))
        failArithmetic();
    if (v == 0)
        return 0.0;
    // Most values are short decimals: when v is the double nearest to m / 10^k
    // for an integer m below 10^15, the fifteen-digit text of v is that decimal
    // (two fifteen-digit decimals lie further apart than v's rounding interval
    // is wide), and it reads back as v.
    {
        static constexpr double pow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
        const double a = std::fabs(v);
        for (int k = 0; k < int(std::size(pow10)); ++k) {
            const double scaled = a * pow10[k];
            if (!(scaled < 1e15))
                break;
            const double m = double(qint64(scaled));
            if (m == scaled && m / pow10[k] == a)
                return v;
        }
    }
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    // "-d.ddddddddddddddde+XX": fifteen digits fit a double exactly, so for a
    // small exponent one multiplication or division rounds correctly (the
    // same double that reading the text gives).
    {
        const char *p = buf;
        const bool negative = *p == '-';
        if (negative)
            ++p;
        qint64 m = 0;
        for (; p < r.ptr && *p != 'e'; ++p)
            if (*p != '.')
                m = m * 10 + (*p - '0');
        int x = 0;
        if (p < r.ptr) {
            ++p;
            std::from_chars(*p == '+' ? p + 1 : p, r.ptr, x);
        }
        const int e = x - 14;
        static constexpr double pow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                           1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        if (e >= -22 && e <= 22) {
            const double md = double(m);
            const double back = e >= 0 ? md * pow10[e] : md / pow10[-e];
            return negative ? -back : back;
        }
    }
    double back = 0;
    const auto res = std::from_chars(buf, r.ptr, back, std::chars_format::scientific);
    if (res.ec == std::errc::result_out_of_range) {
        if (std::fabs(v) > 1)
            failArithmetic();  // "1.79769313486232E+308" does not read back
        return 0.0;
    }
    return back;
}

// ValueOfText of a run of digits and points; short runs are read in one exact step.
double digitsValue(const char *p, int len)
{
    double v = 0;
    if (ExactDecimalToDouble(p, size_t(len), 0, v))
        return v;
    return ValueOfText(std::string_view(p, size_t(len)));
}

// ValueOfText of the token's text.
double valueOf(const Token &t)
{
    if (t.hasValue)
        return t.value;
    if (t.len == 0)
        return 0.0;
    const char first = t.p[0];
    if (!((first >= '0' && first <= '9') || first == '.'))
        return 0.0;  // an operator letter, or a sign before one
    const double v = digitsValue(t.p, t.len);
    return t.sign == '-' ? -v : v;
}

// Split and sign folding. Returns false on a sign error. Throws EvalCapacityError
// when the raw tokens do not fit the table.
bool Tokenize(State &s, const char *group, int groupLen)
{
    // Entries are cleared as they come into use: only raw tokens 1..i and
    // tokens 1..TokenCount are ever read.
    int i = 1;
    s.raw[1] = RawToken();
    // Entry 0 is the empty left neighbour of a leading operator; a value
    // written into it must not reach a later group or evaluation.
    s.tokens[0] = Token();
    s.present[0] = s.present[1] = 0;
    auto capacity = [] {
        throw EvalCapacityError(9, QStringLiteral("Subscript out of range"));
    };
    for (int c = 0; c < groupLen; ++c) {
        const char ch = group[c];
        if ((ch >= '0' && ch <= '9') || ch == '.') {
            if (i > TableSize)
                capacity();
            RawToken &r = s.raw[i];
            if (r.kind != 1) {
                r.kind = 1;
                r.p = group + c;
                r.len = 0;
            }
            ++r.len;
        } else {
            if (i > TableSize)
                capacity();
            if (s.raw[i].kind != 0) {
                ++i;
                if (i > TableSize)
                    capacity();
            }
            s.raw[i].kind = 2;
            s.raw[i].p = group + c;
            s.raw[i].len = 1;
            s.present[(ch >> 6) & 1] |= quint64(1) << (ch & 63);
            ++i;
            if (i <= TableSize)
                s.raw[i] = RawToken();
        }
    }
    if (i > TableSize)
        capacity();  // the empty token after a final operator does not fit

    auto isSign = [](const RawToken &r) { return r.kind == 2 && (r.p[0] == '+' || r.p[0] == '-'); };
    int n = 0;
    int j = 1;
    while (j <= i) {
        const RawToken &r = s.raw[j];
        if (j == 1 && r.kind == 2 && r.p[0] != '-')
            return false;
        if (!isSign(r)) {
            Token &t = s.tokens[++n];
            t = Token();
            t.kind = r.kind == 1 ? 1 : 2;
            t.p = r.p;
            t.len = r.len;
            ++j;
            continue;
        }
        const RawToken &next = s.raw[j + 1];
        if (next.kind == 1) {
            Token &t = s.tokens[++n];
            t = Token();
            t.kind = 1;
            t.sign = r.p[0];
            t.p = next.p;
            t.len = next.len;
            j += 2;
        } else if (isSign(next)) {
            const RawToken &third = s.raw[j + 2];
            Token &t = s.tokens[++n];
            t = Token();
            t.kind = 1;
            t.sign = (r.p[0] == '-') != (next.p[0] == '-') ? '-' : 0;
            t.p = third.p;
            t.len = third.len;
            j += 3;
        } else {
            return false;
        }
    }
    s.tokenCount = n;
    return true;
}

int FindOperator(const State &s, char op, int start)
{
    for (int k = start; k <= s.tokenCount; ++k)
        if (s.tokens[k].single() == op)
            return k;
    return 0;
}

// TextOfFixedFour into a byte string.
std::string_view fixedFourChars(qint64 units, std::string &out)
{
    char buf[32];
    const bool negative = units < 0;
    const quint64 u = negative ? quint64(0) - quint64(units) : quint64(units);
    const quint64 whole = u / 10000;
    const int frac = int(u % 10000);
    char *p = buf;
    if (negative)
        *p++ = '-';
    if (whole > 0)
        p = std::to_chars(p, buf + sizeof buf, whole).ptr;
    if (frac > 0) {
        *p++ = '.';
        const char f[4] = {char('0' + frac / 1000), char('0' + frac / 100 % 10), char('0' + frac / 10 % 10),
                           char('0' + frac % 10)};
        int fl = 4;
        while (f[fl - 1] == '0')
            --fl;
        for (int i = 0; i < fl; ++i)
            *p++ = f[i];
    }
    if (whole == 0 && frac == 0)
        *p++ = '0';
    out.assign(buf, p);
    return out;
}

enum class Reduced { Done, DivByZero, Failed };

// Reduces the tokens to one value text in `out`. Arithmetic failures give
// Failed; the caller keeps the group's text then.
Reduced ReduceGroup(State &s, std::string &out)
{
    // The angle unit is read for every group; it is only looked at when the
    // group has a trigonometric operator, which gives the same result cheaper.
    bool unitRead = false;
    AngleUnit unit = AngleUnit::Degrees;
    auto angleIn = [&](double r) {
        if (!unitRead) {
            unit = ReadAngleUnit();
            unitRead = true;
        }
        switch (unit) {
        case AngleUnit::None:  // no flag set: degrees
        case AngleUnit::Degrees: return r / DegreesPerRadian;
        case AngleUnit::Gradians: return r / GradsPerRadian;
        case AngleUnit::Radians: break;
        }
        return r;
    };
    auto angleOut = [&](double radians) {
        if (!unitRead) {
            unit = ReadAngleUnit();
            unitRead = true;
        }
        switch (unit) {
        case AngleUnit::None:
        case AngleUnit::Degrees: return radians * DegreesPerRadian;
        case AngleUnit::Gradians: return radians * GradsPerRadian;
        case AngleUnit::Radians: break;
        }
        return radians;
    };

    try {
        static constexpr char passes[] = {'^', '/', '*', 'R', 'S', 'C', 'G', 'P', 'N', 'F', 'Q'};
        // A group of sums only, the usual inner one, skips every pass at once.
        constexpr auto passMask = [] {
            std::array<quint64, 2> m{};
            for (const char op : passes)
                m[size_t(op >> 6)] |= quint64(1) << (op & 63);
            return m;
        }();
        const bool anyPass = (s.present[0] & passMask[0]) | (s.present[1] & passMask[1]);
        for (const char op : passes) {
            if (!anyPass)
                break;
            if (!s.has(op))
                continue;
            // Nothing before an operator just applied can be one: the left
            // neighbour now holds a value.
            int from = 1;
            for (;;) {
                const int a = FindOperator(s, op, from);
                from = a;
                if (a == 0)
                    break;
                Token &left = s.tokens[a - 1];
                const Token &right = s.tokens[a + 1];
                double v = 0;
                switch (op) {
                case '^': {
                    const double l = valueOf(left);
                    v = std::pow(l, valueOf(right));
                    break;
                }
                case '/': {
                    const double l = valueOf(left);
                    const double r = valueOf(right);
                    if (r == 0)
                        return Reduced::DivByZero;
                    v = l / r;
                    break;
                }
                case '*': {
                    const double l = valueOf(left);
                    v = l * valueOf(right);
                    break;
                }
                case 'R': v = std::pow(valueOf(left), 0.5); break;
                case 'S': v = std::sin(angleIn(valueOf(right))); break;
                case 'C': v = std::cos(angleIn(valueOf(right))); break;
                case 'G': v = std::tan(angleIn(valueOf(right))); break;
                case 'P':
                case 'N': {
                    // EvalArcCos / EvalArcSin fail from magnitude 1 on; tested
                    // here so that the common failure costs no exception.
                    const double x = valueOf(right);
                    if (!(std::fabs(x) < 1))
                        return Reduced::Failed;
                    v = angleOut(op == 'P' ? EvalArcCos(x) : EvalArcSin(x));
                    break;
                }
                case 'F': v = angleOut(std::atan(valueOf(right))); break;
                case 'Q': {
                    const double l = throughText(valueOf(left));
                    v = l * l;
                    break;
                }
                }
                if (!std::isfinite(v))
                    return Reduced::Failed;  // overflow, or no real result
                left.hasValue = true;
                left.value = throughText(v);
                for (int k = a; k <= s.tokenCount - 2; ++k)
                    s.tokens[k] = s.tokens[k + 2];
                s.tokenCount -= 2;
            }
        }
        double first = 0;
        if (s.tokenCount > 1) {
            qint64 sum = 0;
            for (int k = 1; k <= s.tokenCount; ++k) {
                if (s.tokens[k].kind != 1)
                    continue;
                if (__builtin_add_overflow(sum, FixedFourOfValue(valueOf(s.tokens[k])), &sum))
                    failArithmetic();
            }
            // Token 1 takes the sum's text; its value is that text read back.
            // Below 2^50 units, dividing by 10000 and scaling back errs by less
            // than a third of a unit, so the rounded units are the sum itself.
            constexpr qint64 roundTrip = qint64(1) << 50;
            if (sum > -roundTrip && sum < roundTrip) {
                fixedFourChars(sum, out);
                return Reduced::Done;
            }
            constexpr qint64 exact = qint64(1) << 53;
            if (sum > -exact && sum < exact)
                first = double(sum) / 10000.0;
            else
                first = ValueOfText(fixedFourChars(sum, out));
        } else {
            first = valueOf(s.tokens[1]);
        }
        fixedFourChars(FixedFourOfValue(first), out);
        return Reduced::Done;
    } catch (const VbError &) {
        return Reduced::Failed;
    }
}

// Blanks removed and upper case; empty with `invalid` set when a character
// outside the formula alphabet is met.
bool prepare(const QString &text, std::string &work, bool &invalid)
{
    static const auto table = [] {
        std::array<bool, 128> t{};
        for (const char *a = "()0123456789+-/*.^RSCGPNFQ"; *a; ++a)
            t[size_t(*a)] = true;
        return t;
    }();
    invalid = false;
    const QChar *d = text.constData();
    const qsizetype len = text.size();
    // ASCII text, the usual case, is copied in one pass.
    work.resize(size_t(len));
    char *const begin = work.data();
    char *out = begin;
    qsizetype i = 0;
    for (; i < len; ++i) {
        char16_t c = d[i].unicode();
        if (c >= 128)
            break;
        if (c == ' ')
            continue;
        if (c >= 'a' && c <= 'z')
            c = char16_t(c - 'a' + 'A');
        if (!table[c])
            invalid = true;
        *out++ = char(c);
    }
    if (i == len) {
        work.resize(size_t(out - begin));
        return !work.empty();
    }
    // Upper case beyond ASCII may give letters of the alphabet (long s to S).
    invalid = false;
    work.clear();
    QString stripped = text;
    stripped.remove(QLatin1Char(' '));
    const QString upper = stripped.toUpper();
    d = upper.constData();
    for (qsizetype k = 0; k < upper.size(); ++k) {
        const char16_t c = d[k].unicode();
        if (!(c < 128 && table[c]))
            invalid = true;
        work.push_back(c < 128 ? char(c) : '?');
    }
    return !work.empty();
}

}  // namespace

void setEvalHooks(EvalHooks *hooks)
{
    AddRegistryReset([] { g_hooks = nullptr; });
    g_hooks = hooks;
}

namespace {

// sqrt(1 - x²), the divisor of both inverse functions: negative under the root is
// an invalid argument, zero a division by zero.
double ArcRoot(double x)
{
    const double d = 1 - x * x;
    if (d < 0)
        throw VbError(5, QStringLiteral("EvalFunc"), QStringLiteral("Invalid procedure call or argument"));
    if (d == 0)
        throw VbError(11, QStringLiteral("EvalFunc"), QStringLiteral("Division by zero"));
    return std::sqrt(d);
}

}  // namespace

double EvalArcSin(double x) { return std::atan(x / ArcRoot(x)); }

double EvalArcCos(double x) { return std::atan(-x / ArcRoot(x)) + 2 * std::atan(1.0); }

QString EvalFormula(const QString &text, QLatin1String &workText)
{
    // StripSpaces, then CheckCharacters.
    State &s = state();
    std::string &work = s.work;
    bool invalid = false;
    if (!prepare(text, work, invalid))
        return QStringLiteral("*ERR-?");
    if (invalid) {
        if (g_hooks) {
            g_hooks->closeFormulaData();
            g_hooks->showMessage(QStringLiteral("Invalid: Check equation or use Drag&Drop Operators instead."),
                                 QStringLiteral("Tallory"));
        }
        return QStringLiteral("*ERR-?");
    }

    // CheckBrackets.
    {
        int opened = 0;
        int closed = 0;
        const char *advice = nullptr;
        QString error;
        for (const char c : work) {
            if (c == '(') {
                ++opened;
            } else if (c == ')') {
                if (closed == opened) {
                    error = QStringLiteral("Missing  (");
                    advice = "Missing (";
                    break;
                }
                ++closed;
            }
        }
        if (!advice && opened != closed) {
            error = QStringLiteral("Missing  )");
            advice = "Missing )";
        }
        if (advice) {
            if (g_hooks)
                g_hooks->showBracketAdvice(QString::fromLatin1(advice), QString::fromLatin1(work));
            return error;
        }
    }

    // The caller keeps the working text after each bracket group. Nothing can
    // read it before this call ends, so only the last one is handed over, on
    // every way out (the capacity failure included).
    struct WorkTextOut {
        const std::string &work;
        QLatin1String &out;
        bool pending = false;
        ~WorkTextOut()
        {
            if (pending)
                out = QLatin1String(work.data(), qsizetype(work.size()));
        }
    } anal{work, workText};

    // The innermost group is the one that the first closing bracket ends. A
    // group's value holds no brackets, so the text before it stays as it was:
    // the search goes on from behind the value, with the open brackets met so
    // far kept on a stack.
    std::string &value = s.value;
    std::vector<int> &opens = s.opens;
    opens.clear();
    size_t scan = 0;
    for (;;) {
        // FindInnerGroup.
        int open = 0;   // 0-based index + 1, 0 = none
        int close = 0;
        for (; scan < work.size(); ++scan) {
            if (work[scan] == '(') {
                opens.push_back(int(scan) + 1);
            } else if (work[scan] == ')') {
                close = int(scan) + 1;
                break;
            }
        }
        // The brackets are balanced: a closing one has its opening one on the
        // stack, and without one no opening one is left.
        if (close)
            open = opens.back();
        if (open > MaxPosition || close > MaxPosition)
            throw EvalCapacityError(6, QStringLiteral("Overflow"));
        const char *group = open ? work.data() + open : work.data();
        const int groupLen = open ? close - open - 1 : int(work.size());

        if (!Tokenize(s, group, groupLen))
            return QStringLiteral("Sign Error");
        const Reduced r = ReduceGroup(s, value);
        if (r == Reduced::DivByZero)
            return QStringLiteral("*ERR-DIV");
        if (r == Reduced::Failed)
            value.assign(group, size_t(groupLen));  // the group travels on unreduced
        if (open == 0)
            return QString::fromLatin1(value.data(), qsizetype(value.size()));
        work.replace(size_t(open - 1), size_t(close - open + 1), value);
        opens.pop_back();
        scan = size_t(open - 1) + value.size();
        anal.pending = true;
    }
}
