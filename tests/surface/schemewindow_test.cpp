// The scheme window as it opens and closes, its layout and its two switches.
#include "surfacefixture.h"

#include <QSet>

#include "common/settings.h"
#include "common/vbcolor.h"
#include "surface/activeanswer.h"
#include "surface/piepicture.h"
#include "surface/shapes.h"
#include "surface/twipwidgets.h"
#include "common/commands.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

// Reads a named property and converts it to float. A property that doesn't exist gives an invalid
// QVariant, which reads as 0, so a misspelt name fails the exact comparisons below instead of
// crashing.
static float F(const QObject *o, const char *name) { return o->property(name).toFloat(); }

// A freshly built window has no box shown and no text typed, every answer at "0" with no formula
// behind it, and every counter and mouse-tracking field at zero.
TEST_F(SchemeTest, FreshWindowHasEveryBoxHiddenAndEveryCounterAtOne)
{
    EXPECT_EQ(w->objectName(), "frmCustom");
    // Boxes are indexed from 1 through 60 inclusive. ASSERT_NE stops the test before a missing box
    // is dereferenced.
    for (int n = 1; n <= 60; ++n) {
        ASSERT_NE(w->T[n], nullptr);
        // Reads the box's own "Visible" property rather than QWidget::isVisible(), which also
        // depends on whether every parent is shown.
        EXPECT_FALSE(w->T[n]->property("Visible").toBool()) << n;
        EXPECT_EQ(w->T[n]->text(), "") << n;
        EXPECT_EQ(w->T[n]->objectName(), QStringLiteral("T%1").arg(n));
    }
    for (int n = 1; n <= 12; ++n) {
        ASSERT_NE(w->A[n], nullptr);
        EXPECT_FALSE(w->A[n]->property("Visible").toBool()) << n;
        EXPECT_EQ(w->A[n]->text(), "0") << n;
        EXPECT_EQ(w->A[n]->property("BackColor").toUInt(), HighlightColor) << n;
        // Formula slots use the same numbers as the answer boxes, so answer n starts with formula
        // n empty.
        EXPECT_TRUE(vortex().formula(n).isEmpty());
        EXPECT_FALSE(w->Option[n]->isChecked());
        EXPECT_TRUE(w->Option[n]->isHidden());
    }
    for (int n = 1; n <= 20; ++n) {
        ASSERT_NE(w->L[n], nullptr);
        EXPECT_FALSE(w->L[n]->property("Visible").toBool()) << n;
    }
    EXPECT_EQ(w->Text1->text(), "1");
    EXPECT_EQ(w->Text2->text(), "1");
    EXPECT_EQ(w->Text3[0]->text(), "1");
    EXPECT_EQ(w->Text3[1]->text(), "1");
    EXPECT_EQ(w->Rep->text(), "0");
    EXPECT_TRUE(w->Text1->isHidden());
    EXPECT_TRUE(w->Rep->isHidden());
    EXPECT_EQ(w->Text4->text(), "Heading");
    EXPECT_TRUE(w->Text4->isHidden());
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_FALSE(w->Check2->isChecked());
    EXPECT_FALSE(w->Check3->isChecked());
    // 27 lines: 15 horizontal and 12 vertical, as the grid test counts them.
    ASSERT_EQ(w->Line1.size(), 27);
    for (QWidget *line : std::as_const(w->Line1))
        EXPECT_TRUE(line->isHidden());
    EXPECT_EQ(w->ActiveAnswerNumber(), 0);
    EXPECT_EQ(w->KeyCount, 0);
    EXPECT_EQ(w->TrigPending, 0);
    EXPECT_EQ(w->LabelMenuIndex, 0);
    EXPECT_FALSE(w->MouseHeld);
    EXPECT_EQ(w->SelStartX, 0);
    EXPECT_EQ(w->SelEndY, 0);
    EXPECT_TRUE(w->HoverFormula.isEmpty());
    EXPECT_TRUE(w->mnuGroup->isEnabled());
    EXPECT_FALSE(w->mnuRemove->isEnabled());
    ASSERT_NE(w->pic, nullptr);
    EXPECT_TRUE(w->pic->isHidden());
    // Runs over label indices 4 to 22 except 13; only those are checked here.
    for (int i = 4; i <= 22; ++i)
        if (i != 13) {
            ASSERT_NE(w->Label[i], nullptr);
            EXPECT_TRUE(w->Label[i]->text().isEmpty());
            EXPECT_TRUE(w->Label[i]->isHidden());
        }
}

