/*
 * Collects the selected boxes in the order the Operate commands visit them, reads and writes a
 * box's text by its widget type, and turns a non-finite result into VbError 6 ("Overflow"), which
 * the commands catch.
 */
#include "operations/selection.h"

#include "common/vberror.h"
#include "surface/answerbox.h"
#include "surface/inputbox.h"
#include "surface/schemewindow.h"

#include <cmath>

namespace operations_detail {

QList<OperandBox> SelectedInVisitingOrder(const SchemeWindow &w, bool withAnswers)
{
    QList<OperandBox> boxes;
    // Inputs come first with the token "I" plus their number and input true; answers follow as "A"
    // plus their number, with input false.
    for (int n = 1; n <= 60; ++n)
        if (w.T[n] && w.IsInSelection(w.T[n]))
            boxes.append({w.T[n], QStringLiteral("I%1").arg(n), true});
    if (withAnswers)
        for (int n = 1; n <= 12; ++n)
            if (w.A[n] && w.IsInSelection(w.A[n]))
                boxes.append({w.A[n], QStringLiteral("A%1").arg(n), false});
    return boxes;
}

QString BoxText(const QWidget *box)
{
    if (auto *t = qobject_cast<const InputBox *>(box))
        return t->text();
    if (auto *a = qobject_cast<const AnswerBox *>(box))
        return a->text();
    // Any widget that is neither an InputBox nor an AnswerBox reads as an empty string, and a
    // write to it does nothing.
    return QString();
}

void WriteBoxText(QWidget *box, const QString &text)
{
    if (auto *t = qobject_cast<InputBox *>(box))
        t->setText(text);
    else if (auto *a = qobject_cast<AnswerBox *>(box))
        a->setText(text);
}

double Checked(double value)
{
    // Both infinities and NaN fail here, so the command's catch stops it.
    if (!std::isfinite(value))
        throw VbError(6, QStringLiteral("Tallory"), QStringLiteral("Overflow"));
    return value;
}

}  // namespace operations_detail
