// The add commands at the cross and the drop grid.
#include "surfacefixture.h"

#include "common/vbcolor.h"
#include "surface/boxbase.h"
#include "surface/twipwidgets.h"
#include "common/commands.h"
#include "common/dragging.h"

#include <QCheckBox>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>

TEST(DropGrid, TopSnapsToTheRowBelowItsLine)
{
    // Rows are 600 twips apart, with row lines at 1800 + 600k. A top just past a line snaps to
    // 1320 + 600 × ceil((top − 1800) / 600), clamped to 1320..9120. For example, 3001 gives
    // ceil(1201/600) = 3, so 3120.
    struct Case { float top, snapped; };
    const Case cases[] = {
        {-500, 1320}, {0, 1320},      {1320, 1320},    {1800, 1320},    {1800.5f, 1920}, {2400, 1920},
        {2400.5f, 2520}, {3000, 2520}, {3001, 3120},   {8400, 7920},    {8400.5f, 8520}, {9000, 8520},
        {9000.5f, 9120}, {9120, 9120}, {20000, 9120},
    };
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(SnapDropTop(c.top), c.snapped) << c.top;
}

TEST(DropGrid, LeftSnapsToTheColumnRightOfItsLine)
{
    // Columns are 1440 twips apart, with column lines at 1680 + 1440k. A left edge snaps to 360 +
    // 1440 × ceil((left − 1680) / 1440), clamped to 360..17640. For example, 16081 gives 11
    // columns, so 16200, while 16080 gives 10, so 14760.
    struct Case { float left, snapped; };
    const Case cases[] = {
        {-100, 360},     {1680, 360},      {1681, 1800},    {3120, 1800},    {3120.5f, 3240},
        {4560, 3240},    {4561, 4680},     {16080, 14760},  {16081, 16200}, {17520, 16200},
        {17520.5f, 17640}, {30000, 17640},
    };
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(SnapDropLeft(c.left), c.snapped) << c.left;
}

