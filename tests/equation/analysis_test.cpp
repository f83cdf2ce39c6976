// Formula analysis through the Scheme Assistant's Analyze image.
#include "assistantfixture.h"

#include "common/vbcolor.h"

class AnalysisTest : public FormulaToolsTest {
protected:
    // Stores the formula on answer k directly, makes k the active answer and clicks the analyze
    // control; returns whatever results() yields, so a caller gets nullptr when no dialog was
    // made. The enabled check is a non-fatal expectation, so the click happens even if it fails.
    AnalyzeDialog *analyze(int k, const QString &formula)
    {
        vortex().setFormula(k, formula);
        activate(k);
        EXPECT_TRUE(Shared().lblAnal->isEnabled());
        QTest::mouseClick(Shared().lblAnal, Qt::LeftButton);
        return results();
    }
};

// One analysed formula: the expected verdict text, whether the advice label should be shown, and
// the expected simplified line.
struct VerdictCase {
    const char *formula;
    const char *verdict;
    bool advice;
    const char *simplified;
};

// Inputs 1 to 3 hold 2, 3 and 4, so the simplified lines in the table are these values substituted
// and partly reduced; "(I1 + I2) * I3" becomes "5 * 4" because the bracketed 2 + 3 is worked out
// to 5.
TEST_F(AnalysisTest, VerdictsAndSimplifiedLines)
{
    input(1, "2");
    input(2, "3");
    input(3, "4");
    // The last row checks that an empty formula still yields a dialog, with the clean verdict and
    // an empty simplified line.
    const VerdictCase cases[] = {
        {"I1 + I2 * I3", "Consider using brackets ()", true, "2 + 3 * 4"},
        {"(I1 + I2) * I3", "No errors found", false, "5 * 4"},
        {"I1 - I2", "No errors found", false, "2 - 3"},
        {"I1 * -2", "Consider using brackets ()", true, "2 * -2"},
        {"(SIN(I1)) + I2 * I3", "No errors found", false, ".0349 + 3 * 4"},
        {"", "No errors found", false, ""},
    };
    for (const VerdictCase &c : cases) {
        // Every row reuses answer 3, so each pass refills the dialog left open by the previous
        // one.
        AnalyzeDialog *d = analyze(3, c.formula);
        ASSERT_NE(d, nullptr) << c.formula;
        EXPECT_TRUE(d->isVisible()) << c.formula;
        EXPECT_EQ(d->Label3->text(), "Analyze Answer 3 Equation") << c.formula;
        // The member and the child found by the object name "Label3" must be the same widget.
        EXPECT_EQ(d->findChild<QWidget *>("Label3"), d->Label3) << c.formula;
        EXPECT_EQ(d->Label5->text(), c.verdict) << c.formula;
        EXPECT_FALSE(d->Label5->isHidden()) << c.formula;
        // The advice label is shown exactly when the row expects advice.
        EXPECT_EQ(!d->Label10->isHidden(), c.advice) << c.formula;
        EXPECT_EQ(d->Label8->text(), c.formula) << c.formula;
        EXPECT_EQ(d->Label7->text(), c.simplified) << c.formula;
        // The answer box is not written by an analysis.
        EXPECT_EQ(w->A[3]->text(), "0") << c.formula;
    }
    // A whole table of analyses pops no message box.
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(AnalysisTest, TheOperatorKindCount)
{
    // Kinds are counted, not occurrences: three "+" count once, "*" with a unary "-" count two, "^
    // / - + *" count five, and a lone operand counts zero.
    EXPECT_EQ(OperatorKindCount("I1 + I2 + I3"), 1);
    EXPECT_EQ(OperatorKindCount("I1 * -2"), 2);
    EXPECT_EQ(OperatorKindCount("I1^2 / I2 - I3 + I4 * 2"), 5);
    EXPECT_EQ(OperatorKindCount("I1"), 0);
    // One space goes on each side of every binary operator.
    EXPECT_EQ(SpacedOperators("5*4+3/2-1"), "5 * 4 + 3 / 2 - 1");
}

TEST_F(AnalysisTest, NoActiveAnswerOnlyWarns)
{
    // No answer is active here, yet the control is enabled; the click only warns and makes no
    // dialog.
    ASSERT_TRUE(Shared().lblAnal->isEnabled());
    QTest::mouseClick(Shared().lblAnal, Qt::LeftButton);
    EXPECT_EQ(interaction.messages(), QStringList{"No Answer Selected"});
    EXPECT_EQ(results(), nullptr);
}

TEST_F(AnalysisTest, MissingBracketsKeepTheEvaluatorsVerdict)
{
    input(1, "2");
    input(2, "3");
    // With an unbalanced bracket the evaluator's own message replaces the analysis verdict, the
    // advice stays shown and the formula box is highlighted.
    AnalyzeDialog *d = analyze(2, "(I1 + I2");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Label5->text(), "Missing )");
    EXPECT_FALSE(d->Label10->isHidden());
    EXPECT_EQ(d->Label8->text(), "(I1 + I2");
    EXPECT_EQ(equat1()->backColor(), HighlightColor);
    EXPECT_EQ(d->Label7->text(), "(2 + 3");  // nothing reduced: the substituted formula

    // The mirrored case, a surplus closing bracket, reports the missing opening one.
    d = analyze(2, "I1 + I2)");
    EXPECT_EQ(d->Label5->text(), "Missing (");
    EXPECT_FALSE(d->Label10->isHidden());
}

