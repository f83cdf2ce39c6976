// The Equation Wizard and its edit dialog, driven through their own controls.
#include "assistantfixture.h"

#include "common/windowutil.h"
#include "common/commands.h"

#include <QApplication>

// Fixture helpers that drive the wizard only through its own widgets and timer slots. Step() and
// Step2() return the wizard and its edit dialog while they exist, and nullptr once they are closed
// and their deferred deletes have run.
class WizardTest : public FormulaToolsTest {
protected:
    // Click of lblWizard with answer k active.
    EquationWizard *openFor(int k)
    {
        // The answer must be active first so the wizard opens for answer k. Checking that
        // lblWizard is enabled makes a disabled label fail here, not later on a null wizard.
        activate(k);
        EXPECT_TRUE(Shared().lblWizard->isEnabled());
        QTest::mouseClick(Shared().lblWizard, Qt::LeftButton);
        return Step();
    }
    void type(EquationWizard *wiz, const char *keys) { QTest::keyClicks(wiz->Text1, keys); }
    void next(EquationWizard *wiz) { QTest::mouseClick(wiz->lblNext, Qt::LeftButton); }
    // The slide's timer runs out: its ticks, each as its 10 ms timeout gives it.
    void slideToTheEnd(EquationWizard *wiz)
    {
        // Calling slideTick directly keeps the test independent of real time. The cap of 100 ticks
        // stops a slide that never ends from hanging the run; a full slide needs 18 ticks.
        for (int tick = 0; tick < 100 && wiz->Timer1->isActive(); ++tick)
            wiz->slideTick();
        EXPECT_FALSE(wiz->Timer1->isActive()) << "the slide never ends";
    }
    void clickStep(EquationWizard *wiz, int k) { QTest::mouseClick(wiz->StepLabel[k], Qt::LeftButton); }
};

