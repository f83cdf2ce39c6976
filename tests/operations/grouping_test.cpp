// Grouping rectangles: "Grouping Box", "Undo Box", the counter, the two items'
// availability and the label colours.
#include "operationsfixture.h"

#include "common/vbcolor.h"
#include "surface/shapes.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QApplication>

#include "files/schemereader.h"
#include "files/schemewriter.h"

class GroupingTest : public OperationsTest {
protected:
    void group(float x1, float y1, float x2, float y2) { band(x1, y1, x2, y2, "Grouping Box"); }
    // The right press lands at a spot clear of the boxes these tests place.
    void undo() { rightPress(12000, 9000, "Undo Box"); }
    // The counter holds the number the next rectangle will get: "1" when none is shown.
    QString counter() const { return w->Text3[1]->text(); }
    bool groupOffered()
    {
        // The band runs with the empty choice, which dismisses the popup. It still adds a recorded
        // popup call.
        band(100, 1000, 400, 1300, "");
        return !interaction.callsOf("popup").last().items.contains("Grouping Box (disabled)");
    }
    bool undoOffered()
    {
        rightPress(12000, 9000, "");
        return !interaction.callsOf("popup").last().items.contains("Undo Box (disabled)");
    }
    void expectColours(const LabelBox *l, uint back, uint fore, const char *what)
    {
        EXPECT_EQ(l->BackColor(), back) << what << " L" << l->number();
        EXPECT_EQ(l->ForeColor(), fore) << what << " L" << l->number();
    }
    std::vector<int> shownRectangles() const
    {
        std::vector<int> shown;
        // Shape1[0..6] are reported as rectangle numbers 1..7.
        for (int i = 0; i <= 6; ++i)
            if (w->Shape1[i]->visibleFlag())
                shown.push_back(i + 1);
        return shown;
    }
};

TEST_F(GroupingTest, AFreshWindowOffersGroupingAndGreysUndo)
{
    EXPECT_EQ(counter(), "1");
    EXPECT_TRUE(groupOffered());
    EXPECT_FALSE(undoOffered());
    EXPECT_TRUE(shownRectangles().empty());
    // Choosing the greyed item does nothing.
    undo();
    EXPECT_EQ(counter(), "1");
}

TEST_F(GroupingTest, AFreshWindowHoldsTheSevenRectanglesHiddenAtTheirDesignPlaces)
{
    const float places[7][2] = {{11160, 3240}, {10800, 4080}, {10800, 4800}, {10680, 5520},
                                {10800, 6120}, {10800, 6840}, {10800, 7440}};
    for (int i = 0; i < 7; ++i) {
        ShapeBox *r = w->Shape1[i];
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->objectName(), QStringLiteral("Shape1(%1)").arg(i));
        EXPECT_FALSE(r->visibleFlag()) << i;
        EXPECT_FLOAT_EQ(r->left(), places[i][0]) << i;
        EXPECT_FLOAT_EQ(r->top(), places[i][1]) << i;
        EXPECT_FLOAT_EQ(r->width_(), 615) << i;
        EXPECT_FLOAT_EQ(r->height_(), 615) << i;
    }
    // Placed over a band and taken back, rectangle 1 keeps the band's place while hidden.
    group(2000, 3000, 2600, 3700);
    undo();
    EXPECT_FALSE(w->Shape1[0]->visibleFlag());
    EXPECT_FLOAT_EQ(w->Shape1[0]->left(), 2000);
    EXPECT_FLOAT_EQ(w->Shape1[0]->height_(), 700);
}

