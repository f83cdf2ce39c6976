#include "common/numbers.h"
#include "formula/evaluator.h"
#include "formula/formulastore.h"
#include "coretestenv.h"

#include <QRandomGenerator>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The boxes and the Equation Box as plain texts; records every answer write.
struct FakeBoxes : FormulaTargets {
    QString equationBox;
    QString inputs[61];
    QString answers[13];
    QStringList answerWrites;  // "k=text"
    int equationEvents = 0;

    QString equationBoxText() const override { return equationBox; }
    void setEquationBoxText(const QString &text) override { equationBox = text; }
    QString inputText(int n) const override { return n >= 1 && n <= 60 ? inputs[n] : QString(); }
    QString answerText(int m) const override { return m >= 1 && m <= 12 ? answers[m] : QString(); }
    void setAnswerText(int m, const QString &text) override
    {
        answers[m] = text;
        answerWrites << QStringLiteral("%1=%2").arg(m).arg(text);
    }
};

// Mind written the slow, obvious way: one plain replacement per token and word,
// in order; a box is read only while its token is in the text.
QString referenceMind(QString t, const FakeBoxes &boxes)
{
    for (int n = 60; n >= 1; --n) {
        const QString token = "I" + QString::number(n);
        if (t.contains(token))
            t.replace(token, GeneralNumberText(ValueOfText(boxes.inputs[n])));
    }
    for (int m = 12; m >= 1; --m) {
        const QString token = "A" + QString::number(m);
        if (t.contains(token))
            t.replace(token, GeneralNumberText(ValueOfText(boxes.answers[m])));
    }
    const char *words[][2] = {{"ASIN", "1N"}, {"ACOS", "1P"}, {"ATAN", "1F"}, {"COS", "1C"},
                              {"SIN", "1S"},  {"TAN", "1G"},  {"SQ", "Q"}};
    for (const auto &w : words)
        t.replace(QLatin1String(w[0]), QLatin1String(w[1]));
    return t;
}

// Counts the evaluator's message boxes.
struct MessageHooks : EvalHooks {
    QStringList messages;
    void showMessage(const QString &text, const QString &) override { messages << text; }
};

class FormulaStoreTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        DiscardVortex();
        setFormulaTargets(&boxes);
        setEvalHooks(&hooks);
    }
    void TearDown() override
    {
        setEvalHooks(nullptr);
        setFormulaTargets(nullptr);
        DiscardVortex();
    }
    QString mind(const QString &formula)
    {
        boxes.equationBox = formula;
        Mind();
        return boxes.equationBox;
    }
    FakeBoxes boxes;
    MessageHooks hooks;
};

}  // namespace

TEST_F(FormulaStoreTest, StoreStartsFreshAndIsDiscarded)
{
    EXPECT_FALSE(VortexExists());
    Vortex &v = vortex();
    EXPECT_TRUE(VortexExists());
    for (int n = 1; n <= 12; ++n)
        EXPECT_TRUE(v.formula(n).isEmpty());
    for (int s = 1; s <= 9; ++s)
        EXPECT_EQ(v.percentage(s), "0");
    EXPECT_TRUE(v.anal().isEmpty());
    v.setField("V12", "I1 + I2");
    v.setField("per24", "12.5");
    v.setField("anal", "3*3");
    EXPECT_EQ(v.formula(12), "I1 + I2");
    EXPECT_EQ(v.percentage(9), "12.5");
    EXPECT_EQ(v.field("per11"), "0");
    EXPECT_EQ(v.field("V12"), "I1 + I2");
    EXPECT_EQ(v.field("anal"), "3*3");
    EXPECT_TRUE(v.field("V13").isEmpty());
    EXPECT_TRUE(v.field("V0").isEmpty());
    v.setField("V0", "x");
    v.setFormula(13, "x");
    EXPECT_EQ(&vortex(), &v);  // kept while it exists
    DiscardVortex();
    EXPECT_FALSE(VortexExists());
    EXPECT_TRUE(vortex().formula(12).isEmpty());
}