// Opening for answer 4 copies its number into Text2 and its stored formula into Text1. The name
// "Step" is the one the main window looks for later.
TEST_F(WizardTest, OpensForTheActiveAnswerWithItsFormula)
{
    vortex().setFormula(4, "I1 + I2");
    EquationWizard *wiz = openFor(4);
    ASSERT_NE(wiz, nullptr);
    EXPECT_TRUE(wiz->isVisible());
    EXPECT_EQ(wiz->objectName(), "Step");
    EXPECT_EQ(wiz->Text2->text(), "4");
    EXPECT_EQ(wiz->Text1->text(), "I1 + I2");
    // With no steps yet, Done stays disabled, so nothing can be stored before the first Next.
    EXPECT_EQ(wiz->StepCount, 0);
    EXPECT_FALSE(wiz->lblDone->isEnabled());
    EXPECT_EQ(wiz->Label7->text(), "What is the first step for your equation?");
    EXPECT_TRUE(wiz->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(wiz->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(wiz->size(), QSize(602, 369));  // 9030 x 5535 twips

    // Next makes the old formula step 1 in brackets.
    next(wiz);
    EXPECT_EQ(wiz->StepLabel[1]->text(), "(I1 + I2)");
}

// The field filters each keystroke. Kept letters are uppercased, so "i1*i2" becomes "I1*I2". Some
// letters are dropped completely: "x", and the "e" of "1e5", which leaves "15". Punctuation
// outside the formula set is also dropped.
TEST_F(WizardTest, TheFieldKeepsOnlyFormulaCharacters)
{
    EquationWizard *wiz = openFor(1);
    wiz->Text1->clear();
    type(wiz, "i1*i2");
    EXPECT_EQ(wiz->Text1->text(), "I1*I2");
    wiz->Text1->clear();
    type(wiz, "x");
    EXPECT_EQ(wiz->Text1->text(), "");
    type(wiz, "1e5");
    EXPECT_EQ(wiz->Text1->text(), "15");
    wiz->Text1->clear();
    type(wiz, ",!@#$%&=\\a");
    EXPECT_EQ(wiz->Text1->text(), "A");
    // Characters that are filtered out raise no message. Only bracket keys do.
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(WizardTest, TheHelpExampleInThreeSteps)
{
    // Inputs are I1=3, I2=4, I4=2 and I8=6. The three steps give ((4*3)+6)/2 = 9, which is checked
    // at the end.
    input(1, "3");
    input(2, "4");
    input(4, "2");
    input(8, "6");
    EquationWizard *wiz = openFor(2);
    wiz->Text1->clear();
    type(wiz, "I2 * I1");
    next(wiz);
    EXPECT_EQ(wiz->StepCount, 1);
    EXPECT_EQ(wiz->StepLabel[1]->text(), "(I2 * I1)");
    EXPECT_FALSE(wiz->StepLabel[1]->isHidden());
    EXPECT_FALSE(wiz->Label6[1]->isHidden());
    EXPECT_EQ(wiz->Text1->text(), "");
    EXPECT_TRUE(wiz->lblDone->isEnabled());
    EXPECT_FALSE(wiz->Image15->isHidden());
    EXPECT_EQ(wiz->Label7->text(), "What is the next step for your equation?");

    // Clicking step 1 puts "(I2 * I1)" into the empty field. The typed " + I8" then extends it,
    // and Enter wraps the whole text as step 2.
    clickStep(wiz, 1);
    type(wiz, " + I8");
    QTest::keyClick(wiz->Text1, Qt::Key_Return);  // Enter adds a step as Next does
    EXPECT_EQ(wiz->StepLabel[2]->text(), "((I2 * I1) + I8)");

    clickStep(wiz, 2);
    type(wiz, " / I4");
    // Done with text still in the field stores that text as it is, without adding an outer pair of
    // brackets.
    QTest::mouseClick(wiz->lblDone, Qt::LeftButton);
    EXPECT_EQ(vortex().formula(2), "((I2 * I1) + I8) / I4");
    EXPECT_EQ(w->A[2]->text(), "9");
    EXPECT_EQ(equat1()->text(), "((I2 * I1) + I8) / I4");
    // The wizard is only deleted later, so the deferred deletes must be run before Step() can
    // report that it is gone.
    FlushToolDeletes();
    EXPECT_EQ(Step(), nullptr);
}

TEST_F(WizardTest, FiveStepsAtMostAndDoneTakesTheLast)
{
    input(1, "2");
    EquationWizard *wiz = openFor(1);
    wiz->Text1->clear();
    next(wiz);
    // Next with an empty field still adds a step, and that step is just "()".
    EXPECT_EQ(wiz->StepLabel[1]->text(), "()");
    for (int k = 2; k <= 5; ++k) {
        type(wiz, "I1");
        next(wiz);
    }
    EXPECT_EQ(wiz->StepCount, 5);
    EXPECT_EQ(wiz->StepLabel[5]->text(), "(I1)");
    // When five steps already exist, Next clears the field and adds nothing. Step 5 stays "(I1)".
    type(wiz, "A1");
    next(wiz);
    EXPECT_EQ(wiz->StepCount, 5);
    EXPECT_EQ(wiz->Text1->text(), "");
    EXPECT_EQ(wiz->StepLabel[5]->text(), "(I1)");
    // With the field empty, Done stores the last step. Since I1=2, the answer shows 2.
    QTest::mouseClick(wiz->lblDone, Qt::LeftButton);
    EXPECT_EQ(vortex().formula(1), "(I1)");
    EXPECT_EQ(w->A[1]->text(), "2");
}

TEST_F(WizardTest, DoneWithTextStoresExactlyTheText)
{
    input(1, "5");
    EquationWizard *wiz = openFor(3);
    wiz->Text1->clear();
    type(wiz, "I1");
    next(wiz);
    type(wiz, "I1 * 2");
    QTest::mouseClick(wiz->lblDone, Qt::LeftButton);
    // The stored formula is exactly the field text "I1 * 2". With I1=5 that gives 10.
    EXPECT_EQ(vortex().formula(3), "I1 * 2");
    EXPECT_EQ(w->A[3]->text(), "10");
}

TEST_F(WizardTest, TheCaptionSlidesAndThenShowsItsEditLink)
{
    EquationWizard *wiz = openFor(1);
    next(wiz);
    // Next starts sliding caption Label6[1] on a 10 ms timer. Its edit link ed[1] stays hidden
    // until the caption lands.
    EXPECT_TRUE(wiz->Timer1->isActive());
    EXPECT_EQ(wiz->Timer1->interval(), 10);
    EXPECT_TRUE(wiz->ed[1]->isHidden());
    for (int tick = 0; tick < 17; ++tick)
        wiz->slideTick();
    // Each tick moves the caption 100 twips left from 6240. After 17 ticks it is at 6240-1700 =
    // 4540, one step short of the end.
    EXPECT_FLOAT_EQ(wiz->Label6[1]->left(), 4540);
    EXPECT_TRUE(wiz->ed[1]->isHidden());
    // The 18th tick reaches 4440, stops Timer1 and shows the link.
    wiz->slideTick();
    EXPECT_FLOAT_EQ(wiz->Label6[1]->left(), 4440);
    EXPECT_FALSE(wiz->Timer1->isActive());
    EXPECT_FALSE(wiz->ed[1]->isHidden());

    // The next caption ends the same way.
    next(wiz);
    EXPECT_TRUE(wiz->ed[2]->isHidden());
    slideToTheEnd(wiz);
    EXPECT_FALSE(wiz->ed[2]->isHidden());
    EXPECT_FLOAT_EQ(wiz->Label6[2]->left(), 4440);
}

TEST_F(WizardTest, NextDuringASlideLandsTheSlidingCaptionWithItsLink)
{
    EquationWizard *wiz = openFor(1);
    next(wiz);
    for (int tick = 0; tick < 5; ++tick)
        wiz->slideTick();
    ASSERT_TRUE(wiz->Timer1->isActive());
    // After five ticks the caption is at 6240-500 = 5740.
    EXPECT_FLOAT_EQ(wiz->Label6[1]->left(), 5740);

    // Next during a slide first snaps caption 1 to 4440 and shows its link. It then starts caption
    // 2 at 6240, and SlideIndex now names caption 2 as the one Timer1 moves.
    next(wiz);
    EXPECT_FLOAT_EQ(wiz->Label6[1]->left(), 4440);
    EXPECT_FALSE(wiz->ed[1]->isHidden());
    EXPECT_TRUE(wiz->ed[2]->isHidden());
    EXPECT_FLOAT_EQ(wiz->Label6[2]->left(), 6240);
    EXPECT_EQ(wiz->SlideIndex, 2);

    // The new caption slides on and gets its own link; the first stays put.
    EXPECT_TRUE(wiz->Timer1->isActive());
    slideToTheEnd(wiz);
    EXPECT_FALSE(wiz->ed[2]->isHidden());
    EXPECT_FLOAT_EQ(wiz->Label6[2]->left(), 4440);
    EXPECT_FLOAT_EQ(wiz->Label6[1]->left(), 4440);
    EXPECT_FALSE(wiz->ed[1]->isHidden());
}

TEST_F(WizardTest, FiveQuickStepsEachKeepTheirEditLink)
{
    EquationWizard *wiz = openFor(1);
    // No ticks happen between the Nexts. Each Next lands the caption still sliding from the step
    // before, so only the fifth needs slideToTheEnd.
    for (int k = 1; k <= 5; ++k) {
        type(wiz, "I1");
        next(wiz);
    }
    slideToTheEnd(wiz);
    EXPECT_FALSE(wiz->ed[5]->isHidden());
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(wiz->Label6[k]->left(), 4440);
        EXPECT_FALSE(wiz->ed[k]->isHidden());
    }
    // Each link edits its own step.
    QTest::mouseClick(wiz->ed[3], Qt::LeftButton);
    ASSERT_NE(Step2(), nullptr);
    // OldStepText holds the step text that the dialog was opened to replace, here step 3's text.
    EXPECT_EQ(Step2()->OldStepText, wiz->StepLabel[3]->text());
}

TEST_F(WizardTest, TheFunctionButtonsAreReadableAtNormalSize)
{
    EquationWizard *wiz = openFor(1);
    // Images 8 to 13 are the six trig buttons: COS, SIN, TAN and their inverses, as the next
    // test's table shows.
    for (int image = 8; image <= 13; ++image) {
        SCOPED_TRACE(image);
        TwipCommand *button = wiz->Image[image];
        EXPECT_FLOAT_EQ(button->width_(), 435);
        EXPECT_FLOAT_EQ(button->height_(), 300);
        const QImage picture = button->pixmap().toImage();
        // 435 x 300 twips at 15 twips per pixel gives exactly 29 x 20 pixels.
        ASSERT_EQ(picture.size(), QSize(29, 20));
        // The bounds of the lettering (the blue ink, not the grey tile edge).
        QRect ink;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                // A pixel counts as lettering when it is mostly opaque and its blue exceeds its
                // red by at least 30. The ink rectangle grows as the union of these one-pixel
                // rectangles.
                if (c.alpha() > 128 && c.blue() - c.red() >= 30)
                    ink |= QRect(x, y, 1, 1);
            }
        // Capitals about 8 pixels tall, whole letters inside the tile's edge.
        EXPECT_GE(ink.height(), 7);
        EXPECT_GE(ink.width(), 17);
        // Each edge must stay one pixel clear, so no letter touches or crosses the tile's border.
        EXPECT_GE(ink.left(), 1);
        EXPECT_LE(ink.right(), picture.width() - 2);
        EXPECT_GE(ink.top(), 1);
        EXPECT_LE(ink.bottom(), picture.height() - 2);
    }
}

TEST_F(WizardTest, OperatorImagesAppendAndPlaceTheCaret)
{
    EquationWizard *wiz = openFor(1);
    // Each case gives the image number, the text its click adds, how far back from the end the
    // caret lands, and the tooltip.
    struct Case {
        int image;
        const char *appended;
        int caretBack;
        const char *tip;
    } cases[] = {{1, " + ", 0, "Add"},           {3, " - ", 0, "Subtract"},
                 {4, " * ", 0, "Multiply"},      {5, " / ", 0, "Divide"},
                 {6, "^", 0, "Exponent"},        {7, "R ", 0, "Square Root"},
                 {8, "(COS())", 2, "Cosine"},    {9, "(SIN())", 2, "Sine"},
                 {10, "(TAN())", 2, "Tangent"},  {11, "(ACOS())", 2, "Inverse Cosine"},
                 {12, "(ASIN())", 2, "Inverse Sine"}, {13, "(ATAN())", 2, "Inverse Tangent"}};
    for (const Case &c : cases) {
        wiz->Text1->setText("I1");
        // The caret is put at 0 before the click. The expected text shows the click appends at the
        // end wherever the caret was.
        wiz->Text1->setCursorPosition(0);
        ASSERT_NE(wiz->Image[c.image], nullptr) << c.image;
        EXPECT_EQ(wiz->Image[c.image]->toolTip(), c.tip);
        QTest::mouseClick(wiz->Image[c.image], Qt::LeftButton);
        const QString expected = QStringLiteral("I1") + c.appended;
        EXPECT_EQ(wiz->Text1->text(), expected) << c.image;
        // For a function, caretBack 2 leaves the caret inside the inner brackets. For "I1(SIN())"
        // (9 characters) it stands at 7, just after "SIN(".
        EXPECT_EQ(wiz->Text1->cursorPosition(), expected.size() - c.caretBack) << c.image;
    }
    // A sine's argument then goes inside its inner brackets.
    wiz->Text1->setText("");
    QTest::mouseClick(wiz->Image[9], Qt::LeftButton);
    type(wiz, "30");
    EXPECT_EQ(wiz->Text1->text(), "(SIN(30))");
}

TEST_F(WizardTest, AStepClickReplacesTheSelectionAndMovesTheCaretToTheEnd)
{
    EquationWizard *wiz = openFor(1);
    wiz->Text1->clear();
    type(wiz, "I1");
    next(wiz);
    wiz->Text1->setText("A1 + XX + A2");
    // Selection (5, 2) covers "XX". The step click replaces only that, and then moves the caret to
    // the end of the whole text, not to the end of the inserted step.
    wiz->Text1->setSelection(5, 2);
    clickStep(wiz, 1);
    EXPECT_EQ(wiz->Text1->text(), "A1 + (I1) + A2");
    EXPECT_EQ(wiz->Text1->cursorPosition(), wiz->Text1->text().size());
}

TEST_F(WizardTest, ABracketKeyHidesTheWizardForTheMessage)
{
    EquationWizard *wiz = openFor(1);
    wiz->Text1->clear();
    type(wiz, "I1");
    next(wiz);
    // Typing "(" adds no character. The wizard hides while the message shows.
    type(wiz, "(");
    EXPECT_EQ(messBoxTexts, QStringList{"Wizard will generate your brackets."});
    EXPECT_FALSE(wiz->isVisible());
    EXPECT_EQ(wiz->Text1->text(), "");
    EXPECT_EQ(Step(), wiz);  // hidden, not closed
    // The message box's Close shows it again with its steps unchanged.
    wiz->show();
    EXPECT_EQ(wiz->StepCount, 1);
    EXPECT_EQ(wiz->StepLabel[1]->text(), "(I1)");
    // ")" is refused the same way and raises a second message.
    type(wiz, ")");
    EXPECT_EQ(messBoxTexts.size(), 2);
}

TEST_F(WizardTest, EditingAStepChangesEveryStepThatUsesIt)
{
    EquationWizard *wiz = openFor(1);
    wiz->Text1->clear();
    type(wiz, "I1 * I2");
    next(wiz);
    clickStep(wiz, 1);
    type(wiz, " + I8");
    next(wiz);
    // Twenty ticks are more than the 18 a slide needs, so both captions have landed and both links
    // show.
    for (int i = 0; i < 20; ++i)
        wiz->slideTick();
    ASSERT_FALSE(wiz->ed[2]->isHidden());
    ASSERT_FALSE(wiz->ed[1]->isHidden());
    // The edit link opens Step2 with the step's text. The wizard's lblFind shows the same text as
    // the one to be searched for.
    QTest::mouseClick(wiz->ed[1], Qt::LeftButton);
    StepEditDialog *edit = Step2();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->objectName(), "Step2");
    EXPECT_EQ(edit->OldStepText, "(I1 * I2)");
    EXPECT_EQ(edit->Text1->text(), "(I1 * I2)");
    EXPECT_EQ(wiz->lblFind->text(), "(I1 * I2)");
    edit->Text1->clear();
    QTest::keyClicks(edit->Text1, "(i1 * i3)x,");  // brackets allowed here, x and the comma dropped
    EXPECT_EQ(edit->Text1->text(), "(I1 * I3)");
    QTest::keyClick(edit->Text1, Qt::Key_Return);  // Enter does nothing
    EXPECT_TRUE(edit->isVisible());
    // Done replaces the old step text in every step that holds it. Step 2 contained "(I1 * I2)",
    // so it becomes "((I1 * I3) + I8)".
    QTest::mouseClick(edit->lblDone, Qt::LeftButton);
    EXPECT_EQ(wiz->StepLabel[1]->text(), "(I1 * I3)");
    EXPECT_EQ(wiz->StepLabel[2]->text(), "((I1 * I3) + I8)");
    EXPECT_FALSE(edit->isVisible());
}