TEST_F(GroupingTest, GroupingBoxCoversTheBandAndMarksTheLabelsInIt)
{
    // "corner" sits on the band's start corner. "right" and "bottom" sit on the band's right and
    // bottom edges (x 4800, y 4500). "reaching" has its corner at x 2300, left of 2400, so it is
    // out even though its 5000 width crosses the band.
    LabelBox *corner = label(1, 2400, 3000);
    LabelBox *right = label(2, 4800, 3500);
    LabelBox *bottom = label(3, 3000, 4500);
    LabelBox *reaching = label(4, 2300, 3100);
    reaching->setWidth(5000);
    LabelBox *hidden = label(5, 4000, 4000);
    hidden->setVisibleBox(false);
    LabelBox *graphical = label(6, 3000, 3200);
    graphical->setBackColor(GraphicalLabelColor);
    // The four are set to white so the outside ones can be checked unchanged. "hidden" and
    // "graphical" keep their own colours until the grouping overwrites them.
    for (LabelBox *l : {corner, right, bottom, reaching})
        l->setBackColor(VbWhite);
    InputBox *t = input(1, 3000, 3300, "5");
    AnswerBox *a = answer(1, 3500, 3600, "6");

    group(2400, 3000, 4800, 4500);
    ShapeBox *r = w->Shape1[0];
    // Neither the band nor any box value changed.
    EXPECT_FLOAT_EQ(w->SelStartX, 2400);
    EXPECT_FLOAT_EQ(w->SelEndY, 4500);
    EXPECT_EQ(t->text(), "5");
    EXPECT_TRUE(r->visibleFlag());
    EXPECT_FLOAT_EQ(r->left(), 2400);
    EXPECT_FLOAT_EQ(r->top(), 3000);
    EXPECT_FLOAT_EQ(r->width_(), 2400);
    EXPECT_FLOAT_EQ(r->height_(), 1500);
    // One rectangle is now shown, so the next number is 2.
    EXPECT_EQ(counter(), "2");
    EXPECT_TRUE(undoOffered());
    EXPECT_TRUE(groupOffered());
    // Light yellow (&H80FFFF) on navy (&H800000).
    for (LabelBox *l : {corner, hidden, graphical})
        expectColours(l, 8454143u, 8388608u, "inside");
    for (LabelBox *l : {right, bottom, reaching})
        expectColours(l, VbWhite, VbBlack, "outside");
    // Filled light yellow inside its white border.
    EXPECT_EQ(r->grab().toImage().pixelColor(r->rect().center()), QColor(255, 255, 128));
    // Inputs and answers keep the colours the surface's click gave them and lie above the rectangle.
    EXPECT_EQ(t->BackColor(), VbWhite);
    EXPECT_EQ(a->BackColor(), AnswerColor);
    // Qt stacks later siblings above earlier ones. An earlier place in the child list puts the
    // rectangle below the boxes and the label.
    const QList<QObject *> order = w->children();
    EXPECT_LT(order.indexOf(r), order.indexOf(t));
    EXPECT_LT(order.indexOf(r), order.indexOf(a));
    EXPECT_LT(order.indexOf(r), order.indexOf(corner));
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(GroupingTest, SevenGroupsFillTheCounterAndUndoTakesThemBackInReverse)
{
    for (int n = 1; n <= 7; ++n) {
        // Band n starts at x 1000n and is 600 + n tall, so each rectangle can be told apart:
        // rectangle 7 has left 7000 and height 607.
        group(1000 * n, 2000, 1000 * n + 500, 2600 + n);
        EXPECT_EQ(counter(), QString::number(n + 1));
        EXPECT_FLOAT_EQ(w->Shape1[n - 1]->left(), 1000 * n);
        EXPECT_FLOAT_EQ(w->Shape1[n - 1]->height_(), 600 + n);
    }
    EXPECT_EQ(shownRectangles(), std::vector<int>({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(groupOffered());
    EXPECT_TRUE(undoOffered());
    // The greyed item cannot be chosen.
    group(9000, 9000, 9500, 9500);
    EXPECT_EQ(counter(), "8");

    // Undo takes back the highest shown number first: rectangle 7.
    undo();
    EXPECT_EQ(counter(), "7");
    EXPECT_EQ(shownRectangles(), std::vector<int>({1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(groupOffered());
    // It keeps its place and size while hidden.
    EXPECT_FLOAT_EQ(w->Shape1[6]->left(), 7000);
    EXPECT_FLOAT_EQ(w->Shape1[6]->height_(), 607);
    for (int c = 6; c >= 1; --c) {
        undo();
        EXPECT_EQ(counter(), QString::number(c));
        EXPECT_EQ(int(shownRectangles().size()), c - 1);
    }
    EXPECT_FALSE(undoOffered());
    EXPECT_TRUE(groupOffered());
    // Undo with nothing shown leaves the counter at 1.
    undo();
    EXPECT_EQ(counter(), "1");
}

TEST_F(GroupingTest, GroupingAfterUndoReusesTheFreedNumberAtTheNewBand)
{
    group(1000, 2000, 2000, 3000);
    group(3000, 2000, 4000, 3000);
    undo();
    // Number 2 was freed, so Shape1[1] moves to the new band, 2000 by 2000.
    group(5000, 6000, 7000, 8000);
    EXPECT_EQ(counter(), "3");
    EXPECT_FLOAT_EQ(w->Shape1[1]->left(), 5000);
    EXPECT_FLOAT_EQ(w->Shape1[1]->top(), 6000);
    EXPECT_FLOAT_EQ(w->Shape1[1]->width_(), 2000);
    EXPECT_FLOAT_EQ(w->Shape1[1]->height_(), 2000);
    EXPECT_EQ(shownRectangles(), std::vector<int>({1, 2}));
}

TEST_F(GroupingTest, UndoGivesTheHeadingsColoursByTheRectanglesOwnPlace)
{
    LabelBox *both = label(1, 2500, 2500);        // inside rectangles 1 and 2
    LabelBox *movedOut = label(2, 2600, 2600);    // grouped, then moved away
    LabelBox *movedIn = label(3, 9000, 9000);     // moved into rectangle 2 later
    LabelBox *onlyFirst = label(4, 1100, 2100);   // inside rectangle 1 alone
    LabelBox *graphical = label(5, 2700, 2700);
    graphical->setBackColor(GraphicalLabelColor);
    // Rectangle 1 spans (1000, 2000)-(5000, 6000), and rectangle 2 spans (2000, 2400)-(4000,
    // 4000).
    group(1000, 2000, 5000, 6000);
    group(2000, 2400, 4000, 4000);
    movedOut->setLeft(12000);
    movedIn->setLeft(3000);
    movedIn->setTop(3000);
    // movedIn was at (9000, 9000) during both groupings, so it was never marked.
    expectColours(movedIn, NewLabelColor, VbBlack, "moved in, not yet undone");
    // A band elsewhere does not decide what Undo Box recolours.
    w->SelStartX = 0;
    w->SelEndX = 20000;
    undo();
    // Undo recolours the labels whose corners are now inside rectangle 2, including movedIn and
    // the graphical label, to white and black. "both" is reset even though it is still inside
    // rectangle 1.
    for (LabelBox *l : {both, movedIn, graphical})
        expectColours(l, VbWhite, VbBlack, "inside the rectangle taken back");
    // movedOut now sits at x 12000, outside rectangle 2, so it keeps its grouped colours.
    expectColours(movedOut, GroupedLabelColor, GroupedLabelTextColor, "moved out");
    expectColours(onlyFirst, GroupedLabelColor, GroupedLabelTextColor, "rectangle 1 only");
    EXPECT_EQ(counter(), "2");
}

TEST_F(GroupingTest, UnplacedAndHiddenLabelsInTheBandAreRecolouredToo)
{
    LabelBox *unplaced = w->L[20];
    ASSERT_TRUE(unplaced->isHidden());
    const float left = unplaced->Left(), top = unplaced->Top();
    // The band surrounds the hidden, never-placed L[20] at its own position.
    group(left - 100, top - 100, left + 300, top + 300);
    expectColours(unplaced, GroupedLabelColor, GroupedLabelTextColor, "unplaced");
    unplaced->setVisibleBox(true);
    expectColours(unplaced, GroupedLabelColor, GroupedLabelTextColor, "shown later");
}

TEST_F(GroupingTest, ABandOverTheLabelsDesignSpotMarksEveryNeverPlacedLabel)
{
    LabelBox *placed = label(1, 3000, 3000);
    placed->setBackColor(VbWhite);
    // This small band at (6000, 1000) marks every never-placed label, L2..L20, while L1 at (3000,
    // 3000) stays white.
    group(6000, 1000, 6500, 1500);
    EXPECT_EQ(shownRectangles(), std::vector<int>({1}));
    for (int n = 2; n <= 20; ++n) {
        EXPECT_TRUE(w->L[n]->isHidden()) << n;
        expectColours(w->L[n], GroupedLabelColor, GroupedLabelTextColor, "never placed");
    }
    expectColours(placed, VbWhite, VbBlack, "placed elsewhere");
}

TEST_F(GroupingTest, ABandOverEmptySurfaceStillPlacesARectangle)
{
    // No box lies in this band, yet a rectangle 201 wide is still placed.
    group(6000, 6000, 6201, 6201);
    EXPECT_EQ(shownRectangles(), std::vector<int>({1}));
    EXPECT_FLOAT_EQ(w->Shape1[0]->width_(), 201);
}

TEST_F(GroupingTest, RectanglesTakeNoMouseABandStartsOnThemAndARightPressOpensThePopup)
{
    w->resize(1200, 800);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    group(3000, 3000, 9000, 9000);
    ASSERT_TRUE(w->Shape1[0]->isVisible());
    input(1, 4500, 4500, "3");
    input(2, 5400, 4500, "4");
    answer(1, 12000, 9500);
    w->selectAnswer(1);
    interaction.calls.clear();
    // Real mouse events at pixels over the rectangle (15 twips a pixel).
    interaction.popupChoices << "Sum of Selection";
    // At 15 twips a pixel, the press at (4400, 4400) is over the rectangle. The drag to (6000,
    // 6000) covers I1 and I2, so A1 gets 3 + 4 = 7.
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(4400 / 15, 4400 / 15));
    QTest::mouseMove(w, QPoint(6000 / 15, 6000 / 15));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(6000 / 15, 6000 / 15));
    ASSERT_EQ(interaction.callsOf("popup").size(), 1);
    EXPECT_EQ(interaction.callsOf("popup")[0].text, "mnuOperate");
    EXPECT_EQ(w->A[1]->text(), "7");
    EXPECT_EQ(equat1(), " I1 + I2 ");
    interaction.popupChoices << "Undo Box";
    // A right press over the rectangle opens mnuPopup, and Undo Box hides the rectangle.
    QTest::mousePress(w, Qt::RightButton, {}, QPoint(8000 / 15, 8000 / 15));
    ASSERT_EQ(interaction.callsOf("popup").size(), 2);
    EXPECT_EQ(interaction.callsOf("popup")[1].text, "mnuPopup");
    EXPECT_FALSE(w->Shape1[0]->isVisible());
    EXPECT_EQ(counter(), "1");
}

TEST_F(GroupingTest, EveryFreshWindowIsWiredOnceThoughInstalledTwice)
{
    // The wiring is installed a second time before the window reopens. Grouping must still count
    // once (counter 2, not 3), and Add to Previous gives 0 + 4 = 4, not 8.
    WireOperateMenu();
    CloseSchemeWindow();
    OpenSchemeWindow();
    w = frmCustom();
    ASSERT_NE(w, nullptr);
    group(1000, 2000, 2000, 3000);
    EXPECT_EQ(counter(), "2");  // one run, not two
    input(1, 1000, 2000, "4");
    answer(1, 8000, 8000, "0");
    w->selectAnswer(1);
    band(900, 1900, 3000, 3000, "Add to Previous");
    EXPECT_EQ(w->A[1]->text(), "4");
}

TEST_F(GroupingTest, ASavedSchemeComesBackWithItsRectanglesCounterAndItems)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The scheme is written to three files: main, main + "2" and main + "3".
    const QString main = dir.filePath("g.tdf");
    input(1, 1000, 1000, "1");
    label(1, 1500, 2500);
    LabelBox *graphical = label(2, 1600, 2600);
    LabelBox *outside = label(3, 9000, 9000);
    group(1000, 2000, 3000, 4000);
    group(5000, 5000, 6000, 6000);
    // The graphical colour is set after grouping, and the reload must keep it rather than the
    // grouped colours.
    graphical->setBackColor(GraphicalLabelColor);  // made graphical after its grouping
    outside->setBackColor(VbWhite);
    SaveSchemeFiles(main, main + "2", main + "3");
    CloseSchemeWindow();
    LoadSchemeFiles(main, main + "2", main + "3");
    w = frmCustom();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(counter(), "3");
    EXPECT_EQ(shownRectangles(), std::vector<int>({1, 2}));
    EXPECT_TRUE(groupOffered());
    EXPECT_TRUE(undoOffered());
    expectColours(w->L[1], GroupedLabelColor, GroupedLabelTextColor, "reloaded inside");
    EXPECT_EQ(w->L[2]->BackColor(), GraphicalLabelColor);
    EXPECT_EQ(w->L[3]->BackColor(), VbWhite);
    // The loaded window's items work on the restored state.
    undo();
    undo();
    EXPECT_EQ(counter(), "1");
    EXPECT_FALSE(undoOffered());
    expectColours(w->L[1], VbWhite, VbBlack, "after both undone");
}

TEST_F(GroupingTest, ALoadCountsTheShownRectanglesAndSetsBothItems)
{
    struct Case { int shown; const char *counter; bool group, undo; };
    // Each case gives how many rectangles are shown, then the expected counter (shown + 1).
    // Grouping is offered unless all 7 are shown, and Undo is offered unless none is.
    const Case cases[] = {{0, "1", true, false}, {2, "3", true, true}, {7, "8", false, true}};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case &c : cases) {
        const QString main = dir.filePath(QStringLiteral("r%1.tdf").arg(c.shown));
        input(1, 1000, 1000, "1");
        // A label where a hidden rectangle keeps its place gets no grouped colours.
        label(1, 11200, 3300)->setBackColor(VbWhite);
        for (int n = 1; n <= c.shown; ++n)
            group(1000 * n, 2000, 1000 * n + 500, 2600);
        SaveSchemeFiles(main, main + "2", main + "3");
        CloseSchemeWindow();
        LoadSchemeFiles(main, main + "2", main + "3");
        w = frmCustom();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(counter(), c.counter) << c.shown;
        EXPECT_EQ(int(shownRectangles().size()), c.shown);
        EXPECT_EQ(groupOffered(), c.group) << c.shown;
        EXPECT_EQ(undoOffered(), c.undo) << c.shown;
        EXPECT_NE(w->L[1]->BackColor(), GroupedLabelColor) << c.shown;
        // The window is closed and reopened so the next case starts from a fresh window.
        CloseSchemeWindow();
        OpenSchemeWindow();
        w = frmCustom();
        ASSERT_NE(w, nullptr);
    }
}

TEST_F(GroupingTest, TheRealPopupRunsTheChosenItemOnce)
{
    w->resize(1200, 800);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // With no scripted interaction, this test uses Qt's real menus.
    setInteraction(nullptr);  // Qt's own menus for this test
    bool chosen = false;
    // After 50 ms, the timer finds the open menu, notes whether it is mnuOperate, makes mnuGroup
    // active and presses Return.
    QTimer::singleShot(50, [this, &chosen] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        chosen = menu == w->mnuOperate;
        menu->setActiveAction(w->mnuGroup);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // Never left waiting on a menu the key did not close.
    QTimer::singleShot(3000, [] {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
    w->pressStep(Qt::LeftButton, 3000, 3000);
    w->moveStep(Qt::LeftButton, 4000, 4000);
    // The release's global position sets where the real menu opens over the window.
    w->releaseStep(Qt::LeftButton, 4000, 4000, w->mapToGlobal(QPoint(100, 100)));
    setInteraction(&interaction);
    EXPECT_TRUE(chosen);
    EXPECT_EQ(counter(), "2");
    // The one grouping shows rectangle 1 and moves the counter to 2.
    EXPECT_EQ(shownRectangles(), std::vector<int>({1}));
}
