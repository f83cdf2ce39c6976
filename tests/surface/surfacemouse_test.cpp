// The bare surface: band, cross, the two popups and the colours of a move and a click.
#include "surfacefixture.h"

#include "common/vbcolor.h"
#include "surface/twipwidgets.h"

#include <QCheckBox>
#include <QMenu>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QPointer>
#include <functional>

#include "surface/shapes.h"
#include <QTest>

TEST_F(SchemeTest, SelectionHoldsForCornersFromStartInclusiveToEndExclusive)
{
    w->SelStartX = 1000;
    w->SelStartY = 2000;
    w->SelEndX = 4000;
    w->SelEndY = 5000;
    struct Case { float left, top; bool in; };
    const Case cases[] = {
        {1000, 2000, true},    {999.5f, 2000, false}, {1000, 1999.5f, false}, {3999.5f, 4999.5f, true},
        {4000, 3000, false},   {3000, 5000, false},   {4000, 5000, false},    {2500, 3500, true},
        {500, 1500, false},    {4500, 3000, false},
    };
    QWidget *box = w->T[7];
    for (const Case &c : cases) {
        box->setProperty("Left", c.left);
        box->setProperty("Top", c.top);
        EXPECT_EQ(w->IsInSelection(box), c.in) << c.left << "," << c.top;
    }
    // Neither the box's size nor its visibility counts.
    box->setProperty("Left", 500.0f);
    box->setProperty("Top", 1500.0f);
    box->setProperty("Width", 10000.0f);
    box->setProperty("Height", 10000.0f);
    EXPECT_FALSE(w->IsInSelection(box));
    box->setProperty("Left", 1000.0f);
    box->setProperty("Top", 2000.0f);
    box->setProperty("Visible", false);
    EXPECT_TRUE(w->IsInSelection(box));
}

TEST_F(SchemeTest, ANeverPlacedBoxCountsWhereItsDesignPlaceLies)
{
    struct Case { QWidget *box; };
    const Case cases[] = {{w->L[1]}, {w->L[20]}, {w->T[1]}, {w->T[60]}, {w->A[12]}};
    for (const Case &c : cases) {
        const float left = c.box->property("Left").toFloat(), top = c.box->property("Top").toFloat();
        w->SelStartX = left;
        w->SelStartY = top;
        w->SelEndX = left + 1;
        w->SelEndY = top + 1;
        EXPECT_TRUE(w->IsInSelection(c.box)) << c.box->objectName().toStdString();
    }
    // A band can start no higher than the tool strip's lower edge: no never-placed
    // input or answer box lies in one, while every never-placed label does.
    w->SelStartX = 0;
    w->SelStartY = 880;
    w->SelEndX = 30000;
    w->SelEndY = 30000;
    for (int n = 1; n <= 60; ++n)
        EXPECT_FALSE(w->IsInSelection(w->T[n])) << n;
    for (int n = 1; n <= 12; ++n)
        EXPECT_FALSE(w->IsInSelection(w->A[n])) << n;
    for (int n = 1; n <= 20; ++n)
        EXPECT_TRUE(w->IsInSelection(w->L[n])) << n;
}

TEST_F(SchemeTest, OperatePopupOpensOnlyForALeftBandMoreThan200RightAndDown)
{
    struct Case { Qt::MouseButton button; float dx, dy; bool opens; };
    const Case cases[] = {
        {Qt::LeftButton, 201, 201, true},    {Qt::LeftButton, 200, 201, false}, {Qt::LeftButton, 201, 200, false},
        {Qt::LeftButton, 200, 200, false},   {Qt::LeftButton, 0, 0, false},     {Qt::LeftButton, -500, -500, false},
        {Qt::LeftButton, 500, -500, false},  {Qt::MiddleButton, 500, 500, false}, {Qt::LeftButton, 200.5f, 3000, true},
    };
    for (const Case &c : cases) {
        interaction.calls.clear();
        w->pressStep(c.button, 1000, 2000);
        w->moveStep(c.button, 1000 + c.dx, 2000 + c.dy);
        EXPECT_TRUE(w->bandShown());
        w->releaseStep(c.button, 1000 + c.dx, 2000 + c.dy);
        const auto popups = interaction.callsOf("popup");
        ASSERT_EQ(popups.size(), c.opens ? 1 : 0) << c.dx << "," << c.dy;
        if (c.opens) {
            EXPECT_EQ(popups[0].text, "mnuOperate");
        }
        EXPECT_FALSE(w->MouseHeld);
        w->clickStep();
        EXPECT_FALSE(w->bandShown());
    }
}

