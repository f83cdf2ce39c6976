#include "formula/formulastore.h"

#include "common/registries.h"

#include "common/numbers.h"
#include "formula/evaluator.h"

#include <array>
#include <bitset>
#include <exception>
#include <memory>

const char *const Vortex::PercentageNames[9] = {"per11", "per12", "per13", "per14", "per15",
                                                 "per28", "per27", "per26", "per24"};

Vortex::Vortex()
{
    for (QString &p : m_percentage)
        p = QStringLiteral("0");
}

QString Vortex::formula(int n) const { return n >= 1 && n <= 12 ? m_formula[n - 1] : QString(); }

void Vortex::setFormula(int n, const QString &text)
{
    if (n >= 1 && n <= 12)
        m_formula[n - 1] = text;
}

QString Vortex::percentage(int section) const
{
    return section >= 1 && section <= 9 ? m_percentage[section - 1] : QString();
}

void Vortex::setPercentage(int section, const QString &text)
{
    if (section >= 1 && section <= 9)
        m_percentage[section - 1] = text;
}

namespace {
// "V7" -> 7, otherwise 0.
int formulaNumber(const QString &name)
{
    if (name.size() < 2 || name.size() > 3 || name[0] != u'V')
        return 0;
    bool ok = false;
    const int n = name.mid(1).toInt(&ok);
    return ok && n >= 1 && n <= 12 && !name[1].isNull() && name[1] != u'0' ? n : 0;
}

int percentageNumber(const QString &name)
{
    for (int i = 0; i < 9; ++i)
        if (name == QLatin1String(Vortex::PercentageNames[i]))
            return i + 1;
    return 0;
}
}  // namespace

QString Vortex::field(const QString &name) const
{
    if (const int n = formulaNumber(name))
        return formula(n);
    if (const int s = percentageNumber(name))
        return percentage(s);
    if (name == QLatin1String("anal"))
        return m_anal;
    return QString();
}

void Vortex::setField(const QString &name, const QString &value)
{
    if (const int n = formulaNumber(name))
        setFormula(n, value);
    else if (const int s = percentageNumber(name))
        setPercentage(s, value);
    else if (name == QLatin1String("anal"))
        m_anal = value;
}

namespace {
std::unique_ptr<Vortex> g_vortex;
FormulaTargets *g_targets = nullptr;
}  // namespace

Vortex &vortex()
{
    if (!g_vortex)
        g_vortex = std::make_unique<Vortex>();
    return *g_vortex;
}

bool VortexExists() { return g_vortex != nullptr; }

void DiscardVortex() { g_vortex.reset(); }

void setFormulaTargets(FormulaTargets *targets)
{
    AddRegistryReset([] { g_targets = nullptr; });
    g_targets = targets;
}
FormulaTargets *formulaTargets() { return g_targets; }

