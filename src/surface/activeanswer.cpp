/*
 * SchemeWindow methods that track which of the twelve answers is active. The checked selector
 * Option[k] marks the active answer. Selecting or unselecting updates the shared side-panel
 * controls and recolours every answer box. Exclusivity is kept by hand under QSignalBlocker, so
 * that checking or clearing a selector here does not run the selection step again.
 */
#include "surface/activeanswer.h"

#include "common/vbcolor.h"
#include "formula/formulastore.h"
#include "surface/answerbox.h"
#include "surface/schemewindow.h"
#include "surface/sharedcontrols.h"
#include "surface/twipwidgets.h"

#include <QCheckBox>

int SchemeWindow::ActiveAnswerNumber() const
{
    // Scans 1 to 12 and returns the first checked selector, skipping null entries; 0 means none is
    // checked.
    for (int k = 1; k <= 12; ++k)
        if (Option[k] && Option[k]->isChecked())
            return k;
    return 0;
}

AnswerBox *SchemeWindow::ActiveAnswerBox() const
{
    const int k = ActiveAnswerNumber();
    return k > 0 ? A[k] : nullptr;
}

void SchemeWindow::selectAnswer(int k)
{
    // A number outside 1..12 changes nothing, so the earlier selection stays.
    if (k < 1 || k > 12)
        return;
    // One group: setting one clears the others (clearing raises nothing).
    for (int j = 1; j <= 12; ++j)
        if (j != k && Option[j]->isChecked()) {
            const QSignalBlocker quiet(Option[j]);
            Option[j]->setChecked(false);
        }
    if (!Option[k]->isChecked()) {
        // Blocked so that checking the chosen selector from here does not re-enter this step
        // through its Value.
        const QSignalBlocker quiet(Option[k]);
        Option[k]->setChecked(true);
    }
    SharedControls &s = Shared();
    s.lblABox->setText(QStringLiteral("Answer %1 Active").arg(k));
    s.AB->setText(QString::number(k));
    s.equat1->setText(vortex().formula(k));
    s.lblWizard->setEnabled(true);
    for (int j = 1; j <= 12; ++j)
        if (A[j])
            A[j]->recolourBack(j == k ? HighlightColor : AnswerColor);
    // With Check3 checked, the newly active answer box is emptied.
    if (Check3->isChecked() && A[k])
        A[k]->setText(QString());
}

void SchemeWindow::unselectAnswers()
{
    SharedControls &s = Shared();
    s.lblABox->setText(QStringLiteral("No Active Answers"));
    s.AB->setText(QStringLiteral("0"));
    s.lblWizard->setEnabled(false);
    s.equat1->setText(QString());
    for (int k = 1; k <= 12; ++k) {
        const QSignalBlocker quiet(Option[k]);
        Option[k]->setChecked(false);
    }
    for (int k = 1; k <= 12; ++k)
        if (A[k])
            A[k]->recolourBack(AnswerColor);
}
