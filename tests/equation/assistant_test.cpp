// The Scheme Assistant's formula box, Click to Assign, Clear Formula and the
// label-style toggles, driven through the real side-panel controls.
#include "assistantfixture.h"

#include "common/vbcolor.h"

#include <QKeyEvent>
#include <QTimer>
#include "testpanel.h"

TEST_F(FormulaToolsTest, TypingIntoTheFormulaBoxConvertsAndFollowsOneKeyBehind)
{
    // With inputs 2 and 5, the Enter below evaluates answer 2 to 7 and leaves "2 + 5" in the
    // equation box.
    input(1, "2");
    input(2, "5");
    activate(2);
    // Lower-case letters come out upper-case in the formula box.
    QTest::keyClicks(equat1(), "i1 + i2");
    EXPECT_EQ(equat1()->text(), "I1 + I2");
    // The equation box mirrors the formula box as it stood before the last key, so after "i1 + i2"
    // it holds "I1 + I", one key behind.
    EXPECT_EQ(equationBox(), "I1 + I");
    // isVisibleTo checks Label21 against its parent, so the result does not depend on whether the
    // side panel itself is on screen.
    EXPECT_TRUE(Shared().Label21->isVisibleTo(Shared().Label21->parentWidget()));
    EXPECT_TRUE(interaction.messages().isEmpty());

    // Enter stores the formula on answer 2, evaluates it, puts the substituted formula in the
    // equation box and hides Label21.
    QTest::keyClick(equat1(), Qt::Key_Return);
    EXPECT_EQ(vortex().formula(2), "I1 + I2");
    EXPECT_EQ(w->A[2]->text(), "7");
    EXPECT_EQ(equationBox(), "2 + 5");
    EXPECT_EQ(equat1()->text(), "I1 + I2");  // Enter adds nothing
    EXPECT_TRUE(Shared().Label21->isHidden());
}

TEST_F(FormulaToolsTest, WithNoActiveAnswerEveryKeyWarnsAndEntersAsTyped)
{
    // With no active answer each of the two keys warns once, and the characters still go in
    // unconverted.
    QTest::keyClicks(equat1(), "a1");
    EXPECT_EQ(equat1()->text(), "a1");
    EXPECT_EQ(interaction.messages(), (QStringList{"No Answers selected", "No Answers selected"}));
    QTest::keyClick(equat1(), Qt::Key_Return);
    // Enter adds a third warning and stores no formula on any of the twelve answers.
    EXPECT_EQ(interaction.messages().size(), 3);
    for (int k = 1; k <= 12; ++k)
        EXPECT_TRUE(vortex().formula(k).isEmpty());
    // The warning boxes carry the program's title.
    EXPECT_EQ(interaction.callsOf("message").first().title, "Tallory");
}

// One refused key; an empty message means the key is dropped without a warning.
struct FilterCase {
    char key;
    const char *message;  // empty: refused silently
};

TEST_F(FormulaToolsTest, RefusedCharactersWithAndWithoutMessages)
{
    activate(1);
    // Comma, dollar, percent, equals and backslash each get their own message; "!", "@", "#" and
    // "&" are dropped silently.
    const FilterCase cases[] = {{',', "Do not use a comma"}, {'$', "Do not use a '$'"}, {'%', "Do not use a '%'"},
                                {'=', "Do not use an '='"},  {'\\', "Did you mean '/' ?"}, {'!', ""},
                                {'@', ""},                   {'#', ""},                    {'&', ""}};
    for (const FilterCase &c : cases) {
        // The recorded calls are cleared for each key, so each check sees only that key's warning.
        interaction.calls.clear();
        // The text is reset every round, so a key that was wrongly let in would show up in the
        // text check.
        equat1()->setText("I1");
        QTest::keyClick(equat1(), c.key);
        EXPECT_EQ(equat1()->text(), "I1") << c.key;
        if (*c.message)
            EXPECT_EQ(interaction.messages(), QStringList{c.message}) << c.key;
        else
            EXPECT_TRUE(interaction.messages().isEmpty()) << c.key;
    }
    // Brackets, digits and operators go in.
    equat1()->clear();
    // Brackets, digits, the caret and operators pass, and letters are still upper-cased.
    QTest::keyClicks(equat1(), "(i1 + 2)^2");
    EXPECT_EQ(equat1()->text(), "(I1 + 2)^2");
}

TEST_F(FormulaToolsTest, EnterOnAnEmptyFormulaBoxRemovesTheFormula)
{
    // The formula is stored directly; emptying the box and pressing Enter removes it, and the
    // answer then shows "*ERR-?".
    vortex().setFormula(3, "I1 + I2");
    activate(3);
    equat1()->clear();
    QTest::keyClick(equat1(), Qt::Key_Return);
    EXPECT_EQ(vortex().formula(3), "");
    EXPECT_EQ(w->A[3]->text(), "*ERR-?");
}

