#include "shell/mainwindow.h"

#include "common/faces.h"
#include "common/interaction.h"
#include "common/keyregions.h"
#include "common/specialfolder.h"
#include "common/style.h"
#include "common/twips.h"
#include "common/vbcolor.h"
#include "common/windowutil.h"
#include "shell/dialogs.h"
#include "shell/equationbox.h"
#include "shell/framestate.h"
#include "shell/printing.h"
#include "shell/shellwidgets.h"
#include "shell/sidepanel.h"
#include "shell/startpage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>
#include <tuple>

#include "surface/schemewindow.h"
#include "surface/sharedcontrols.h"
#include "files/productfolders.h"
#include "files/schemereader.h"
#include "files/sharedschemes.h"
#include "common/looks.h"
#include "common/commands.h"
#include "common/dragging.h"
#include "common/twipgeometry.h"

static void initResources() { Q_INIT_RESOURCE(shell); }

namespace {


CommandButton *toolLabel(QWidget *parent, const QString &name, const QString &caption, int left)
{
    auto *l = new CommandButton(parent, name);
    l->setText(caption);
    l->setFont(PointFont("Arial", 8.25));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetTextColour(l, Qt::white);
    l->setHand(true);
    l->setHoverFrame(true);
    PlaceTwips(l, left, 400, 855, 375);
    l->hide();
    return l;
}

// A window button of the caption strip ("-", "X"): placed by the layout, shown
// once the start-up has taken the title bar away.
CommandButton *windowButton(QWidget *parent, const QString &name, const QString &caption, double points,
                         const QString &accessibleName)
{
    auto *l = new CommandButton(parent, name);
    l->setText(caption);
    l->setFont(PointFont("Arial", points));
    SetTextColour(l, Qt::white);
    l->setAlignment(Qt::AlignCenter);
    l->setHand(true);
    PlaceTwips(l, 0, 150, 375, 375);
    l->hide();
    l->setAccessibleName(accessibleName);
    return l;
}

void closeTopLevel(const QString &name)
{
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget *w : tops)
        if (w->objectName() == name && w->isVisible())
            w->close();
}

} // namespace

MainWindow *MDIForm1() { return qobject_cast<MainWindow *>(Frame().window.data()); }

MainWindow::MainWindow(QWidget *parent) : QWidget(parent)
{
    initResources();
    SubstituteMissingFaces();
    UseProgramStyle();
    Frame().window = this;
    // Dialogs opened while no window of the program is active belong here.
    SetHomeWindow(this);
    setObjectName("MDIForm1");
    setWindowTitle("Tallory  7               by Brackenworth");
    setWindowIcon(ProductIcon());
    SetBackColour(this, VbColor(FrameGrey));
    setAttribute(Qt::WA_QuitOnClose, true);

    buildCaptionStrip();
    workArea = new QScrollArea(this);
    workArea->setObjectName("workArea");
    workArea->setFrameShape(QFrame::NoFrame);
    workArea->setFocusPolicy(Qt::NoFocus);
    workArea->setWidgetResizable(true);
    auto *work = new QWidget;
    work->setObjectName("work");
    // The side panel and the MDI area as designed: 14595 x 8880 twips less the
    // two strips.
    work->setMinimumSize(TwipsToPixels(14595), TwipsToPixels(8880) - TwipsToPixels(735) - TwipsToPixels(375));
    workArea->setWidget(work);
    work->installEventFilter(this);
    mdiArea = new QMdiArea(work);
    mdiArea->setObjectName("mdiArea");
    mdiArea->setBackground(VbColor(FrameGrey));
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    buildSidePanel(work);
    buildTaskStrip();
    buildKeyRoute();
    // The window opens on its first field, never on a command of the caption
    // strip, which its activation would pick first and Enter would run.
    if (QWidget *first = FirstKeyboardControl(this))
        first->setFocus(Qt::OtherFocusReason);

    // 14595 x 8880 twips, centred on the screen; on a screen too small for it,
    // as large as the screen allows, with the work area scrolling.
    resize(TwipsToPixels(14595), TwipsToPixels(8880));
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    FitToScreen(this);
    layoutForWidth();
    // On a screen too small for the window, the control that takes the
    // keyboard in the work area scrolls into view (one larger than the view,
    // a window in front, stays where it is).
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        QWidget *work = workArea->widget();
        if (!now || !work->isAncestorOf(now))
            return;
        const QSize view = workArea->viewport()->size();
        if (now->width() <= view.width() && now->height() <= view.height())
            workArea->ensureWidgetVisible(now);
    });

    FrameState &frame = Frame();
    frame.mdiArea = mdiArea;
    frame.schemeIcon = Image11;
    frame.graphIcon = Image12;
    frame.toolbar.clear();
    for (CommandButton *l : toolbarLabels())
        frame.toolbar << l;
}