TEST_F(WizardTest, ASecondEditRetargetsTheOpenEditDialog)
{
    EquationWizard *wiz = openFor(1);
    wiz->Text1->clear();
    type(wiz, "I1");
    next(wiz);
    type(wiz, "I2");
    next(wiz);
    // It belongs to the wizard even while another window is still the active one.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_EQ(QApplication::activeWindow(), &other);
    wiz->editStep(1);
    StepEditDialog *edit = Step2();
    EXPECT_EQ(edit->opener(), wiz);
    // A second edit while the dialog is open reuses the same dialog and points it at step 2.
    wiz->editStep(2);
    EXPECT_EQ(Step2(), edit);
    EXPECT_EQ(edit->OldStepText, "(I2)");
    edit->Text1->setText("(I3)");
    // Only steps that contain "(I2)" change, so step 1 keeps "(I1)".
    edit->done();
    EXPECT_EQ(wiz->StepLabel[1]->text(), "(I1)");
    EXPECT_EQ(wiz->StepLabel[2]->text(), "(I3)");
}

TEST_F(WizardTest, ClearReopensFreshForTheSameAnswer)
{
    input(1, "7");
    EquationWizard *wiz = openFor(2);
    type(wiz, "I1");
    next(wiz);
    // Clear closes this wizard through a deferred delete and opens a new one. The deletes must be
    // flushed before Step() returns the fresh wizard.
    QTest::mouseClick(wiz->lblClear, Qt::LeftButton);
    FlushToolDeletes();
    EquationWizard *fresh = Step();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, wiz);
    EXPECT_TRUE(fresh->isVisible());
    EXPECT_EQ(fresh->StepCount, 0);
    EXPECT_EQ(fresh->Text1->text(), "");
    EXPECT_FALSE(fresh->lblDone->isEnabled());
    EXPECT_TRUE(fresh->StepLabel[1]->isHidden());
    EXPECT_EQ(fresh->examplePartsDrawn(), 0);
    // Done still knows its answer.
    type(fresh, "I1 * 3");
    next(fresh);
    QTest::mouseClick(fresh->lblDone, Qt::LeftButton);
    EXPECT_EQ(vortex().formula(2), "(I1 * 3)");
    EXPECT_EQ(w->A[2]->text(), "21");
}