TEST_F(FormulaToolsTest, UnbalancedBracketsColourTheBoxUntilTheNextEnter)
{
    input(1, "1");
    input(2, "2");
    activate(3);
    // Typed and entered, the unbalanced formula is still stored; the answer shows the evaluator's
    // message (with two spaces), the box is highlighted and the analysis dialog opens with its
    // verdict.
    QTest::keyClicks(equat1(), "(I1 + I2");
    QTest::keyClick(equat1(), Qt::Key_Return);
    EXPECT_EQ(vortex().formula(3), "(I1 + I2");
    EXPECT_EQ(w->A[3]->text(), "Missing  )");
    EXPECT_EQ(equat1()->backColor(), HighlightColor);
    ASSERT_NE(results(), nullptr);
    EXPECT_TRUE(results()->isVisible());
    EXPECT_EQ(results()->Label5->text(), "Missing )");

    // Closing the bracket and pressing Enter again restores the box's plain back colour and
    // evaluates 1 + 2 to 3.
    QTest::keyClick(equat1(), ')');
    QTest::keyClick(equat1(), Qt::Key_Return);
    EXPECT_EQ(equat1()->backColor(), 14737632u);
    EXPECT_EQ(w->A[3]->text(), "3");
}

TEST_F(FormulaToolsTest, AFailingSubstitutionReportsTheEntryAndEmptiesTheBox)
{
    // An input beyond the range of a double makes substitution fail on Enter.
    input(1, "1E400");
    activate(1);
    equat1()->setText("I1 + 1");
    QTest::keyClick(equat1(), Qt::Key_Return);
    // The message quotes the entry after three spaces; the formula box is then emptied while the
    // formula stays stored and Label21 stays shown.
    EXPECT_EQ(interaction.messages(), QStringList{"Invalid Entry:   I1 + 1"});
    EXPECT_EQ(equat1()->text(), "");
    EXPECT_EQ(vortex().formula(1), "I1 + 1");  // stored before the failure
    EXPECT_FALSE(Shared().Label21->isHidden());
}

