/*
 * Handles the Scheme Assistant's formula box and its click commands. An event filter on equat1
 * passes each key press to FormulaBoxKeyStep. That step keeps the Equation Box in step, stores and
 * evaluates the formula on Enter, and otherwise upper-cases or refuses the character.
 * WireSharedControls connects the panel's labels, checks and timer through a Wired, so wiring
 * again first undoes the earlier connections and deletes the earlier filter. The style toggles
 * keep their on/off state in the check's own text.
 */
#include "equation/assistant.h"

#include "common/interaction.h"
#include "common/numbers.h"
#include "common/vbcolor.h"
#include "equation/analysis.h"
#include "equation/assistantdialog.h"
#include "equation/formuladata.h"
#include "equation/wizard.h"
#include "common/wired.h"
#include "formula/evaluator.h"
#include "formula/formulastore.h"
#include "surface/labelbox.h"
#include "surface/schemewindow.h"
#include "surface/sharedcontrols.h"
#include "common/commands.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace {

const QString Title = QStringLiteral("Tallory");

void Message(const QString &text) { ui().message(text, Title); }

// The refusals of the formula box while an answer is active, most of them
// saying why.
bool RefusedKey(QChar c)
{
    // Receives the character already in upper case from TypeInUpperCase; true swallows the key,
    // and the last four characters go without a message.
    switch (c.unicode()) {
    case ',': Message(QStringLiteral("Do not use a comma")); return true;
    case '$': Message(QStringLiteral("Do not use a '$'")); return true;
    case '%': Message(QStringLiteral("Do not use a '%'")); return true;
    case '=': Message(QStringLiteral("Do not use an '='")); return true;
    case '\\': Message(QStringLiteral("Did you mean '/' ?")); return true;
    case '!': case '@': case '#': case '&': return true;
    default: return false;
    }
}

bool IsCharacterKey(const QKeyEvent *key)
{
    // Tab moves the focus on and Delete edits in place; neither types a character.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Delete)
        return false;
    // Keys with text, Enter and Backspace all count as typing, so each one shows Label21 and
    // refreshes the Equation Box.
    return !key->text().isEmpty() || IsEnterKey(key) || key->key() == Qt::Key_Backspace;
}

class FormulaBoxFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only key presses aimed at the current equat1 are handled. m_forwarding lets through the
        // upper-case copy that TypeInUpperCase sends to the same box while this filter is still
        // running, so that copy is typed rather than filtered a second time.
        if (event->type() != QEvent::KeyPress || m_forwarding || watched != Shared().equat1)
            return false;
        m_forwarding = true;
        const bool used = FormulaBoxKeyStep(static_cast<QKeyEvent *>(event));
        m_forwarding = false;
        return used;
    }

private:
    bool m_forwarding = false;
};

} // namespace

void WireSharedControls(Wired &wired)
{
    SharedControls &s = Shared();
    if (!s.equat1)
        return;
    // Parented to equat1, so it goes with the box; owned by wired, so undo deletes it and ends its
    // key handling.
    auto *filter = new FormulaBoxFilter(s.equat1);
    s.equat1->installEventFilter(filter);
    wired.own(filter);
    if (s.Timer1)
        wired.connect(s.Timer1, &QTimer::timeout, s.Timer1, [] { EndClearedNotice(); });
    // Controls not built yet are skipped; OpenWizard is wrapped in a lambda so that every entry is
    // a plain void() function.
    const std::pair<TwipCommand *, void (*)()> commands[] = {
        {s.Label4, ClickToAssign},
        {s.lblClear, ClearFormula},
        {s.chk1, ToggleLabelBorders},
        {s.chk2, ToggleLabelBold},
        {s.lblWizard, [] { OpenWizard(); }},
        {s.lblAnal, AnalyzeCommand},
    };
    for (const auto &[label, command] : commands)
        if (label)
            wired.connect(label, &TwipCommand::clicked, label, command);
}

namespace {

// Sets a style on all twenty label boxes, hidden ones included.
void SetAllLabels(void (*style)(LabelBox &, bool), bool on)
{
    SchemeWindow *w = frmCustom();
    if (!w)
        return;
    // Labels are numbered 1 to 20; a slot with no label is passed over.
    for (int i = 1; i <= 20; ++i)
        if (w->L[i])
            style(*w->L[i], on);
}

} // namespace