TEST_F(SchemeTest, ReleaseComparesWithTheLastMoveTheSurfaceSaw)
{
    w->moveStep(Qt::NoButton, 5000, 5000);
    w->pressStep(Qt::LeftButton, 5000, 5000);
    w->releaseStep(Qt::LeftButton, 9000, 9000);
    EXPECT_TRUE(interaction.callsOf("popup").isEmpty());
}

TEST_F(SchemeTest, LeftPressMovesTheCrossToTheBandStart)
{
    w->pressStep(Qt::LeftButton, 4000, 3000);
    EXPECT_TRUE(w->MouseHeld);
    EXPECT_FLOAT_EQ(w->cross->left(), 3920);
    EXPECT_FLOAT_EQ(w->cross->top(), 2870);
    w->moveStep(Qt::LeftButton, 2000, 1500);  // dragged up and to the left
    w->releaseStep(Qt::LeftButton, 2000, 1500);
    EXPECT_FLOAT_EQ(w->cross->left(), 3920);
    EXPECT_FLOAT_EQ(w->cross->top(), 2870);
    EXPECT_TRUE(interaction.callsOf("popup").isEmpty());
    // The middle button starts a band but moves no cross.
    w->pressStep(Qt::MiddleButton, 6000, 6000);
    EXPECT_FLOAT_EQ(w->cross->left(), 3920);
    EXPECT_TRUE(w->MouseHeld);
}

TEST_F(SchemeTest, RightPressOpensTheSchemePopupAndEndsThePress)
{
    w->pressStep(Qt::RightButton, 4000, 3000);
    const auto popups = interaction.callsOf("popup");
    ASSERT_EQ(popups.size(), 1);
    EXPECT_EQ(popups[0].text, "mnuPopup");
    EXPECT_EQ(popups[0].items,
              QStringList({"Clear All Inputs", "Clear All Answers", "Unselect Answers", "Undo Box (disabled)"}));
    EXPECT_FALSE(w->MouseHeld);
    EXPECT_FLOAT_EQ(w->cross->left(), 1560);  // a right press leaves the cross
    EXPECT_FLOAT_EQ(w->SelStartX, 4000);
    // No band follows the pointer afterwards.
    w->moveStep(Qt::NoButton, 6000, 6000);
    EXPECT_FALSE(w->bandShown());
    // "Undo Box" follows the grouping state.
    w->mnuRemove->setEnabled(true);
    w->pressStep(Qt::RightButton, 4000, 3000);
    EXPECT_EQ(interaction.callsOf("popup").last().items.last(), "Undo Box");
}

TEST_F(SchemeTest, ClearAllInputsWritesZeroEverywhereAndRecalculates)
{
    vortex().setFormula(1, "I1 + I2 + 5");
    w->T[1]->setText("2");
    w->T[2]->setText("3");
    ASSERT_EQ(w->A[1]->text(), "10");
    interaction.popupChoices << "Clear All Inputs";
    w->pressStep(Qt::RightButton, 4000, 3000);
    for (int n = 1; n <= 60; ++n)
        EXPECT_EQ(w->T[n]->text(), "0") << n;
    EXPECT_EQ(w->A[1]->text(), "5");
    EXPECT_EQ(vortex().formula(1), "I1 + I2 + 5");
}

