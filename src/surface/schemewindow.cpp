#include "surface/schemewindow.h"
#include "surface/menus.h"

#include "common/keyregions.h"
#include "common/settings.h"
#include "common/twips.h"
#include "common/vbcolor.h"
#include "common/windowutil.h"
#include "surface/activeanswer.h"
#include "surface/answerbox.h"
#include "surface/inputbox.h"
#include "surface/labelbox.h"
#include "surface/icons.h"
#include "surface/schemenotices.h"
#include "surface/shapes.h"
#include "surface/sharedcontrols.h"
#include "surface/twipwidgets.h"

#include "surface/piepicture.h"
#include "formula/formulastore.h"
#include "common/looks.h"
#include "common/commands.h"
#include "common/twipgeometry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>

static QPointer<SchemeWindow> openWindow;

SchemeWindow *frmCustom() { return openWindow.data(); }

// ---------------------------------------------------------------- formula targets

namespace {
// Substitution and evaluation read the Equation Box's scratch text and the real boxes.
class SchemeFormulaTargets : public FormulaTargets {
public:
    QString equationBoxText() const override
    {
        const SharedControls &s = Shared();
        return s.Text1 ? s.Text1->scratch() : QString();
    }
    void setEquationBoxText(const QString &text) override
    {
        if (Shared().Text1)
            Shared().Text1->setScratch(text);
    }
    QString inputText(int n) const override
    {
        SchemeWindow *w = frmCustom();
        if (!w || n < 1 || n > 60 || !w->T[n])
            return QString();
        return w->T[n]->text();
    }
    QString answerText(int m) const override
    {
        SchemeWindow *w = frmCustom();
        if (!w || m < 1 || m > 12 || !w->A[m])
            return QString();
        return w->A[m]->text();
    }
    void setAnswerText(int m, const QString &text) override
    {
        SchemeWindow *w = frmCustom();
        if (!w || m < 1 || m > 12 || !w->A[m])
            return;
        w->A[m]->setText(text);
    }
};
} // namespace

void InstallFormulaTargets()
{
    static SchemeFormulaTargets targets;
    setFormulaTargets(&targets);
}

// ---------------------------------------------------------------- helpers


static void StyleCheck(QCheckBox *c, const QString &name, const QString &caption, const QString &tip, float left,
                       float top, QWidget *parent)
{
    c->setParent(parent);
    c->setObjectName(name);
    c->setText(caption);
    c->setToolTip(tip);
    TwipRect{left, top, 1815, 255}.apply(c);
    StyleStripButton(c, VbWhite);
    // Reached by the keyboard (F6, the arrows), but a click leaves the focus in its box.
    c->setFocusPolicy(Qt::TabFocus);
}

static TwipLineEdit *HiddenText(const QString &name, const QString &text, QWidget *parent)
{
    auto *t = new TwipLineEdit(name, 0, 0, 1215, 285, parent);
    t->setText(text);
    t->hide();
    return t;
}

// ---------------------------------------------------------------- AnswerOption

AnswerOption::AnswerOption(int number, QWidget *parent) : QRadioButton(parent), m_number(number)
{
    setObjectName(QStringLiteral("Option%1").arg(number));
    // Not auto-exclusive before anything can ask what it is: assistive tools then
    // meet a radio button whose group the window keeps (see accessibility.h).
    setAutoExclusive(false);
    setText(QStringLiteral("Answer %1").arg(number));
    // Reached by the keyboard (F6, the arrows), but a click leaves the focus in its box.
    setFocusPolicy(Qt::TabFocus);
    static const float columns[4] = {6400, 7600, 8800, 10000};
    static const float rows[3] = {100, 310, 530};
    m_left = columns[(number - 1) / 3];
    m_top = rows[(number - 1) % 3];
    m_width = (number <= 2 || number >= 10) ? 1215 : 1095;
    TwipRect{m_left, m_top, m_width, 255}.apply(this);
    StyleStripButton(this, VbLightGrey);
    hide();
}

void AnswerOption::nextCheckState()
{
    if (!isChecked())
        setChecked(true);
}

// ---------------------------------------------------------------- construction

