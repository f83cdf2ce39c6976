/*
 * Finds which input and answer boxes a formula names by plain substring search. It then paints
 * those boxes of a scheme window in the highlight colour, leaving the others as they are.
 */
#include "surface/highlight.h"

#include "common/vbcolor.h"
#include "surface/boxbase.h"
#include "surface/boxscheme.h"
#include "surface/schemewindow.h"

#include <QVariant>
#include <QWidget>

namespace {

// Tokens that begin longer tokens count only before one of these.
bool FoundWithFollower(const QString &s, const QString &token)
{
    // A blank, a closing bracket, "R" or "^" may follow a short token.
    static const QString followers = QStringLiteral(" )R^");
    for (QChar follower : followers)
        if (s.contains(token + follower))
            return true;
    return false;
}

} // namespace

FormulaUse BoxesUsedBy(const QString &formula)
{
    // The added blank lets a token at the very end match its blank follower: "I5*I2" becomes
    // "I5*I2 ", so "I2 " is found.
    const QString s = formula + QLatin1Char(' ');
    FormulaUse use;
    for (int n = 1; n <= 60; ++n) {
        const QString token = QStringLiteral("I%1").arg(n);
        // Under this rule, "I12" alone does not count as I1, because "2" follows it.
        use.inputs[n] = n <= 6 ? FoundWithFollower(s, token) : s.contains(token);
    }
    for (int m = 1; m <= 12; ++m) {
        const QString token = QStringLiteral("A%1").arg(m);
        use.answers[m] = m == 1 ? FoundWithFollower(s, token) : s.contains(token);
    }
    return use;
}

void InputColor(QWidget *scheme)
{
    SchemeWindow *root = SchemeOf(scheme);
    if (!root)
        return;
    // root is the window itself, so every lookup below finds it at the first step.
    const FormulaUse use = BoxesUsedBy(SchemeHoverFormula(root));
    for (int n = 1; n <= 60; ++n)
        if (use.inputs[n])
            if (SchemeBox *box = SchemeInput(root, n))
                box->setBackColor(HighlightColor);
    for (int m = 1; m <= 12; ++m)
        if (use.answers[m])
            if (SchemeBox *box = SchemeAnswer(root, m))
                box->setBackColor(HighlightColor);
}
