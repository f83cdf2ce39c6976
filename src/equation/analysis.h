#pragma once
#include "common/commands.h"
#include "common/dragging.h"
#include "common/windowutil.h"
// Formula analysis: the Analyze Formulas dialog `results` and the Analyze
// command of the Scheme Assistant's image lblAnal; also the evaluator's two
// window effects (closing Formula Data on an invalid character, the bracket
// verdict in this dialog).
#include <QString>
#include <QWidget>

class EvalHooks;
class TitleDrag;
class TwipCommand;
class TwipLabel;

class AnalyzeDialog : public ModelessDialog {
    Q_OBJECT
public:
    explicit AnalyzeDialog(QWidget *parent = nullptr);

    TwipLabel *Label6 = nullptr;   // top bar
    TwipLabel *Label3 = nullptr;   // title
    TwipLabel *panel1 = nullptr;   // white framed panels
    TwipLabel *panel2 = nullptr;
    TwipLabel *Label4 = nullptr;   // "Equation simplified:"
    TwipLabel *Label7 = nullptr;   // the simplified equation
    TwipLabel *Label5 = nullptr;   // the verdict
    TwipLabel *Label8 = nullptr;   // the formula examined
    TwipLabel *Label10 = nullptr;  // the advice line
    TwipLabel *Label2 = nullptr;   // "Analyze Complete"
    TwipCommand *Image2 = nullptr;   // close picture
    TitleDrag *drag = nullptr;

    // The load step's fill of the simplified line from the formula store's anal.
    void fillSimplified();

protected:
    void closeEvent(QCloseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};

// The open dialog or nullptr.
AnalyzeDialog *results();
// The dialog, loaded (hidden) when it is not open.
AnalyzeDialog &EnsureResults();
void CloseResults();

// "*" -> " * ", then "+", "/", "-" likewise, in this order.
QString SpacedOperators(const QString &text);

// The number of distinct characters among "+", "*", "-", "/", "^" in formula.
int OperatorKindCount(const QString &formula);

// The answer being analysed (copied from AB by the Analyze command).
int AnalyzedAnswer();

// Click of lblAnal.
void AnalyzeCommand();
// Examines the stored formula of AnalyzedAnswer() and fills the verdict.
void Analyze();

// The evaluator's bracket verdict: fills and shows the dialog, colours equat1.
void ShowBracketAdvice(const QString &label5, const QString &workText);

// The evaluator's window effects: closing Formula Data, the bracket verdict
// (installed with setEvalHooks by the wiring).
EvalHooks &AnalysisEvalHooks();