TEST_F(SchemeTest, ClearAllAnswersKeepsFormulasForTheNextRecalculation)
{
    vortex().setFormula(2, "I1 * 3");
    w->T[1]->setText("2");
    w->A[5]->setText("9");
    ASSERT_EQ(w->A[2]->text(), "6");
    w->clearAllAnswers();
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(w->A[n]->text(), "0") << n;
    w->T[1]->setText("4");
    EXPECT_EQ(w->A[2]->text(), "12");
    EXPECT_EQ(w->A[5]->text(), "0");
}

TEST_F(SchemeTest, MoveAndClickGiveTheBoxesTheirRestingColours)
{
    w->A[4]->setProperty("BackColor", HighlightColor);
    w->T[9]->setProperty("BackColor", HighlightColor);
    w->HoverFormula = "I9 + A4";
    w->Label13->setText("Section 3");
    w->moveStep(Qt::NoButton, 3000, 3000);
    EXPECT_TRUE(w->HoverFormula.isEmpty());
    EXPECT_TRUE(w->Label13->text().isEmpty());
    for (int n = 1; n <= 60; ++n)
        EXPECT_EQ(w->T[n]->property("BackColor").toUInt(), InputMovedColor) << n;
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(w->A[n]->property("BackColor").toUInt(), AnswerColor) << n;
    EXPECT_FLOAT_EQ(w->SelEndX, 3000);
    w->clickStep();
    for (int n = 1; n <= 60; ++n)
        EXPECT_EQ(w->T[n]->property("BackColor").toUInt(), VbWhite) << n;
}