// Boxes that were never placed sit at fixed design places, away from any band a drop could land
// in.
TEST_F(SchemeTest, NeverPlacedBoxesWaitAtTheirDesignPlaces)
{
    // Inputs and answers under the tool strip (880 twips high), where no band starts.
    QList<QWidget *> lines;
    for (int n = 1; n <= 60; ++n)
        lines << w->T[n];
    for (int n = 1; n <= 12; ++n)
        lines << w->A[n];
    for (QWidget *box : std::as_const(lines)) {
        const float left = box->property("Left").toFloat(), top = box->property("Top").toFloat();
        // The top must lie between 120 and 480 twips, inside the 880-twip strip.
        EXPECT_GE(top, 120) << box->objectName().toStdString();
        EXPECT_LE(top, 480) << box->objectName().toStdString();
        EXPECT_GE(left, 0) << box->objectName().toStdString();
    }
    // Labels on the bare surface just below it, spread over all six spots.
    QSet<QPair<float, float>> spots;
    for (int n = 1; n <= 20; ++n) {
        LabelBox *l = w->L[n];
        // Two columns times three rows give six spots. With 20 labels, a final size of 6 means
        // every spot holds at least one label.
        EXPECT_TRUE(l->Left() == 6120 || l->Left() == 6240) << n << " at " << l->Left();
        EXPECT_TRUE(l->Top() == 1080 || l->Top() == 1200 || l->Top() == 1320) << n << " at " << l->Top();
        EXPECT_EQ(l->BackColor(), NewLabelColor) << n;
        EXPECT_EQ(l->ForeColor(), VbBlack) << n;
        spots.insert({l->Left(), l->Top()});
    }
    EXPECT_EQ(spots.size(), 6);
}

// Checks the design twips of named controls. A field of -1 means that dimension is not checked; 0
// is a real value here, as for "tools".
TEST_F(SchemeTest, FreshWindowPlacesItsControlsAtTheirTwips)
{
    struct Place { const char *name; float left, top, width, height; };
    const Place places[] = {
        {"cross", 1560, 1680, 255, 255},      {"Text4", 240, 900, -1, 450},
        {"Label2", -1, 880, -1, -1},          {"Image1", 240, 90, -1, -1},
        {"Image2", 900, 90, -1, -1},          {"Image3", 1600, 90, -1, -1},
        {"Image4", 2300, 90, -1, -1},         {"Image6", 3000, 90, -1, -1},
        {"Picture4", -1, 1200, 705, 570},     {"Picture3", -1, 1920, 705, 570},
        {"Picture1", -1, 2640, 705, 570},     {"Picture2", -1, 3360, 705, 570},
        {"Picture5", -1, 4080, 705, 570},     {"Picture6", -1, 4800, 705, 570},
        {"Picture7", -1, 5520, 705, 570},     {"tools", 0, 0, -1, 880},
        {"pic", 2400, 2040, 3135, 2775},      {"Picture11", 0, 0, 10455, 855},
        {"Shape1(0)", 11160, 3240, 615, 615}, {"Shape1(3)", 10680, 5520, 615, 615},
        {"Shape1(6)", 10800, 7440, 615, 615},
    };
    for (const Place &p : places) {
        QObject *o = w->findChild<QObject *>(p.name);
        ASSERT_NE(o, nullptr) << p.name;
        // Negative fields skip the check. Each property is read through F, so a control without it
        // reads 0 and fails.
        if (p.left >= 0) { EXPECT_FLOAT_EQ(F(o, "Left"), p.left) << p.name; }
        if (p.top >= 0) { EXPECT_FLOAT_EQ(F(o, "Top"), p.top) << p.name; }
        if (p.width >= 0) { EXPECT_FLOAT_EQ(F(o, "Width"), p.width) << p.name; }
        if (p.height >= 0) { EXPECT_FLOAT_EQ(F(o, "Height"), p.height) << p.name; }
    }
    // Pixel geometry follows the twips at 15 a pixel.
    EXPECT_EQ(w->cross->geometry(), QRect(104, 112, 17, 17));
    // Answer selectors: four columns of three over the toolbar strip.
    const float lefts[4] = {6400, 7600, 8800, 10000}, tops[3] = {100, 310, 530};
    // Column is (k-1)/3 and row is (k-1)%3. For example, k=5 gives column 1 (7600) and row 1
    // (310). Options 1, 2 and 10 to 12 are 1215 wide; 4 to 9 are 1095.
    for (int k = 1; k <= 12; ++k) {
        auto *o = static_cast<AnswerOption *>(w->Option[k]);
        EXPECT_EQ(o->text(), QStringLiteral("Answer %1").arg(k));
        EXPECT_FLOAT_EQ(o->left(), lefts[(k - 1) / 3]) << k;
        EXPECT_FLOAT_EQ(o->top(), tops[(k - 1) % 3]) << k;
        EXPECT_FLOAT_EQ(o->width_(), (k <= 2 || k >= 10) ? 1215 : 1095) << k;
        // Polishes the option before grabbing it, then samples the pixel two in from the right
        // edge on the second row, which must carry the strip colour 0x404040.
        o->ensurePolished();
        EXPECT_EQ(o->grab().toImage().pixelColor(o->width() - 2, 1), VbColor(0x404040)) << k;
    }
    EXPECT_EQ(w->Check3->grab().toImage().pixelColor(w->Check3->width() - 2, 1), VbColor(0x404040));
    EXPECT_EQ(w->Check1->text(), "Grid Lines");
    EXPECT_EQ(w->Check1->toolTip(), "Add/Remove Grid Lines");
    EXPECT_EQ(w->Check2->toolTip(), "Add Heading");
    EXPECT_EQ(w->Check3->text(), "Build Equation");
    // The three switches stack in one pixel column at 280, on rows 9, 22 and 37.
    EXPECT_EQ(w->Check1->geometry().topLeft(), QPoint(280, 9));
    EXPECT_EQ(w->Check2->geometry().topLeft(), QPoint(280, 22));
    EXPECT_EQ(w->Check3->geometry().topLeft(), QPoint(280, 37));
    EXPECT_EQ(w->Picture7->toolTip(), "Discard");
    EXPECT_EQ(w->Image1->toolTip(), "Add Input Box");
    EXPECT_EQ(w->Image6->toolTip(), "Re-calculate formulas");
    EXPECT_TRUE(w->Picture8->isHidden());
    for (TwipCommand *pc : w->Picture12)
        EXPECT_TRUE(pc->isHidden());
    EXPECT_EQ(w->tools->backColor(), 0x404040u);
    EXPECT_EQ(w->Label2->backColor(), 0x808080u);
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(255, 255, 255));
}

