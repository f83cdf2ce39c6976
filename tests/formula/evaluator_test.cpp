#include "common/settings.h"
#include "formula/evaluator.h"
#include "formula/formulastore.h"
#include "coretestenv.h"

#include <QFile>
#include <QStringList>

#include <cmath>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const char InvalidMessage[] = "Invalid: Check equation or use Drag&Drop Operators instead.";

struct RecordingHooks : EvalHooks {
    int formulaDataClosed = 0;
    QStringList advice;  // "label5|workText"
    QStringList messages, titles;
    QStringList events;  // all three, in order, as the recorded cases write them
    void closeFormulaData() override
    {
        ++formulaDataClosed;
        events << "close";
    }
    void showMessage(const QString &text, const QString &title) override
    {
        messages << text;
        titles << title;
        events << (text == InvalidMessage && title == "Tallory" ? QStringLiteral("message")
                                                                 : "message:" + text + '/' + title);
    }
    void showBracketAdvice(const QString &label5, const QString &workText) override
    {
        advice << label5 + '|' + workText;
        events << "advice:" + label5 + '/' + workText;
    }
};

class EvaluatorTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        DiscardVortex();
        setEvalHooks(&hooks);
    }
    void TearDown() override
    {
        setEvalHooks(nullptr);
        DiscardVortex();
    }
    static void setUnit(const char *t1, const char *t2, const char *t3)
    {
        const char *values[] = {t1, t2, t3};
        for (int i = 0; i < 3; ++i) {
            const QString key = QStringLiteral("Trig%1").arg(i + 1);
            if (values[i])
                SaveSetting("Options", key, values[i]);
            else
                DeleteSetting("Options", key);
        }
    }
    RecordingHooks hooks;
};

// A formula of n ones joined by "+".
QString ones(int n)
{
    QStringList parts;
    for (int i = 0; i < n; ++i)
        parts << "1";
    return parts.join('+');
}

}  // namespace

TEST_F(EvaluatorTest, LanguageTableInDegrees)
{
    struct Case { const char *text; const char *expected; };
    const Case cases[] = {
        {"2 * (3 + 4)", "14"}, {"2(3+4)", "27"}, {"3-2^2", "7"}, {"5+-3", "2"}, {"5--3", "8"},
        {"2^-1", ".5"}, {"(1/3)*3", ".9999"}, {"1/3*3", "1"}, {"2/3", ".6667"}, {"()", "0"},
        {"100^.5", "10"}, {"((4+5)R)", "3"}, {"(3Q)", "9"}, {"(1S(30))", ".5"}, {"(1N(.5))", "30"},
        {"(1F(1))", "45"}, {"(1N(2))", "1N2"}, {"2*(1N(2))", "2*1N2"}, {"-8^(1/3)", "-8^.3333"},
        {"5*", "0"}, {"1.2.3+1", "2.2"}, {"5-", "Sign Error"}, {"+5", "Sign Error"},
        {"1/0", "*ERR-DIV"}, {"", "*ERR-?"}, {"   ", "*ERR-?"}, {"(2", "Missing  )"},
        {"2)", "Missing  ("},
        // Precedence is by pass; signs bind first; postfix operators come after "*".
        {"8/2*4", "16"}, {"2*3+4", "10"}, {"3-2*2", "-1"}, {"4*9R", "6"}, {"2*3Q", "36"},
        // Lower case is read as upper case; blanks carry no meaning.
        {" ( 9r ) ", "3"}, {"(1s(30))", ".5"},
        {"(1C(60))", ".5"}, {"(1G(45))", "1"}, {"(1P(.5))", "60"}, {"1-1", "0"}, {"-.5", "-.5"},
        {"-0.25*2", "-.5"}, {"(2+3)(4)", "54"}, {"10^14", "100000000000000"},
        // Arithmetic failures leave the group unreduced.
        {"0^-1", "0^-1"}, {"(4-8)R", "-4R"}, {"((0-4)R)", "-4R"}, {"10^15", "10^15"},
        {"(1P(1))", "1P1"}, {"2^2000", "2^2000"},
        // Further sign errors and division by zero inside a group.
        {"5+*3", "Sign Error"}, {"(*2)", "Sign Error"}, {"(1/0)+2", "*ERR-DIV"}, {"2/(1-1)", "*ERR-DIV"},
        // "--" and "++" keep the sign, "+-" and "-+" negate, whatever follows.
        {"5++3", "8"}, {"5-+3", "2"}, {"5--R", "2.2361"}, {"5+-", "5"},
    };
    setUnit(nullptr, nullptr, nullptr);
    for (const Case &c : cases)
        EXPECT_EQ(EvalFormula(QString::fromLatin1(c.text)), QLatin1String(c.expected)) << c.text;
    EXPECT_TRUE(hooks.messages.isEmpty());
}