TEST_F(WizardTest, CancelStoresNothing)
{
    vortex().setFormula(1, "I2");
    EquationWizard *wiz = openFor(1);
    next(wiz);
    // An open edit dialog closes along with the wizard when Cancel is pressed.
    wiz->editStep(1);
    QTest::mouseClick(wiz->lblCancel, Qt::LeftButton);
    EXPECT_EQ(vortex().formula(1), "I2");
    EXPECT_FALSE(wiz->isVisible());
    EXPECT_EQ(Step2(), nullptr);
}

TEST_F(WizardTest, OpeningAgainRetargetsAndKeepsTheSteps)
{
    vortex().setFormula(5, "A1 + 1");
    EquationWizard *wiz = openFor(1);
    type(wiz, "I1");
    next(wiz);
    // Opening for another answer returns the same wizard. Its answer number and field come from
    // answer 5's formula, and the existing step stays.
    EquationWizard *again = openFor(5);
    EXPECT_EQ(again, wiz);
    EXPECT_EQ(wiz->Text2->text(), "5");
    EXPECT_EQ(wiz->Text1->text(), "A1 + 1");
    EXPECT_EQ(wiz->StepCount, 1);
}

TEST_F(WizardTest, DoneAfterTheSchemeClosedStoresIntoAFreshScheme)
{
    EquationWizard *wiz = openFor(3);
    type(wiz, "2 * 4");
    next(wiz);
    CloseSchemeWindow();
    FlushToolDeletes();
    ASSERT_EQ(Step(), wiz);  // closing the scheme leaves the wizard open
    // Done opens a fresh scheme window, so w must be fetched again. It stores (2 * 4) = 8, yet the
    // answer box there stays hidden.
    QTest::mouseClick(wiz->lblDone, Qt::LeftButton);
    w = frmCustom();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(vortex().formula(3), "(2 * 4)");
    EXPECT_EQ(w->A[3]->text(), "8");
    EXPECT_TRUE(w->A[3]->isHidden());
}