// Horizontal lines have y1 == y2. Every other line must be vertical, with x1 == x2.
TEST_F(SchemeTest, GridLinesLieWhereTheDropGridExpectsThem)
{
    int horizontals = 0, verticals = 0;
    for (QWidget *l : std::as_const(w->Line1)) {
        const float x1 = F(l, "X1"), y1 = F(l, "Y1"), x2 = F(l, "X2"), y2 = F(l, "Y2");
        if (y1 == y2) {
            ++horizontals;
            // The line at 1200 spans 720 to 19800; every other horizontal line spans 120 to 19200.
            if (y1 == 1200) {
                EXPECT_EQ(x1, 720);
                EXPECT_EQ(x2, 19800);
            } else {
                EXPECT_EQ(x1, 120);
                EXPECT_EQ(x2, 19200);
                // y must be cast to int first because % does not apply to floats. Lines sit at
                // 1800 plus a multiple of 600, or at the bottom edge 9480.
                EXPECT_TRUE((int(y1) - 1800) % 600 == 0 || y1 == 9480) << y1;
            }
        } else {
            ++verticals;
            EXPECT_EQ(x1, x2);
            // Verticals sit at 1680 plus a multiple of 1440. The one at 10320 (1680 + 6·1440)
            // starts at 1080, the rest at 1200, and all end at 9480.
            EXPECT_EQ((int(x1) - 1680) % 1440, 0);
            EXPECT_EQ(y1, x1 == 10320 ? 1080 : 1200);
            EXPECT_EQ(y2, 9480);
        }
        EXPECT_EQ(l->property("BorderColor").toUInt(), 0x808080u);
    }
    // 15 + 12 matches the 27 lines checked at creation.
    EXPECT_EQ(horizontals, 15);
    EXPECT_EQ(verticals, 12);
}