MainWindow::~MainWindow()
{
    // The focus moves while QWidget's destructor hides the window: by then the
    // work area is gone.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    if (Shared().mdiArea == mdiArea)
        Shared().mdiArea = nullptr;
    if (Frame().window == this)
        Frame() = FrameState();
}

void MainWindow::buildCaptionStrip()
{
    Picture1 = new QWidget(this);
    Picture1->setObjectName("Picture1");
    SetBackColour(Picture1, VbColor(CaptionBlue));
    Picture1->setMouseTracking(true);
    Picture1->installEventFilter(this);
    // Installed after the filter above, so the drag sees every event first. The
    // strip keeps the arrow pointer: only the dialogs' strips show the move cursor.
    drag = new TitleDrag(Picture1);
    Picture1->unsetCursor();

    Label13 = new QLabel("Tallory", Picture1);
    Label13->setObjectName("Label13");
    Label13->setFont(PointFont("Arial", 9.75));
    SetTextColour(Label13, VbColor(VbSilver));
    Label13->setAttribute(Qt::WA_TransparentForMouseEvents);
    PlaceTwips(Label13, 8800, 0, 1815, 255);

    Image9 = new QLabel(Picture1);
    Image9->setObjectName("Image9");
    // The icon's 16-pixel size, drawn for the screen's pixels.
    Image9->setPixmap(ProductIcon().pixmap(QSize(16, 16), devicePixelRatioF()));
    Image9->setAttribute(Qt::WA_TransparentForMouseEvents);
    MoveTwips(Image9, 8520, 45);
    Image9->resize(Image9->pixmap().deviceIndependentSize().toSize());

    Label6 = toolLabel(Picture1, "Label6", "Shared", 240);
    Label7 = toolLabel(Picture1, "Label7", "Open", 1200);
    Label8 = toolLabel(Picture1, "Label8", "Graph", 2160);
    Label9 = toolLabel(Picture1, "Label9", "Print", 3120);
    Label10 = toolLabel(Picture1, "Label10", "Options", 4080);
    Label11 = toolLabel(Picture1, "Label11", "Help", 5040);
    Label12 = toolLabel(Picture1, "Label12", "About", 6000);
    connect(Label7, &CommandButton::clicked, this, &MainWindow::openCommand);
    connect(Label8, &CommandButton::clicked, this, &MainWindow::graphCommand);
    connect(Label9, &CommandButton::clicked, this, &MainWindow::printCommand);
    connect(Label10, &CommandButton::clicked, this, &MainWindow::optionsCommand);
    connect(Label11, &CommandButton::clicked, this, &MainWindow::helpCommand);
    connect(Label12, &CommandButton::clicked, this, &MainWindow::aboutCommand);
    // Moving over "Shared" opens its submenu; a click on it does nothing.
    // Assistive tools, which cannot hover, and the keyboard open it by pressing it.
    connect(Label6, &CommandButton::hovered, this, &MainWindow::showSharedSubmenu);
    connect(Label6, &CommandButton::clicked, this, [this] {
        if (CommandButton::ClickedByMouse())
            return;
        const bool fromKeyboard = Label6->hasFocus();
        showSharedSubmenu();
        // From the keyboard, on into the submenu's first command.
        if (fromKeyboard && Shared().Label5 && Shared().Label5->isVisible())
            Shared().Label5->setFocus(Qt::ShortcutFocusReason);
    });

    Label2 = windowButton(Picture1, "Label2", "-", 21.75, "Minimise");
    connect(Label2, &CommandButton::clicked, this, &MainWindow::minimiseCommand);
    // The start page has a "Close" of its own, which closes only the page.
    Label3 = windowButton(Picture1, "Label3", "X", 14.25, "Close Tallory");
    connect(Label3, &CommandButton::clicked, this, &QWidget::close);
    // Both pictures lie at one place (the layout puts it); one of them shows.
    Image14 = PictureLabel(Picture1, "Image14", "maximise", QString(), 0, 0);
    Image14->setAccessibleName("Maximise");
    connect(Image14, &CommandButton::clicked, this, &MainWindow::maximiseCommand);
    Image15 = PictureLabel(Picture1, "Image15", "restore", QString(), 0, 0);
    Image15->setAccessibleName("Restore");
    connect(Image15, &CommandButton::clicked, this, &MainWindow::restoreCommand);
}