TEST_F(SchemeTest, RealMouseGestureDrawsTheBandOpensOperateAndTheClickErasesIt)
{
    w->showNormal();
    w->resize(900, 650);
    QApplication::processEvents();
    const QPoint start(200, 200), end(240, 250);  // 600 x 750 twips
    QTest::mousePress(w, Qt::LeftButton, {}, start);
    EXPECT_TRUE(w->MouseHeld);
    EXPECT_FLOAT_EQ(w->SelStartX, 3000);
    EXPECT_FLOAT_EQ(w->SelStartY, 3000);
    EXPECT_FLOAT_EQ(w->cross->left(), 2920);
    QMouseEvent move(QEvent::MouseMove, QPointF(end), w->mapToGlobal(QPointF(end)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    EXPECT_TRUE(w->bandShown());
    EXPECT_FLOAT_EQ(w->SelEndX, 3600);
    EXPECT_FLOAT_EQ(w->SelEndY, 3750);
    // The band is drawn in pen colour 1 from the press to the pointer.
    const QImage shot = w->grab().toImage();
    EXPECT_EQ(shot.pixelColor(start.x() + 10, start.y()), VbColor(1));
    EXPECT_EQ(shot.pixelColor(end.x(), end.y() - 10), VbColor(1));
    EXPECT_NE(shot.pixelColor(start.x() + 10, start.y() + 10), VbColor(1));

    interaction.popupChoices << "Grouping Box";
    bool grouped = false;
    QObject::connect(w->mnuGroup, &QAction::triggered, [&] {
        grouped = true;
        EXPECT_FLOAT_EQ(w->SelEndX, 3600);  // the item reads the band unchanged
    });
    QTest::mouseRelease(w, Qt::LeftButton, {}, end);
    ASSERT_EQ(interaction.callsOf("popup").size(), 1);
    EXPECT_EQ(interaction.callsOf("popup")[0].text, "mnuOperate");
    EXPECT_TRUE(grouped);
    EXPECT_FALSE(w->MouseHeld);
    // The release gave the Equation Box the focus; the click removed the band.
    EXPECT_FALSE(w->bandShown());
}

TEST_F(SchemeTest, PressesOnControlsAreNotSurfacePresses)
{
    w->showNormal();
    w->resize(900, 650);
    QApplication::processEvents();
    w->T[3]->setProperty("Left", 3000.0f);
    w->T[3]->setProperty("Top", 3000.0f);
    w->T[3]->setProperty("Visible", true);
    const QPoint onBox = w->T[3]->geometry().center();
    w->moveStep(Qt::NoButton, 100, 100);
    QMouseEvent move(QEvent::MouseMove, QPointF(onBox), w->mapToGlobal(QPointF(onBox)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);  // passed on by a control: not the surface's move
    EXPECT_FLOAT_EQ(w->SelEndX, 100);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(onBox), w->mapToGlobal(QPointF(onBox)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    EXPECT_FALSE(w->MouseHeld);
    EXPECT_FLOAT_EQ(w->cross->left(), 1560);
    // Grid lines and grouping rectangles do not cover the surface.
    w->Check1->setChecked(true);
    w->Shape1[0]->show();
    const QPoint onShape = w->Shape1[0]->geometry().center();
    QTest::mousePress(w, Qt::LeftButton, {}, onShape);
    EXPECT_TRUE(w->MouseHeld);
    QTest::mouseRelease(w, Qt::LeftButton, {}, onShape);
}

namespace {
// What the screen shows of the window now, without painting it again.
QImage OnScreen(SchemeWindow *w)
{
    QApplication::processEvents();
    return w->screen()->grabWindow(w->winId()).toImage();
}
bool BandAt(const QImage &shot, QPoint p) { return shot.pixelColor(p) == VbColor(1); }
// Moves the pointer over the window with these buttons held.
void MoveTo(SchemeWindow *w, QPoint p, Qt::MouseButtons held)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}
} // namespace

class SurfaceGestureTest : public SchemeTest {
protected:
    void SetUp() override
    {
        SchemeTest::SetUp();
        w->showNormal();
        w->resize(900, 650);
        QApplication::processEvents();
    }
    // A band dragged with the middle button from a to b and let go there.
    void middleBand(QPoint a, QPoint b)
    {
        QTest::mousePress(w, Qt::MiddleButton, {}, a);
        MoveTo(w, b, Qt::MiddleButton);
        QTest::mouseRelease(w, Qt::MiddleButton, {}, b);
    }
};

TEST_F(SurfaceGestureTest, APlainLeftClickOnTheBareSurfaceRunsTheClickStep)
{
    // A click on the cross where the window put it, one where the cross is not, and
    // one again on that point, where the last press left the cross.
    const QPoint crossCentre = w->cross->geometry().center();
    const QPoint points[] = {crossCentre, QPoint(300, 260), QPoint(300, 260)};
    for (const QPoint p : points) {
        SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
        w->moveStep(Qt::NoButton, 100, 100);  // inputs take the moved colour
        w->A[2]->setProperty("BackColor", HighlightColor);
        middleBand(QPoint(420, 300), QPoint(500, 380));
        ASSERT_TRUE(w->bandShown());

        QTest::mouseClick(w, Qt::LeftButton, {}, p);
        EXPECT_FLOAT_EQ(w->cross->left(), float(p.x() * 15 - 80));
        EXPECT_FLOAT_EQ(w->cross->top(), float(p.y() * 15 - 130));
        for (int n = 1; n <= 60; ++n)
            EXPECT_EQ(w->T[n]->property("BackColor").toUInt(), VbWhite) << n;
        for (int n = 1; n <= 12; ++n)
            EXPECT_EQ(w->A[n]->property("BackColor").toUInt(), AnswerColor) << n;
        EXPECT_FALSE(w->bandShown());
        EXPECT_FALSE(BandAt(OnScreen(w), QPoint(460, 300)));
    }
}

TEST_F(SurfaceGestureTest, AfterTheSchemePopupNoBandFollowsThePointer)
{
    middleBand(QPoint(100, 100), QPoint(200, 180));
    ASSERT_TRUE(BandAt(OnScreen(w), QPoint(150, 100)));

    // A right press and its popup, dismissed; then the pointer moves on.
    QTest::mousePress(w, Qt::RightButton, {}, QPoint(400, 300));
    ASSERT_EQ(interaction.callsOf("popup").size(), 1);
    EXPECT_FALSE(w->MouseHeld);
    for (const QPoint p : {QPoint(500, 420), QPoint(560, 470)}) {
        MoveTo(w, p, Qt::NoButton);
        w->repaint();
        const QImage shot = OnScreen(w);
        // Neither a band from the right press to the pointer nor the old band.
        EXPECT_FALSE(BandAt(shot, QPoint(450, 300)));
        EXPECT_FALSE(BandAt(shot, QPoint(p.x(), 350)));
        EXPECT_FALSE(BandAt(shot, QPoint(150, 100)));
        EXPECT_FALSE(BandAt(shot, QPoint(200, 150)));
        EXPECT_FALSE(w->bandShown());
    }
}

TEST_F(SurfaceGestureTest, OnlyTheHeldButtonsBandShowsAndItStaysWhereItWasLetGo)
{
    middleBand(QPoint(100, 100), QPoint(200, 180));
    // Let go, the band stays where it was drawn while the pointer moves on.
    MoveTo(w, QPoint(600, 500), Qt::NoButton);
    QImage shot = OnScreen(w);
    EXPECT_TRUE(BandAt(shot, QPoint(150, 100)));
    EXPECT_TRUE(BandAt(shot, QPoint(200, 150)));
    EXPECT_FALSE(BandAt(shot, QPoint(400, 180)));

    // A new band with the left button: only it shows, while it is dragged.
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(300, 300));
    MoveTo(w, QPoint(340, 330), Qt::LeftButton);
    MoveTo(w, QPoint(380, 360), Qt::LeftButton);
    shot = OnScreen(w);
    EXPECT_FALSE(BandAt(shot, QPoint(150, 100)));
    EXPECT_FALSE(BandAt(shot, QPoint(200, 150)));
    EXPECT_FALSE(BandAt(shot, QPoint(340, 330)));  // the previous corner of this band
    EXPECT_TRUE(BandAt(shot, QPoint(340, 300)));
    EXPECT_TRUE(BandAt(shot, QPoint(380, 330)));
    // Any repaint while it is held keeps it.
    w->repaint();
    EXPECT_TRUE(BandAt(OnScreen(w), QPoint(340, 360)));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(380, 360));
    EXPECT_FALSE(w->bandShown());
}

TEST_F(SurfaceGestureTest, TheBandStaysWhileTheSelectionPopupIsOpenAndGoesWithTheClick)
{
    interaction.popupChoices << "Sum of Selection";
    bool seen = false;
    QObject::connect(w->mnuAdd, &QAction::triggered, w, [&] {
        seen = true;
        w->repaint();  // the item's own drawing repaints the window
        const QImage shot = OnScreen(w);
        EXPECT_TRUE(BandAt(shot, QPoint(250, 200)));
        EXPECT_TRUE(BandAt(shot, QPoint(300, 250)));
    });
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(200, 200));
    MoveTo(w, QPoint(300, 300), Qt::LeftButton);
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_TRUE(seen);
    EXPECT_FALSE(w->bandShown());
    EXPECT_FALSE(BandAt(OnScreen(w), QPoint(250, 200)));
}

