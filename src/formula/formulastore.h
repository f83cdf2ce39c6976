#pragma once
// The formula store of the open scheme, the substitution step `Mind`, the
// common road `EvaluateAnswerFormula` and the recalculation of all answers
// `Solve`.
//
// Mind and EvaluateAnswerFormula work on the main window's Equation Box and on
// the scheme window's boxes through FormulaTargets, which the windows
// implement; with no targets installed they do nothing.
#include <QString>

// The store `Vortex`: the twelve answer formulas V1..V12 (fewer than three
// characters means no formula), the nine pie-section percentages and the
// evaluator's last reduced formula `anal`.
class Vortex {
public:
    Vortex();

    // Formula of answer box n (1..12): V1..V12. Out-of-range numbers read as
    // empty and are ignored on write.
    QString formula(int n) const;
    void setFormula(int n, const QString &text);

    // Percentage of pie section s (1..9) as text, "0" when fresh. Section order
    // is per11, per12, per13, per14, per15, per28, per27, per26, per24.
    QString percentage(int section) const;
    void setPercentage(int section, const QString &text);

    QString anal() const { return m_anal; }
    void setAnal(const QString &text) { m_anal = text; }
    // The same from Latin-1 text; reuses the held text's room when it is not shared.
    void setAnal(QLatin1String text) { m_anal = text; }

    // The fields by their own names: "V1".."V12", "per11".."per24" (the nine
    // above), "anal". An unknown name reads as empty and is ignored on write.
    QString field(const QString &name) const;
    void setField(const QString &name, const QString &value);

    // The field names of the nine percentages, in section order.
    static const char *const PercentageNames[9];

private:
    QString m_formula[12];
    QString m_percentage[9];
    QString m_anal;
};

// The store of the open scheme; created with fresh values when none exists
// (a read or write of the store when none exists creates one).
Vortex &vortex();
bool VortexExists();
// Discards the store (closing a scheme window, a scheme reader before reading).
void DiscardVortex();

// The controls that substitution and evaluation work on. Box numbers are
// 1..60 for inputs (T1..T60) and 1..12 for answers (A1..A12).
class FormulaTargets {
public:
    virtual ~FormulaTargets() = default;
    // The Equation Box MDIForm1.Text1.
    virtual QString equationBoxText() const = 0;
    // Writes the Equation Box; raises no event.
    virtual void setEquationBoxText(const QString &text) = 0;
    // The text of input box n; empty for a box that does not exist.
    virtual QString inputText(int n) const = 0;
    // The text of answer box m; empty for a box that does not exist.
    virtual QString answerText(int m) const = 0;
    // Writes answer box m and runs that box's change step (widening only).
    virtual void setAnswerText(int m, const QString &text) = 0;
};

// Installs the targets (not owned); nullptr removes them.
void setFormulaTargets(FormulaTargets *targets);
FormulaTargets *formulaTargets();

// Rewrites the Equation Box in place: I60..I1 and A12..A1 by their boxes'
// values (ValueOfText, then GeneralNumberText), then ASIN, ACOS, ATAN, COS,
// SIN, TAN, SQ by "1N", "1P", "1F", "1C", "1S", "1G", "Q". Plain,
// case-sensitive replacements of all occurrences, in this order.
// Throws VbError 6 when a box text it reads begins with a number beyond the
// range of a double; the Equation Box then keeps its text.
void Mind();

// EvalFormula (evaluator.h) that keeps the working text after the last reduced
// bracket group as the store's `anal`, creating the store if none exists.
QString EvalFormula(const QString &text);

// The Equation Box := formula; Mind; answer box k := EvalFormula(the Equation
// Box's text). A failure (VbError from Mind, EvalCapacityError) leaves the
// answer box unwritten and passes to the caller.
void EvaluateAnswerFormula(int k, const QString &formula);

// Two passes over answers 1..12: every answer whose formula is longer than two
// characters is evaluated into its box. Any failure ends Solve silently.
void Solve();
