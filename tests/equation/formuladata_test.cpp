// The Formula Data dialog, opened through the answer box's popup.
#include "assistantfixture.h"

#include "common/vbcolor.h"

// Opens the Formula Data dialog the way a user does, through an answer box's right-click popup,
// and returns it for the checks.
class FormulaDataTest : public FormulaToolsTest {
protected:
    // "Formula Data" from answer k's popup.
    FormulaDataDialog *openFromPopup(int k)
    {
        // The box is shown first so that it can take the right click.
        w->A[k]->show();
        // This queued choice answers the popup that the right click raises.
        interaction.popupChoices = {"Formula Data"};
        QTest::mouseClick(w->A[k], Qt::RightButton);
        // Valid1 returns the dialog that is now open, or nullptr when none is.
        return Valid1();
    }
};

TEST_F(FormulaDataTest, OpeningFillsTheDialogForItsAnswer)
{
    vortex().setFormula(3, "I1 * 2");
    w->A[3]->setText("7");
    FormulaDataDialog *d = openFromPopup(3);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->objectName(), "Valid1");
    // Text1 holds the answer's number, west its stored formula, Label6 the title and Label12 the
    // current value.
    EXPECT_EQ(d->Text1->text(), "3");
    EXPECT_EQ(d->west->text(), "I1 * 2");
    EXPECT_EQ(d->Label6->text(), "Answer 3 Formula Data");
    EXPECT_EQ(d->Label12->text(), "Current Answer is 7");
    EXPECT_TRUE(d->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(d->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(d->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(d->size(), QSize(353, 169));  // 5295 x 2535 twips
}

TEST_F(FormulaDataTest, EnterStoresEvaluatesAndFillsTheFormulaBoxOfTheActiveAnswer)
{
    input(1, "4");
    input(2, "6");
    activate(1);
    FormulaDataDialog *d = openFromPopup(3);
    ASSERT_NE(d, nullptr);
    d->west->clear();
    // Typed letters are upper-cased as they go in.
    QTest::keyClicks(d->west, "i1+i2");
    EXPECT_EQ(d->west->text(), "I1+I2");
    // Return stores the formula for answer 3 and evaluates it as 4 + 6 = 10. It also copies the
    // formula into equat1, even though answer 1 is the active one.
    QTest::keyClick(d->west, Qt::Key_Return);
    EXPECT_EQ(vortex().formula(3), "I1+I2");
    EXPECT_EQ(w->A[3]->text(), "10");
    EXPECT_EQ(equat1()->text(), "I1+I2");
    EXPECT_EQ(vortex().formula(1), "");  // the active answer's own formula is untouched
    // After Enter the dialog is deleted, not just hidden, once pending deletes run.
    FlushToolDeletes();
    EXPECT_EQ(Valid1(), nullptr);
}

TEST_F(FormulaDataTest, TheFieldDropsCharactersSilently)
{
    FormulaDataDialog *d = openFromPopup(2);
    d->west->clear();
    // Every character except the letter is thrown away without a message, and the letter is
    // upper-cased.
    QTest::keyClicks(d->west, "=$,!@#%&\\a");
    EXPECT_EQ(d->west->text(), "A");
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(FormulaDataTest, EnterByClickOnAnEmptyFieldRemovesTheFormula)
{
    vortex().setFormula(4, "I1 + 1");
    FormulaDataDialog *d = openFromPopup(4);
    d->west->clear();
    // Label2 works as Enter. With an empty field, the formula is removed and the answer shows an
    // error text.
    QTest::mouseClick(d->Label2, Qt::LeftButton);
    EXPECT_EQ(vortex().formula(4), "");
    EXPECT_EQ(w->A[4]->text(), "*ERR-?");
    EXPECT_FALSE(d->isVisible());
}

TEST_F(FormulaDataTest, ClearEmptiesFormulaAndAnswerAndStaysOpen)
{
    vortex().setFormula(3, "I1 + 1");
    w->A[3]->setText("5");
    equat1()->setText("keep");
    FormulaDataDialog *d = openFromPopup(3);
    // Label3 clears the formula, the answer box and the field. Label12 then reports the answer as
    // 0, the dialog stays open and equat1 keeps its text.
    QTest::mouseClick(d->Label3, Qt::LeftButton);
    EXPECT_EQ(vortex().formula(3), "");
    EXPECT_EQ(w->A[3]->text(), "");
    EXPECT_EQ(d->west->text(), "");
    EXPECT_EQ(d->Label12->text(), "Answer 3 = 0");
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(equat1()->text(), "keep");
}

TEST_F(FormulaDataTest, RevealShowsTheFormulaInTheBoxAndCloses)
{
    vortex().setFormula(2, "(I1 + I2) * I3");
    w->A[2]->setText("9");
    FormulaDataDialog *d = openFromPopup(2);
    // Label4 writes the stored formula itself into the answer box and closes the dialog.
    QTest::mouseClick(d->Label4, Qt::LeftButton);
    EXPECT_EQ(w->A[2]->text(), "(I1 + I2) * I3");
    EXPECT_EQ(vortex().formula(2), "(I1 + I2) * I3");
    EXPECT_FALSE(d->isVisible());

    // Reveal on an answer without a formula empties its box.
    w->A[5]->setText("3");
    d = openFromPopup(5);
    QTest::mouseClick(d->Label4, Qt::LeftButton);
    EXPECT_EQ(w->A[5]->text(), "");
}

TEST_F(FormulaDataTest, ASecondOpeningRetargetsTheOpenDialog)
{
    vortex().setFormula(1, "I1");
    vortex().setFormula(6, "I2 + I3");
    FormulaDataDialog *first = openFromPopup(1);
    // Opening for answer 6 reuses the dialog already open and refills its fields.
    FormulaDataDialog *second = openFromPopup(6);
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->Text1->text(), "6");
    EXPECT_EQ(second->west->text(), "I2 + I3");
    EXPECT_EQ(second->Label6->text(), "Answer 6 Formula Data");
}

TEST_F(FormulaDataTest, AnInvalidCharacterClosesTheDialogAndLeavesTheFormulaBox)
{
    equat1()->setText("before");
    FormulaDataDialog *d = openFromPopup(2);
    d->west->setText("I1 + X");
    // X is not accepted, so the dialog closes with the message. The formula text is still stored,
    // and equat1 is left alone.
    QTest::mouseClick(d->Label2, Qt::LeftButton);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(interaction.messages(), QStringList{"Invalid: Check equation or use Drag&Drop Operators instead."});
    EXPECT_EQ(vortex().formula(2), "I1 + X");
    EXPECT_EQ(equat1()->text(), "before");
}

TEST_F(FormulaDataTest, UnbalancedBracketsOpenTheAnalysisAndEnterGoesOn)
{
    FormulaDataDialog *d = openFromPopup(2);
    d->west->setText("(I1 + 2");
    // The unbalanced formula puts a Missing ) notice into the answer, shows the results window,
    // and highlights equat1 with the formula in it.
    QTest::keyClick(d->west, Qt::Key_Return);
    EXPECT_EQ(w->A[2]->text(), "Missing  )");
    ASSERT_NE(results(), nullptr);
    EXPECT_TRUE(results()->isVisible());
    EXPECT_EQ(equat1()->backColor(), HighlightColor);
    EXPECT_EQ(equat1()->text(), "(I1 + 2");
    EXPECT_FALSE(d->isVisible());
}

TEST_F(FormulaDataTest, ASubstitutionFailureKeepsTheDialogOpen)
{
    // 1E400 in I1 makes substitution fail. The formula is stored, but no answer and no message are
    // written, and the dialog stays open.
    input(1, "1E400");
    w->A[2]->setText("5");
    equat1()->setText("before");
    FormulaDataDialog *d = openFromPopup(2);
    d->west->setText("I1 + 1");
    QTest::mouseClick(d->Label2, Qt::LeftButton);
    EXPECT_EQ(vortex().formula(2), "I1 + 1");
    EXPECT_EQ(w->A[2]->text(), "5");
    EXPECT_EQ(equat1()->text(), "before");
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(FormulaDataTest, CommandsAfterTheSchemeClosedWorkOnAFreshScheme)
{
    FormulaDataDialog *d = openFromPopup(3);
    // With the scheme window closed and deleted, the dialog still holds its answer number.
    CloseSchemeWindow();
    FlushToolDeletes();
    ASSERT_EQ(frmCustom(), nullptr);
    d->west->setText("2 * 3");
    // Enter opens a fresh scheme, stores the formula for answer 3 and evaluates 2 * 3 = 6 there,
    // in a box that stays hidden.
    QTest::mouseClick(d->Label2, Qt::LeftButton);
    w = frmCustom();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(vortex().formula(3), "2 * 3");
    EXPECT_EQ(w->A[3]->text(), "6");
    EXPECT_TRUE(w->A[3]->isHidden());
}

TEST_F(FormulaDataTest, CloseAndHoverMarks)
{
    FormulaDataDialog *d = openFromPopup(1);
    QTest::mouseMove(d->Label3);
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), d->Label3->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // HoverMark goes to 1 when a move reaches Label3, and back to 0 once a move reaches Label5.
    QApplication::sendEvent(d->Label3, &move);
    EXPECT_EQ(d->Label3->property("HoverMark").toInt(), 1);
    QMouseEvent away(QEvent::MouseMove, QPointF(3, 3), d->Label5->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(d->Label5, &away);
    EXPECT_EQ(d->Label3->property("HoverMark").toInt(), 0);
    EXPECT_EQ(d->Label3->cursor().shape(), Qt::PointingHandCursor);

    // Image2 closes the dialog.
    QTest::mouseClick(d->Image2, Qt::LeftButton);
    EXPECT_FALSE(d->isVisible());
}

TEST_F(FormulaDataTest, DraggingTheTitleMovesTheDialog)
{
    FormulaDataDialog *d = openFromPopup(1);
    const QPoint before = d->pos();
    // Pressed at (20, 10) and moved to (50, 30) with the left button held, the dialog follows by
    // (30, 20).
    QTest::mousePress(d->Label9, Qt::LeftButton, {}, QPoint(20, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 30), d->Label9->mapToGlobal(QPointF(50, 30)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d->Label9, &move);
    EXPECT_EQ(d->pos(), before + QPoint(30, 20));
    // The right button alone does not drag.
    QMouseEvent right(QEvent::MouseMove, QPointF(80, 30), d->Label9->mapToGlobal(QPointF(80, 30)), Qt::NoButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(d->Label9, &right);
    // A move with only the right button held leaves the position as it was.
    EXPECT_EQ(d->pos(), before + QPoint(30, 20));
}

// Opened, the dialog takes the keyboard: typing goes into its field and not
// into the answer box that had the focus. (The offscreen platform activates
// every window it shows; run on a display, QT_QPA_PLATFORM=xcb, to see the
// activation itself checked.)
TEST_F(FormulaDataTest, OpeningGivesTheFieldTheKeyboard)
{
    w->show();
    w->activateWindow();
    w->A[4]->show();
    // The answer box holds the focus before the dialog opens, so the checks can show that the
    // focus moved.
    w->A[4]->setFocus();
    QApplication::processEvents();
    FormulaDataDialog *d = openFromPopup(4);
    ASSERT_NE(d, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), d);
    EXPECT_EQ(QApplication::focusWidget(), d->west);
    QTest::keyClicks(QApplication::focusWidget(), "i1");
    EXPECT_EQ(d->west->text(), "I1");
    // A4 keeps its 0, because the typed i1 went into the field as I1.
    EXPECT_EQ(w->A[4]->text(), "0");
}