TEST_F(SchemeTest, GridAndHeadingSwitchesFollowTheirCheckBoxes)
{
    // Clicks 8 pixels in from the left at half the height, a real user click on the box.
    QTest::mouseClick(w->Check1, Qt::LeftButton, {}, QPoint(8, w->Check1->height() / 2));
    ASSERT_TRUE(w->Check1->isChecked());
    for (QWidget *l : std::as_const(w->Line1))
        EXPECT_FALSE(l->isHidden());
    // Unchecking from code hides the lines too, so the grid follows the checked state, not the
    // click alone.
    w->Check1->setChecked(false);  // a program step runs the switch too
    for (QWidget *l : std::as_const(w->Line1))
        EXPECT_TRUE(l->isHidden());

    w->Text4->setText("Costs of the week");
    w->Check2->setChecked(true);
    EXPECT_FALSE(w->Text4->isHidden());
    w->Check2->setChecked(false);
    EXPECT_TRUE(w->Text4->isHidden());
    // Hiding and showing the heading keeps the text it was given.
    w->Check2->setChecked(true);
    EXPECT_EQ(w->Text4->text(), "Costs of the week");
}

// Each case resizes in pixels and checks twip positions at 15 a pixel. For example, 800 px gives W
// = 12000: the column at 10935, Picture10 at 11250, Label2 at 10780 and the heading 9300 wide. In
// build mode Label2 moves another 975 to the left.
TEST_F(SchemeTest, ResizeLaysOutTheColumnTheStripAndTheHeading)
{
    struct Case { int wpx, hpx; bool build; };
    const Case cases[] = {{800, 600, false}, {1000, 700, true}, {640, 480, false}};
    w->showNormal();
    for (const Case &c : cases) {
        w->Check3->setChecked(c.build);
        w->resize(c.wpx, c.hpx);
        // Runs layoutForSize directly after resize; the checks read the twip positions it sets.
        w->layoutForSize();
        const float W = c.wpx * 15.0f, H = c.hpx * 15.0f;
        EXPECT_FLOAT_EQ(w->tools->width_(), W);
        for (int n = 1; n <= 9; ++n)
            EXPECT_FLOAT_EQ(w->Picture[n]->left(), W - 1065) << n;
        EXPECT_FLOAT_EQ(w->Picture10->left(), W - 750);
        for (TwipCommand *pc : w->Picture12)
            EXPECT_FLOAT_EQ(pc->left(), W - 2000);
        EXPECT_FLOAT_EQ(w->Label2->left(), c.build ? W - 2195 : W - 1220);
        EXPECT_FLOAT_EQ(w->Label2->height_(), H);
        EXPECT_FLOAT_EQ(w->Image5->left(), W - 1000);
        EXPECT_FLOAT_EQ(F(w->Text4, "Width"), W - 2700);
    }
}

TEST_F(SchemeTest, OpeningReadsTheAngleUnitAndEnablesTheAssistant)
{
    // The settings are written while no window exists, so the next open reads them.
    CloseSchemeWindow();
    SaveSetting("Options", "Trig1", "0");
    SaveSetting("Options", "Trig3", "-1");
    OpenSchemeWindow();
    // The close destroyed the earlier window, so w must be fetched again.
    w = frmCustom();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->TrigUnit, AngleUnit::Radians);
    SharedControls &s = Shared();
    EXPECT_TRUE(s.lblAnal->isEnabled());
    EXPECT_TRUE(s.lblClear->isEnabled());
    EXPECT_TRUE(s.equat1->isEnabled());
    EXPECT_TRUE(s.chk1->isEnabled());
    EXPECT_TRUE(s.chk2->isEnabled());
    EXPECT_TRUE(s.Label22->isEnabled());
    // The wizard label stays disabled while the other assistant controls come on.
    EXPECT_FALSE(s.lblWizard->isEnabled());
}

// With the fixture's settings, the angle unit is degrees.
TEST_F(SchemeTest, AngleUnitDefaultsToDegrees)
{
    EXPECT_EQ(w->TrigUnit, AngleUnit::Degrees);
}

