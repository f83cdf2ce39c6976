#include "helpframe.h"

#include "helpaccessible.h"
#include "helpart.h"
#include "helppage.h"
#include "linkopener.h"

#include "common/commandbutton.h"
#include "common/screenfit.h"
#include "common/style.h"
#include "common/vbcolor.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

static void InitHelpResources()
{
    // The pictures live in this static library; make sure the linker keeps them.
    Q_INIT_RESOURCE(help);
}

namespace help {

namespace {
constexpr int kFrameWidthTw = 12015;
constexpr int kFrameHeightTw = 8460;
constexpr int kPanelWidthTw = 2340;
} // namespace

const QList<IndexEntry> &IndexEntries()
{
    static const QList<IndexEntry> entries = {
        {"Label1", 120, "Getting Started", "", ""},
        {"Label12", 480, "Scheme", "Scheme Overview", "frmScheme"},
        {"Label2", 720, "Graphing", "Graph Overview", "frmGraphs"},
        {"Label3", 960, "Opening/Saving", "Opening/Saving data", "frmOpenSave"},
        {"Label4", 1200, "Options", "Changing Options", "frmOpt"},
        {"Label5", 1440, "Printing", "Printing Screens", "frmPrint"},
        {"Label6", 1680, "Using Tray Icons", "Switching between tasks", "frmTray"},
        {"Label7", 1920, "Equation Box", "Usig the Equation Box", "frmEbox"},
        {"Label8", 2340, "Using Scheme", "", ""},
        {"Label9", 2720, "Add Input Box", "Add boxes for data", "frmDragIn"},
        {"Label10", 2960, "Add Answer Box", "Add boxes for answers", "frmDragAns"},
        {"Label11", 3200, "Add Labels", "Labeling your data", "frmLabels"},
        {"Label25", 3440, "Add Grouping Box", "Add a Grouping Box", "frmGroup"},
        {"Label13", 3680, "Using Operators", "Drag and Drop Operators", "frmOperates"},
        {"Label14", 3920, "Selecting Data", "Drag and select components", "frmSelect"},
        {"Label15", 4160, "Popup Menus", "Using Popup Menus", "frmPop"},
        {"Label21", 4400, "Enter Formulas", "Manual formula entry", "frmFormula"},
        {"Label27", 4640, "Analyze Formulas", "Find errors in formulas", "frmAnalyze"},
        {"Label28", 4880, "Build Equation", "Click & Build Equations", "frmClickAdd"},
        {"Label17", 5280, "Using Graphs", "", ""},
        {"Label22", 5640, "Enter Data", "Entering graph data", "frmDataE"},
        {"Label23", 5880, "Create Graph", "Creating your Graph", "frmCreate"},
        {"Label24", 6120, "Send Graph", "Send Graph to Scheme", "frmSend"},
        {"Label16", 6495, "How To", "Learn Tallory techniques", ""},
        {"Label29", 6840, "Sharing Schemes", "Sharing Schemes", "shareme"},
        {"Label18", 7080, "Online Schemes", "Online Schemes", "frmLesson1"},
        {"Label19", 7320, "Online Tips", "Online Tips", "frmLsn2P1"},
        {"Label26", 7560, "Valid Entries", "Valid Entries", "frmValid"},
        {"Label20", 7920, "Exit Help", "Back to Main index", "exit"},
    };
    return entries;
}

HelpFrame::HelpFrame(LinkOpener *opener, QWidget *parent) : QWidget(parent), opener_(opener)
{
    InitHelpResources();
    InstallHelpAccessibility();
    UseProgramStyle();
    if (!opener_) {
        ownOpener_ = std::make_unique<DesktopLinkOpener>();
        opener_ = ownOpener_.get();
    }
    setObjectName(QStringLiteral("MDIFormHelp"));
    setWindowTitle(QStringLiteral("Tallory   Help"));
    setWindowIcon(HelpIcon());
    setProperty("Width", double(kFrameWidthTw));
    setProperty("Height", double(kFrameHeightTw));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The index lies in a scroll area of its own, at no less than its designed
    // height: on a screen too small for the window, the window fits the screen
    // and the index scrolls (as the page area does); where it fits, no scroll
    // bar shows.
    panelArea_ = new QScrollArea(this);
    panelArea_->setObjectName(QStringLiteral("IndexArea"));
    panelArea_->setFrameShape(QFrame::NoFrame);
    panelArea_->setFocusPolicy(Qt::NoFocus);
    panelArea_->setWidgetResizable(true);
    panelArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panelArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    panelArea_->setFixedWidth(Px(kPanelWidthTw));
    panel_ = new QWidget;
    panel_->setObjectName(QStringLiteral("Picture1"));
    panel_->setFixedWidth(Px(kPanelWidthTw));
    panel_->setProperty("Width", double(kPanelWidthTw));
    panel_->setAutoFillBackground(true);
    QPalette pp = panel_->palette();
    pp.setColor(QPalette::Window, VbColor(HelpStripBlue));
    pp.setColor(QPalette::WindowText, Qt::white);
    panel_->setPalette(pp);
    panelArea_->setWidget(panel_);
    layout->addWidget(panelArea_);

    for (const IndexEntry &entry : IndexEntries()) {
        const QString page = QString::fromLatin1(entry.page);
        const bool heading = page.isEmpty();
        const bool exit = page == QLatin1String("exit");
        const QString caption = QString::fromLatin1(entry.caption);
        // A heading is a caption; every other entry a command.
        QWidget *label = heading ? static_cast<QWidget *>(new HelpLabel(caption, panel_))
                                 : static_cast<QWidget *>(new CommandButton(panel_));
        label->setObjectName(QString::fromLatin1(entry.label));
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(heading || exit ? 9.75 : 8.25);
        label->setFont(font);
        label->setToolTip(QString::fromLatin1(entry.tooltip));
        const int x = heading || exit ? 360 : 600;
        PlaceTw(label, x, entry.y, kPanelWidthTw - x - 60, heading || exit ? 285 : 240);
        if (heading)
            continue;
        auto *command = static_cast<CommandButton *>(label);
        command->setText(caption);
        command->setCursor(HandCursor());
        if (exit)
            connect(command, &CommandButton::clicked, this, &QWidget::close);
        else
            connect(command, &CommandButton::clicked, this, [this, page] {
                const bool inPage = FocusInPage();
                ShowTopicPage(page);
                FocusTitle(inPage);
            });
    }

    pageArea_ = new QScrollArea(this);
    pageArea_->setObjectName(QStringLiteral("PageArea"));
    pageArea_->setFrameShape(QFrame::NoFrame);
    pageArea_->setWidgetResizable(false);
    pageArea_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pageArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    pageArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette ap = pageArea_->palette();
    ap.setColor(QPalette::Window, Qt::white);
    pageArea_->setPalette(ap);
    pageArea_->viewport()->setAutoFillBackground(true);
    pageArea_->viewport()->setPalette(ap);
    layout->addWidget(pageArea_, 1);

    ApplyOuterSize();
    LoadPage(QStringLiteral("first"));
}

HelpFrame::~HelpFrame() = default;

void HelpFrame::ApplyOuterSize()
{
    // The size is the outer size, title bar and borders included.
    const QSize outer(Px(kFrameWidthTw), Px(kFrameHeightTw));
    const QSize decoration = frameGeometry().size() - geometry().size();
    panel_->setMinimumHeight(outer.height() - decoration.height());
    resize(outer - decoration);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Centred; on a screen too small for it, as large as the screen allows.
        const QRect area = screen->availableGeometry();
        const QRect fitted =
            FitOnScreen(QRect(area.center() - QPoint(outer.width() / 2, outer.height() / 2), outer), area);
        resize(fitted.size() - decoration);
        move(fitted.topLeft());
    }
}

void HelpFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // While the index scrolls, its scroll bar stands beside it rather than over it.
    const bool scrolls = height() < panel_->minimumHeight();
    panelArea_->setFixedWidth(Px(kPanelWidthTw)
                              + (scrolls ? panelArea_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0));
}

void HelpFrame::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!placed_) {
        placed_ = true;
        ApplyOuterSize();
    }
}

QList<HelpPage *> HelpFrame::OpenPages() const
{
    return findChildren<HelpPage *>();
}

HelpPage *HelpFrame::CurrentPage() const
{
    return qobject_cast<HelpPage *>(pageArea_->widget());
}

void HelpFrame::ShowTopicPage(const QString &page)
{
    // Close every open page, the one of this very topic included.
    const QList<HelpPage *> open = OpenPages();
    for (HelpPage *p : open)
        UnloadPage(p);
    LoadPage(page);
}

void HelpFrame::UnloadPage(HelpPage *page)
{
    if (pageArea_->widget() == page)
        pageArea_->takeWidget();
    page->hide();
    // The page may be unloading itself from its own label's click: free it
    // once that click has returned.
    page->setParent(nullptr);
    page->deleteLater();
}

void HelpFrame::LoadPage(const QString &name)
{
    const PageDef *def = FindPageDef(name);
    if (!def)
        return;
    auto *page = new HelpPage(*def, this);
    connect(page, &HelpPage::navigate, this, [this, page](const QString &target) {
        const bool inPage = FocusInPage();
        UnloadPage(page);
        LoadPage(target);
        FocusTitle(inPage);
    });
    connect(page, &HelpPage::linkClicked, this, &HelpFrame::OpenLink);
    pageArea_->setWidget(page);
    pageArea_->setAccessibleName(def->title);  // screen readers name the area by its page
    page->move(0, 0);
    pageArea_->horizontalScrollBar()->setValue(0);
    pageArea_->verticalScrollBar()->setValue(0);
    page->show();
}

bool HelpFrame::FocusInPage() const
{
    const HelpPage *page = CurrentPage();
    QWidget *focus = QApplication::focusWidget();
    return page && focus && page->isAncestorOf(focus);
}

void HelpFrame::FocusTitle(bool focusWasInPage)
{
    // A press by key or by a screen reader takes the reader on to the new page;
    // a mouse click leaves the focus where it was, and the page looks as before,
    // unless the focus was on the page that has gone.
    if (CommandButton::ClickedByMouse() && !focusWasInPage)
        return;
    if (HelpPage *page = CurrentPage())
        page->title()->setFocus(Qt::OtherFocusReason);
}

bool HelpFrame::OpenLink(const QString &caption)
{
    const QUrl url = LinkAddress(caption);
    if (!url.isValid())
        return false;
    // Whatever the browser does, the page stays as it is.
    return opener_->openUrl(url);
}

} // namespace help
