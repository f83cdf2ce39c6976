// The substitution and recalculation over stand-in boxes. The input is lines:
// the twelve answer formulas V1..V12, then the texts of T1..T60, then those of
// A1..A12 (missing lines are empty). Each answer formula is evaluated on its
// own, then Solve recalculates them all.
//
// Checked beyond crashes: EvaluateAnswerFormula passes on VbErrors only and
// leaves its answer box unwritten when it does; Solve passes on nothing.
#include "fuzzsupport.h"

#include "common/vberror.h"
#include "formula/formulastore.h"

#include <QList>
#include <cstdio>
#include <cstdlib>

namespace {

class StandInBoxes : public FormulaTargets {
public:
    QString equation;
    QString inputs[61];
    QString answers[13];

    QString equationBoxText() const override { return equation; }
    void setEquationBoxText(const QString &text) override { equation = text; }
    QString inputText(int n) const override { return n >= 1 && n <= 60 ? inputs[n] : QString(); }
    QString answerText(int m) const override { return m >= 1 && m <= 12 ? answers[m] : QString(); }
    void setAnswerText(int m, const QString &text) override
    {
        if (m < 1 || m > 12) {
            std::fprintf(stderr, "answer box %d written\n", m);
            std::abort();
        }
        answers[m] = text;
    }
};

StandInBoxes g_boxes;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    PrepareFuzzProcess();
    setFormulaTargets(&g_boxes);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> lines = FuzzBytes(data, size).split('\n');
    auto line = [&](int i) { return i < lines.size() ? QString::fromUtf8(lines[i]) : QString(); };

    DiscardVortex();
    g_boxes = StandInBoxes();
    for (int k = 1; k <= 12; ++k)
        vortex().setFormula(k, line(k - 1));
    for (int n = 1; n <= 60; ++n)
        g_boxes.inputs[n] = line(11 + n);
    for (int m = 1; m <= 12; ++m)
        g_boxes.answers[m] = line(71 + m);

    for (int k = 1; k <= 12; ++k) {
        const QString formula = vortex().formula(k);
        if (formula.size() <= 2)
            continue;
        const QString before = g_boxes.answers[k];
        try {
            EvaluateAnswerFormula(k, formula);
        } catch (const VbError &) {
            if (g_boxes.answers[k] != before) {
                std::fprintf(stderr, "a failed evaluation wrote answer box %d\n", k);
                std::abort();
            }
        }
    }
    Solve();   // ends silently on any failure: nothing may leave it
    return 0;
}