// Closing with input 1 shown asks for an auto-save first, while the window and its formulas still
// exist, then closes the two helper windows in order, then clears the shared assistant controls.
TEST_F(SchemeTest, ClosingSavesFirstOnlyWhenInputOneIsShownThenResetsTheAssistant)
{
    QStringList order;
    QString formulaSeenBySave;
    QObject::connect(&SchemeNotices(), &SchemeNotifier::autoSaveRequested, [&] {
        order << "autoSave";
        formulaSeenBySave = vortex().formula(2);
        EXPECT_NE(frmCustom(), nullptr);  // the scheme is still intact
    });
    QObject::connect(&SchemeNotices(), &SchemeNotifier::messBoxCloseRequested, [&] { order << "closeMessBox"; });
    QObject::connect(&SchemeNotices(), &SchemeNotifier::clickBuildHelpCloseRequested, [&] { order << "closeClickBuildHelp"; });
    vortex().setFormula(2, "I1 * 2");
    w->T[1]->setProperty("Visible", true);
    w->Option[4]->show();
    // Checking option 4 makes answer 4 active, and AB shows its number.
    w->Option[4]->setChecked(true);
    ASSERT_EQ(Shared().AB->text(), "4");
    Shared().chk1->setText("X");

    CloseSchemeWindow();
    // The order is exact: a save after a close request, or any reordering, fails.
    EXPECT_EQ(order, QStringList({"autoSave", "closeMessBox", "closeClickBuildHelp"}));
    EXPECT_EQ(formulaSeenBySave, "I1 * 2");
    // After closing, no window and no formula store remain.
    EXPECT_EQ(frmCustom(), nullptr);
    EXPECT_FALSE(VortexExists());
    SharedControls &s = Shared();
    EXPECT_EQ(s.AB->text(), "0");
    EXPECT_EQ(s.lblABox->text(), "No Active Answers");
    EXPECT_FALSE(s.Label20->isHidden());
    EXPECT_EQ(s.equat1->text(), "");
    EXPECT_FALSE(s.equat1->isEnabled());
    EXPECT_FALSE(s.lblWizard->isEnabled());
    EXPECT_FALSE(s.lblAnal->isEnabled());
    EXPECT_FALSE(s.lblClear->isEnabled());
    EXPECT_FALSE(s.chk1->isEnabled());
    EXPECT_EQ(s.chk1->text(), "");
    EXPECT_FALSE(s.Label22->isEnabled());
    EXPECT_TRUE(s.Label21->isHidden());

    // A new scheme starts with no answer active.
    OpenSchemeWindow();
    w = frmCustom();
    EXPECT_EQ(w->ActiveAnswerNumber(), 0);
    EXPECT_EQ(Shared().AB->text(), "0");
}

// With only input 2 shown, closing saves nothing. A second close on an already-closed scheme must
// do nothing harmful.
TEST_F(SchemeTest, ClosingWithoutInputOneSavesNothingAndASecondCloseDoesNothing)
{
    int saves = 0;
    QObject::connect(&SchemeNotices(), &SchemeNotifier::autoSaveRequested, [&] { ++saves; });
    w->T[2]->setProperty("Visible", true);
    CloseSchemeWindow();
    EXPECT_EQ(saves, 0);
    CloseSchemeWindow();
    EXPECT_EQ(frmCustom(), nullptr);
    // EnsureSchemeWindow creates a window when none exists and returns that same one on later
    // calls.
    SchemeWindow &again = EnsureSchemeWindow();
    EXPECT_EQ(&again, frmCustom());
    EXPECT_EQ(&EnsureSchemeWindow(), &again);
}

TEST_F(SchemeTest, CloseImageClosesTheSchemeAndTurnsOffTheTrayIcon)
{
    bool saveDialogClosed = false;
    QObject::connect(&SchemeNotices(), &SchemeNotifier::saveDialogCloseRequested, [&] { saveDialogClosed = true; });
    Shared().Image11->setEnabled(true);
    QTest::mouseClick(w->Image5, Qt::LeftButton);
    EXPECT_EQ(frmCustom(), nullptr);
    // The close switches off the tray image and asks the save dialog to close.
    EXPECT_FALSE(Shared().Image11->isEnabled());
    EXPECT_TRUE(saveDialogClosed);
}

TEST_F(SchemeTest, ListenersSeeTheFreshWindowOpenAndClose)
{
    CloseSchemeWindow();
    // The listeners store the address of the window they receive, to compare it with frmCustom().
    SchemeWindow *seenOpen = nullptr, *seenClose = nullptr;
    QObject::connect(&SchemeNotices(), &SchemeNotifier::opened, [&](SchemeWindow &win) { seenOpen = &win; });
    QObject::connect(&SchemeNotices(), &SchemeNotifier::closing, [&](SchemeWindow &win) { seenClose = &win; });
    OpenSchemeWindow();
    EXPECT_EQ(seenOpen, frmCustom());
    // Kept before the close, because frmCustom() is null afterwards.
    SchemeWindow *opened = frmCustom();
    CloseSchemeWindow();
    EXPECT_EQ(seenClose, opened);
}

