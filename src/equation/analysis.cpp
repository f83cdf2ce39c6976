/*
 * Runs the Analyze command and keeps the single Analyze Formulas dialog that it fills.
 * AnalyzeCommand reads the answer number from AB and puts the stored formula through Mind and the
 * evaluator. It watches the bracket-verdict counter to learn whether the evaluator itself reported
 * unbalanced brackets through ShowBracketAdvice; when it did not, Analyze judges the formula by
 * its operators. The dialog is reached only through results, EnsureResults and CloseResults, which
 * treat a dialog marked closed as absent. ToolEvalHooks routes the evaluator's window effects into
 * this file.
 */
#include "equation/analysis.h"

#include "surface/twipwidgets.h"

#include "common/interaction.h"
#include "common/numbers.h"
#include "common/vbcolor.h"
#include "common/windowutil.h"
#include "equation/assistantdialog.h"
#include "equation/formuladata.h"
#include "formula/evaluator.h"
#include "formula/formulastore.h"
#include "surface/sharedcontrols.h"
#include "common/commands.h"

#include <QCloseEvent>
#include <QPointer>

namespace {
// The QPointer turns null when the dialog is deleted; a closed dialog that still exists is told
// apart by its "closed" property.
QPointer<AnalyzeDialog> theDialog;
// Set only by AnalyzeCommand, before it evaluates, so that Analyze, called later in the same
// command, examines the same answer; 0 until the first analysis.
int analyzedAnswer = 0;
// Raised by every bracket verdict, so that an analysis knows whether its own
// evaluation found unbalanced brackets.
int bracketVerdicts = 0;

// Sends the evaluator's window effects to Formula Data, to this dialog and to a plain Ok message
// box; its one instance lives in AnalysisEvalHooks.
class ToolEvalHooks : public EvalHooks {
public:
    void closeFormulaData() override { CloseFormulaData(); }
    void showBracketAdvice(const QString &label5, const QString &workText) override
    {
        ShowBracketAdvice(label5, workText);
    }
    void showMessage(const QString &text, const QString &title) override
    {
        ui().message(text, title, MsgButtons::Ok, MsgIcon::None);
    }
};
} // namespace

AnalyzeDialog::AnalyzeDialog(QWidget *parent) : ModelessDialog(parent, FormulaDialogFlags())
{
    // Mouse tracking lets mouseMoveEvent receive moves with no button held, which is what clears
    // the close picture's hover frame.
    setMouseTracking(true);
    SetUpFormulaDialog(this, QStringLiteral("results"), QStringLiteral("Analyze Formulas"), DialogBack, 5175, 4095);

    const DialogTitle title = AddDialogTitle(this, "Label6", "Label3", "Analyze Formulas", 5175, 4740);
    Label6 = title.bar;
    Label3 = title.caption;
    drag = title.drag;
    Image2 = title.close;

    panel1 = DialogLabel(this, "Label1", QString(), 120, 615, 4935, 1095, VbBlack);
    panel1->setBackColor(VbWhite);
    panel1->setBorderStyle(1);
    Label4 = DialogLabel(this, "Label4", "Equation simplified:", 240, 690, 2415, 255, VbBlack, "Arial", 8.25, true);
    Label7 = DialogLabel(this, "Label7", QString(), 240, 1035, 4695, 495, VbBlack, "Arial", 11.25);
    Label7->setAlignment(Qt::AlignCenter);

    panel2 = DialogLabel(this, "Label9", QString(), 120, 1830, 4935, 1695, VbBlack);
    panel2->setBackColor(VbWhite);
    panel2->setBorderStyle(1);
    Label5 = DialogLabel(this, "Label5", "Consider using brackets ()", 240, 1920, 4695, 300, VbMaroon, "Arial", 9.75, true);
    Label5->setAlignment(Qt::AlignCenter);
    Label5->hide();
    Label8 = DialogLabel(this, "Label8", QString(), 240, 2280, 4695, 495, VbBlack, "Arial", 11.25);
    Label8->setAlignment(Qt::AlignCenter);
    Label10 = DialogLabel(this, "Label10", "Place brackets around operations to be performed first.", 240, 2880,
                          4695, 495, VbDarkGrey);
    Label10->setAlignment(Qt::AlignCenter);
    Label10->setWordWrap(true);
    Label10->hide();
    Label2 = DialogLabel(this, "Label2", "Analyze Complete", 240, 3660, 2415, 255, VbWhite);

    // Moving over the dialog's own parts takes the close picture's frame off.
    for (TwipLabel *l : {Label6, Label3, panel1, panel2, Label4, Label7, Label5, Label8, Label10, Label2})
        if (l != Label6 && l != Label3)
            connect(l, &TwipLabel::mouseMoved, this, [this] { Image2->setBorderStyle(0); });
    // Closing goes through close(), so closeEvent clears anal and marks the dialog closed.
    connect(Image2, &TwipCommand::clicked, this, &QWidget::close);
    // Filled at once, so a freshly built dialog already shows the store's current simplification.
    fillSimplified();
}