SchemeWindow::SchemeWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCustom"));
    setWindowTitle(QStringLiteral("Scheme"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, VbColor(SchemeBackColor));
    setPalette(p);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    setFont(f);
    setMouseTracking(true);
    setAcceptDrops(true);
    resize(TwipsToPixels(12000), TwipsToPixels(9000));
    buildControls();
    buildMenus();
    wireControls();
    WireBoxMenus(*this);
}

SchemeWindow::~SchemeWindow() = default;

void SchemeWindow::buildControls()
{
    // Drawn beneath everything: grid lines and grouping rectangles.
    int li = 0;
    Line1.append(new TwipLine(QStringLiteral("Line1(%1)").arg(li++), 720, 1200, 19800, 1200, VbGrey, true, this));
    for (int y = 1800; y <= 9000; y += 600)
        Line1.append(new TwipLine(QStringLiteral("Line1(%1)").arg(li++), 120, y, 19200, y, VbGrey, true, this));
    Line1.append(new TwipLine(QStringLiteral("Line1(%1)").arg(li++), 120, 9480, 19200, 9480, VbGrey, true, this));
    for (int x = 1680; x <= 17520; x += 1440)
        Line1.append(new TwipLine(QStringLiteral("Line1(%1)").arg(li++), x, x == 10320 ? 1080 : 1200, x, 9480,
                                  VbGrey, true, this));
    for (QWidget *l : std::as_const(Line1))
        l->hide();

    static const float shapePlaces[7][2] = {{11160, 3240}, {10800, 4080}, {10800, 4800}, {10680, 5520},
                                            {10800, 6120}, {10800, 6840}, {10800, 7440}};
    for (int i = 0; i < 7; ++i) {
        Shape1[i] = new ShapeBox(i, shapePlaces[i][0], shapePlaces[i][1], 615, 615, this);
        Shape1[i]->hide();
    }

    // The grey column behind the operator pictures.
    Label2 = new TwipLabel(QStringLiteral("Label2"), QString(), 8640, 880, 975, 7335, this);
    Label2->setBackColor(VbGrey);

    // Pie picture with its section name and the hidden legend.
    for (int i = 4; i <= 22; ++i) {
        if (i == 13)
            continue;
        auto *legend = new TwipLabel(QStringLiteral("Label%1").arg(i), QString(), 0, 0, 1215, 255, this);
        legend->hide();
        Label[i] = legend;
    }
    pic = new PiePicture(this);
    pic->setObjectName(QStringLiteral("pic"));
    pic->setLegend(Label);
    pic->hide();
    Label13 = pic->Label13;

    // Heading.
    auto *heading = new TwipLineEdit(QStringLiteral("Text4"), 240, 900, 5175, 450, this);
    heading->setText(QStringLiteral("Heading"));
    heading->setAccessibleName(QStringLiteral("Heading"));  // whatever text it holds
    heading->setFrame(false);
    heading->setAlignment(Qt::AlignCenter);
    heading->setBackColor(VbWhite);
    heading->setForeColor(VbBlack);
    heading->setFontSpec(QStringLiteral("Arial"), 14.25, true);
    heading->hide();
    Text4 = heading;

    // Hidden counters.
    Text1 = HiddenText(QStringLiteral("Text1"), QStringLiteral("1"), this);
    Text2 = HiddenText(QStringLiteral("Text2"), QStringLiteral("1"), this);
    Text3[0] = HiddenText(QStringLiteral("Text3(0)"), QStringLiteral("1"), this);
    Text3[1] = HiddenText(QStringLiteral("Text3(1)"), QStringLiteral("1"), this);
    Rep = HiddenText(QStringLiteral("Rep"), QStringLiteral("0"), this);

    // Operator pictures in one column; the build-mode pads hidden.
    struct Pic { int n; const char *tip; const char *kind; float top; float width; bool shown; };
    static const Pic pics[] = {
        {4, "Addition", "op:+", 1200, 705, true},      {3, "Subtraction", "op:\u2212", 1920, 705, true},
        {1, "Multiply", "op:\u00d7", 2640, 705, true},   {2, "Divide", "op:\u00f7", 3360, 705, true},
        {5, "Square Root", "op:\u221a", 4080, 705, true}, {6, "Exponent", "op:x\u02b8", 4800, 705, true},
        {7, "Discard", "discard", 5520, 705, true},      {8, "Solve equation", "op:=", 6240, 705, false},
        {9, "Insert  (  ", "op:(", 5520, 315, false},    {10, "Insert  )  ", "op:)", 5520, 370, false},
    };
    for (const Pic &d : pics) {
        auto *pc = new TwipCommand(QStringLiteral("Picture%1").arg(d.n), QString(), d.n == 10 ? 9075 : 8760,
                                   d.top, d.width, 570, this);
        ShowSurfaceIcon(pc, QString::fromUtf8(d.kind), TwipsToPixels(d.width), TwipsToPixels(570));
        pc->setToolTip(QString::fromUtf8(d.tip));
        pc->setAcceptsBoxDrops(d.n <= 7);
        pc->setVisible(d.shown);
        Picture[d.n] = pc;
    }
    Picture1 = Picture[1]; Picture2 = Picture[2]; Picture3 = Picture[3]; Picture4 = Picture[4];
    Picture5 = Picture[5]; Picture6 = Picture[6]; Picture7 = Picture[7]; Picture8 = Picture[8];
    Picture9 = Picture[9]; Picture10 = Picture[10];

    static const char *trigTips[9] = {"Sine", "Cosine", "Tangent", "ArcSine", "ArcCosine", "ArcTangent",
                                      "Square", "Help", "Backspace"};
    static const char *trigText[9] = {"SIN", "COS", "TAN", "ASIN", "ACOS", "ATAN", "x\u00b2", "?", "\u2190"};
    static const float trigTops[9] = {1200, 1920, 2640, 3360, 4080, 4800, 5520, 6960, 6240};
    for (int i = 0; i < 9; ++i) {
        auto *pc = new TwipCommand(QStringLiteral("Picture12(%1)").arg(i), QString(), 7760, trigTops[i], 705, 570,
                                   this);
        ShowSurfaceIcon(pc, QStringLiteral("op:") + QString::fromUtf8(trigText[i]), TwipsToPixels(705),
                                  TwipsToPixels(570));
        pc->setToolTip(QString::fromUtf8(trigTips[i]));
        if (i == 7) {
            pc->setCursor(Qt::PointingHandCursor);
            // The caption strip's "Help" starts the manual; this one opens the Click&Build help.
            pc->setAccessibleName(QStringLiteral("Click and Build Help"));
        }
        pc->hide();
        Picture12[i] = pc;
    }

    // Print header strip (hidden; printing fills and shows it).
    Picture11 = new TwipLabel(QStringLiteral("Picture11"), QString(), 0, 0, 10455, 855, this);
    Picture11->setBackColor(VbWhite);
    for (int i = 0; i <= 12; ++i) {
        Label26[i] = new TwipLabel(QStringLiteral("Label26(%1)").arg(i), QString(), 120 + (i % 4) * 2580,
                                   60 + (i / 4) * 195, 2535, 195, Picture11);
        Label26[i]->setFontSpec(QStringLiteral("Arial"), 6.75);
    }
    Picture11->hide();

    // Boxes: labels beneath inputs and answers.
    buildBoxes();

    // Insertion cross.
    cross = new TwipLabel(QStringLiteral("cross"), QStringLiteral("+"), 1560, 1680, 255, 255, this);
    cross->setFontSpec(QStringLiteral("Verdana"), 12, true);
    cross->setAlignment(Qt::AlignCenter);
    // Like the grid lines and the rectangles, the cross does not cover the surface:
    // a click on the point the press just moved it to is still the surface's click.
    cross->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A label lies beneath every box and picture: a box placed at the cross
    // covers it and takes the presses on its own corner.
    cross->stackUnder(pic ? static_cast<QWidget *>(pic) : Text4);

    // Toolbar strip with its images, then the switches and selectors over it.
    tools = new TwipLabel(QStringLiteral("tools"), QString(), 0, 0, 12000, 880, this);
    tools->setBackColor(VbDarkGrey);
    struct Img { TwipCommand **slot; const char *name; const char *kind; const char *tip; float left; };
    const Img imgs[] = {
        {&Image1, "Image1", "addinput", "Add Input Box", 240},   {&Image2, "Image2", "addlabel", "Add Labels", 900},
        {&Image3, "Image3", "addanswer", "Add Answer Box", 1560}, {&Image4, "Image4", "save", "Save Scheme", 2220},
        {&Image5, "Image5", "close", "", 11000},                 {&Image6, "Image6", "recalc", "Re-calculate formulas", 2880},
    };
    for (const Img &d : imgs) {
        auto *im = new TwipCommand(QString::fromUtf8(d.name), QString(), d.left, 90, 600, 600, tools);
        ShowSurfaceIcon(im, QString::fromUtf8(d.kind), TwipsToPixels(600), TwipsToPixels(600));
        im->setAlignment(Qt::AlignCenter);
        if (*d.tip)
            im->setToolTip(QString::fromUtf8(d.tip));
        im->setCursor(Qt::PointingHandCursor);
        im->setForeColor(VbLightGrey);
        *d.slot = im;
    }
    Image5->setAccessibleName(QStringLiteral("Close Scheme"));  // the one picture without a tooltip

    Check1 = new QCheckBox;
    StyleCheck(Check1, QStringLiteral("Check1"), QStringLiteral("Grid Lines"), QStringLiteral("Add/Remove Grid Lines"),
               4200, 130, this);
    Check2 = new QCheckBox;
    StyleCheck(Check2, QStringLiteral("Check2"), QStringLiteral("Heading"), QStringLiteral("Add Heading"), 4200, 330, this);
    Check3 = new QCheckBox;
    StyleCheck(Check3, QStringLiteral("Check3"), QStringLiteral("Build Equation"),
               QStringLiteral("Click and Build equations"), 4200, 560, this);

    for (int k = 1; k <= 12; ++k)
        Option[k] = new AnswerOption(k, this);
}