TEST_F(WizardTest, ASubstitutionFailureLeavesTheWizardOpen)
{
    // 1E400 is beyond the double range, so substituting I1 fails.
    input(1, "1E400");
    EquationWizard *wiz = openFor(2);
    // Setting the answer to 4 beforehand shows that the failed Done leaves it unchanged. The
    // formula "(I1)" is still stored.
    w->A[2]->setText("4");
    type(wiz, "I1");
    next(wiz);
    QTest::mouseClick(wiz->lblDone, Qt::LeftButton);
    EXPECT_EQ(vortex().formula(2), "(I1)");
    EXPECT_EQ(w->A[2]->text(), "4");
    EXPECT_TRUE(wiz->isVisible());
}

TEST_F(WizardTest, QuickHelpAndTheDrawnExample)
{
    EquationWizard *wiz = openFor(1);
    // Image 14 calls the help hook once with the wizard as its opener. It also starts drawing the
    // example in three parts: Timer2 at 300 ms, then Timer3 and Timer4 at 400 ms each.
    QTest::mouseClick(wiz->Image[14], Qt::LeftButton);
    EXPECT_EQ(wizHelpShown, 1);
    EXPECT_EQ(wizHelpFrom, wiz);
    EXPECT_EQ(wiz->Image[14]->toolTip(), "Quick Help");
    EXPECT_EQ(wiz->examplePartsDrawn(), 0);
    EXPECT_TRUE(wiz->Timer2->isActive());
    EXPECT_EQ(wiz->Timer2->interval(), 300);
    // Each part's timeout draws its part and starts the next part's timer.
    wiz->exampleTick();
    EXPECT_EQ(wiz->examplePartsDrawn(), 1);
    EXPECT_FALSE(wiz->Timer2->isActive());
    EXPECT_TRUE(wiz->Timer3->isActive());
    EXPECT_EQ(wiz->Timer3->interval(), 400);
    wiz->exampleTick();
    EXPECT_EQ(wiz->examplePartsDrawn(), 2);
    EXPECT_FALSE(wiz->Timer3->isActive());
    EXPECT_TRUE(wiz->Timer4->isActive());
    EXPECT_EQ(wiz->Timer4->interval(), 400);
    wiz->exampleTick();
    EXPECT_EQ(wiz->examplePartsDrawn(), 3);
    EXPECT_FALSE(wiz->Timer4->isActive());
    // A late timeout draws nothing more.
    wiz->exampleTick();
    EXPECT_EQ(wiz->examplePartsDrawn(), 3);
    EXPECT_FALSE(wiz->Timer2->isActive() || wiz->Timer3->isActive() || wiz->Timer4->isActive());
}

