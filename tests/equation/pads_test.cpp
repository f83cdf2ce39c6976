// The operator pads in build mode: the operator column, the brackets, the trig
// pad with its pending closing, the two wrappings and Backspace.
#include "buildfixture.h"

namespace {

// Helpers for build-mode cases on answer 2; the clicks and trig calls come from the fixture.
class PadsTest : public BuildTest {
protected:
    // Answer 2 active, build mode on, its equation set to text.
    void building2(const QString &text = QString())
    {
        // Answer 2 is selected before build mode starts, and its text is set afterwards.
        select(2);
        toggleBuild();
        w->A[2]->setText(text);
    }
};

TEST_F(PadsTest, OperatorPicturesAppendTheirText)
{
    struct Case { int picture; const char *tip; const char *after; };
    // Arithmetic operators append with a space on either side, while the caret and the brackets
    // append with none: I1 becomes I1 + , I1^ or I1(.
    const QList<Case> cases = {
        {4, "Addition", "I1 + "},   {3, "Subtraction", "I1 - "}, {1, "Multiply", "I1 * "},
        {2, "Divide", "I1 / "},     {6, "Exponent", "I1^"},      {9, "Insert  (  ", "I1("},
        {10, "Insert  )  ", "I1)"},
    };
    building2();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tip);
        EXPECT_EQ(w->Picture[c.picture]->toolTip(), c.tip);
        // The equation is reset on each pass so only one picture's text is appended.
        w->A[2]->setText(QStringLiteral("I1"));
        click(w->Picture[c.picture]);
        EXPECT_EQ(answer(2), c.after);
    }
}

TEST_F(PadsTest, TrigOpeningsAndWhichOfThemWaitForABox)
{
    struct Case { int index; const char *tip; const char *after; int pending; };
    // Each opening appends a bracket, the function name and another bracket. Only SIN, COS and TAN
    // set TrigPending to 1.
    const QList<Case> cases = {
        {0, "Sine", "I1 * (SIN(", 1},        {1, "Cosine", "I1 * (COS(", 1},
        {2, "Tangent", "I1 * (TAN(", 1},     {3, "ArcSine", "I1 * (ASIN(", 0},
        {4, "ArcCosine", "I1 * (ACOS(", 0},  {5, "ArcTangent", "I1 * (ATAN(", 0},
    };
    building2();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tip);
        EXPECT_EQ(w->Picture12[c.index]->toolTip(), c.tip);
        w->A[2]->setText(QStringLiteral("I1 * "));
        // Cleared on each pass so an arc case cannot inherit a sine's pending flag.
        w->TrigPending = 0;
        trig(c.index);
        EXPECT_EQ(answer(2), c.after);
        EXPECT_EQ(w->TrigPending, c.pending);
    }
    EXPECT_EQ(w->Picture12[6]->toolTip(), "Square");
    EXPECT_EQ(w->Picture12[7]->toolTip(), "Help");
    EXPECT_EQ(w->Picture12[8]->toolTip(), "Backspace");
}

TEST_F(PadsTest, SineClosesAtTheNextBoxArcSineWaitsForTheBrackets)
{
    placeInput(3, QStringLiteral("1"));
    building2();
    trig(0);
    rightClick(w->T[3]);
    // The box reference is followed by the two closing brackets the sine left pending, and the
    // flag is cleared.
    EXPECT_EQ(answer(2), "(SIN(I3))");
    EXPECT_EQ(w->TrigPending, 0);

    w->A[2]->setText(QString());
    trig(3);
    rightClick(w->T[3]);
    // ArcSine leaves nothing pending, so both closings come from Picture10 clicks.
    EXPECT_EQ(answer(2), "(ASIN(I3");
    click(w->Picture10);
    click(w->Picture10);
    EXPECT_EQ(answer(2), "(ASIN(I3))");
}

TEST_F(PadsTest, OutOfBuildModeThePadsChangeNothing)
{
    select(2);
    w->A[2]->setText(QStringLiteral("I1 + I2"));
    for (int n : {1, 2, 3, 4, 5, 6, 9, 10})
        OperatorPadClick(*w, n); // 9 and 10 are hidden: called as their click would
    for (int n : {1, 2, 3, 4, 5, 6})
        click(w->Picture[n]);
    for (int i = 0; i <= 6; ++i)
        TrigPadClick(*w, i);
    // None of the calls changed the equation or set the pending flag.
    EXPECT_EQ(answer(2), "I1 + I2");
    EXPECT_EQ(w->TrigPending, 0);
}

TEST_F(PadsTest, WithNoActiveAnswerSineStillWaitsForTheNextBox)
{
    placeAnswer(2);
    placeInput(3);
    toggleBuild();
    click(w->Picture4);
    trig(0);
    // Neither pad wrote into the inactive answer, but the sine still set the flag.
    EXPECT_EQ(answer(2), "0");
    EXPECT_EQ(w->TrigPending, 1);
    select(2); // empties its box in build mode
    rightClick(w->T[3]);
    // The right click adds I3 and the pending closings, without their openings.
    EXPECT_EQ(answer(2), "I3))");
    EXPECT_EQ(w->TrigPending, 0);
}

