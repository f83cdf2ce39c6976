// Build mode and Click&Build: the switch with the layout it changes, box clicks
// appending their tokens, the pending trig closing, and the Equals picture.
#include "buildfixture.h"

#include "common/numbers.h"
#include "common/commands.h"

#include <QLabel>

namespace {

// Adds a way to replace the scheme window in the middle of a test, and a shorthand for an answer's
// stored formula.
class BuildModeTest : public BuildTest {
protected:
    // Closes the scheme and opens a fresh one (the listener wires it again).
    void freshScheme()
    {
        // Closing only posts the window's deletion; flushing it before opening keeps the old and
        // new windows from living side by side.
        CloseSchemeWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        OpenSchemeWindow();
        // The new window gets the same size as in SetUp, so the twip positions compared by the
        // tests match.
        w = frmCustom();
        w->showNormal();
        w->resize(900, 650);
        QApplication::processEvents();
    }
    QString formula(int k) const { return vortex().formula(k); }
};

TEST_F(BuildModeTest, FreshWindowStartsOutOfBuildMode)
{
    // A new window is not building and has no pending trig; the operator and trig pictures are
    // hidden and Label2 is 975 twips wide, 1220 twips from the right edge.
    EXPECT_FALSE(building());
    EXPECT_EQ(w->TrigPending, 0);
    for (TwipCommand *p : {w->Picture8, w->Picture9, w->Picture10})
        EXPECT_FALSE(p->isVisible()) << p->objectName().toStdString();
    for (TwipCommand *p : w->Picture12)
        EXPECT_FALSE(p->isVisible()) << p->objectName().toStdString();
    EXPECT_FLOAT_EQ(w->Label2->property("Width").toFloat(), 975);
    EXPECT_FLOAT_EQ(w->Label2->property("Left").toFloat(), w->widthTwips() - 1220);
}

TEST_F(BuildModeTest, SwitchLaysOutTheOperatorColumnBothWays)
{
    // The width is read once; the window is not resized, so the Left checks hold in both
    // directions.
    const float width = w->widthTwips();
    // TrigPending is set before each switch to show that switching either way resets it to 0.
    w->TrigPending = 1;
    toggleBuild();
    ASSERT_TRUE(building());
    EXPECT_EQ(w->TrigPending, 0);
    // Building widens Label2 to 1950 twips, 2195 from the right; Picture7 moves down from 5520 to
    // 6960, Pictures 8 to 10 appear above it and every trig picture shows.
    EXPECT_FLOAT_EQ(w->Label2->property("Left").toFloat(), width - 2195);
    EXPECT_FLOAT_EQ(w->Label2->property("Width").toFloat(), 1950);
    EXPECT_TRUE(w->Picture7->isVisible());
    EXPECT_FLOAT_EQ(w->Picture7->property("Top").toFloat(), 6960);
    EXPECT_TRUE(w->Picture8->isVisible());
    EXPECT_FLOAT_EQ(w->Picture8->property("Top").toFloat(), 6240);
    EXPECT_TRUE(w->Picture9->isVisible());
    EXPECT_FLOAT_EQ(w->Picture9->property("Top").toFloat(), 5520);
    EXPECT_TRUE(w->Picture10->isVisible());
    EXPECT_FLOAT_EQ(w->Picture10->property("Top").toFloat(), 5520);
    for (TwipCommand *p : w->Picture12)
        EXPECT_TRUE(p->isVisible()) << p->objectName().toStdString();
    // Images 1 to 4 and 6 are disabled while building, and Image5 stays enabled.
    for (TwipCommand *im : {w->Image1, w->Image2, w->Image3, w->Image4, w->Image6})
        EXPECT_FALSE(im->isEnabled()) << im->objectName().toStdString();
    EXPECT_TRUE(w->Image5->isEnabled());
    // The arithmetic pictures stay where they are.
    EXPECT_FLOAT_EQ(w->Picture4->property("Top").toFloat(), 1200);
    EXPECT_FLOAT_EQ(w->Picture6->property("Top").toFloat(), 4800);

    w->TrigPending = 1;
    toggleBuild();
    ASSERT_FALSE(building());
    EXPECT_EQ(w->TrigPending, 0);
    // Switching off restores the narrow Label2, Picture7 at 5520, the hidden pictures and the
    // enabled images.
    EXPECT_FLOAT_EQ(w->Label2->property("Left").toFloat(), width - 1220);
    EXPECT_FLOAT_EQ(w->Label2->property("Width").toFloat(), 975);
    EXPECT_FLOAT_EQ(w->Picture7->property("Top").toFloat(), 5520);
    for (TwipCommand *p : {w->Picture8, w->Picture9, w->Picture10})
        EXPECT_FALSE(p->isVisible()) << p->objectName().toStdString();
    for (TwipCommand *p : w->Picture12)
        EXPECT_FALSE(p->isVisible()) << p->objectName().toStdString();
    for (TwipCommand *im : {w->Image1, w->Image2, w->Image3, w->Image4, w->Image6})
        EXPECT_TRUE(im->isEnabled()) << im->objectName().toStdString();
}

TEST_F(BuildModeTest, DisabledToolbarImagesPlaceNothingWhileBuilding)
{
    toggleBuild();
    // Image1 is disabled, so clicking it places no input box and leaves Text1 unchanged.
    const QString before = w->Text1->text();
    QTest::mouseClick(w->Image1, Qt::LeftButton);
    EXPECT_EQ(w->Text1->text(), before);
    EXPECT_FALSE(w->T[1]->isVisible());
}

TEST_F(BuildModeTest, ResizeWhileBuildingKeepsTheWideColumn)
{
    toggleBuild();
    // A resize while building lays out again from the new width: Label2 stays 2195 twips from the
    // right edge and trig picture 3 stays 2000 from it.
    w->resize(1000, 700);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(w->Label2->property("Left").toFloat(), w->widthTwips() - 2195);
    EXPECT_FLOAT_EQ(w->Picture12[3]->property("Left").toFloat(), w->widthTwips() - 2000);
}

TEST_F(BuildModeTest, SwitchingOnEmptiesTheActiveAnswerOnly)
{
    // Answer 4 is active with a formula and a value; answer 2 has a value but is not active.
    select(4);
    vortex().setFormula(4, QStringLiteral("I1 * 5"));
    w->A[4]->setText(QStringLiteral("12.5"));
    placeAnswer(2);
    w->A[2]->setText(QStringLiteral("7"));
    // Switching on empties only the active answer's text; switching off does not bring the text
    // back, and the stored formula is untouched.
    toggleBuild();
    EXPECT_EQ(answer(4), "");
    EXPECT_EQ(answer(2), "7");
    toggleBuild();
    EXPECT_EQ(answer(4), "");
    EXPECT_EQ(formula(4), "I1 * 5");
}

TEST_F(BuildModeTest, SwitchingOnWithNoActiveAnswerChangesNoBox)
{
    placeAnswer(1);
    placeAnswer(2);
    w->A[2]->setText(QStringLiteral("3"));
    toggleBuild();
    // Answer 1 keeps its initial "0".
    EXPECT_EQ(answer(1), "0");
    EXPECT_EQ(answer(2), "3");
}

TEST_F(BuildModeTest, SwitchingOffLeavesAnUnfinishedEquationAsText)
{
    select(2);
    toggleBuild();
    placeInput(1, QStringLiteral("4"));
    // Input 1 and then "+" give "I1 + "; switching off leaves this as plain text and stores no
    // formula.
    rightClick(w->T[1]);
    click(w->Picture4);
    toggleBuild();
    EXPECT_EQ(answer(2), "I1 + ");
    EXPECT_EQ(formula(2), "");
    // Not evaluated either: a recalculation leaves the answer alone.
    w->T[1]->setText(QStringLiteral("5"));
    EXPECT_EQ(answer(2), "I1 + ");
}

TEST_F(BuildModeTest, OutOfBuildModeBoxClicksChangeNothing)
{
    select(2);
    w->A[2]->setText(QStringLiteral("9"));
    placeInput(7);
    placeAnswer(5);
    // A pending trig is set to show that box clicks outside build mode leave it alone.
    w->TrigPending = 1;
    rightClick(w->T[7]);
    rightClick(w->A[5]); // opens the answer's popup instead
    EXPECT_EQ(answer(2), "9");
    EXPECT_EQ(answer(5), "0");
    EXPECT_EQ(w->TrigPending, 1);
    // The right click on the answer makes exactly one popup call.
    EXPECT_EQ(interaction.callsOf("popup").size(), 1);
}

// One scripted run: the answer selected beforehand, the clicks in order, and the answer texts
// expected afterwards.
struct ClickCase {
    const char *name;
    int active;                 // 0: none
    QStringList clicks;         // "T<n>", "A<m>", "Sine", "Cosine", "select<k>"
    QList<QPair<int, QString>> expected; // answer box texts after
};

TEST_F(BuildModeTest, BoxClicksAppendTokensAsTheTableSays)
{
    // T<n> appends "I<n>", A<m> appends "A<m>" and the active answer itself appends nothing. A
    // trig picture appends "(SIN(" or "(COS(" and the next box click closes it with "))": Sine
    // then T3 gives "(SIN(I3))", and the own box gives "(SIN())". With two trigs only one closing
    // follows. A change of selection sends the closing to the new answer. With no answer active
    // nothing changes.
    const QList<ClickCase> cases = {
        {"input 7", 2, {"T7"}, {{2, "I7"}}},
        {"answer 5", 2, {"A5"}, {{2, "A5"}}},
        {"own box", 2, {"A2"}, {{2, ""}}},
        {"two inputs", 2, {"T1", "T2"}, {{2, "I1I2"}}},
        {"sine then input", 2, {"Sine", "T3"}, {{2, "(SIN(I3))"}}},
        {"sine then own box", 2, {"Sine", "A2"}, {{2, "(SIN())"}}},
        {"sine cosine input", 2, {"Sine", "Cosine", "T1"}, {{2, "(SIN((COS(I1))"}}},
        {"no answer", 0, {"Sine", "T3"}, {{2, "0"}, {4, "0"}, {5, "0"}}},
        {"answer changed midway", 2, {"Sine", "select4", "T3"}, {{2, "(SIN("}, {4, "I3))"}}},
    };
    for (const ClickCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new scheme so that texts and TrigPending do not carry over.
        freshScheme();
        // The inputs hold 10, 20, 30 and 70, values that must never show up in an answer.
        for (int n : {1, 2, 3, 7})
            placeInput(n, QString::number(n * 10));
        for (int m : {2, 4, 5})
            placeAnswer(m);
        if (c.active)
            select(c.active);
        toggleBuild();
        for (const QString &step : c.clicks) {
            if (step == "Sine")
                trig(0);
            else if (step == "Cosine")
                trig(1);
            else if (step.startsWith("select"))
                select(step.mid(6).toInt());
            else if (step.startsWith('T'))
                rightClick(w->T[step.mid(1).toInt()]);
            else
                rightClick(w->A[step.mid(1).toInt()]);
        }
        for (const auto &[k, text] : c.expected)
            EXPECT_EQ(answer(k), text) << "answer " << k;
        // Every sequence ends with no pending trig.
        EXPECT_EQ(w->TrigPending, 0);
        // Tokens are no values: the inputs never enter the equation.
        EXPECT_EQ(formula(c.active ? c.active : 2), "");
    }
}

TEST_F(BuildModeTest, LongEquationWidensTheAnswerBox)
{
    select(1);
    toggleBuild();
    const float before = w->A[1]->property("Width").toFloat();
    // Five inputs joined by "+" make a text longer than 13 characters, and the answer box must
    // grow wider.
    for (int n : {11, 12, 13, 14, 15})
        placeInput(n);
    for (int n : {11, 12, 13, 14, 15}) {
        rightClick(w->T[n]);
        click(w->Picture4);
    }
    EXPECT_GT(answer(1).size(), 13);
    EXPECT_GT(w->A[1]->property("Width").toFloat(), before);
}

TEST_F(BuildModeTest, EqualsStoresEvaluatesAndEndsBuildMode)
{
    placeInput(1, QStringLiteral("2"));
    placeInput(2, QStringLiteral("3"));
    select(3);
    toggleBuild();
    rightClick(w->T[1]);
    click(w->Picture4);
    rightClick(w->T[2]);
    ASSERT_EQ(answer(3), "I1 + I2");
    // Equals stores "I1 + I2", copies it into the formula box, evaluates 2 + 3 to 5, shows "2 + 3"
    // in Text1 and ends build mode with the narrow layout back.
    click(w->Picture8);
    EXPECT_EQ(formula(3), "I1 + I2");
    EXPECT_EQ(Shared().equat1->text(), "I1 + I2");
    EXPECT_EQ(answer(3), "5");
    EXPECT_EQ(Shared().Text1->text(), "2 + 3");
    EXPECT_FALSE(building());
    EXPECT_FALSE(w->Picture8->isVisible());
    EXPECT_FLOAT_EQ(w->Label2->property("Width").toFloat(), 975);
    // The stored formula now follows the inputs.
    w->T[1]->setText(QStringLiteral("10"));
    // 10 + 3 gives 13 without another Equals.
    EXPECT_EQ(answer(3), "13");
}

TEST_F(BuildModeTest, EqualsWithATrigEquationUsesTheAngleUnit)
{
    placeInput(1, QStringLiteral("30"));
    select(1);
    toggleBuild();
    trig(0);
    rightClick(w->T[1]);
    ASSERT_EQ(answer(1), "(SIN(I1))");
    click(w->Picture8);
    EXPECT_EQ(formula(1), "(SIN(I1))");
    // SIN of 30 gives ".5", so the angle is taken in degrees here.
    EXPECT_EQ(answer(1), ".5");
}

TEST_F(BuildModeTest, EqualsWithAnEmptyEquationClearsTheFormula)
{
    select(3);
    vortex().setFormula(3, QStringLiteral("I1 + 1"));
    toggleBuild();
    // The stored "I1 + 1" is cleared by an Equals on an empty text, and the answer shows "*ERR-?".
    click(w->Picture8);
    EXPECT_EQ(formula(3), "");
    EXPECT_EQ(answer(3), "*ERR-?");
    EXPECT_FALSE(building());
}

TEST_F(BuildModeTest, EqualsWithAnOpenBracketStoresItAndReportsIt)
{
    placeInput(1, QStringLiteral("2"));
    placeInput(2, QStringLiteral("3"));
    select(3);
    toggleBuild();
    // Picture9 appends the opening bracket; Equals stores the unbalanced text and the answer shows
    // the evaluator's message with two spaces.
    click(w->Picture9);
    rightClick(w->T[1]);
    click(w->Picture4);
    rightClick(w->T[2]);
    ASSERT_EQ(answer(3), "(I1 + I2");
    click(w->Picture8);
    EXPECT_EQ(formula(3), "(I1 + I2");
    EXPECT_EQ(answer(3), "Missing  )");
    EXPECT_FALSE(building());
}

TEST_F(BuildModeTest, EqualsWithNoActiveAnswerOnlyEndsBuildMode)
{
    placeAnswer(2);
    Shared().Text1->setText(QStringLiteral("1 + 1"));
    Shared().equat1->setText(QStringLiteral("kept"));
    toggleBuild();
    w->A[2]->setText(QStringLiteral("I4"));
    // With no answer active Equals only leaves build mode; the answer text, Text1 and the formula
    // box keep what they held and no formula is stored.
    click(w->Picture8);
    EXPECT_FALSE(building());
    EXPECT_EQ(answer(2), "I4");
    EXPECT_EQ(Shared().Text1->text(), "1 + 1");
    EXPECT_EQ(Shared().equat1->text(), "kept");
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(formula(k), "");
}

TEST_F(BuildModeTest, EqualsFailingInSubstitutionKeepsBuildModeOn)
{
    // An input beyond the range of a double makes substitution fail at Equals.
    placeInput(1, QStringLiteral("1E400"));
    select(2);
    toggleBuild();
    trig(0);
    click(w->Picture4);
    rightClick(w->T[1]);
    w->TrigPending = 1; // a pending opening survives a failed Equals
    const QString equation = answer(2);
    click(w->Picture8);
    // Exactly one message, EqualsFailureText, with the program's title.
    ASSERT_EQ(interaction.messages(), QStringList{EqualsFailureText});
    EXPECT_EQ(interaction.calls.last().title, "Tallory");
    EXPECT_EQ(formula(2), equation);
    EXPECT_EQ(Shared().equat1->text(), equation);
    EXPECT_EQ(Shared().Text1->text(), equation);
    // The equation is stored and copied into the formula box and Text1, the answer keeps its text
    // and build mode stays on.
    EXPECT_EQ(answer(2), equation);
    EXPECT_TRUE(building());
    EXPECT_EQ(w->TrigPending, 1);

    // Mended, the next Equals goes through.
    w->T[1]->setText(QStringLiteral("4"));
    // The answer's text is replaced by hand with a valid equation; 4 * 2 gives 8 and build mode
    // ends.
    w->A[2]->setText(QStringLiteral("I1 * 2"));
    click(w->Picture8);
    EXPECT_EQ(answer(2), "8");
    EXPECT_FALSE(building());
}

TEST_F(BuildModeTest, EqualsFailingInTheEvaluatorKeepsTheSubstitutedEquation)
{
    placeInput(1, QStringLiteral("2"));
    select(2);
    toggleBuild();
    // More operands in one group than the evaluator holds.
    for (int i = 0; i < 60; ++i) {
        if (i)
            click(w->Picture4);
        rightClick(w->T[1]);
    }
    const QString equation = answer(2);
    ASSERT_EQ(equation.count("I1"), 60);
    // When the evaluator fails, the formula and the formula box hold the token equation, while
    // Text1 holds it with every "I1" turned into "2"; build mode stays on.
    click(w->Picture8);
    ASSERT_EQ(interaction.messages(), QStringList{EqualsFailureText});
    EXPECT_EQ(formula(2), equation);
    EXPECT_EQ(Shared().equat1->text(), equation);
    QString substituted = equation;
    substituted.replace("I1", "2");
    EXPECT_EQ(Shared().Text1->text(), substituted);
    EXPECT_EQ(answer(2), equation);
    EXPECT_TRUE(building());
}

TEST_F(BuildModeTest, EqualsDoesNotRecalculateAnswersThatUseIt)
{
    placeInput(1, QStringLiteral("2"));
    select(2);
    placeAnswer(1);
    toggleBuild();
    // Answer 2 is being built; answer 1 uses nothing yet.
    w->A[2]->setText(QStringLiteral("I1 * 3"));
    // Answer 1 uses A2, but Equals evaluates only answer 2, so answer 1 stays "0" rather than
    // becoming 106.
    vortex().setFormula(1, QStringLiteral("A2 + 100"));
    w->A[1]->setText(QStringLiteral("0"));
    click(w->Picture8);
    EXPECT_EQ(answer(2), "6");
    EXPECT_EQ(answer(1), "0");
}

TEST_F(BuildModeTest, HelpItemShowsTheClickBuildHelp)
{
    toggleBuild();
    // Trig picture 7 opens a single Tool window titled "Click&Build Help" that shows every help
    // text as a label; a second click reuses it and leaves no pending trig.
    trig(7);
    ClickBuildHelp *help = ClickBuildHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->objectName(), "data");
    EXPECT_EQ(help->windowTitle(), "Click&Build Help");
    EXPECT_EQ(help->size(), QSize(544, 449));
    EXPECT_TRUE(help->windowFlags() & Qt::Tool);
    QStringList shown;
    for (QLabel *l : help->findChildren<QLabel *>())
        shown << l->text();
    for (const QString &text : ClickBuildHelp::Texts())
        EXPECT_TRUE(shown.contains(text)) << text.toStdString();
    EXPECT_TRUE(ClickBuildHelp::Texts().last().contains("recalculated  using"));
    // Clicking Help again keeps the one window.
    trig(7);
    EXPECT_EQ(ClickBuildHelpWindow(), help);
    EXPECT_EQ(w->TrigPending, 0);
}

TEST_F(BuildModeTest, ClosingTheSchemeClosesTheHelp)
{
    toggleBuild();
    trig(7);
    ASSERT_NE(ClickBuildHelpWindow(), nullptr);
    // Closing the scheme and flushing deferred deletes also disposes of the help window.
    CloseSchemeWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ClickBuildHelpWindow(), nullptr);
}

TEST_F(BuildModeTest, InstallingTwiceWiresOnce)
{
    // On top of the fixture's own wiring, two more calls must still yield one token per click, "I7
    // + "; after a new scheme the rewired window also appends once.
    WireBuildMode();
    WireBuildMode();
    select(2);
    toggleBuild();
    placeInput(7);
    rightClick(w->T[7]);
    click(w->Picture4);
    EXPECT_EQ(answer(2), "I7 + ");
    freshScheme();
    select(2);
    toggleBuild();
    placeInput(7);
    rightClick(w->T[7]);
    EXPECT_EQ(answer(2), "I7");
}

} // namespace
