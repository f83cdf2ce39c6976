// Choosing and clearing the active answer.
#include "surfacefixture.h"

#include "common/vbcolor.h"
#include "surface/twipwidgets.h"

#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

// Checks every mirror of the active answer k at once: the window's number, exactly one of the
// twelve selectors checked, the shared label and AB box text, and the wizard and Label20 state; k
// = 0 means no active answer.
static void ExpectActive(SchemeWindow *w, int k)
{
    SharedControls &s = Shared();
    EXPECT_EQ(w->ActiveAnswerNumber(), k);
    for (int j = 1; j <= 12; ++j)
        EXPECT_EQ(w->Option[j]->isChecked(), j == k) << j;
    EXPECT_EQ(s.lblABox->text(), k ? QStringLiteral("Answer %1 Active").arg(k) : QStringLiteral("No Active Answers"));
    EXPECT_EQ(s.AB->text(), QString::number(k));
    EXPECT_EQ(s.lblWizard->isEnabled(), k != 0);
    EXPECT_EQ(s.Label20->isHidden(), k != 0);
}

// A selector must be shown to be clickable; the click makes its answer active, copies its formula
// into equat1 and highlights only its answer box.
TEST_F(SchemeTest, ClickingASelectorMakesItsAnswerActive)
{
    vortex().setFormula(3, "I1 + I2");
    w->A[3]->setText("7");
    w->Option[3]->show();
    // A real mouse click, so the selector reacts as it does to a user.
    QTest::mouseClick(w->Option[3], Qt::LeftButton, {}, QPoint(6, w->Option[3]->height() / 2));
    ExpectActive(w, 3);
    EXPECT_EQ(Shared().equat1->text(), "I1 + I2");
    for (int j = 1; j <= 12; ++j)
        EXPECT_EQ(w->A[j]->property("BackColor").toUInt(), j == 3 ? HighlightColor : AnswerColor) << j;
    EXPECT_EQ(w->A[3]->text(), "7");  // outside build mode the box keeps its value

    // Clicking the set selector again leaves it set.
    QTest::mouseClick(w->Option[3], Qt::LeftButton, {}, QPoint(6, w->Option[3]->height() / 2));
    ExpectActive(w, 3);

    // Another selector takes over; the first clears itself.
    w->Option[5]->show();
    // Setting the check from code takes the same path as a click: every mirror follows.
    w->Option[5]->setChecked(true);
    ExpectActive(w, 5);
    // Answer 5 has no formula, so equat1 empties.
    EXPECT_EQ(Shared().equat1->text(), "");
    EXPECT_EQ(w->A[3]->property("BackColor").toUInt(), AnswerColor);
    EXPECT_EQ(w->A[5]->property("BackColor").toUInt(), HighlightColor);
}

TEST_F(SchemeTest, ChoosingAnAnswerInBuildModeEmptiesItsBox)
{
    w->A[3]->setText("12.5");
    w->Check3->setChecked(true);
    w->Option[3]->show();
    w->Option[3]->setChecked(true);
    EXPECT_EQ(w->A[3]->text(), "");
    EXPECT_EQ(w->ActiveAnswerNumber(), 3);
}

TEST_F(SchemeTest, UnselectAnswersClearsEveryMirrorAndKeepsTexts)
{
    w->A[2]->setText("4");
    w->Option[2]->show();
    w->Option[2]->setChecked(true);
    w->Check3->setChecked(true);
    // Text typed after activation must survive the unselect, as must build mode.
    w->A[2]->setText("I1 + ");
    w->mnuUnAns->trigger();
    ExpectActive(w, 0);
    EXPECT_EQ(Shared().equat1->text(), "");
    for (int j = 1; j <= 12; ++j)
        EXPECT_EQ(w->A[j]->property("BackColor").toUInt(), AnswerColor) << j;
    EXPECT_EQ(w->A[2]->text(), "I1 + ");
    EXPECT_TRUE(w->Check3->isChecked());
    // The selector can be chosen again afterwards.
    w->Option[2]->setChecked(true);
    ExpectActive(w, 2);
}

TEST_F(SchemeTest, UnselectAnswersIsReachableFromTheSurfacePopup)
{
    w->Option[1]->show();
    w->Option[1]->setChecked(true);
    // The scripted popup picks this item by caption when the right press on the bare surface opens
    // the surface menu.
    interaction.popupChoices << "Unselect Answers";
    w->pressStep(Qt::RightButton, 3000, 3000);
    ExpectActive(w, 0);
}

TEST_F(SchemeTest, AHiddenSelectorCannotBeClicked)
{
    ASSERT_TRUE(w->Option[6]->isHidden());
    // The click at the hidden selector's centre reaches the window underneath and activates
    // nothing.
    QTest::mouseClick(w, Qt::LeftButton, {}, w->Option[6]->geometry().center());
    EXPECT_EQ(w->ActiveAnswerNumber(), 0);
}