TEST_F(AnalysisTest, AnAnalysisRefillsAnOpenDialog)
{
    input(1, "2");
    input(2, "3");
    input(3, "4");
    AnalyzeDialog *d = analyze(1, "I1 + I2 * I3");
    EXPECT_FALSE(d->Label10->isHidden());
    // Analysing the same answer again hands back the same dialog, and the advice label from the
    // first run must be hidden again.
    AnalyzeDialog *again = analyze(1, "(I1 + I2) * I3");
    EXPECT_EQ(again, d);
    EXPECT_EQ(d->Label5->text(), "No errors found");
    EXPECT_TRUE(d->Label10->isHidden());
    EXPECT_EQ(d->Label7->text(), "5 * 4");
}

TEST_F(AnalysisTest, ClosingEmptiesAnalAndTheNextLoadStartsEmpty)
{
    input(1, "2");
    input(2, "3");
    AnalyzeDialog *d = analyze(1, "(I1 + I2) * 2");
    // With inputs 2 and 3 the bracket reduces to 5, and the stored analysis string is unspaced,
    // "5*2", unlike the dialog's spaced simplified line.
    EXPECT_EQ(vortex().anal(), "5*2");
    // Image2 closes the dialog, and closing empties the stored analysis string.
    QTest::mouseClick(d->Image2, Qt::LeftButton);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(vortex().anal(), "");
    // The dialog goes away only through deferred deletion; after flushing, results() is nullptr
    // and EnsureResults builds a new dialog whose simplified line starts empty.
    FlushToolDeletes();
    EXPECT_EQ(results(), nullptr);
    EXPECT_EQ(EnsureResults().Label7->text(), "");
}

TEST_F(AnalysisTest, TheEquationBoxKeepsTheSubstitutedFormula)
{
    input(1, "2");
    // After an analysis the equation box holds the formula with input values put in, "2 * 3".
    analyze(1, "I1 * 3");
    EXPECT_EQ(equationBox(), "2 * 3");
}

TEST_F(AnalysisTest, AnInvalidCharacterShowsTheEvaluatorsMessageAndGoesOn)
{
    // "X" is no valid token: the evaluator's message is shown once, yet the analysis goes on and
    // still reports no errors.
    AnalyzeDialog *d = analyze(1, "I1 + X");
    EXPECT_EQ(interaction.messages(), QStringList{"Invalid: Check equation or use Drag&Drop Operators instead."});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Label5->text(), "No errors found");
}

TEST_F(AnalysisTest, ASubstitutionFailureShowsNothing)
{
    // A value beyond the range of a double makes substitution fail; no dialog is returned and no
    // message is shown.
    input(1, "1E400");
    EXPECT_EQ(analyze(1, "I1 + 1"), nullptr);
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(AnalysisTest, TheDialogStaysOnTopWithoutActivatingAndDrags)
{
    AnalyzeDialog *d = analyze(1, "I1");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->objectName(), "results");
    EXPECT_TRUE(d->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(d->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(d->size(), QSize(345, 273));  // 5175 x 4095 twips
    const QPoint before = d->pos();
    // A press at (100, 10) in Label6 and a move to (90, 14) with the left button held must move
    // the dialog by the same offset, (-10, 4).
    QTest::mousePress(d->Label6, Qt::LeftButton, {}, QPoint(100, 10));
    // The move event is built by hand so that its buttons state carries the held left button.
    QMouseEvent move(QEvent::MouseMove, QPointF(90, 14), d->Label6->mapToGlobal(QPointF(90, 14)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d->Label6, &move);
    EXPECT_EQ(d->pos(), before + QPoint(-10, 4));
}

TEST_F(AnalysisTest, TheEquationBoxEnterOpensTheDialogOnBrackets)
{
    // Evaluating a bracket error from the equation-box path opens the dialog with the evaluator's
    // verdict; its formula line shows the text without spaces, "(2+3".
    EvalFormula("(2 + 3");
    ASSERT_NE(results(), nullptr);
    EXPECT_EQ(results()->Label5->text(), "Missing )");
    EXPECT_EQ(results()->Label8->text(), "(2+3");
    EXPECT_EQ(equat1()->backColor(), HighlightColor);
}