void SchemeWindow::buildBoxes()
{
    // A box dragged onto another box must not type its name into it: the drag
    // carries text for the toolkit, and text boxes take text drops by default.
    for (int n = 1; n <= 20; ++n) {
        L[n] = new LabelBox(n, this);
        L[n]->setAcceptDrops(false);
    }
    for (int n = 1; n <= 60; ++n) {
        T[n] = new InputBox(n, this);
        T[n]->setAcceptDrops(false);
    }
    for (int n = 1; n <= 12; ++n) {
        A[n] = new AnswerBox(n, this);
        A[n]->setAcceptDrops(false);
    }
}

void SchemeWindow::wireControls()
{
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) { setGridShown(on); });
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) { setHeadingShown(on); });
    for (int k = 1; k <= 12; ++k)
        connect(Option[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                selectAnswer(k);
        });
    connect(Image1, &TwipCommand::clicked, this, [this] { addInputBox(); });
    connect(Image2, &TwipCommand::clicked, this, [this] { addLabelBox(); });
    connect(Image3, &TwipCommand::clicked, this, [this] { addAnswerBox(); });
    connect(Image4, &TwipCommand::clicked, this, [] { emit SchemeNotices().saveRequested(); });
    connect(Image5, &TwipCommand::clicked, this, [this] { closeImageClick(); });
    connect(Image6, &TwipCommand::clicked, this, [this] { recalculate(); });
    for (TwipCommand *im : {Image1, Image2, Image3, Image4, Image5, Image6})
        im->setHoverFrame(true);
    connect(tools, &TwipLabel::mouseMoved, this, [this] { toolsHover(); });
    connect(mnuCI, &QAction::triggered, this, [this] { clearAllInputs(); });
    connect(mnuCA, &QAction::triggered, this, [this] { clearAllAnswers(); });
    connect(mnuUnAns, &QAction::triggered, this, [this] { unselectAnswers(); });
}