TEST_F(EvaluatorTest, InvalidCharacterShowsTheMessageAndClosesFormulaData)
{
    for (const char *text : {"4\\7", "1E5", "2,5", "I1+2", "2 x 3", "2\t+3"}) {
        const int shown = hooks.messages.size();
        EXPECT_EQ(EvalFormula(QString::fromLatin1(text)), "*ERR-?") << text;
        ASSERT_EQ(hooks.messages.size(), shown + 1) << text;
        EXPECT_EQ(hooks.messages.last(), InvalidMessage);
        EXPECT_EQ(hooks.titles.last(), "Tallory");
    }
    EXPECT_EQ(hooks.formulaDataClosed, 6);
    EXPECT_TRUE(hooks.advice.isEmpty());
}

TEST_F(EvaluatorTest, InvalidCharacterNeverReturnsAStaleError)
{
    EXPECT_EQ(EvalFormula("1/0"), "*ERR-DIV");
    EXPECT_EQ(EvalFormula("1E5"), "*ERR-?");
    EXPECT_EQ(EvalFormula("5-"), "Sign Error");
    EXPECT_EQ(EvalFormula("2,5"), "*ERR-?");
}

TEST_F(EvaluatorTest, InvalidCharacterWithoutHooksStillFails)
{
    setEvalHooks(nullptr);
    EXPECT_EQ(EvalFormula("4\\7"), "*ERR-?");
    EXPECT_EQ(EvalFormula("(2"), "Missing  )");
    EXPECT_TRUE(hooks.messages.isEmpty());
    EXPECT_TRUE(hooks.advice.isEmpty());
}

TEST_F(EvaluatorTest, UnbalancedBracketsOpenTheAdvice)
{
    EXPECT_EQ(EvalFormula("(2 + 3"), "Missing  )");
    EXPECT_EQ(EvalFormula("2)+(3"), "Missing  (");
    EXPECT_EQ(EvalFormula("(1+2))"), "Missing  (");
    EXPECT_EQ(hooks.advice, (QStringList{"Missing )|(2+3", "Missing (|2)+(3", "Missing (|(1+2))"}));
    EXPECT_TRUE(hooks.messages.isEmpty());
}

TEST_F(EvaluatorTest, AnalKeepsTheTextAfterEachBracketGroup)
{
    EXPECT_FALSE(VortexExists());
    EXPECT_EQ(EvalFormula("(1+2)*3"), "9");
    ASSERT_TRUE(VortexExists());  // the store is created for it
    EXPECT_EQ(vortex().anal(), "3*3");
    EXPECT_EQ(EvalFormula("4*5"), "20");
    EXPECT_EQ(vortex().anal(), "3*3");  // no bracket, no change
    EXPECT_EQ(EvalFormula("((1+1)*(2+2))"), "8");
    EXPECT_EQ(vortex().anal(), "8");
    EXPECT_EQ(EvalFormula("2*(1N(2))"), "2*1N2");
    EXPECT_EQ(vortex().anal(), "2*1N2");
    // Errors stop before the group is written back.
    EXPECT_EQ(EvalFormula("(1/0)"), "*ERR-DIV");
    EXPECT_EQ(vortex().anal(), "2*1N2");
}

TEST_F(EvaluatorTest, AngleUnitIsReadAtEveryEvaluation)
{
    struct Case { const char *t1, *t2, *t3; const char *text; const char *expected; };
    const Case cases[] = {
        {"0", "0", "-1", "(1S(1.5708))", "1"},       // radians
        {"0", "-1", "0", "(1S(100))", "1"},          // gradians
        {"0", "-1", "0", "(1N(1/2))", "33.3333"},     // arcsine .5 in gradians
        {"-1", "0", "0", "(1S(90))", "1"},           // degrees
        {"-1", "-1", "-1", "(1S(90))", "1"},         // degrees win
        {"0", "-1", "-1", "(1G(50))", "1"},          // gradians over radians
        {"0", "0", "0", "(1S(30))", ".5"},           // none true: degrees
        {"False", "True", "False", "(1C(100))", "0"},
        {"maybe", nullptr, "-1", "(1S(30))", ".5"},  // unreadable Trig1 reads as its default (true)
        {"0", "maybe", "-1", "(1F(1))", ".7854"},    // unreadable Trig2 reads false: radians
        {"0", "0", "-1", "(1F(1))", ".7854"},
    };
    for (const Case &c : cases) {
        setUnit(c.t1, c.t2, c.t3);
        EXPECT_EQ(EvalFormula(c.text), QLatin1String(c.expected)) << c.text << " " << c.t1 << c.t2 << c.t3;
    }
}

TEST_F(EvaluatorTest, TheUnitMayChangeBetweenTwoEvaluations)
{
    setUnit("-1", "0", "0");
    EXPECT_EQ(EvalFormula("(1S(1.5708))"), ".0274");
    setUnit("0", "0", "-1");
    EXPECT_EQ(EvalFormula("(1S(1.5708))"), "1");
}