void MainWindow::buildSidePanel(QWidget *body)
{
    Picture2 = new QWidget(body);
    Picture2->setObjectName("Picture2");
    ImageBack = new SidePanelBack(Picture2);
    ImageBack->setObjectName("ImageBack");
    ImageBack->setMouseTracking(true);
    ImageBack->installEventFilter(this);
    ImageBack->lower();
}

void MainWindow::buildTaskStrip()
{
    Taskbar = new TaskStrip(this, VbColor(FrameGrey));
    Taskbar->setObjectName("Taskbar");

    Image12 = PictureLabel(Taskbar, "Image12", "traygraph", "Switch to Graph", 1680, 70);
    Image12->setEnabled(false);
    connect(Image12, &CommandButton::clicked, this, &MainWindow::switchToGraph);

    Label1 = new QLabel("Calculate an Equation", Taskbar);
    Label1->setObjectName("Label1");
    QFont small = PointFont("Small Fonts", 6.75);
    Label1->setFont(small);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(Label1, 0, 0, 760, 375);

    CreateSharedControls(Picture2, Taskbar);
    Shared().mdiArea = mdiArea;
    Text1 = Shared().Text1;
    Image11 = Shared().Image11;
    // The Scheme Assistant's clickable controls show the hand cursor.
    for (const char *name : {"lblWizard", "lblAnal", "lblClear", "chk1", "chk2", "Label4", "Label19", "Label5", "Label22"})
        if (QWidget *w = Picture2->findChild<QWidget *>(name))
            w->setCursor(Qt::PointingHandCursor);
    // The Shared submenu's two commands.
    if (Shared().Label5)
        connect(Shared().Label5, &TwipCommand::clicked, this, [this] {
            nxOpen();
            hideSharedSubmenu();
            CloseStartPage();
        });
    if (Shared().Label22)
        connect(Shared().Label22, &TwipCommand::clicked, this, [this] {
            hideSharedSubmenu();
            SaveSharedScheme();
        });
    Image11->setToolTip("Switch to Scheme");
    Image11->setCursor(Qt::PointingHandCursor);
    MoveTwips(Image11, 600, 70);
    connect(Image11, &CommandButton::clicked, this, [this] { switchToScheme(); });
    InstallEquationBoxKeyStep(Text1);
}