TEST_F(FormulaStoreTest, MindSubstitutesLongTokensFirst)
{
    boxes.inputs[1] = "2";
    boxes.inputs[12] = "5";
    boxes.inputs[2] = "-3";
    boxes.inputs[3] = "0.5 cm";
    boxes.inputs[4] = "1E400x";  // not read by these formulas
    boxes.answers[1] = "Sign Error";
    boxes.answers[10] = "7";
    struct Case { const char *formula; const char *substituted; };
    const Case cases[] = {
        {"I12 + I1", "5 + 2"},
        {"I2 - I1", "-3 - 2"},
        {"I3 * I60", "0.5 * 0"},
        {"A10 + A1", "7 + 0"},
        {"(ASIN(I1))", "(1N(2))"},
        {"(ACOS(I1)) + (ATAN(I1)) + (COS(I1)) + (SIN(I1)) + (TAN(I1))", "(1P(2)) + (1F(2)) + (1C(2)) + (1S(2)) + (1G(2))"},
        {"(I12SQ)", "(5Q)"},
        {"(I12R)", "(5R)"},
        {"I61", "01"},        // I6 followed by "1"
        {"A13", "03"},        // A1 followed by "3"
        {"i1 + I1", "i1 + 2"},  // case-sensitive
    };
    for (const Case &c : cases)
        EXPECT_EQ(mind(c.formula), QLatin1String(c.substituted)) << c.formula;
}

TEST_F(FormulaStoreTest, MindMatchesOnePlainReplacementPerToken)
{
    // Values after a bare letter can form new tokens ("II5" -> "I30" -> "90");
    // the result must be that of the plain replacement chain.
    for (int n = 1; n <= 60; ++n)
        boxes.inputs[n] = QString::number(n * 7 % 61 - 20) + (n % 5 == 0 ? ".25" : "");
    boxes.inputs[5] = "30";
    for (int m = 1; m <= 12; ++m)
        boxes.answers[m] = QString::number(m * 3);
    boxes.answers[2] = "1E-05";
    const QStringList fixed = {"II5", "AI5", "A1I5", "I1I1A1A12", "II3I", "AI1", "AA1", "I0 I00 I05 I6 I60 I600",
                               "SI1N", "(ASIN(A1))", "A1SIN", "I1SQ", "SSQQ"};
    for (const QString &f : fixed)
        EXPECT_EQ(mind(f), referenceMind(f, boxes)) << f.toStdString();
    // And a spread of random texts over the letters and digits that matter.
    QRandomGenerator random(20261214);
    const QString alphabet = "IIIAAA0123456789SINCOTQ +-";
    for (int round = 0; round < 2000; ++round) {
        QString f;
        const int len = random.bounded(1, 20);
        for (int i = 0; i < len; ++i)
            f += alphabet[random.bounded(alphabet.size())];
        ASSERT_EQ(mind(f), referenceMind(f, boxes)) << f.toStdString();
    }
}

// Mind's text, or the failure it ends with.
template <typename Run>
QString outcome(Run run)
{
    try {
        return run();
    } catch (const VbError &e) {
        return QStringLiteral("VbError %1").arg(e.number);
    }
}

TEST_F(FormulaStoreTest, MindChainsTokensThatValuesComplete)
{
    // A value written after a bare letter, or after a letter and one digit,
    // completes a token that a later replacement takes.
    boxes.inputs[15] = "2";
    boxes.inputs[12] = "9";
    boxes.inputs[5] = "30";
    boxes.inputs[30] = "-4";
    boxes.inputs[3] = "0.5";
    boxes.inputs[1] = "7";
    boxes.answers[4] = "11";
    boxes.answers[11] = "8";
    struct Case { const char *formula; const char *substituted; };
    const Case cases[] = {
        {"I1I15", "9"},          // I15 -> 2 makes I12
        {"II5", "0.50"},         // I5 -> 30 makes I30, whose turn is past: I3 takes it
        {"III5", "I0.50"},       // and then the first letter stands before "0"
        {"II5 + I5", "0.50 + 30"},
        {"I3I15", "0.52"},       // I32's turn is past: I3 takes its digit
        {"I5I1", "307"},
        {"I6I15", "02"},         // I62 is beyond the boxes: I6 takes its digit
        {"AA4", "01"},           // A4 -> 11 makes A11, whose turn is past
        {"A1A4", "011"},         // A111: A1 is all that is left to take it
        {"AI1", "0"},            // I1 -> 7 makes A7
        {"I1A4", "711"},
        {"IA4", "I11"},          // an answer value never forms an input token
    };
    for (const Case &c : cases) {
        EXPECT_EQ(mind(c.formula), QLatin1String(c.substituted)) << c.formula;
        EXPECT_EQ(QString(c.substituted), referenceMind(c.formula, boxes)) << c.formula;
    }
}