TEST_F(EvaluatorTest, ArcFunctionsFailAtOneAndBeyond)
{
    EXPECT_NEAR(EvalArcSin(0.5), M_PI / 6, 1e-12);
    EXPECT_NEAR(EvalArcCos(0.5), M_PI / 3, 1e-12);
    EXPECT_NEAR(EvalArcCos(-0.5), 2 * M_PI / 3, 1e-12);
    EXPECT_NEAR(EvalArcSin(-0.25), std::asin(-0.25), 1e-12);
    for (double x : {1.0, -1.0, 1.5, -2.0}) {
        EXPECT_THROW(EvalArcSin(x), VbError) << x;
        EXPECT_THROW(EvalArcCos(x), VbError) << x;
    }
}

TEST_F(EvaluatorTest, TokenTableHoldsAHundredRawTokens)
{
    EXPECT_EQ(EvalFormula(ones(50)), "50");  // 99 raw tokens
    EXPECT_EQ(EvalFormula(ones(49) + "*"), "48");
    EXPECT_EQ(EvalFormula(ones(48) + "--1*"), "48");  // 99 raw tokens and the empty one after "*": 100
    EXPECT_EQ(EvalFormula("(" + ones(50) + ")*2"), "100");
    try {
        EvalFormula(ones(51));  // 101 raw tokens
        ADD_FAILURE() << "no capacity failure";
    } catch (const EvalCapacityError &e) {
        EXPECT_EQ(e.number, 9);
    }
    EXPECT_THROW(EvalFormula(ones(50) + "*"), EvalCapacityError);  // the empty last token is the 101st
    EXPECT_THROW(EvalFormula("2*(" + ones(51) + ")"), EvalCapacityError);
    // The groups reduced before the failure stay in anal.
    EXPECT_THROW(EvalFormula("(1+2)*(" + ones(51) + ")"), EvalCapacityError);
    EXPECT_EQ(vortex().anal(), "3*(" + ones(51) + ")");
    // Sign folding does not save a group that did not fit.
    QString signs;
    for (int i = 0; i < 34; ++i)
        signs += "--1";
    EXPECT_THROW(EvalFormula(signs), EvalCapacityError);  // 102 raw tokens
}

TEST_F(EvaluatorTest, BracketsBeyondSixteenBitPositionsFail)
{
    // The closing bracket at position 32767 still fits, one further does not.
    EXPECT_EQ(EvalFormula("0*" + QString(32762, QLatin1Char('0')) + "(2)"), "0");
    const QString digits(32763, QLatin1Char('0'));
    try {
        EvalFormula("0*" + digits + "(2)");
        ADD_FAILURE() << "no failure";
    } catch (const EvalCapacityError &e) {
        EXPECT_EQ(e.number, 6);
    }
}

TEST_F(EvaluatorTest, CallersTextIsUnchanged)
{
    const QString text = "(1 + 2) * 3";
    EXPECT_EQ(EvalFormula(text), "9");
    EXPECT_EQ(text, "(1 + 2) * 3");
}

// A leading operator's left neighbour is the empty entry 0, whatever an earlier
// evaluation computed into it.
TEST_F(EvaluatorTest, LeadingOperatorSeesAnEmptyLeftNeighbourEveryTime)
{
    EXPECT_EQ(EvalFormula("--^-1"), "--^-1");  // 0 to the power -1 fails: the text stays
    EXPECT_EQ(EvalFormula("--^0"), "0");        // 0 to the power 0 is 1, kept in entry 0 only
    EXPECT_EQ(EvalFormula("--^-1"), "--^-1");
    EXPECT_EQ(EvalFormula("(--^0)*(--^-1)"), "0*--^-1");
}

// Every case of the recorded table (evaluator_cases.tsv, its header says how to
// read it) gives the same result, working text and window calls as when it was
// recorded: the guard that keeps a faster evaluator byte for byte the same.
TEST_F(EvaluatorTest, RecordedCasesGiveTheSameResults)
{
    QFile file(QStringLiteral(EVALUATOR_CASES_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << EVALUATOR_CASES_FILE;
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    QString unit;
    int cases = 0;
    for (int n = 0; n < lines.size(); ++n) {
        const QString &line = lines[n];
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList f = line.split('\t');
        ASSERT_EQ(f.size(), 5) << "line " << n + 1;
        if (f[0] != unit) {
            ASSERT_TRUE(f[0] == "D" || f[0] == "G" || f[0] == "R") << "line " << n + 1;
            setUnit(f[0] == "D" ? "-1" : "0", f[0] == "G" ? "-1" : "0", f[0] == "R" ? "-1" : "0");
            unit = f[0];
        }
        vortex().setAnal("~");
        hooks.events.clear();
        QString result;
        try {
            result = EvalFormula(f[1]);
        } catch (const EvalCapacityError &e) {
            result = QStringLiteral("throws %1").arg(e.number);
        }
        EXPECT_EQ(result, f[2]) << "line " << n + 1 << ": " << f[1].toStdString();
        EXPECT_EQ(vortex().anal(), f[3]) << "line " << n + 1 << ": " << f[1].toStdString();
        EXPECT_EQ(hooks.events.join(", "), f[4]) << "line " << n + 1 << ": " << f[1].toStdString();
        ++cases;
    }
    EXPECT_GT(cases, 0);
}