// ---------------------------------------------------------------- layout and switches

float SchemeWindow::widthTwips() const { return float(PixelsToTwips(width())); }
float SchemeWindow::heightTwips() const { return float(PixelsToTwips(height())); }

void SchemeWindow::layoutForSize()
{
    const float w = widthTwips(), h = heightTwips();
    if (w <= 0 || h <= 0)
        return;  // minimised: nothing to lay out
    tools->setWidth_(w);
    for (int n = 1; n <= 9; ++n)
        Picture[n]->setLeft(w - 1065);
    Picture10->setLeft(w - 750);
    for (TwipCommand *pc : Picture12)
        pc->setLeft(w - 2000);
    Label2->setLeft(Check3->isChecked() ? w - 2195 : w - 1220);
    Label2->setHeight_(h);
    Image5->setLeft(w - 1000);
    static_cast<TwipLineEdit *>(Text4)->setWidth_(w - 2700);
}

void SchemeWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutForSize();
}

void SchemeWindow::setGridShown(bool on)
{
    for (QWidget *l : std::as_const(Line1))
        l->setVisible(on);
}

void SchemeWindow::setHeadingShown(bool on) { Text4->setVisible(on); }

void SchemeWindow::recalculate()
{
    try {
        Solve();
    } catch (...) {
        // Re-calculating ends silently on any failure.
    }
}