TEST_F(FormulaStoreTest, MindEqualsTheOrderedReplacementsForRandomBoxesAndFormulas)
{
    // Box texts as users leave them: numbers in every form, texts holding
    // tokens, digits and letters, blanks, empty boxes.
    const QStringList boxTexts = {"", "0", "1", "2", "5", "6", "9", "12", "15", "30", "60", "-3", "0.5 cm", ".25",
                                  "-.75", "1E5", "1.5E+16", "0.00001", "123456789012345678", "&H1F", "&O17", "I5",
                                  "A3", "I1I2", "12abc", "1 2", "SIN", "ASIN(1)", "1D3", "7I", "A", "-0", "4.75"};
    // What formulas are made of: tokens that can touch, bare letters, digits,
    // function words and their letters, operators.
    const QStringList pieces = {"I",  "A",   "I1",  "I2", "I6",   "I60",  "I15",  "I12",  "I5",   "I30", "A1",
                                "A4", "A12", "A13", "I0", "I61",  "I600", "0",    "1",    "2",    "5",   "9",
                                "SIN", "ASIN", "COS", "ACOS", "TAN", "ATAN", "SQ", "S", "Q", "N", "+", "-", "*",
                                "(", ")", " ", ".", "R"};
    QRandomGenerator random(20261214);
    int failures = 0;
    for (int round = 0; round < 6000; ++round) {
        for (int n = 1; n <= 60; ++n)
            boxes.inputs[n] = random.bounded(400) == 0 ? "1E400" : boxTexts[random.bounded(boxTexts.size())];
        for (int m = 1; m <= 12; ++m)
            boxes.answers[m] = random.bounded(400) == 0 ? "-1E999" : boxTexts[random.bounded(boxTexts.size())];
        QString f;
        if (round % 3 == 0) {
            // A formula of the usual shape naming many boxes, now and then
            // with two tokens written together.
            const int terms = random.bounded(1, 61);
            for (int i = 0; i < terms; ++i) {
                if (i > 0 && random.bounded(8) != 0)
                    f += QString("+-*/^").at(random.bounded(5));
                f += (random.bounded(6) == 0 ? "A" + QString::number(random.bounded(1, 13))
                                             : "I" + QString::number(random.bounded(1, 61)));
            }
        } else {
            const int count = random.bounded(1, 14);
            for (int i = 0; i < count; ++i)
                f += pieces[random.bounded(pieces.size())];
        }
        const QString expected = outcome([&] { return referenceMind(f, boxes); });
        boxes.equationBox = f;
        const QString got = outcome([&] {
            Mind();
            return boxes.equationBox;
        });
        ASSERT_EQ(got, expected) << f.toStdString();
        if (expected.startsWith("VbError")) {
            ++failures;
            EXPECT_EQ(boxes.equationBox, f);
        }
    }
    // The overflowing boxes were named often enough to compare failures too.
    EXPECT_GT(failures, 20);
}

TEST_F(FormulaStoreTest, MindWritesNumbersTypedInEveryFormAsTheirValueTexts)
{
    // Box texts made of signs, digits and points only, many of them already
    // value texts ("12.5", "0.0001") and many just not ("12.50", "0.00001",
    // sixteen digits, "-0", "007"): each must come out as the ordered
    // replacements write it.
    QRandomGenerator random(1214);
    const QString alphabet = "0123456789";
    for (int round = 0; round < 20000; ++round) {
        QString text;
        if (random.bounded(4) == 0)
            text += '-';
        const int whole = random.bounded(0, 18);
        for (int i = 0; i < whole; ++i)
            text += alphabet[random.bounded(i == 0 && random.bounded(3) != 0 ? 1 : 0, 10)];
        if (random.bounded(3) != 0) {
            text += '.';
            const int zeros = random.bounded(0, 7);
            text += QString(zeros, '0');
            const int fraction = random.bounded(0, 14);
            for (int i = 0; i < fraction; ++i)
                text += alphabet[random.bounded(10)];
        }
        boxes.inputs[7] = text;
        ASSERT_EQ(mind("I7"), GeneralNumberText(ValueOfText(text))) << text.toStdString();
    }
    const QStringList edges = {"0", "-0", "0.0", "-0.5", "00", "0.0001", "0.00001", "123456789012345", "1234567890123456",
                               "12345678901234.5", "1234567890123.45", "0.000123456789012345", "0.0001234567890123456",
                               "99999999999999.9", "999999999999999", "-", ".", "-.", "5.", "1.50", ""};
    for (const QString &text : edges) {
        boxes.inputs[7] = text;
        EXPECT_EQ(mind("I7"), GeneralNumberText(ValueOfText(text))) << text.toStdString();
    }
}

TEST_F(FormulaStoreTest, MindOverflowKeepsTheEquationBox)
{
    boxes.inputs[1] = "1E400";
    boxes.equationBox = "I2 + I1";
    try {
        Mind();
        ADD_FAILURE() << "no failure";
    } catch (const VbError &e) {
        EXPECT_EQ(e.number, 6);
    }
    EXPECT_EQ(boxes.equationBox, "I2 + I1");
}