TEST_F(SurfaceGestureTest, ARepaintTakesAwayABandNobodyDrags)
{
    middleBand(QPoint(100, 100), QPoint(200, 180));
    ASSERT_TRUE(w->bandShown());
    // A repaint elsewhere (a caret blinking in a box, say) leaves it.
    w->repaint(QRect(400, 300, 60, 30));
    EXPECT_TRUE(w->bandShown());
    EXPECT_TRUE(BandAt(OnScreen(w), QPoint(150, 100)));
    // A repaint over any part of it takes all of it.
    w->repaint(QRect(90, 90, 30, 30));
    QApplication::processEvents();
    EXPECT_FALSE(w->bandShown());
    const QImage shot = OnScreen(w);
    EXPECT_FALSE(BandAt(shot, QPoint(100, 100)));
    EXPECT_FALSE(BandAt(shot, QPoint(150, 180)));
    EXPECT_FALSE(BandAt(shot, QPoint(200, 150)));
}

namespace {

// Answers every popup and message by closing the scheme window, and lets the
// window's deferred deletion run before the call returns, as the menu's and the
// message box's own event loops do: the close image, a template or quitting
// reached while the popup is open.
class ClosingInteraction : public ScriptedInteraction {
public:
    QAction *popup(QMenu *menu, const QPoint &at) override
    {
        ScriptedInteraction::popup(menu, at);
        closeWindow();
        return nullptr;
    }
    int message(const QString &text, const QString &title, MsgButtons buttons, MsgIcon icon) override
    {
        const int answer = ScriptedInteraction::message(text, title, buttons, icon);
        closeWindow();
        return answer;
    }
    static void closeWindow()
    {
        CloseSchemeWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

void SendMouseEvent(QWidget *target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

}  // namespace

TEST_F(SchemeTest, AWindowClosedWhileItsPopupOrMessageIsOpenIsNotTouchedAfterwards)
{
    struct Case {
        const char *what;
        std::function<void(SchemeWindow *)> act;
    };
    const Case cases[] = {
        {"surface popup", [](SchemeWindow *s) {
             SendMouseEvent(s, QEvent::MouseButtonPress, QPoint(200, 200), Qt::RightButton, Qt::RightButton);
         }},
        {"Operate popup", [](SchemeWindow *s) {
             SendMouseEvent(s, QEvent::MouseButtonPress, QPoint(200, 200), Qt::LeftButton, Qt::LeftButton);
             SendMouseEvent(s, QEvent::MouseMove, QPoint(260, 260), Qt::NoButton, Qt::LeftButton);
             SendMouseEvent(s, QEvent::MouseButtonRelease, QPoint(260, 260), Qt::LeftButton, Qt::NoButton);
         }},
        {"label menu", [](SchemeWindow *s) {
             s->L[1]->setVisibleBox(true);
             SendMouseEvent(s->L[1]->viewport(), QEvent::MouseButtonPress, QPoint(3, 3), Qt::RightButton,
                            Qt::RightButton);
         }},
        {"answer Enter that fails", [](SchemeWindow *s) {
             QString formula = "1";
             for (int i = 0; i < 60; ++i)
                 formula += " + 1";  // more terms than the evaluator's table holds
             s->A[1]->setVisibleBox(true);
             s->A[1]->setText(formula);
             QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
             QApplication::sendEvent(s->A[1], &enter);
         }},
        {"no more input boxes", [](SchemeWindow *s) {
             s->Text1->setText("61");
             s->addInputBox();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (!frmCustom())
            OpenSchemeWindow();
        w = frmCustom();
        ASSERT_NE(w, nullptr);
        w->showNormal();
        w->resize(900, 650);
        QApplication::processEvents();
        const QPointer<SchemeWindow> watched(w);
        {
            ClosingInteraction closing;
            c.act(w);
            EXPECT_EQ(closing.calls.size(), 1);
        }
        setInteraction(&interaction);
        EXPECT_TRUE(watched.isNull());
        EXPECT_EQ(frmCustom(), nullptr);
        w = nullptr;
    }
    // The program runs on: a fresh window takes a press as ever.
    OpenSchemeWindow();
    w = frmCustom();
    ASSERT_NE(w, nullptr);
    w->pressStep(Qt::LeftButton, 3000, 3000);
    EXPECT_TRUE(w->MouseHeld);
}