TEST_F(FormulaToolsTest, ClickToAssignStoresTheProposal)
{
    input(1, "3");
    activate(4);
    // The answer is set to "3" beforehand, so the later check shows that Click to Assign stores
    // without evaluating.
    w->A[4]->setText("3");
    equat1()->setText("I1 + I2");  // as a Sum of Selection proposes it
    // Label4 is shown by hand, as happens when a formula is proposed.
    Shared().Label4->show();
    QTest::mouseClick(Shared().Label4, Qt::LeftButton);
    EXPECT_EQ(vortex().formula(4), "I1 + I2");
    EXPECT_EQ(w->A[4]->text(), "3");  // nothing evaluated
    // Click to Assign hides itself once it has stored.
    EXPECT_TRUE(Shared().Label4->isHidden());
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(FormulaToolsTest, ClickToAssignWithoutAnActiveAnswerOnlyWarns)
{
    equat1()->setText("I1 + I2");
    Shared().Label4->show();
    QTest::mouseClick(Shared().Label4, Qt::LeftButton);
    EXPECT_EQ(interaction.messages(), QStringList{"No Answers selected"});
    // Label4 is hidden even when nothing could be stored.
    EXPECT_TRUE(Shared().Label4->isHidden());
    for (int k = 1; k <= 12; ++k)
        EXPECT_TRUE(vortex().formula(k).isEmpty());
}

TEST_F(FormulaToolsTest, AKeyInTheFormulaBoxSwapsClickToAssignForTheEnterHint)
{
    activate(1);
    Shared().Label4->show();
    // Any key in the formula box hides Label4 and shows Label21 in its place.
    QTest::keyClick(equat1(), '1');
    EXPECT_TRUE(Shared().Label4->isHidden());
    EXPECT_FALSE(Shared().Label21->isHidden());
}

TEST_F(FormulaToolsTest, ClearFormulaShowsClearedForItsInterval)
{
    input(1, "4");
    // Answer 5 holds "I1 * 2" over input 4, which is why its value is 8.
    vortex().setFormula(5, "I1 * 2");
    activate(5);
    w->A[5]->setText("8");
    ASSERT_TRUE(Shared().lblClear->isEnabled());
    // Clear removes the stored formula and writes "0" into the answer but leaves the formula box
    // as it was; Label15 shows while Timer1 runs its 1200 ms interval.
    QTest::mouseClick(Shared().lblClear, Qt::LeftButton);
    EXPECT_EQ(vortex().formula(5), "");
    EXPECT_EQ(w->A[5]->text(), "0");
    EXPECT_EQ(equat1()->text(), "I1 * 2");  // the box keeps the old formula
    EXPECT_FALSE(Shared().Label15->isHidden());
    EXPECT_TRUE(Shared().Timer1->isActive());
    EXPECT_EQ(Shared().Timer1->interval(), 1200);
    EndClearedNotice();  // the timer's slot, as its timeout calls it
    EXPECT_TRUE(Shared().Label15->isHidden());
    EXPECT_FALSE(Shared().Timer1->isActive());

    // An Enter in the formula box stores the old formula again.
    QTest::keyClick(equat1(), Qt::Key_Return);
    // Enter stores the text still in the formula box and evaluates 4 * 2 to 8 again.
    EXPECT_EQ(vortex().formula(5), "I1 * 2");
    EXPECT_EQ(w->A[5]->text(), "8");
}

TEST_F(FormulaToolsTest, ClearFormulaWithoutAnActiveAnswer)
{
    // A formula is stored but no answer is active, so Clear only warns and keeps it.
    vortex().setFormula(4, "I1");
    QTest::mouseClick(Shared().lblClear, Qt::LeftButton);
    EXPECT_EQ(interaction.messages(), QStringList{"Please select an Answer box."});
    EXPECT_EQ(vortex().formula(4), "I1");
    EXPECT_TRUE(Shared().Label15->isHidden());
}

TEST_F(FormulaToolsTest, ClearFormulaAfterASchemeWithAnActiveAnswerClosed)
{
    // Answer 4 is active in the old scheme; in the reopened one no answer is active, so Clear must
    // not act on the stale choice.
    activate(4);
    vortex().setFormula(4, "I1 + I1");
    CloseSchemeWindow();
    // Flushing deferred deletes makes sure the old window is really gone before a new one opens.
    FlushToolDeletes();
    OpenSchemeWindow();
    // w is refreshed because the fixture's pointer still refers to the closed window.
    w = frmCustom();
    ASSERT_TRUE(Shared().lblClear->isEnabled());
    QTest::mouseClick(Shared().lblClear, Qt::LeftButton);
    EXPECT_EQ(interaction.messages(), QStringList{"Please select an Answer box."});
}

TEST_F(FormulaToolsTest, WiredAgainAndReopenedEachControlActsOnce)
{
    // Wiring twice more and reopening the scheme must still leave each control connected once.
    WireFormulaTools();
    WireFormulaTools();
    CloseSchemeWindow();
    OpenSchemeWindow();
    w = frmCustom();
    ASSERT_NE(w, nullptr);
    // A toggle wired twice would flip back.
    QTest::mouseClick(Shared().chk1, Qt::LeftButton);
    // One click must leave the toggle on, with text "X" and label 3 bordered.
    EXPECT_EQ(Shared().chk1->text(), "X");
    EXPECT_EQ(w->L[3]->property("BorderStyle").toInt(), 1);
    // One warning per key, not one per filter.
    QTest::keyClicks(equat1(), "a");
    // One key with no active answer gives exactly one warning.
    EXPECT_EQ(interaction.messages(), QStringList{"No Answers selected"});
}

TEST_F(FormulaToolsTest, LabelTogglesStyleAllTwentyLabels)
{
    // L[2] is shown and L[7] hidden, so the toggles must reach all twenty labels whether visible
    // or not.
    w->L[2]->show();
    ASSERT_TRUE(w->L[7]->isHidden());
    // chk1 sets BorderStyle to 1 or 0 on L[1] to L[20] and shows "X" or nothing; chk2 does the
    // same with FontBold.
    QTest::mouseClick(Shared().chk1, Qt::LeftButton);
    EXPECT_EQ(Shared().chk1->text(), "X");
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(w->L[i]->property("BorderStyle").toInt(), 1) << i;
    QTest::mouseClick(Shared().chk1, Qt::LeftButton);
    EXPECT_EQ(Shared().chk1->text(), "");
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(w->L[i]->property("BorderStyle").toInt(), 0) << i;

    QTest::mouseClick(Shared().chk2, Qt::LeftButton);
    EXPECT_EQ(Shared().chk2->text(), "X");
    for (int i = 1; i <= 20; ++i)
        EXPECT_TRUE(w->L[i]->property("FontBold").toBool()) << i;
    QTest::mouseClick(Shared().chk2, Qt::LeftButton);
    for (int i = 1; i <= 20; ++i)
        EXPECT_FALSE(w->L[i]->property("FontBold").toBool()) << i;
}

TEST_F(FormulaToolsTest, TogglesStartEmptyInANewSchemeWhateverItsLabels)
{
    QTest::mouseClick(Shared().chk1, Qt::LeftButton);
    CloseSchemeWindow();
    FlushToolDeletes();
    // Closing the scheme empties the toggle's text.
    EXPECT_EQ(Shared().chk1->text(), "");
    OpenSchemeWindow();
    w = frmCustom();
    // A label restored with a border does not turn the toggle on, and the next click sets all
    // twenty labels to 1 rather than flipping each one.
    w->L[3]->setProperty("BorderStyle", 1);  // as a reader would restore it
    EXPECT_EQ(Shared().chk1->text(), "");
    QTest::mouseClick(Shared().chk1, Qt::LeftButton);
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(w->L[i]->property("BorderStyle").toInt(), 1) << i;
}

TEST_F(FormulaToolsTest, ControlsMadeAfterInstallingAreWiredWhenASchemeOpens)
{
    CloseSchemeWindow();
    FlushToolDeletes();
    QWidget side, task;
    // The shared controls are made on local widgets after wiring; opening a scheme must wire them,
    // shown by "i1" turning into "I1".
    CreateSharedControls(&side, &task);
    OpenSchemeWindow();
    w = frmCustom();
    activate(1);
    QTest::keyClicks(equat1(), "i1");
    EXPECT_EQ(equat1()->text(), "I1");
    CloseSchemeWindow();
    FlushToolDeletes();
    // The test panel and a scheme window are put back so the fixture's teardown works on the usual
    // controls.
    EnsureTestPanel();
    OpenSchemeWindow();
    w = frmCustom();
}

TEST_F(FormulaToolsTest, BackspaceIsAKeyOfTheStepToo)
{
    activate(2);
    // Backspace runs the key step too: after "i12" and Backspace the box holds "I1" while the
    // equation box lags at "I12", and the next key brings it to "I1".
    QTest::keyClicks(equat1(), "i12");
    QTest::keyClick(equat1(), Qt::Key_Backspace);
    EXPECT_EQ(equat1()->text(), "I1");
    EXPECT_EQ(equationBox(), "I12");  // one key behind
    QTest::keyClick(equat1(), 'a');
    EXPECT_EQ(equat1()->text(), "I1A");
    EXPECT_EQ(equationBox(), "I1");
}

TEST_F(FormulaToolsTest, TheFormulaToolsWindowsOutliveTheSchemeWindow)
{
    activate(1);
    // The formula data, wizard and analysis windows (the last through a bracket error) are opened;
    // all three must stay visible after the scheme is closed and deletions are flushed.
    OpenFormulaData(1);
    OpenWizard();
    EvalFormula("(1");
    CloseSchemeWindow();
    FlushToolDeletes();
    ASSERT_NE(Valid1(), nullptr);
    EXPECT_TRUE(Valid1()->isVisible());
    ASSERT_NE(Step(), nullptr);
    EXPECT_TRUE(Step()->isVisible());
    ASSERT_NE(results(), nullptr);
    EXPECT_TRUE(results()->isVisible());
    // A scheme is reopened for the fixture's teardown.
    OpenSchemeWindow();
    w = frmCustom();
}

TEST_F(FormulaToolsTest, TabIsNoKeyOfTheFormulaBox)
{
    // With no active answer a typed key would warn; Tab gives no warning and shows no hint.
    QTest::keyClick(equat1(), Qt::Key_Tab);
    EXPECT_TRUE(interaction.messages().isEmpty());
    EXPECT_TRUE(Shared().Label21->isHidden());
}

// Delete edits in place and is no typed character: it runs no key step (the
// key press carries the DEL character on X11, as built here).
TEST_F(FormulaToolsTest, DeleteIsNoKeyOfTheStep)
{
    // No answer is active, so a key that ran the key step would warn; Delete only removes the
    // character after the cursor.
    equat1()->setText("I12");
    equat1()->setFocus();
    equat1()->setCursorPosition(0);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
    QApplication::sendEvent(equat1(), &del);
    EXPECT_EQ(equat1()->text(), "12");
    EXPECT_TRUE(interaction.messages().isEmpty());
    EXPECT_TRUE(Shared().Label21->isHidden());

    // With an active answer the equation box keeps the "kept" text set by hand, so Delete ran no
    // key step here either.
    activate(2);  // fills the formula box with answer 2's formula
    equat1()->setText("12");
    equat1()->setCursorPosition(0);
    Shared().Text1->setText("kept");
    QApplication::sendEvent(equat1(), &del);
    EXPECT_EQ(equat1()->text(), "2");
    EXPECT_EQ(equationBox(), "kept");
    EXPECT_TRUE(Shared().Label21->isHidden());
}
