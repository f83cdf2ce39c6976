/*
 * Turns pad clicks into edits of the active answer's text. Plain operators and brackets are
 * appended. Sine, cosine and tangent open a group and set TrigPending. Square Root and Square wrap
 * the last operand. Help and Backspace work whether or not build mode is on.
 */
#include "equation/pads.h"

#include "equation/buildhelp.h"
#include "surface/answerbox.h"
#include "surface/schemewindow.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

bool BuildMode(const SchemeWindow &w) { return w.Check3 && w.Check3->isChecked(); }

void BracketGroup(SchemeWindow &w, QChar mark)
{
    AnswerBox *box = w.ActiveAnswerBox();
    if (!box)
        return;
    const QString e = box->text();
    const qsizetype p = e.indexOf(mark);
    if (p < 0)
        return; // no mark: the repair has nothing to find and ends quietly
    // Inserting after the "(" that was found doubles it: in "(I2 + I3)R)" the R is at index 9 and
    // the "(" at 0, so q is 1 and the text becomes "((I2 + I3)R)".
    const qsizetype q = e.lastIndexOf(QLatin1Char('('), p) + 1; // 1-based; 0 for none
    box->setText(e.left(q) + QLatin1Char('(') + e.mid(q));
}

} // namespace

QString PadText(int picture)
{
    switch (picture) {
    case 1: return QStringLiteral(" * ");
    case 2: return QStringLiteral(" / ");
    case 3: return QStringLiteral(" - ");
    case 4: return QStringLiteral(" + ");
    case 6: return QStringLiteral("^");
    case 9: return QStringLiteral("(");
    case 10: return QStringLiteral(")");
    default: return QString();
    }
}

void AppendToEquation(SchemeWindow &w, const QString &text)
{
    if (AnswerBox *box = w.ActiveAnswerBox())
        box->setText(box->text() + text);
}

void OperatorPadClick(SchemeWindow &w, int picture)
{
    if (!BuildMode(w))
        return;
    if (picture == 5) {
        WrapLastOperand(w, QStringLiteral("R)"), QStringLiteral(")R)"), QLatin1Char('R'));
        return;
    }
    const QString text = PadText(picture);
    if (!text.isEmpty())
        AppendToEquation(w, text);
}

void TrigPadClick(SchemeWindow &w, int index)
{
    static const char *const openings[6] = {"(SIN(", "(COS(", "(TAN(", "(ASIN(", "(ACOS(", "(ATAN("};
    if (index == 7) {
        ShowClickBuildHelp(w.window());
        return;
    }
    if (index == 8) {
        PadBackspace(w);
        return;
    }
    if (index < 0 || index > 8 || !BuildMode(w))
        return;
    if (index == 6) {
        WrapLastOperand(w, QStringLiteral("SQ)"), QStringLiteral(")SQ)"), QLatin1Char('Q'));
        return;
    }
    // Sine, Cosine and Tangent wait for the next box click to close them.
    if (index <= 2)
        w.TrigPending = 1;
    // Indices 6..8 have already returned, so only 0..5 reach the table.
    AppendToEquation(w, QString::fromLatin1(openings[index]));
}

void WrapLastOperand(SchemeWindow &w, const QString &suffix, const QString &closingTest, QChar mark)
{
    AnswerBox *box = w.ActiveAnswerBox();
    if (!box)
        return;
    QString e = box->text();
    // Without a closing bracket, "I1 + I12" becomes "I1 + (I12" and then "I1 + (I12R)".
    if (!e.endsWith(QLatin1Char(')'))) {
        // The last operand is taken to be the last three characters.
        e = e.size() >= 3 ? e.left(e.size() - 3) + QLatin1Char('(') + e.right(3) : QLatin1Char('(') + e;
        box->setText(e);
    }
    box->setText(box->text() + suffix);
    // Text that ends in ")" gets only the suffix, so "(I2 + I3)" becomes "(I2 + I3)R)", which then
    // needs the extra "(".
    if (box->text().endsWith(closingTest))
        BracketGroup(w, mark);
}

void BracketRootGroup(SchemeWindow &w) { BracketGroup(w, QLatin1Char('R')); }
void BracketSquaredGroup(SchemeWindow &w) { BracketGroup(w, QLatin1Char('Q')); }

void PadBackspace(SchemeWindow &w)
{
    // The pending close is cleared even when the text is empty, so a later box click adds no "))".
    w.TrigPending = 0;
    AnswerBox *box = w.ActiveAnswerBox();
    if (!box || box->text().isEmpty())
        return;
    box->setText(box->text().chopped(1));
    box->setCursorPosition(int(box->text().size()));
    box->setFocus(Qt::OtherFocusReason);
}
