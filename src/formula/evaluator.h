#pragma once
// The formula evaluator: a formula whose box tokens and function words have
// already been substituted (Mind, in formulastore.h) in, a value text or an
// error text out.
//
// The evaluator works on the text: it reduces the innermost bracket group,
// folds every "+"/"-" into the sign of the number that follows, applies the
// operators kind by kind ("^", "/", "*", "R", "S", "C", "G", "P", "N", "F",
// "Q"), sums what is left in four-decimal fixed point and writes the group's
// value back in place of the bracket. Results have at most four decimals and
// no zero before the point ("14", ".5", "-1.5", ".9999").
//
// Error texts returned: "*ERR-?" (empty formula, or an invalid character after
// its message), "Missing  (" / "Missing  )" (two blanks), "Sign Error",
// "*ERR-DIV". Arithmetic failures inside a group (overflow, a negative number
// to a fractional power, ASIN of 2, ...) are not errors: the group's text
// travels on unreduced, so "(1N(2))" gives "1N2".
#include "common/vberror.h"

#include <QString>

// Thrown by EvalFormula when the text does not fit the evaluator's tables: a
// bracket group of more than 100 raw tokens (counting the empty token after a
// final operator; number 9 "Subscript out of range"), or a bracket beyond
// position 32767 of the text (number 6 "Overflow"). It is the one failure that
// leaves EvalFormula; callers handle it like their other failures (Solve ends
// silently, a command abandons itself).
struct EvalCapacityError : VbError {
    EvalCapacityError(int number, const QString &description)
        : VbError(number, QStringLiteral("EvalFunc"), description) {}
};

// The side effects that reach windows above this layer. The GUI installs an
// implementation; with none installed the evaluator runs the same and returns
// the same text, and shows nothing: the invalid-character message too is shown
// only through showMessage (the GUI's hooks pass it on to ui()).
class EvalHooks {
public:
    virtual ~EvalHooks() = default;
    // An invalid character was found: close the Formula Data dialog `Valid1`
    // if it is open. Called just before the message box is shown.
    virtual void closeFormulaData() {}
    // Unbalanced brackets: in the Analyze Formulas dialog `results` set Label5 to
    // label5 ("Missing (" or "Missing )", one blank) and show it, show Label10,
    // set Label8 to workText, show `results` modeless; then give `equat1` the
    // back colour HighlightColor (12632319).
    virtual void showBracketAdvice(const QString &label5, const QString &workText)
    {
        Q_UNUSED(label5);
        Q_UNUSED(workText);
    }
    // A message box with an OK button and no icon; the evaluator itself has
    // no windows.
    virtual void showMessage(const QString &text, const QString &title)
    {
        Q_UNUSED(text);
        Q_UNUSED(title);
    }
};

// Installs the hooks (not owned); nullptr removes them.
void setEvalHooks(EvalHooks *hooks);

// The evaluator's single entry. Reads the angle unit from the settings
// "Options"/"Trig1".."Trig3" for every group (degrees when none is true), and
// on an invalid character hands "Invalid: Check equation or use Drag&Drop
// Operators instead." (title "Tallory") to the hooks' showMessage, when hooks
// are installed. Throws EvalCapacityError (above) and nothing else.
// When a bracket group was reduced, workText is pointed at the working text
// after the last one, on every way out (the capacity failure included); it
// stays valid until the next evaluation. Otherwise workText is left as it was.
// The formula store's EvalFormula(text) keeps it as `anal`.
QString EvalFormula(const QString &text, QLatin1String &workText);

// arctangent(x / sqrt(1 - x*x)) and arctangent(-x / sqrt(1 - x*x)) + 2*arctangent(1),
// in radians. Neither handles |x| >= 1: they throw VbError 5 "Invalid procedure
// call or argument" for |x| > 1 and VbError 11 "Division by zero" for |x| = 1.
double EvalArcSin(double x);
double EvalArcCos(double x);

// The angle conversions of the whole program.
inline constexpr double DegreesPerRadian = 57.2958;
inline constexpr double GradsPerRadian = 63.662;
