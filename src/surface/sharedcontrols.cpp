#include "surface/sharedcontrols.h"

#include "common/twips.h"
#include "common/vbcolor.h"
#include "surface/icons.h"
#include "surface/schemewindow.h"
#include "surface/twipwidgets.h"
#include "common/numberfield.h"
#include "common/commands.h"

#include <QList>
#include <QPointer>
#include <QTimer>

SharedControls &Shared()
{
    static SharedControls shared;
    return shared;
}

static QList<QPointer<QObject>> createdControls;

// The panel went, and with it the main window that held the MDI area.
static void Forget()
{
    SharedControls &s = Shared();
    const int pending = s.GraphPending;
    s = SharedControls();
    s.GraphPending = pending;
}

static TwipLabel *MakeLabel(QWidget *parent, const QString &name, const QString &caption, float l, float t, float w,
                            float h, uint fore, const QString &family, double points, bool italic = false)
{
    auto *label = new TwipLabel(name, caption, l, t, w, h, parent);
    label->setForeColor(fore);
    label->setFontSpec(family, points, false, italic);
    return label;
}

static TwipCommand *MakeImage(QWidget *parent, const QString &name, const QString &kind, float l, float t, float w,
                              float h, const QString &tip)
{
    auto *image = new TwipCommand(name, QString(), l, t, w, h, parent);
    ShowSurfaceIcon(image, kind, TwipsToPixels(w), TwipsToPixels(h));
    image->setToolTip(tip);
    image->setCursor(Qt::PointingHandCursor);
    return image;
}

// The framed square used as a check box: caption "X" = on, checked. Assistive
// tools know it by the label beside it, as a check box with that mark.
static TwipCommand *MakeToggle(QWidget *parent, const QString &name, float l, float t, const QString &tip,
                               const QString &accessibleName)
{
    auto *chk = new TwipCommand(name, QString(), l, t, 135, 210, parent);
    chk->setBackColor(VbLightGrey);
    chk->setBorderStyle(1);
    chk->setAlignment(Qt::AlignCenter);
    chk->setFontSpec(QStringLiteral("Arial"), 6.75, true);
    chk->setToolTip(tip);
    chk->setCursor(Qt::PointingHandCursor);
    chk->setEnabled(false);
    chk->setAccessibleName(accessibleName);
    chk->setCheckable(true);
    QObject::connect(chk, &TwipCommand::changed, chk, [chk] { chk->setChecked(!chk->text().isEmpty()); });
    return chk;
}