int AssistantActiveAnswer()
{
    const SharedControls &s = Shared();
    if (!s.AB)
        return 0;
    try {
        const int a = int(ValueOfText(s.AB->text()));
        // Only answers 1 to 12 count: "13", "0", or text on which ValueOfText throws, all give 0.
        return a >= 1 && a <= 12 ? a : 0;
    } catch (...) {
        return 0;
    }
}

bool FormulaBoxKeyStep(QKeyEvent *key)
{
    SharedControls &s = Shared();
    TwipLineEdit *equat1 = s.equat1;
    if (!equat1 || !IsCharacterKey(key))
        return false;
    const int a = AssistantActiveAnswer();
    // Every character key, refused ones included, shows Label21 and hides Click to Assign before
    // anything else happens.
    if (s.Label21)
        s.Label21->show();
    if (s.Label4)
        s.Label4->hide();
    if (a == 0) {
        // The key still enters the box as typed.
        Message(QStringLiteral("No Answers selected"));
        return false;
    }
    try {
        // The Equation Box follows the formula box one key behind.
        if (FormulaTargets *t = formulaTargets())
            t->setEquationBoxText(equat1->text());
        // Enter stores the formula, clears the bracket highlight, lets Mind put box values into
        // the Equation Box and writes the result into answer a's box; the key goes no further.
        if (IsEnterKey(key)) {
            const QString formula = equat1->text();
            vortex().setFormula(a, formula);
            equat1->setBackColor(FormulaBoxBack);
            Mind();
            const QString box = formulaTargets() ? formulaTargets()->equationBoxText() : formula;
            const QString result = EvalFormula(box);
            if (FormulaTargets *t = formulaTargets())
                t->setAnswerText(a, result);
            if (s.Label21)
                s.Label21->hide();
            return true;
        }
    } catch (...) {
        // Anything thrown while storing or evaluating empties the box and swallows the key.
        Message(QStringLiteral("Invalid Entry:   ") + equat1->text());
        equat1->setText(QString());
        return true;
    }
    // Other keys end in the shared upper-casing rule with this box's refusals; characters that
    // have no upper case, such as digits and operators, go on as typed.
    return TypeInUpperCase(equat1, key, RefusedKey);
}

void ClickToAssign()
{
    SharedControls &s = Shared();
    const int a = AssistantActiveAnswer();
    // With no answer active nothing is stored, yet Click to Assign is hidden either way.
    if (a != 0) {
        if (s.equat1)
            vortex().setFormula(a, s.equat1->text());
    } else {
        Message(QStringLiteral("No Answers selected"));
    }
    if (s.Label4)
        s.Label4->hide();
}

void ClearFormula()
{
    SharedControls &s = Shared();
    const int a = AssistantActiveAnswer();
    if (a == 0) {
        Message(QStringLiteral("Please select an Answer box."));
        return;
    }
    // The answer box shows 0 while the stored formula is empty.
    vortex().setFormula(a, QString());
    if (FormulaTargets *t = formulaTargets())
        t->setAnswerText(a, QStringLiteral("0"));
    // A second Clear while the notice shows starts its 1200 ms anew.
    if (s.Timer1)
        s.Timer1->start();
    if (s.Label15)
        s.Label15->show();
}

void EndClearedNotice()
{
    SharedControls &s = Shared();
    // Stopping here makes the timer fire once per Clear, ending the notice.
    if (s.Timer1)
        s.Timer1->stop();
    if (s.Label15)
        s.Label15->hide();
}

static void Toggle(TwipCommand *chk, void (*style)(LabelBox &, bool))
{
    if (!chk)
        return;
    // The check's text is its state, with empty meaning off: clicking an empty check writes "X"
    // and turns the style on for every label, and the next click clears both.
    const bool on = chk->text().isEmpty();
    chk->setText(on ? QStringLiteral("X") : QString());
    SetAllLabels(style, on);
}

void ToggleLabelBorders()
{
    // On gives border style 1, a frame; off gives 0.
    Toggle(Shared().chk1, [](LabelBox &label, bool on) { label.setBorderStyle(on ? 1 : 0); });
}
void ToggleLabelBold()
{
    Toggle(Shared().chk2, [](LabelBox &label, bool on) { label.setFontBold(on); });
}