namespace {

// Every occurrence of `needle` replaced, left to right without overlap, as
// QString::replace does; written out because the formulas are short and the
// general search costs more than the scan.
void replaceAll(QString &t, QStringView needle, QStringView with)
{
    const qsizetype n = needle.size();
    const qsizetype len = t.size();
    const QChar *d = t.constData();
    const QChar first = needle[0];
    qsizetype i = 0;
    // Find the first occurrence; nothing to do when there is none.
    auto matchAt = [&](qsizetype at) {
        if (d[at] != first || at + n > len)
            return false;
        for (qsizetype k = 1; k < n; ++k)
            if (d[at + k] != needle[k])
                return false;
        return true;
    };
    while (i < len && !matchAt(i))
        ++i;
    if (i >= len)
        return;
    QString out;
    out.reserve(len + 16);
    out.append(d, i);
    while (i < len) {
        if (matchAt(i)) {
            out.append(with);
            i += n;
        } else {
            out.append(d[i]);
            ++i;
        }
    }
    t = std::move(out);
}

// Which tokens letter+n (1..max) occur in t as text: a one-digit n wherever the
// letter is followed by that digit, a two-digit n wherever followed by both.
template <int Max>
std::bitset<Max + 1> tokensPresent(const QString &t, char16_t letter)
{
    std::bitset<Max + 1> present;
    const QChar *d = t.constData();
    const qsizetype len = t.size();
    for (qsizetype i = 0; i + 1 < len; ++i) {
        if (d[i].unicode() != letter)
            continue;
        const char16_t c1 = d[i + 1].unicode();
        if (c1 < '1' || c1 > '9')
            continue;
        present.set(c1 - '0');
        if (i + 2 < len) {
            const char16_t c2 = d[i + 2].unicode();
            if (c2 >= '0' && c2 <= '9') {
                const int n = (c1 - '0') * 10 + (c2 - '0');
                if (n <= Max)
                    present.set(n);
            }
        }
    }
    return present;
}

const QString &tokenText(char16_t letter, int n)
{
    static const auto make = [](char letter_) {
        std::array<QString, 61> texts;
        for (int i = 1; i <= 60; ++i)
            texts[i] = QLatin1Char(letter_) + QString::number(i);
        return texts;
    };
    static const std::array<QString, 61> inputs = make('I');
    static const std::array<QString, 61> answers = make('A');
    return letter == u'I' ? inputs[n] : answers[n];
}

// Replaces the box tokens from Max down to 1 exactly as one plain replacement
// per number would, but skips the numbers that do not occur: the set of
// occurring tokens is taken again after every replacement, since a value
// written after a bare letter can form a new token ("II5" -> "I3").
template <int Max, typename ValueFn>
void replaceTokens(QString &t, char16_t letter, ValueFn value)
{
    auto present = tokensPresent<Max>(t, letter);
    for (int n = Max; n >= 1; --n) {
        if (!present.test(n))
            continue;
        replaceAll(t, tokenText(letter, n), value(n));
        present = tokensPresent<Max>(t, letter);
    }
}

// The same result as replaceTokens in one pass over the text, for the common
// case in which no replacement can form a new token. Each token then keeps the
// digits it has now: a letter before two digits naming a box (up to Max) is that
// box, else a letter before a digit 1..9 is the one-digit box. A new token could
// only form after a letter followed directly by a token ("II5"), after a
// letter+digit followed by a token ("I1I15" -> "I12" when I15 is 2), or from a
// value holding the letter; then this gives up before touching anything and
// returns false. Boxes are read in the same order as the ordered replacements
// read them (the highest number first), and only those named.
template <int Max, typename ValueFn>
bool replaceTokensOnePass(QString &t, char16_t letter, ValueFn value)
{
    const QChar *d = t.constData();
    const qsizetype len = t.size();
    auto digit = [&](qsizetype i) { return i < len && d[i].unicode() >= '0' && d[i].unicode() <= '9'; };
    std::bitset<Max + 1> present;
    qsizetype tokens = 0;
    for (qsizetype i = 0; i < len; ++i) {
        if (d[i].unicode() != letter)
            continue;
        if (i + 1 < len && d[i + 1].unicode() == letter)
            return false;
        if (!digit(i + 1))
            continue;
        if (i + 2 < len && d[i + 2].unicode() == letter)
            return false;
        const int d1 = d[i + 1].unicode() - '0';
        if (d1 == 0)
            continue;
        int n = d1;
        if (digit(i + 2) && d1 * 10 + (d[i + 2].unicode() - '0') <= Max)
            n = d1 * 10 + (d[i + 2].unicode() - '0');
        present.set(n);
        ++tokens;
    }
    if (tokens == 0)
        return true;
    // Pointers, not copies: each copy of a text costs two atomic count changes.
    std::array<const QString *, Max + 1> values{};
    qsizetype grow = 0;
    for (int n = Max; n >= 1; --n) {
        if (!present.test(n))
            continue;
        values[n] = &value(n);
        if (values[n]->contains(QChar(letter)))
            return false;
        grow += values[n]->size();
    }
    QString out;
    out.reserve(len + grow);
    qsizetype from = 0;
    for (qsizetype i = 0; i < len; ++i) {
        if (d[i].unicode() != letter || !digit(i + 1) || d[i + 1].unicode() == '0')
            continue;
        const int d1 = d[i + 1].unicode() - '0';
        int n = d1;
        qsizetype end = i + 2;
        if (digit(i + 2) && d1 * 10 + (d[i + 2].unicode() - '0') <= Max) {
            n = d1 * 10 + (d[i + 2].unicode() - '0');
            end = i + 3;
        }
        out.append(d + from, i - from);
        out.append(*values[n]);
        from = end;
        i = end - 1;
    }
    out.append(d + from, len - from);
    t = std::move(out);
    return true;
}

// The value text of a box, kept per box with the text it came from: a
// recalculation reads the same boxes for every formula, and typing changes one
// box at a time. A text that fails to read is not kept, so it fails again.
struct BoxValue {
    QString text;
    QString value;        // unused while valueIsText
    bool valueIsText = false;
    bool known = false;
};

// True when the text is already its own value text, GeneralNumberText of
// ValueOfText: an optional "-", a whole part without a leading zero ("0" alone
// before the point), an optional point with digits that do not end in 0, at
// most 15 significant digits, a decimal exponent within -4..14, and not a
// negative zero. Such a text reads as the double nearest to it, which 15
// significant digits write back exactly.
bool isValueText(const QString &text)
{
    const QChar *d = text.constData();
    const qsizetype len = text.size();
    auto isDigit = [&](qsizetype i) { return i < len && d[i].unicode() >= '0' && d[i].unicode() <= '9'; };
    qsizetype i = 0;
    const bool negative = len > 0 && d[0] == u'-';
    if (negative)
        i = 1;
    const qsizetype wholeStart = i;
    while (isDigit(i))
        ++i;
    const qsizetype whole = i - wholeStart;
    if (whole == 0 || (whole > 1 && d[wholeStart] == u'0'))
        return false;
    qsizetype fraction = 0;
    qsizetype zeros = 0;  // leading zeros of the fraction
    if (i < len) {
        if (d[i] != u'.')
            return false;
        const qsizetype fractionStart = ++i;
        while (isDigit(i))
            ++i;
        fraction = i - fractionStart;
        if (i != len || fraction == 0 || d[len - 1] == u'0')
            return false;
        while (zeros < fraction && d[fractionStart + zeros] == u'0')
            ++zeros;
    }
    if (whole == 1 && d[wholeStart] == u'0') {
        if (fraction == 0)
            return !negative;  // "0"; "-0" reads as 0
        return zeros <= 3 && fraction - zeros <= 15;
    }
    return whole <= 15 && whole + fraction <= 15;
}

// The text comes by value so that a new one moves into its slot.
const QString &boxValue(BoxValue &slot, QString text)
{
    if (!slot.known || slot.text != text) {
        const bool plain = isValueText(text);
        if (!plain)
            slot.value = GeneralNumberText(ValueOfText(text));
        slot.text = std::move(text);
        slot.valueIsText = plain;
        slot.known = true;
    }
    return slot.valueIsText ? slot.text : slot.value;
}

std::array<BoxValue, 61> g_inputValues;
std::array<BoxValue, 13> g_answerValues;

}  // namespace