TEST_F(SchemeTest, SaveAndRecalculateImagesRunTheirCommands)
{
    int saves = 0;
    QObject::connect(&SchemeNotices(), &SchemeNotifier::saveRequested, [&] { ++saves; });
    // One click on the save image gives exactly one save request.
    QTest::mouseClick(w->Image4, Qt::LeftButton);
    EXPECT_EQ(saves, 1);

    vortex().setFormula(1, "I1 + I2");
    {
        // Write the inputs without their change step's recalculation counting here.
        w->T[1]->setText("2");
        w->T[2]->setText("3");
    }
    // Clears the answer so that "5" can only come from the recalculation the click runs.
    w->A[1]->setText("0");
    QTest::mouseClick(w->Image6, Qt::LeftButton);
    EXPECT_EQ(w->A[1]->text(), "5");
    // The Equation Box shows the last substituted formula.
    EXPECT_EQ(Shared().Text1->text(), "2 + 3");
}

TEST_F(SchemeTest, HoverFramesComeOnOverImagesAndGoOverTheStrip)
{
    // Hovering an image frames it (border style 1) and shows the pointing hand.
    QTest::mouseMove(w->Image3, QPoint(5, 5));
    EXPECT_EQ(w->Image3->borderStyle(), 1);
    EXPECT_EQ(w->Image3->cursor().shape(), Qt::PointingHandCursor);
    bool toolbarCleared = false;
    QObject::connect(&SchemeNotices(), &SchemeNotifier::toolbarFramesClearRequested, [&] { toolbarCleared = true; });
    // Moving over the right end of the strip removes the image frame and asks for the toolbar
    // frames to be cleared.
    QTest::mouseMove(w->tools, QPoint(w->tools->width() - 5, 50));
    EXPECT_EQ(w->Image3->borderStyle(), 0);
    EXPECT_TRUE(toolbarCleared);
    w->Image5->setBorderStyle(1);
    // A move with no button held clears the frame on the close image too.
    w->moveStep(Qt::NoButton, 3000, 3000);
    EXPECT_EQ(w->Image5->borderStyle(), 0);
}

TEST_F(SchemeTest, MenusHoldEveryItemInOrder)
{
    // Each snapshot is compared whole, so an added, dropped or reordered item fails the test.
    EXPECT_EQ(ScriptedInteraction::menuSnapshot(w->mnuOperate),
              QStringList({"Sum of Selection", "Multiply Selection", "Average of Selection", "-",
                           "Square Root of Selection", "Square of Selection", ">Cosine Operations", "  Cosine",
                           "  Inverse Cosine", ">Sine Operations", "  Sine", "  Inverse Sine",
                           ">Tangent Operations", "  Tangent", "  Inverse Tangent", "-", "Add to Previous",
                           "Subtract from Previous", "Multiply to Previous", "Divide from Previous", "-",
                           "Grouping Box"}));
    EXPECT_EQ(ScriptedInteraction::menuSnapshot(w->mnuPopup),
              QStringList({"Clear All Inputs", "Clear All Answers", "Unselect Answers", "Undo Box (disabled)"}));
    EXPECT_EQ(w->mnuOperate->title(), "Operate");
    EXPECT_EQ(w->mnuPopup->title(), "Popup");
    // findChild searches the whole tree by default, so an action nested in any submenu is found by
    // its object name.
    for (const char *name : {"mnuAdd", "mnuMultiply", "mnuAverage", "mnuSquare", "mnuSquared", "mnuCos", "mnuICos",
                             "mnuSin", "mnuISin", "mnuTan", "mnuITan", "mnuAddPrev", "mnuSubPrev", "mnuMultPrev",
                             "mnuDivPrev", "mnuGroup", "mnu5Space", "mnu1Space", "mnu2Space", "mnuCI", "mnuCA",
                             "mnuUnAns", "mnuRemove", "mnu92d", "mnu12d4", "mnuA3re", "mnuA7Lock"})
        EXPECT_NE(w->findChild<QAction *>(name), nullptr) << name;
}