TEST_F(WizardTest, TheMessageBoxBringsBackAFreshWizardWhenItWasClosed)
{
    // With no wizard open, OpenWizard creates one for the active answer 6.
    activate(6);
    OpenWizard();
    ASSERT_NE(Step(), nullptr);
    EXPECT_EQ(Step()->Text2->text(), "6");
}

// The main window's message box brings the wizard back by finding the top-level
// window named "Step": a hidden wizard is found, a closed one no more.
static int TopLevelsNamedStep()
{
    // Counts every top-level widget named "Step", whether shown or hidden.
    int n = 0;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t->objectName() == "Step")
            ++n;
    return n;
}

TEST_F(WizardTest, OnlyTheLiveWizardAnswersToItsName)
{
    EquationWizard *wiz = openFor(1);
    // A bracket key hides the wizard for its message. The hidden wizard still counts as found.
    type(wiz, "(");
    EXPECT_FALSE(wiz->isVisible());
    EXPECT_EQ(TopLevelsNamedStep(), 1);
    QTest::mouseClick(wiz->lblClear, Qt::LeftButton);  // closes and opens a fresh one
    EXPECT_EQ(TopLevelsNamedStep(), 1);
    // Cancel closes the wizard, so the main window can no longer find one.
    QTest::mouseClick(Step()->lblCancel, Qt::LeftButton);
    EXPECT_EQ(TopLevelsNamedStep(), 0);
}