void AnalyzeDialog::fillSimplified()
{
    // Without a formula store the line is emptied; otherwise the stored simplification is shown
    // with spaced operators, e.g. "I1*I2" as "I1 * I2".
    Label7->setText(SpacedOperators(VortexExists() ? vortex().anal() : QString()));
}

void AnalyzeDialog::closeEvent(QCloseEvent *event)
{
    // The next load starts from an empty simplified line.
    if (VortexExists())
        vortex().setAnal(QString());
    // From here on results() returns nullptr and EnsureResults builds a new dialog, even while
    // this object still exists.
    setProperty("closed", true);
    ModelessDialog::closeEvent(event);
}

void AnalyzeDialog::mouseMoveEvent(QMouseEvent *event)
{
    // Moving over the bare dialog area also takes the frame off; the labels report their own moves
    // through mouseMoved.
    Image2->setBorderStyle(0);
    QWidget::mouseMoveEvent(event);
}

AnalyzeDialog *results()
{
    return theDialog && !theDialog->property("closed").toBool() ? theDialog.data() : nullptr;
}

AnalyzeDialog &EnsureResults()
{
    if (!theDialog || theDialog->property("closed").toBool())
        theDialog = new AnalyzeDialog;
    return *theDialog;
}

void CloseResults()
{
    if (theDialog && !theDialog->property("closed").toBool())
        theDialog->close();
}

QString SpacedOperators(const QString &text)
{
    // Each pass puts spaces only around its own character, so a later pass never touches an
    // earlier one: "A*B-C" becomes "A * B - C". Every minus is spaced, a leading one included.
    QString t = text;
    t.replace(QLatin1Char('*'), QStringLiteral(" * "));
    t.replace(QLatin1Char('+'), QStringLiteral(" + "));
    t.replace(QLatin1Char('/'), QStringLiteral(" / "));
    t.replace(QLatin1Char('-'), QStringLiteral(" - "));
    return t;
}

int OperatorKindCount(const QString &formula)
{
    int count = 0;
    // Counts kinds, not occurrences: "I1+I2+I3" gives 1, while "I1+I2*I3" and "I1^2-I2" each give
    // 2.
    for (QChar op : QStringLiteral("+*-/^"))
        if (formula.contains(op))
            ++count;
    return count;
}

int AnalyzedAnswer() { return analyzedAnswer; }

// Unlike AssistantActiveAnswer, it keeps any parsed value, however large; a missing AB, or text on
// which ValueOfText throws, gives 0, which AnalyzeCommand turns down.
static int ActiveFromAB()
{
    const SharedControls &s = Shared();
    if (!s.AB)
        return 0;
    try {
        return int(ValueOfText(s.AB->text()));
    } catch (...) {
        return 0;
    }
}