TEST_F(SchemeTest, AddInputBoxPlacesTheNextBoxAtTheCross)
{
    w->show();
    // Clicking Image1 adds the first input box at the cross's starting point. Text1 then holds the
    // number of the next box, 2.
    QTest::mouseClick(w->Image1, Qt::LeftButton);
    EXPECT_TRUE(w->T[1]->property("Visible").toBool());
    EXPECT_FLOAT_EQ(w->T[1]->property("Left").toFloat(), 1640);
    EXPECT_FLOAT_EQ(w->T[1]->property("Top").toFloat(), 1810);
    EXPECT_EQ(w->Text1->text(), "2");
    // A new left press moves the cross; the next box lands at the press point.
    w->pressStep(Qt::LeftButton, 6000, 4500);
    w->releaseStep(Qt::LeftButton, 6000, 4500);
    // The press moved the cross, so the new box takes the press point unsnapped.
    w->addInputBox();
    EXPECT_FLOAT_EQ(w->T[2]->property("Left").toFloat(), 6000);
    EXPECT_FLOAT_EQ(w->T[2]->property("Top").toFloat(), 4500);
    // Without a new press the boxes stack exactly.
    w->addInputBox();
    EXPECT_FLOAT_EQ(w->T[3]->property("Left").toFloat(), 6000);
    EXPECT_FLOAT_EQ(w->T[3]->property("Top").toFloat(), 4500);
    EXPECT_EQ(w->Text1->text(), "4");
    // None of these adds hit a limit, so no message box was shown.
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(SchemeTest, AddCommandsStopAtTheirLimitsButCountOn)
{
    struct Family { void (SchemeWindow::*add)(); int limit; QLineEdit *SchemeWindow::*counter; const char *message; };
    for (int n = 1; n <= 60; ++n)
        w->addInputBox();
    EXPECT_TRUE(interaction.messages().isEmpty());
    EXPECT_TRUE(w->T[60]->property("Visible").toBool());
    EXPECT_EQ(w->Text1->text(), "61");
    // Past the limit each add still raises the counter, here to 62 and then 63, and shows one
    // message per call.
    w->addInputBox();
    EXPECT_EQ(w->Text1->text(), "62");
    w->addInputBox();
    EXPECT_EQ(w->Text1->text(), "63");
    auto msgs = interaction.callsOf("message");
    ASSERT_EQ(msgs.size(), 2);
    EXPECT_EQ(msgs[0].text, "There are no more input boxes.");
    EXPECT_EQ(msgs[0].title, "Brackenworth");
    EXPECT_EQ(msgs[0].icon, int(MsgIcon::Exclamation));
    EXPECT_EQ(msgs[0].buttons, int(MsgButtons::Ok));

    // Recorded calls are cleared so each family's messages are counted on their own.
    interaction.calls.clear();
    for (int n = 1; n <= 21; ++n)
        w->addLabelBox();
    EXPECT_TRUE(w->L[20]->property("Visible").toBool());
    EXPECT_EQ(w->Text3[0]->text(), "22");
    EXPECT_EQ(interaction.messages(), QStringList({"There are no more labels."}));

    interaction.calls.clear();
    // Thirteen calls fill A[1] to A[12]. The refused thirteenth call leaves answer 12 active.
    for (int n = 1; n <= 13; ++n)
        w->addAnswerBox();
    EXPECT_TRUE(w->A[12]->property("Visible").toBool());
    EXPECT_EQ(w->Text2->text(), "14");
    EXPECT_EQ(interaction.messages(), QStringList({"There are no more answer boxes."}));
    EXPECT_EQ(interaction.callsOf("message")[0].title, "Brackenworth");
    EXPECT_EQ(w->ActiveAnswerNumber(), 12);
}

TEST_F(SchemeTest, AddAnswerBoxShowsItsSelectorAndMakesItActive)
{
    // Each new answer box shows its Option selector and becomes the active answer.
    w->addAnswerBox();
    EXPECT_FALSE(w->Option[1]->isHidden());
    EXPECT_EQ(w->ActiveAnswerNumber(), 1);
    w->addAnswerBox();
    EXPECT_EQ(w->ActiveAnswerNumber(), 2);
    // The shared panel names the active answer. The previous box returns to AnswerColor, and only
    // the new one is highlighted with an initial text of "0".
    EXPECT_EQ(Shared().lblABox->text(), "Answer 2 Active");
    EXPECT_EQ(Shared().AB->text(), "2");
    EXPECT_EQ(w->A[1]->property("BackColor").toUInt(), AnswerColor);
    EXPECT_EQ(w->A[2]->property("BackColor").toUInt(), HighlightColor);
    EXPECT_EQ(w->A[2]->text(), "0");
    EXPECT_EQ(w->Text2->text(), "3");
}

TEST_F(SchemeTest, AddGivesTheNewBoxTheFocus)
{
    // Focus is only tracked for an active window, so the window is shown and activated first.
    // processEvents lets the activation take effect before the adds.
    w->show();
    w->activateWindow();
    QApplication::processEvents();
    w->addLabelBox();
    EXPECT_EQ(w->focusWidget(), w->L[1]);
    w->addInputBox();
    EXPECT_EQ(w->focusWidget(), w->T[1]);
}

TEST_F(SchemeTest, CounterSetByAReaderDecidesTheNextBox)
{
    // Text1 is the one source for the next box. Set to 2, it makes the add reuse T2 at the press
    // point and leaves T1 hidden. A press with no release is enough to move the cross.
    w->T[2]->setProperty("Visible", true);
    w->Text1->setText("2");
    w->pressStep(Qt::LeftButton, 8000, 6000);
    w->addInputBox();
    EXPECT_FLOAT_EQ(w->T[2]->property("Left").toFloat(), 8000);
    EXPECT_FALSE(w->T[1]->property("Visible").toBool());
    EXPECT_EQ(w->Text1->text(), "3");
}

TEST_F(SchemeTest, DroppedBoxLandsInTheGridCellOfItsCentredCorner)
{
    QWidget *box = w->T[4];
    box->setProperty("Visible", true);
    box->setProperty("Text", QStringLiteral("42"));
    // dropBox treats the drop point as the box's centre. Half the width, 607.5, and half the
    // height, 187.5, are subtracted before snapping. In the third case this gives 4392.5 and
    // 812.5, which snap to 3240 and 1320.
    const float width = box->property("Width").toFloat(), height = box->property("Height").toFloat();
    ASSERT_FLOAT_EQ(width, 1215);
    ASSERT_FLOAT_EQ(height, 375);
    struct Case { float x, y, left, top; };
    const Case cases[] = {
        {1680 + 607.5f, 2400 + 187.5f, 360, 1920},        // corner on both lines: cell above and left
        {1681 + 607.5f, 2400.5f + 187.5f, 1800, 2520},
        {5000, 1000, 3240, 1320},                          // just below the toolbar strip
        {30000, 20000, 17640, 9120},                       // far right, far down
    };
    for (const Case &c : cases) {
        w->dropBox(box, c.x, c.y);
        EXPECT_FLOAT_EQ(box->property("Left").toFloat(), c.left) << c.x;
        EXPECT_FLOAT_EQ(box->property("Top").toFloat(), c.top) << c.y;
    }
    // Moving the box keeps its text and size.
    EXPECT_EQ(box->property("Text").toString(), "42");
    EXPECT_FLOAT_EQ(box->property("Width").toFloat(), 1215);
}

// A drop event as the toolkit delivers it at the end of a box's drag.
static bool Drop(QWidget *target, const QPoint &pos, QWidget *box)
{
    // The box's name travels under BoxDragMimeType and also as plain text.
    QMimeData mime;
    mime.setData(BoxDragMimeType, box->objectName().toUtf8());
    mime.setText(box->objectName());
    QDragEnterEvent enter(pos, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(pos, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    // A refused move means the toolkit would send no drop, so none is sent here either.
    if (!move.isAccepted())
        return false;
    QDropEvent drop(QPointF(pos), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// Whether a box's drag is taken while it moves over pos of the scheme window.
// The events go where the toolkit sends them: to the control under the pointer,
// which passes them up to the first one that takes drops.
static bool TakenWhileMoving(QWidget *window, const QPoint &pos, QWidget *box)
{
    QMimeData mime;
    mime.setData(BoxDragMimeType, box->objectName().toUtf8());
    mime.setText(box->objectName());
    // childAt takes window coordinates. The event must carry coordinates local to the receiving
    // control, hence mapFrom.
    QWidget *under = window->childAt(pos);
    QWidget *target = under ? under : window;
    const QPoint at = under ? under->mapFrom(window, pos) : pos;
    QDragEnterEvent enter(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    return move.isAccepted();
}

TEST_F(SchemeTest, DropOnTheBareSurfaceMovesTheBoxOntoTheGrid)
{
    w->showNormal();
    w->resize(900, 650);
    QApplication::processEvents();
    QWidget *box = w->A[2];
    box->setProperty("Visible", true);
    // At 15 twips per pixel, 300 pixels is 4500 twips. The expected edges are that point minus
    // half the box's size, then snapped.
    EXPECT_TRUE(Drop(w, QPoint(300, 300), box));  // 4500, 4500 twips
    EXPECT_FLOAT_EQ(box->property("Left").toFloat(), SnapDropLeft(4500 - 607.5f));
    EXPECT_FLOAT_EQ(box->property("Top").toFloat(), SnapDropTop(4500 - 187.5f));

    // Over another box, a label box or the toolbar strip the drag is refused
    // while it moves, not only when it is let go, and the drop does nothing.
    QWidget *other = w->T[5];
    other->setProperty("Left", 6000.0f);
    other->setProperty("Top", 6000.0f);
    other->setProperty("Visible", true);
    QWidget *label = w->L[3];
    label->setProperty("Left", 9000.0f);
    label->setProperty("Top", 6000.0f);
    label->setProperty("Visible", true);
    // The box's place is recorded so the refused drops can be shown to leave it unmoved.
    const float left = box->property("Left").toFloat(), top = box->property("Top").toFloat();
    const struct { const char *what; QPoint at; } refused[] = {
        {"input box", other->geometry().center()},
        {"label box", label->geometry().center()},
        {"toolbar strip", QPoint(150, 20)},
    };
    for (const auto &c : refused) {
        ASSERT_NE(w->childAt(c.at), nullptr) << c.what;
        EXPECT_FALSE(TakenWhileMoving(w, c.at, box)) << c.what;
        EXPECT_FALSE(Drop(w, c.at, box)) << c.what;
    }
    EXPECT_FLOAT_EQ(box->property("Left").toFloat(), left);
    EXPECT_FLOAT_EQ(box->property("Top").toFloat(), top);
    const QPoint bare(600, 500);
    // The bare point must have no control under it, so the window itself receives the drag.
    ASSERT_EQ(w->childAt(bare), nullptr);
    EXPECT_TRUE(TakenWhileMoving(w, bare, box));
}

TEST_F(SchemeTest, BoxesTakeNoDroppedBoxAsText)
{
    // None of the three box kinds accepts drops, so a dragged box's text data is never inserted
    // into another box.
    for (QWidget *b : {static_cast<QWidget *>(w->T[5]), static_cast<QWidget *>(w->A[5]), static_cast<QWidget *>(w->L[5])})
        EXPECT_FALSE(b->acceptDrops()) << b->objectName().toStdString();
}

TEST_F(SchemeTest, DropOnAnOperatorPictureReachesItsSignal)
{
    QWidget *dropped = nullptr;
    // Picture4 hands the dropped box itself to its boxDropped signal.
    QObject::connect(w->Picture4, &TwipCommand::boxDropped, [&](QWidget *b) { dropped = b; });
    EXPECT_TRUE(Drop(w->Picture4, QPoint(5, 5), w->T[9]));
    EXPECT_EQ(dropped, w->T[9]);
    // Pictures that are no drop targets refuse the box.
    EXPECT_FALSE(Drop(w->Picture9, QPoint(2, 2), w->T[9]));
}

TEST_F(SchemeTest, ABoxDraggedWithTheMouseLandsOnTheGridWhereItIsDropped)
{
    w->showNormal();
    w->resize(900, 650);
    QApplication::processEvents();
    QWidget *box = w->T[4];
    box->setProperty("Visible", true);
    const QPoint dropAt(400, 350);  // 6000, 5250 twips
    // The runner stands in for the toolkit's drag loop and delivers enter, move and drop to the
    // window at dropAt.
    SetBoxDragRunner([&](QDrag *drag) {
        // The toolkit's drag loop ends over the bare surface.
        QDragEnterEvent enter(dropAt, Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &enter);
        QDragMoveEvent move(dropAt, Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        QDropEvent drop(QPointF(dropAt), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &drop);
    });
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(5, 5));
    // Moving past startDragDistance is what starts the box's drag.
    QTest::mouseMove(box, QPoint(5 + QApplication::startDragDistance() + 3, 7));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(5 + QApplication::startDragDistance() + 3, 7));
    // The runner is cleared so later drags use the toolkit's own loop.
    SetBoxDragRunner(nullptr);
    EXPECT_FLOAT_EQ(box->property("Left").toFloat(), SnapDropLeft(6000 - 607.5f));
    EXPECT_FLOAT_EQ(box->property("Top").toFloat(), SnapDropTop(5250 - 187.5f));
    EXPECT_FLOAT_EQ(box->property("Left").toFloat(), 4680);
    EXPECT_FLOAT_EQ(box->property("Top").toFloat(), 4920);
}

TEST_F(SchemeTest, ABoxPlacedAtTheCrossCoversItAndTakesPressesOnItsCorner)
{
    w->showNormal();
    w->resize(900, 650);
    QApplication::processEvents();
    struct Case { void (SchemeWindow::*add)(); const char *box; };
    const Case cases[] = {
        {&SchemeWindow::addInputBox, "T1"}, {&SchemeWindow::addAnswerBox, "A1"}, {&SchemeWindow::addLabelBox, "L1"}};
    for (const Case &c : cases) {
        (w->*c.add)();
        auto *box = w->findChild<QWidget *>(c.box);
        ASSERT_NE(box, nullptr);
        // The box's top-left corner lies inside the cross's square.
        const QPoint corner = box->geometry().topLeft() + QPoint(2, 2);
        ASSERT_TRUE(w->cross->geometry().contains(corner)) << c.box;
        QWidget *hit = w->childAt(corner);
        // The walk climbs from the deepest hit control up to the window's direct child. This shows
        // the box, not the cross, is on top at its own corner.
        while (hit && hit != box && hit->parentWidget() != w)
            hit = hit->parentWidget();
        EXPECT_EQ(hit, box) << c.box;
        // Each box is hidden so the next kind's corner is not covered by the previous one.
        box->hide();
    }
    // Still above the grid and the grey column: shown on the bare surface, though
    // presses go through it to the surface.
    w->Check1->setChecked(true);
    // children() lists widgets back to front, so a larger index means the cross is painted above
    // Label2 and every Line1 control.
    const QObjectList stack = w->children();  // back to front
    const qsizetype crossAt = stack.indexOf(w->cross);
    EXPECT_GT(crossAt, stack.indexOf(w->Label2));
    for (QWidget *line : std::as_const(w->Line1))
        EXPECT_GT(crossAt, stack.indexOf(line)) << line->objectName().toStdString();
    EXPECT_TRUE(w->cross->isVisible());
    // childAt finds nothing at the cross's centre, so presses on it reach the surface.
    EXPECT_EQ(w->childAt(w->cross->geometry().center()), nullptr);
}
