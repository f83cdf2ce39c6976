// Timings of the evaluator and of a full recalculation.
#include "common/settings.h"
#include "formula/evaluator.h"
#include "formula/formulastore.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#ifdef TALLORY_BENCH_MUPARSER
#include <muParser.h>
#endif

namespace {

const char *const ExampleFormulas[] = {
    "2 * (3 + 4)", "2(3+4)", "3-2^2", "5+-3", "5--3", "2^-1", "(1/3)*3", "1/3*3", "2/3", "()",
    "100^.5", "((4+5)R)", "(3Q)", "(1S(30))", "(1N(.5))", "(1F(1))", "(1N(2))", "2*(1N(2))",
    "-8^(1/3)", "5*", "1.2.3+1", "5-", "+5", "1/0", "(2", "2)",
};

// Sixty characters, six bracket groups.
const char SixtyChars[] = "(12.5 + 3) * (4 - 1.25) / (2 + 6) + (7.5-2) * (3+1) - (18/3)";

void BM_EvalFormula_Examples(benchmark::State &state)
{
    const QString text = QString::fromLatin1(ExampleFormulas[state.range(0)]);
    state.SetLabel(ExampleFormulas[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(EvalFormula(text));
}
BENCHMARK(BM_EvalFormula_Examples)->DenseRange(0, int(std::size(ExampleFormulas)) - 1);

void BM_EvalFormula_Sixty(benchmark::State &state)
{
    const QString text = QString::fromLatin1(SixtyChars);
    if (text.size() != 60 || EvalFormula(text) != QLatin1String("21.3281"))
        state.SkipWithError("unexpected formula or result");
    for (auto _ : state)
        benchmark::DoNotOptimize(EvalFormula(text));
}
BENCHMARK(BM_EvalFormula_Sixty);

#ifdef TALLORY_BENCH_MUPARSER
// The yardstick: muparser parsing and evaluating the same sixty characters.
// Setting the expression anew makes every evaluation parse it again.
void BM_MuParser_Sixty(benchmark::State &state)
{
    mu::Parser parser;
    const mu::string_type text(SixtyChars, SixtyChars + sizeof SixtyChars - 1);
    parser.SetExpr(text);
    if (parser.Eval() != 21.328125)
        state.SkipWithError("unexpected muparser result");
    for (auto _ : state) {
        parser.SetExpr(text);
        benchmark::DoNotOptimize(parser.Eval());
    }
}
BENCHMARK(BM_MuParser_Sixty);
#endif

struct FakeBoxes : FormulaTargets {
    QString equationBox;
    QString inputs[61];
    QString answers[13];
    QString equationBoxText() const override { return equationBox; }
    void setEquationBoxText(const QString &text) override { equationBox = text; }
    QString inputText(int n) const override { return inputs[n]; }
    QString answerText(int m) const override { return answers[m]; }
    void setAnswerText(int m, const QString &text) override { answers[m] = text; }
};

void BM_Solve_Twelve(benchmark::State &state)
{
    FakeBoxes boxes;
    for (int n = 1; n <= 60; ++n)
        boxes.inputs[n] = QString::number(n * 1.25);
    setFormulaTargets(&boxes);
    const char *formulas[12] = {
        "I1 + I2 + I3", "(I4 + I5) * I6", "A1 / I7", "((I8 + I9)SQ)", "(I10R) + I11", "(SIN(I12))",
        "A2 - A1 * I13", "(I14 + I15 + I16) / 3", "I17^2 + I18", "(ATAN(I19 / I20))", "A10 + A11",
        "I58 * I59 - I60",
    };
    for (int k = 0; k < 12; ++k)
        vortex().setFormula(k + 1, QString::fromLatin1(formulas[k]));
    for (auto _ : state)
        Solve();
    setFormulaTargets(nullptr);
    DiscardVortex();
}
BENCHMARK(BM_Solve_Twelve);

// An answer formula naming all sixty input boxes, in six bracket groups of ten
// (a group holds at most 100 raw tokens).
QString SixtyBoxFormula()
{
    QString f;
    const char ops[] = "+-*/+";
    for (int g = 0; g < 6; ++g) {
        if (g > 0)
            f += QLatin1Char(ops[g - 1]);
        f += QLatin1Char('(');
        for (int i = 1; i <= 10; ++i) {
            if (i > 1)
                f += QLatin1Char('+');
            f += QLatin1Char('I') + QString::number(g * 10 + i);
        }
        f += QLatin1Char(')');
    }
    return f;
}

void FillSixty(FakeBoxes &boxes)
{
    for (int n = 1; n <= 60; ++n)
        boxes.inputs[n] = QString::number(n * 1.25);
}

// Substitution and evaluation of one answer formula naming sixty boxes, as
// typing runs it: one box holds a new text at every evaluation ...
void BM_EvaluateAnswerFormula_SixtyBoxes(benchmark::State &state)
{
    FakeBoxes boxes;
    FillSixty(boxes);
    setFormulaTargets(&boxes);
    const QString formula = SixtyBoxFormula();
    const QString typed[2] = {QStringLiteral("12.75"), QStringLiteral("3.5")};
    int n = 0;
    for (auto _ : state) {
        boxes.inputs[n % 60 + 1] = typed[(n / 60) % 2];
        ++n;
        EvaluateAnswerFormula(1, formula);
    }
    if (boxes.answers[1].isEmpty() || boxes.answers[1].startsWith(QLatin1Char('*')))
        state.SkipWithError("the formula did not evaluate");
    setFormulaTargets(nullptr);
}
BENCHMARK(BM_EvaluateAnswerFormula_SixtyBoxes);

// ... and with every one of the sixty boxes holding a new text each time.
void BM_EvaluateAnswerFormula_SixtyNewBoxes(benchmark::State &state)
{
    FakeBoxes boxes[2];
    FillSixty(boxes[0]);
    for (int n = 1; n <= 60; ++n)
        boxes[1].inputs[n] = QString::number(n * 0.75 + 2);
    const QString formula = SixtyBoxFormula();
    int i = 0;
    for (auto _ : state) {
        setFormulaTargets(&boxes[i++ % 2]);
        EvaluateAnswerFormula(1, formula);
    }
    if (boxes[0].answers[1].isEmpty() || boxes[0].answers[1].startsWith(QLatin1Char('*')))
        state.SkipWithError("the formula did not evaluate");
    setFormulaTargets(nullptr);
}
BENCHMARK(BM_EvaluateAnswerFormula_SixtyNewBoxes);

// ... against the evaluation alone of the text it substitutes to.
void BM_EvalFormula_SixtyBoxesSubstituted(benchmark::State &state)
{
    FakeBoxes boxes;
    FillSixty(boxes);
    setFormulaTargets(&boxes);
    boxes.equationBox = SixtyBoxFormula();
    Mind();
    const QString text = boxes.equationBox;
    setFormulaTargets(nullptr);
    state.SetLabel(std::to_string(text.size()) + " characters");
    for (auto _ : state)
        benchmark::DoNotOptimize(EvalFormula(text));
}
BENCHMARK(BM_EvalFormula_SixtyBoxesSubstituted);

}  // namespace

int main(int argc, char **argv)
{
    // A private settings store: the benchmark must not read the user's own.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    SaveSetting("Options", "Trig1", "-1");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