// Replaces the verdict using the stored formula alone: "I1+I2*I3" draws the bracket advice, while
// "I1+I2+I3" and "(I1+I2)*I3" are reported as free of errors. It builds the dialog when needed but
// does not show it.
void Analyze()
{
    AnalyzeDialog &d = EnsureResults();
    const QString formula = vortex().formula(analyzedAnswer);
    d.Label8->setText(formula);
    if (OperatorKindCount(formula) >= 2 && !formula.contains(QLatin1Char('('))) {
        d.Label5->setText(QStringLiteral("Consider using brackets ()"));
        d.Label5->show();
        d.Label10->show();
    } else {
        d.Label5->setText(QStringLiteral("No errors found"));
        d.Label5->show();
        d.Label10->hide();
    }
}

void AnalyzeCommand()
{
    const int n = ActiveFromAB();
    // Covers both an empty AB and text that does not parse.
    if (n <= 0) {
        ui().message(QStringLiteral("No Answer Selected"), QStringLiteral("Tallory"));
        return;
    }
    // Stored before anything can fail, so the later Analyze call reads this answer's formula.
    analyzedAnswer = n;
    const QString formula = vortex().formula(n);
    FormulaTargets *targets = formulaTargets();
    // Mind works on the Equation Box; its text after Mind is what gets evaluated, or the raw
    // formula when there are no formula targets.
    if (targets)
        targets->setEquationBoxText(formula);
    try {
        Mind();
    } catch (...) {
        // A box value beyond the number range: the analysis ends without a word.
        return;
    }
    const QString substituted = targets ? targets->equationBoxText() : formula;
    // Emptied first, so any simplification present after EvalFormula comes from this evaluation;
    // the fallback for the simplified line depends on it.
    vortex().setAnal(QString());
    // If ShowBracketAdvice runs during EvalFormula, the counter rises, e.g. from 3 to 4, and
    // bracketsMissing becomes true.
    const int verdictsBefore = bracketVerdicts;
    try {
        EvalFormula(substituted);
    } catch (...) {
        // The command ends silently; the dialog is neither refreshed nor activated.
        return;
    }
    const bool bracketsMissing = bracketVerdicts != verdictsBefore;
    // This is the same instance that ShowBracketAdvice may have built during evaluation, so the
    // evaluator's verdict survives into it.
    AnalyzeDialog &d = EnsureResults();
    // Every analysis refills the whole dialog.
    d.fillSimplified();
    if (bracketsMissing) {
        // The evaluator's "Missing (" / "Missing )" verdict stands: it is the real fault.
        d.Label8->setText(formula);
    } else {
        Analyze();
    }
    // Opened by the user, it takes the keyboard (Escape closes it). The bracket
    // advice that an evaluation shows by itself does not: it must not take the
    // keys from the box the user is typing in.
    ShowActive(&d);
    // The caption names the answer, e.g. "Analyze Answer 3 Equation"; when the evaluation left no
    // simplification, the simplified line shows the Equation Box text instead.
    d.Label3->setText(QStringLiteral("Analyze Answer %1 Equation").arg(n));
    if (vortex().anal().isEmpty())
        d.Label7->setText(targets ? targets->equationBoxText() : substituted);
}

void ShowBracketAdvice(const QString &label5, const QString &workText)
{
    // Counted on every call, whoever started the evaluation; AnalyzeCommand compares the count
    // before and after its own EvalFormula.
    ++bracketVerdicts;
    AnalyzeDialog &d = EnsureResults();
    d.Label5->setText(label5);
    d.Label5->show();
    d.Label10->show();
    d.Label8->setText(workText);
    // Fitted only while hidden, so a dialog that the user has already moved keeps its place.
    if (!d.isVisible())
        FitToScreen(&d);
    d.show();
    d.raise();
    // The highlight stays until Enter in the formula box sets equat1's back colour again.
    if (TwipLineEdit *equat1 = Shared().equat1)
        equat1->setBackColor(HighlightColor);
}

EvalHooks &AnalysisEvalHooks()
{
    // A function-local static: one hooks object for the whole run, built on first use.
    static ToolEvalHooks hooks;
    return hooks;
}