TEST_F(FormulaStoreTest, EvaluateAnswerFormulaWritesTheAnswer)
{
    boxes.inputs[1] = "-3";
    boxes.inputs[2] = "5";
    EvaluateAnswerFormula(3, "I2 - I1");
    EXPECT_EQ(boxes.answers[3], "8");
    EXPECT_EQ(boxes.equationBox, "5 - -3");
    // An empty box counts as 0, an error text as 0.
    boxes.answers[1] = "Sign Error";
    EvaluateAnswerFormula(4, "A1 + I9 + 2");
    EXPECT_EQ(boxes.answers[4], "2");
    // Error texts are results.
    EvaluateAnswerFormula(5, "I2 / I9");
    EXPECT_EQ(boxes.answers[5], "*ERR-DIV");
    // A value in exponent form puts an "E" into the formula.
    boxes.inputs[7] = "0.00001";
    EvaluateAnswerFormula(6, "I7 * 2");
    EXPECT_EQ(boxes.answers[6], "*ERR-?");
    EXPECT_EQ(boxes.equationBox, "1E-05 * 2");
    EXPECT_EQ(hooks.messages.size(), 1);
    // A failure leaves the answer unwritten and reaches the caller.
    boxes.inputs[8] = "1E400";
    boxes.answers[7] = "old";
    EXPECT_THROW(EvaluateAnswerFormula(7, "I8 + 1"), VbError);
    EXPECT_EQ(boxes.answers[7], "old");
    EXPECT_EQ(boxes.equationBox, "I8 + 1");
}

TEST_F(FormulaStoreTest, SolveRunsTwoPassesOverLongFormulas)
{
    vortex().setFormula(1, "A2 + 1");
    vortex().setFormula(2, "I1 * 2");
    vortex().setFormula(3, "I1");  // two characters: no formula
    vortex().setFormula(4, "I12");  // three characters: the shortest formula
    vortex().setFormula(5, "(SIN(I2))");
    boxes.inputs[1] = "3";
    boxes.inputs[2] = "30";
    boxes.inputs[12] = "9";
    boxes.answers[3] = "typed";
    Solve();
    EXPECT_EQ(boxes.answers[1], "7");  // the second pass sees the new A2
    EXPECT_EQ(boxes.answers[2], "6");
    EXPECT_EQ(boxes.answers[3], "typed");
    EXPECT_EQ(boxes.answers[4], "9");
    EXPECT_EQ(boxes.answers[5], ".5");
    EXPECT_EQ(boxes.answerWrites, (QStringList{"1=1", "2=6", "4=9", "5=.5", "1=7", "2=6", "4=9", "5=.5"}));
    EXPECT_EQ(boxes.equationBox, "(1S(30))");  // the last substituted formula stays
}

TEST_F(FormulaStoreTest, SolveEndsSilentlyAtAFailure)
{
    QString tooLong = "1";
    for (int i = 0; i < 60; ++i)
        tooLong += "+1";
    vortex().setFormula(1, "I1 + 1");
    vortex().setFormula(2, tooLong);
    vortex().setFormula(3, "I1 + 3");
    boxes.inputs[1] = "1";
    boxes.answers[3] = "old";
    EXPECT_NO_THROW(Solve());
    EXPECT_EQ(boxes.answerWrites, QStringList{"1=2"});  // both passes end at answer 2
    EXPECT_EQ(boxes.answers[3], "old");

    boxes.answerWrites.clear();
    vortex().setFormula(2, "I5 + 1");
    boxes.inputs[5] = "1E400";
    EXPECT_NO_THROW(Solve());
    EXPECT_EQ(boxes.answerWrites, QStringList{"1=2"});
}

TEST_F(FormulaStoreTest, SolveShowsEvaluatorMessagesOncePerPass)
{
    vortex().setFormula(1, "I1 & 2");
    Solve();
    EXPECT_EQ(hooks.messages.size(), 2);
    EXPECT_EQ(boxes.answers[1], "*ERR-?");
}

TEST_F(FormulaStoreTest, WithoutTargetsNothingHappens)
{
    setFormulaTargets(nullptr);
    vortex().setFormula(1, "1 + 1");
    EXPECT_NO_THROW(Solve());
    EXPECT_NO_THROW(EvaluateAnswerFormula(1, "1 + 1"));
    EXPECT_NO_THROW(Mind());
    EXPECT_TRUE(boxes.answerWrites.isEmpty());
}