TEST_F(WizardTest, ClickableLabelsShowTheHand)
{
    EquationWizard *wiz = openFor(1);
    for (QWidget *c : std::initializer_list<QWidget *>{wiz->lblNext, wiz->lblClear, wiz->lblCancel, wiz->lblDone,
                                                       wiz->StepLabel[1], wiz->ed[1], wiz->Image[1], wiz->Image[13],
                                                       wiz->Image[14]})
        EXPECT_EQ(c->cursor().shape(), Qt::PointingHandCursor) << c->objectName().toStdString();
    // The top label shows the move cursor instead of the hand.
    EXPECT_EQ(wiz->lblTop->cursor().shape(), Qt::SizeAllCursor);
}

// Opened, the wizard takes the keyboard: typing goes into its field and not
// into the answer box that had the focus. (The offscreen platform activates
// every window it shows; run on a display, QT_QPA_PLATFORM=xcb, to see the
// activation itself checked.)
TEST_F(WizardTest, OpeningGivesTheFieldTheKeyboard)
{
    activate(2);
    w->show();
    w->activateWindow();
    w->A[2]->setFocus();
    QApplication::processEvents();
    EquationWizard *wiz = openFor(2);
    ASSERT_NE(wiz, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), wiz);
    EXPECT_EQ(QApplication::focusWidget(), wiz->Text1);
    QTest::keyClicks(QApplication::focusWidget(), "i1");
    EXPECT_EQ(wiz->Text1->text(), "I1");
    // The answer box keeps "0", so the keys really went to the wizard.
    EXPECT_EQ(w->A[2]->text(), "0");

    // So does the edit dialog, and the fresh wizard of Clear.
    QTest::keyClick(wiz->Text1, Qt::Key_Return);
    wiz->ed[1]->show();
    QTest::mouseClick(wiz->ed[1], Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_NE(Step2(), nullptr);
    EXPECT_EQ(QApplication::activeWindow(), Step2());
    EXPECT_EQ(QApplication::focusWidget(), Step2()->Text1);
    // Clear's fresh wizard must again take the focus from the edit dialog.
    QTest::mouseClick(wiz->lblClear, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_NE(Step(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), Step()->Text1);
}