void SchemeWindow::closeImageClick()
{
    CloseSchemeWindow();
    if (Shared().Image11)
        Shared().Image11->setEnabled(false);
    emit SchemeNotices().saveDialogCloseRequested();
}

void SchemeWindow::closeEvent(QCloseEvent *event)
{
    // Closed from outside (the MDI area going away): still the one close road.
    if (!m_closing && openWindow == this) {
        event->ignore();
        CloseSchemeWindow();
        return;
    }
    QWidget::closeEvent(event);
}

// ---------------------------------------------------------------- lifecycle

void OpenSchemeWindow()
{
    if (openWindow)
        return;  // callers close the open one first
    InstallFormulaTargets();
    SharedControls &s = Shared();

    auto *w = new SchemeWindow;
    openWindow = w;
    // The formula store of this scheme: one that exists stays as it is.
    vortex();
    w->setGridShown(false);
    w->KeyCount = 0;
    w->TrigPending = 0;
    w->Text1->setText(QStringLiteral("1"));
    w->TrigUnit = ReadAngleUnit();
    for (QWidget *tool : std::initializer_list<QWidget *>{s.lblAnal, s.lblClear, s.equat1, s.chk1, s.chk2, s.Label22})
        if (tool)
            tool->setEnabled(true);
    // The boxes keep Qt's edit menu off themselves; nothing to install here.
    w->Image2->move(900, 90);
    w->Image3->move(1600, 90);
    w->Image4->move(2300, 90);
    w->Image6->move(3000, 90);
    w->Image1->move(240, 90);

    // Left to the toolkit, the focus would go to the first focusable control, the
    // heading, even while it is hidden: keys would type into it. The window
    // keeps the focus itself until a box takes it (AddMdiWindow gives it the
    // window, which has had no control focused yet).
    if (QMdiArea *mdi = s.mdiArea) {
        AddMdiWindow(mdi, w, QStringLiteral("frmCustomFrame"));
    } else {
        w->showMaximized();
        w->setFocus(Qt::OtherFocusReason);
    }
    w->layoutForSize();
    emit SchemeNotices().opened(*w);
}

void CloseSchemeWindow()
{
    SchemeWindow *w = openWindow.data();
    if (!w || w->m_closing)
        return;
    w->m_closing = true;
    emit SchemeNotices().closing(*w);

    // 1. Save the last session while the scheme and its formulas are intact.
    if (w->T[1] && w->T[1]->Visible())
        emit SchemeNotices().autoSaveRequested();
    // 2. Windows that serve the scheme, then the formula store.
    emit SchemeNotices().messBoxCloseRequested();
    emit SchemeNotices().clickBuildHelpCloseRequested();
    DiscardVortex();
    // 3. Scheme Assistant back to "no scheme".
    SharedControls &s = Shared();
    if (s.lblWizard)
        s.lblWizard->setEnabled(false);
    if (s.equat1) {
        s.equat1->setText(QString());
        s.equat1->setEnabled(false);
    }
    if (s.Label21)
        s.Label21->hide();
    if (s.lblAnal)
        s.lblAnal->setEnabled(false);
    if (s.lblClear)
        s.lblClear->setEnabled(false);
    for (TwipCommand *chk : {s.chk1, s.chk2})
        if (chk) {
            chk->setEnabled(false);
            chk->setText(QString());
        }
    if (s.Label22)
        s.Label22->setEnabled(false);
    if (s.lblABox)
        s.lblABox->setText(QStringLiteral("No Active Answers"));
    if (s.AB)
        s.AB->setText(QStringLiteral("0"));
    // 5. The window goes with all its state.
    openWindow = nullptr;
    DiscardMdiWindow(w);
}

SchemeWindow &EnsureSchemeWindow()
{
    if (!openWindow)
        OpenSchemeWindow();
    return *openWindow;
}