void CreateSharedControls(QWidget *side, QWidget *task)
{
    SharedControls &s = Shared();
    QMdiArea *mdi = s.mdiArea;
    const int pending = s.GraphPending;
    // Controls made before (on an own host or another panel) give way.
    for (const QPointer<QObject> &o : std::as_const(createdControls))
        delete o.data();
    createdControls.clear();
    s = SharedControls();
    s.mdiArea = mdi;
    s.GraphPending = pending;
    s.sidePanel = side;
    s.taskStrip = task;
    const int firstChild = side->children().size();
    const int firstTaskChild = task ? task->children().size() : 0;

    const QString arial = QStringLiteral("Arial"), times = QStringLiteral("Times New Roman");

    // Shared submenu of the caption strip's "Shared", shown by hovering it.
    for (int i = 0; i < 2; ++i) {
        TwipCommand *item = new TwipCommand(i == 0 ? "Label5" : "Label22", i == 0 ? "Open" : "Save", 240,
                                            240 * i, 855, 255, side);
        item->setBackColor(CaptionBlue);
        item->setForeColor(VbWhite);
        item->setBorderStyle(1);
        item->setAlignment(Qt::AlignCenter);
        item->setFontSpec(arial, 8.25);
        item->setCursor(Qt::PointingHandCursor);
        item->hide();
        (i == 0 ? s.Label5 : s.Label22) = item;
    }
    s.Label22->setEnabled(false);

    // Active answer.
    s.AB = new TwipLineEdit(QStringLiteral("AB"), 1680, 480, 375, 285, side);
    s.AB->setText(QStringLiteral("0"));
    s.AB->hide();
    s.lblABox = MakeLabel(side, "lblABox", "No Active Answers", 120, 780, 1935, 285, VbYellow, arial, 9.75);
    s.lblABox->setAlignment(Qt::AlignCenter);
    s.Label20 = MakeLabel(side, "Label20", "(select an Answer option)", 120, 1080, 1815, 255, LightYellow, times, 8.25, true);
    s.Label20->setAlignment(Qt::AlignCenter);
    // Hint: shown exactly while no answer is active.
    QObject::connect(s.lblABox, &TwipLabel::changed, s.Label20, [] {
        SharedControls &sc = Shared();
        if (sc.lblABox && sc.Label20)
            sc.Label20->setVisible(sc.lblABox->text() == QLatin1String("No Active Answers"));
    });

    const float sepY[3] = {1560, 3600, 4920};
    for (int i = 0; i < 3; ++i)
        s.separators[i] = new TwipLine(QStringLiteral("Line%1").arg(i + 1), 240, sepY[i], 1920, sepY[i], VbGrey, false, side);

    // Wizard and analysis images, disabled until a scheme (and an answer) asks for them.
    s.lblWizard = MakeImage(side, "lblWizard", "wizard", 400, 1800, 375, 375, "Equation Wizard");
    s.lblWizard->setEnabled(false);
    MakeLabel(side, "lblWizardName", "Equation Wizard", 840, 1880, 1335, 255, VbWhite, arial, 8.25);
    s.lblAnal = MakeImage(side, "lblAnal", "analyze", 400, 2340, 375, 375, "Analyze Formulas");
    s.lblAnal->setEnabled(false);
    MakeLabel(side, "lblAnalName", "Analyze Formulas", 840, 2420, 1335, 255, VbWhite, arial, 8.25);

    // Clear Formula and its notice.
    s.lblClear = MakeImage(side, "lblClear", "clear", 400, 2920, 315, 315, "Clear Formula");
    s.lblClear->setEnabled(false);
    s.lblxcl = MakeLabel(side, "lblxcl", "Clear", 840, 3000, 855, 255, VbWhite, arial, 8.25);
    s.Label15 = MakeLabel(side, "Label15", "Cleared", 840, 3240, 855, 255, VbYellow, arial, 8.25);
    s.Label15->hide();
    s.Timer1 = new QTimer(side);
    s.Timer1->setObjectName(QStringLiteral("Timer1"));
    s.Timer1->setInterval(1200);
    s.Timer1->setSingleShot(true);

    // Label style toggles.
    s.chk1 = MakeToggle(side, "chk1", 480, 3840, "Check for Label borders", "Label Borders");
    s.Label16 = MakeLabel(side, "Label16", "Label Borders", 720, 3840, 1335, 255, VbWhite, arial, 8.25);
    s.chk2 = MakeToggle(side, "chk2", 480, 4440, "Check for Bold font", "Label Font Bold");
    s.Label17 = MakeLabel(side, "Label17", "Label Font Bold", 720, 4440, 1335, 255, VbWhite, arial, 8.25);

    // Formula box.
    s.Label14 = MakeLabel(side, "Label14", "Enter or edit formula:", 360, 5280, 1695, 255, VbWhite, arial, 8.25);
    s.equat1 = new TwipLineEdit(QStringLiteral("equat1"), 120, 5620, 1935, 375, side);
    s.equat1->setBackColor(FormulaBoxBack);
    s.equat1->setForeColor(VbBlack);
    s.equat1->setFontSpec(arial, 8.25);
    s.equat1->setAlignment(Qt::AlignCenter);
    s.equat1->setToolTip(QStringLiteral("Formula data"));
    s.equat1->setEnabled(false);
    TakeLatinDigits(s.equat1);
    s.Label14->setBuddy(s.equat1);  // the caption names the box for screen readers
    s.Label4 = DialogCommand(side, "Label4", "Click to Assign", 120, 6000, 1815, 255, LightYellow, times, 8.25);
    s.Label4->setAlignment(Qt::AlignCenter);
    s.Label4->setCursor(Qt::PointingHandCursor);
    s.Label4->hide();
    s.Label21 = MakeLabel(side, "Label21", "Press Enter when finished", 120, 6000, 1815, 255, LightYellow, times, 8.25, true);
    s.Label21->setAlignment(Qt::AlignCenter);
    s.Label21->hide();

    // Drop tracker: belongs to the main window, kept from one scheme to the next.
    s.lblTracker = MakeLabel(side, "lblTracker", "DragDrop Tracker", 120, 6420, 1815, 255, VbWhite, arial, 8.25);
    s.lblTracker->setAlignment(Qt::AlignCenter);
    s.Text4 = new TwipLineEdit(QStringLiteral("Text4"), 120, 6720, 1575, 285, side);
    s.Text4->setBackColor(VbLightGrey);
    s.Text4->setAlignment(Qt::AlignCenter);
    s.Text4->setFontSpec(arial, 8.25);
    s.Text4->setToolTip(QStringLiteral("Tracks Operator Drops"));
    s.Label19 = DialogCommand(side, "Label19", "C", 1800, 6735, 255, 255, VbWhite, arial, 8.25);
    s.Label19->setBorderStyle(1);
    s.Label19->setAlignment(Qt::AlignCenter);
    s.Label19->setToolTip(QStringLiteral("Clear Tracker"));
    s.Label19->setCursor(Qt::PointingHandCursor);
    s.lblTracker->setBuddy(s.Text4);
    // "C" alone says nothing to a screen reader.
    s.Label19->setAccessibleName(QStringLiteral("Clear Tracker"));

    // Task strip: tray icon and Equation Box (the main window moves the box on resizing).
    if (task) {
        s.Image11 = MakeImage(task, "Image11", "tray", 600, 70, 240, 240, "Switch to Scheme");
        s.Image11->setEnabled(false);
        s.Text1 = new EquationBoxEdit(QStringLiteral("Text1"), 14595 - 3500, 5, 2775, 285, task);
        s.Text1->setAlignment(Qt::AlignCenter);
        s.Text1->setToolTip(QStringLiteral("Enter Equation & press Enter"));
        s.Text1->setAccessibleName(QStringLiteral("Equation Box"));
        TakeLatinDigits(s.Text1);
    }

    for (int i = firstChild; i < side->children().size(); ++i)
        createdControls << side->children().at(i);
    if (task)
        for (int i = firstTaskChild; i < task->children().size(); ++i)
            createdControls << task->children().at(i);
    // When the panel goes (the main window closing, a test's host), nothing may
    // point at its controls any more.
    QObject::connect(s.lblABox, &QObject::destroyed, [] { Forget(); });
    InstallFormulaTargets();
}