void MainWindow::buildKeyRoute()
{
    keyRegions = new KeyRegions(this);
    // The window in front inside the MDI area.
    const auto front = [this]() -> QWidget * {
        QMdiSubWindow *sub = mdiArea->currentSubWindow();
        if (!sub)
            return nullptr;
        // Before the area knows which one is in front: the one on top.
        return sub->widget();
    };
    const auto scheme = [front]() -> QWidget * {
        QWidget *w = front();
        return w && w == frmCustom() ? w : nullptr;
    };
    keyRegions->add({"caption strip", [this] { return FocusTakersIn(Picture1); }, {}});
    keyRegions->add({"side panel", [this] { return FocusTakersIn(Picture2); }, {}});
    // The scheme's toolbar, switches, answer selectors and pictures: a strip of
    // their own, so that Tab among the boxes stays as it was.
    keyRegions->add({"scheme commands",
                     [scheme] {
                         QList<QWidget *> commands;
                         SchemeWindow *w = static_cast<SchemeWindow *>(scheme());
                         for (QWidget *c : FocusTakersIn(w))
                             if (IsKeyCommand(c))
                                 commands << c;
                         // As they are read: the toolbar from left to right (a
                         // column from the top), then the pictures below it.
                         const auto key = [w](const QWidget *c) {
                             const QPoint at = c->mapTo(w, QPoint(0, 0));
                             const bool inToolbar = at.y() < w->tools->height();
                             return inToolbar ? std::tuple(0, at.x(), at.y()) : std::tuple(1, at.y(), at.x());
                         };
                         std::stable_sort(commands.begin(), commands.end(),
                                          [&key](const QWidget *a, const QWidget *b) { return key(a) < key(b); });
                         return commands;
                     },
                     {}});
    // The window in front: the scheme's boxes (the bare scheme when it has
    // none), the start page or the graph form.
    keyRegions->add({"window in front",
                     [front, scheme] {
                         QList<QWidget *> fields;
                         const bool isScheme = scheme() != nullptr;
                         for (QWidget *w : FocusTakersIn(front()))
                             if (!isScheme || !IsKeyCommand(w))
                                 fields << w;
                         return fields;
                     },
                     front});
    keyRegions->add({"task strip", [this] { return FocusTakersIn(Taskbar); }, {}});
}

bool MainWindow::focusNextPrevChild(bool next)
{
    // Tab stays within the strip or panel it is in (the windows inside the MDI
    // area keep their own order).
    if (keyRegions && keyRegions->tabWithin(next))
        return true;
    return QWidget::focusNextPrevChild(next);
}

QList<CommandButton *> MainWindow::toolbarLabels() const
{
    return {Label6, Label7, Label8, Label9, Label10, Label11, Label12};
}

void MainWindow::layoutForWidth()
{
    const int w = width();
    const int h = height();
    const int top = TwipsToPixels(735);
    const int bottom = TwipsToPixels(375);
    Picture1->setGeometry(0, 0, w, top);
    Taskbar->setGeometry(0, h - bottom, w, bottom);
    workArea->setGeometry(0, top, w, std::max(0, h - top - bottom));
    // The scroll area sizes its content as it lays itself out; until it is
    // shown, the content takes the area at once.
    QWidget *work = workArea->widget();
    work->resize(workArea->size().expandedTo(work->minimumSize()));
    layoutWorkArea();

    const double W = PixelsToTwips(w);
    MoveTwips(Text1, W - 3500, 5);
    MoveTwips(Label1, W - 4300, 0);
    MoveTwips(Label3, W - 900, 150);
    MoveTwips(Label2, W - 1700, 150);
    MoveTwips(Image14, W - 1400, 240);
    MoveTwips(Image15, W - 1400, 240);
    // The icon and title keep their place while the window is as wide as
    // designed. A window narrowed to fit the screen moves them left, clear of
    // the window commands (the toolbar lies below them), at most to the
    // strip's first command.
    const double gap = 60;
    const double titleEnd = 8800 + PixelsToTwips(Label13->fontMetrics().horizontalAdvance(Label13->text()));
    const double shift = std::max(std::min(0.0, W - 1700 - gap - titleEnd), 240.0 - 8520);
    MoveTwips(Image9, 8520 + shift, 45);
    MoveTwips(Label13, 8800 + shift, 0);
}

