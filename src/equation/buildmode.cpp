#include "equation/buildmode.h"

#include "common/interaction.h"
#include "equation/buildhelp.h"
#include "equation/drops.h"
#include "equation/pads.h"
#include "formula/formulastore.h"
#include "surface/answerbox.h"
#include "surface/inputbox.h"
#include "common/wired.h"
#include "surface/schemewindow.h"
#include "surface/sharedcontrols.h"
#include "surface/twipwidgets.h"
#include "common/commands.h"

#include <QCheckBox>
#include <QRadioButton>

#include <exception>

void WireDropTracker(Wired &wired)
{
    SharedControls &s = Shared();
    // Either shared control may be absent, so each connection is made only when its control is
    // there.
    if (s.Text4)
        wired.connect(s.Text4, &QLineEdit::textChanged, s.Text4, [] { TrackerChangeStep(); });
    if (s.Label19)
        wired.connect(s.Label19, &TwipCommand::clicked, s.Label19, [] { ClearTracker(); });
}

void WireEquationBuilding(SchemeWindow &window, Wired &wired)
{
    SchemeWindow *w = &window;
    wired.connect(w->Check3, &QCheckBox::toggled, w, [w] { BuildModeSwitch(*w); });
    // Only input boxes 1..60 and answer boxes 1..12 that exist are wired. An answer box passes its
    // own number with its token so that AppendBoxToken can skip it.
    for (int n = 1; n <= 60; ++n)
        if (w->T[n])
            wired.connect(w->T[n], &InputBox::clicked, w,
                          [w, n] { AppendBoxToken(*w, QStringLiteral("I%1").arg(n), 0); });
    for (int m = 1; m <= 12; ++m)
        if (w->A[m])
            wired.connect(w->A[m], &AnswerBox::clicked, w,
                          [w, m] { AppendBoxToken(*w, QStringLiteral("A%1").arg(m), m); });
    for (int n : {1, 2, 3, 4, 5, 6, 9, 10})
        wired.connect(w->Picture[n], &TwipCommand::clicked, w, [w, n] { OperatorPadClick(*w, n); });
    wired.connect(w->Picture8, &TwipCommand::clicked, w, [w] { EqualsClick(*w); });
    for (int i = 0; i < 9; ++i)
        wired.connect(w->Picture12[i], &TwipCommand::clicked, w, [w, i] { TrigPadClick(*w, i); });
    // Picture7 takes drops but no clicks, while Picture9 and Picture10 take clicks but no drops.
    for (int n = 1; n <= 7; ++n)
        wired.connect(w->Picture[n], &TwipCommand::boxDropped, w,
                         [w, n](QWidget *box) { PictureDrop(*w, n, box); });
}

void BuildModeSwitch(SchemeWindow &w)
{
    w.TrigPending = 0;
    const float width = w.widthTwips();
    const bool on = w.Check3->isChecked();
    // Label2 keeps its right edge at width - 245 in both states: with a width of 12000 it spans
    // 9805..11755 when on and 10780..11755 when off.
    w.Label2->setLeft(on ? width - 2195 : width - 1220);
    w.Label2->setWidth_(on ? 1950 : 975);
    w.Picture8->setVisible(on);
    w.Picture9->setVisible(on);
    w.Picture10->setVisible(on);
    w.Picture7->setTop(on ? 6960 : 5520);
    if (on) {
        w.Picture8->setTop(6240);
        w.Picture9->setTop(5520);
        w.Picture10->setTop(5520);
    }
    for (TwipCommand *item : w.Picture12)
        item->setVisible(on);
    for (TwipCommand *image : {w.Image1, w.Image2, w.Image3, w.Image4, w.Image6})
        image->setEnabled(!on);
    if (!on)
        return;
    // The equation is built in the active answer's box, from nothing.
    if (AnswerBox *box = w.ActiveAnswerBox())
        box->setText(QString());
}

void AppendBoxToken(SchemeWindow &w, const QString &token, int ownAnswer)
{
    if (!w.Check3->isChecked())
        return;
    // A click on the box of the answer being built adds no token, so A3 is not appended to answer
    // 3's own equation; a pending trig opening is still closed by that click.
    if (AnswerBox *box = w.ActiveAnswerBox(); box && w.ActiveAnswerNumber() != ownAnswer)
        box->setText(box->text() + token);
    // A pending trig opening is closed by any box click in build mode.
    if (w.TrigPending == 1)
        Bracket(w);
}

void Bracket(SchemeWindow &w)
{
    // The two brackets close both brackets of an opening such as "(SIN(", so "(SIN(" followed by
    // I3 gives "(SIN(I3))".
    if (AnswerBox *box = w.ActiveAnswerBox())
        box->setText(box->text() + QStringLiteral("))"));
    w.TrigPending = 0;
}

void EqualsClick(SchemeWindow &w)
{
    if (const int k = w.ActiveAnswerNumber(); k > 0 && w.A[k]) {
        const QString equation = w.A[k]->text();
        try {
            SharedControls &s = Shared();
            if (s.Text1)
                s.Text1->setText(equation);
            vortex().setFormula(k, equation);
            if (s.equat1)
                s.equat1->setText(equation);
            EvaluateAnswerFormula(k, equation);
        } catch (const std::exception &) {
            // Build mode stays on so that the equation can be mended and tried again.
            ui().message(QString::fromLatin1(EqualsFailureText), QStringLiteral("Tallory"), MsgButtons::Ok);
            return;
        }
    }
    // Unchecking emits Check3's toggled signal, so BuildModeSwitch restores the normal layout;
    // this also runs when no answer is active.
    w.Check3->setChecked(false);
}