TEST_F(PadsTest, SquareRootAndSquareWrapTheLastOperand)
{
    // R marks a root and SQ a square. After a space, the last operand is wrapped with the bracket
    // placed before that space. Where the equation ends in a closing bracket, the whole of it is
    // wrapped. An empty equation gives just the brackets and the mark.
    struct Case { const char *before; int picture; int trigIndex; const char *after; };
    // picture 5 is Square Root; trigIndex 6 is Square.
    const QList<Case> cases = {
        {"I1 + I2", 5, -1, "I1 +( I2R)"},
        {"I12", 5, -1, "(I12R)"},
        {"7", 5, -1, "(7R)"},
        {"", 5, -1, "(R)"},
        {"(I1 + I2)", 5, -1, "((I1 + I2)R)"},
        {"(I1 * I2)", 0, 6, "((I1 * I2)SQ)"},
        {"(I1R) + (I2 + I3)", 5, -1, "((I1R) + (I2 + I3)R)"},
        {"I1 + I2", 0, 6, "I1 +( I2SQ)"},
        {"I1", 0, 6, "(I1SQ)"},
        {"", 0, 6, "(SQ)"},
    };
    building2();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.before);
        w->A[2]->setText(QString::fromLatin1(c.before));
        // A zero picture means the case uses the trig pad's Square item.
        if (c.picture)
            click(w->Picture[c.picture]);
        else
            trig(c.trigIndex);
        EXPECT_EQ(answer(2), c.after);
    }
}

TEST_F(PadsTest, BracketRepairWithoutAnOpeningPutsOneInFront)
{
    building2(QStringLiteral("I1)R)"));
    // There is no opening bracket before the R mark, so one is put in front of the whole equation.
    BracketRootGroup(*w);
    EXPECT_EQ(answer(2), "(I1)R)");
    // No mark at all: the repair finds nothing and changes nothing.
    w->A[2]->setText(QStringLiteral("(I1)"));
    BracketSquaredGroup(*w);
    EXPECT_EQ(answer(2), "(I1)");
}

TEST_F(PadsTest, BackspaceTakesOffTheLastCharacter)
{
    placeInput(12);
    building2();
    rightClick(w->T[12]);
    trig(0);
    ASSERT_EQ(w->TrigPending, 1);
    // Backspace clears the pending flag that the sine opening set.
    trig(8);
    EXPECT_EQ(w->TrigPending, 0);
    EXPECT_EQ(answer(2), "I12(SIN"); // the opening's "(" gone, nothing else undone
    w->A[2]->setText(QStringLiteral("I12"));
    trig(8);
    // Backspace on I12 takes off the 2, leaves the cursor at the end and gives the box focus.
    EXPECT_EQ(answer(2), "I1");
    EXPECT_EQ(w->A[2]->cursorPosition(), 2);
    EXPECT_TRUE(w->A[2]->hasFocus());
}

TEST_F(PadsTest, BackspaceOnAnEmptyEquationOnlyClearsThePendingFlag)
{
    building2();
    trig(1);
    w->A[2]->setText(QString());
    ASSERT_EQ(w->TrigPending, 1);
    trig(8);
    // Nothing is left to remove, so only the flag is cleared.
    EXPECT_EQ(answer(2), "");
    EXPECT_EQ(w->TrigPending, 0);
}

TEST_F(PadsTest, BackspaceAndHelpDoNotAskForBuildMode)
{
    select(2);
    w->A[2]->setText(QStringLiteral("I12"));
    w->TrigPending = 1;
    TrigPadClick(*w, 8); // as its click would, the item being hidden now
    EXPECT_EQ(answer(2), "I1");
    EXPECT_EQ(w->TrigPending, 0);
    // Item 7 opens the build help window, even outside build mode.
    TrigPadClick(*w, 7);
    ASSERT_NE(ClickBuildHelpWindow(), nullptr);
    EXPECT_TRUE(ClickBuildHelpWindow()->isVisible());
}

TEST_F(PadsTest, ABuiltEquationEvaluatesWithItsRootAndSquare)
{
    placeInput(1, QStringLiteral("9"));
    placeInput(2, QStringLiteral("4"));
    building2();
    click(w->Picture9);
    rightClick(w->T[1]);
    click(w->Picture10);
    click(w->Picture5);       // ((I1)R)
    click(w->Picture4);
    click(w->Picture9);
    rightClick(w->T[2]);
    click(w->Picture10);
    trig(6);                  // ((I2)SQ)
    ASSERT_EQ(answer(2), "((I1)R) + ((I2)SQ)");
    // Picture8 evaluates: the root of 9 is 3, 4 squared is 16, and 3 + 16 = 19.
    click(w->Picture8);
    EXPECT_EQ(answer(2), "19");
}

} // namespace