void MainWindow::layoutWorkArea()
{
    const QWidget *work = workArea->widget();
    const int h = work->height();
    const int side = TwipsToPixels(2200);
    Picture2->setGeometry(0, 0, side, h);
    ImageBack->setGeometry(0, 0, side, h);
    mdiArea->setGeometry(side, 0, std::max(0, work->width() - side), h);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutForWidth();
}

void MainWindow::startUp()
{
    // Each step is tried on its own; a failing one is skipped without a word.
    try { EnsureProductFolders(); } catch (...) {}
    try { ShowStartPage(); } catch (...) {}
    try { ShowTipOfTheDay(); } catch (...) {}
    setWindowFlag(Qt::FramelessWindowHint, true);
    for (CommandButton *l : toolbarLabels())
        l->show();
    Label2->show();
    Label3->show();
    Image15->hide();
    Image14->show();
}

void MainWindow::showSharedSubmenu()
{
    if (Shared().Label5) Shared().Label5->show();
    if (Shared().Label22) Shared().Label22->show();
}

void MainWindow::hideSharedSubmenu()
{
    if (Shared().Label5) Shared().Label5->hide();
    if (Shared().Label22) Shared().Label22->hide();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Picture1) {
        switch (event->type()) {
        // The window moves by the drag; the strip itself goes translucent while
        // a button is held and takes the hover frames off.
        case QEvent::MouseButtonPress:
            translucent(this, 90);
            return true;
        case QEvent::MouseMove:
            for (CommandButton *l : toolbarLabels())
                l->setBorderStyle(0);
            hideSharedSubmenu();
            return true;
        case QEvent::MouseButtonRelease:
            translucent(this, 100);
            return true;
        default:
            break;
        }
    } else if (workArea && watched == workArea->widget() && event->type() == QEvent::Resize) {
        layoutWorkArea();
    } else if (watched == ImageBack && event->type() == QEvent::MouseMove) {
        hideSharedSubmenu();
        Label6->setBorderStyle(0);
        Label7->setBorderStyle(0);
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::openCommand() { ShowStartPage(); }

void MainWindow::graphCommand() { GraphCommand(); }
void MainWindow::printCommand() { PrintCommand(); }

void MainWindow::optionsCommand() { ShowOptions(); }

void MainWindow::helpCommand()
{
    // A help program that cannot start is ignored.
    ui().startProgram(ProgramFile(ProgramFileKind::Helper, "Help"));
}

void MainWindow::aboutCommand() { ShowAbout(); }

void MainWindow::minimiseCommand() { showMinimized(); }

void MainWindow::maximiseCommand()
{
    showMaximized();
    Image15->show();
    Image14->hide();
}

void MainWindow::restoreCommand()
{
    showNormal();
    Image14->show();
    Image15->hide();
}

void MainWindow::switchToScheme()
{
    if (!frmCustom())
        OpenSchemeWindow();
    if (SchemeWindow *w = frmCustom())
        FrontMdiWindow(w);
    CloseStartPage();
}

void MainWindow::switchToGraph()
{
    if (QWidget *graph = mdiArea->findChild<QWidget *>("user"))
        FrontMdiWindow(graph);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    CloseProgramWindows();
    event->accept();
}

const QStringList &ShutdownWindowOrder()
{
    static const QStringList order = {"results", "frmAbout", "tOption", "frmSave", "Step", "frmGROpen",
                                      "Valid1", "frmTip", "enters", "TempSave"};
    return order;
}

void CloseProgramWindows()
{
    // Children first: the scheme window (its automatic save still reads the
    // formula store), the graph form, the start page.
    if (frmCustom())
        CloseSchemeWindow();
    if (MainWindow *main = MDIForm1()) {
        if (QWidget *graph = main->mdiArea->findChild<QWidget *>("user"))
            graph->close();
    }
    CloseStartPage();
    for (const QString &name : ShutdownWindowOrder())
        closeTopLevel(name);
    // Then every other window, so that the program always ends.
    QList<QPointer<QWidget>> rest;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != MDIForm1())
            rest << w;
    for (const QPointer<QWidget> &w : rest)
        if (w && w->isVisible())
            w->close();
}