void Mind()
{
    FormulaTargets *targets = g_targets;
    if (!targets)
        return;
    QString t = targets->equationBoxText();
    const auto input = [&](int n) -> const QString & {
        return boxValue(g_inputValues[size_t(n)], targets->inputText(n));
    };
    const auto answer = [&](int m) -> const QString & {
        return boxValue(g_answerValues[size_t(m)], targets->answerText(m));
    };
    if (!replaceTokensOnePass<60>(t, u'I', input))
        replaceTokens<60>(t, u'I', input);
    if (!replaceTokensOnePass<12>(t, u'A', answer))
        replaceTokens<12>(t, u'A', answer);
    static const QString words[7][2] = {
        {QStringLiteral("ASIN"), QStringLiteral("1N")}, {QStringLiteral("ACOS"), QStringLiteral("1P")},
        {QStringLiteral("ATAN"), QStringLiteral("1F")}, {QStringLiteral("COS"), QStringLiteral("1C")},
        {QStringLiteral("SIN"), QStringLiteral("1S")},  {QStringLiteral("TAN"), QStringLiteral("1G")},
        {QStringLiteral("SQ"), QStringLiteral("Q")},
    };
    // Every word holds an S, C or T, which no substituted value contains.
    bool wordLetters = false;
    for (const QChar c : std::as_const(t))
        if (c == u'S' || c == u'C' || c == u'T') {
            wordLetters = true;
            break;
        }
    if (wordLetters)
        for (const auto &w : words)
            replaceAll(t, w[0], w[1]);
    targets->setEquationBoxText(t);
}

QString EvalFormula(const QString &text)
{
    // The store is looked up once the evaluation is over, on every way out:
    // the messages the evaluation may show run other handlers first.
    struct Keep {
        QLatin1String work;
        ~Keep()
        {
            if (!work.isNull())
                vortex().setAnal(work);
        }
    } keep;
    return EvalFormula(text, keep.work);
}

void EvaluateAnswerFormula(int k, const QString &formula)
{
    FormulaTargets *targets = g_targets;
    if (!targets)
        return;
    targets->setEquationBoxText(formula);
    Mind();
    const QString result = EvalFormula(targets->equationBoxText());
    targets->setAnswerText(k, result);
}

void Solve()
{
    if (!g_targets)
        return;
    try {
        for (int pass = 0; pass < 2; ++pass) {
            for (int k = 1; k <= 12; ++k) {
                const QString formula = vortex().formula(k);
                if (formula.size() > 2)
                    EvaluateAnswerFormula(k, formula);
            }
        }
    } catch (const std::exception &) {
        // A failure ends the recalculation silently; answers written so far stay.
    }
}
