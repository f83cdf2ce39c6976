// The help program driven offscreen: frame, index, pages, lesson chain, links.
#include "helpart.h"
#include "common/commandbutton.h"
#include "helpframe.h"
#include "helppage.h"
#include "linkopener.h"
#include "randomuser.h"
#include "testenv.h"

#include "common/style.h"
#include "common/vbcolor.h"

#include "accessibleeventlog.h"
#include "accessiblewalk.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFocusRect>
#include <QTest>

#include <set>

using namespace help;

namespace {

// Records every address the help frame asks it to open, and launches nothing. It answers with
// succeed, so a test can make opening fail while still seeing what was asked.
class RecordingLinkOpener : public LinkOpener {
public:
    // The address is stored before the answer is given, so a refused open is still counted:
    // ALinkThatCannotOpenLeavesThePageAsItWas expects exactly one entry with succeed false.
    bool openUrl(const QUrl &url) override
    {
        opened.push_back(url);
        return succeed;
    }
    // Addresses in the order they were asked for. Tests clear it before the clicks they count.
    std::vector<QUrl> opened;
    // True by default. RandomUseAlwaysLeavesOnePage sets it from user.chance(4) before every step,
    // so links fail at random there.
    bool succeed = true;
};

// The index as the user sees it: label, top in twips, caption, tooltip, page.
struct Row {
    // The widget's objectName in the index panel, which IndexLabel looks up.
    const char *label;
    // The top in twips. Fifteen twips make one pixel at 100 %, so 480 places the label at y 32 and
    // 6495 places it at qRound(433.0) = 433.
    int y;
    const char *caption;
    // Empty for the headings that carry no tooltip. "How To" (Label16) has a tooltip but no page,
    // so the two fields are not tied.
    const char *tooltip;
    // nullptr marks a row that shows no page. These are the four headings and "Exit Help"
    // (Label20), which the tests tell apart by its label.
    const char *page;
};
// All 29 rows, in the order of the panel. Five have no page: four headings, which are QLabels, and
// Label20, which is a command. That gives the 4 QLabels and 25 CommandButtons counted below.
const Row kIndex[] = {
    {"Label1", 120, "Getting Started", "", nullptr},
    {"Label12", 480, "Scheme", "Scheme Overview", "frmScheme"},
    {"Label2", 720, "Graphing", "Graph Overview", "frmGraphs"},
    {"Label3", 960, "Opening/Saving", "Opening/Saving data", "frmOpenSave"},
    {"Label4", 1200, "Options", "Changing Options", "frmOpt"},
    {"Label5", 1440, "Printing", "Printing Screens", "frmPrint"},
    {"Label6", 1680, "Using Tray Icons", "Switching between tasks", "frmTray"},
    {"Label7", 1920, "Equation Box", "Usig the Equation Box", "frmEbox"},
    {"Label8", 2340, "Using Scheme", "", nullptr},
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
    {"Label17", 5280, "Using Graphs", "", nullptr},
    {"Label22", 5640, "Enter Data", "Entering graph data", "frmDataE"},
    {"Label23", 5880, "Create Graph", "Creating your Graph", "frmCreate"},
    {"Label24", 6120, "Send Graph", "Send Graph to Scheme", "frmSend"},
    {"Label16", 6495, "How To", "Learn Tallory techniques", nullptr},
    {"Label29", 6840, "Sharing Schemes", "Sharing Schemes", "shareme"},
    {"Label18", 7080, "Online Schemes", "Online Schemes", "frmLesson1"},
    {"Label19", 7320, "Online Tips", "Online Tips", "frmLsn2P1"},
    {"Label26", 7560, "Valid Entries", "Valid Entries", "frmValid"},
    {"Label20", 7920, "Exit Help", "Back to Main index", nullptr},
};

// Every page: name, title, height in twips.
struct PageRow {
    // The page's objectName, the name ShowTopicPage and PageName use.
    const char *name;
    const char *title;
    // Height in twips. The width is not listed because it is 9465 for every page except
    // frmFormula, which is 9420 (628 instead of 631 pixels).
    int height;
};
// The 29 pages PageDefs() must hold. frmClick2 to frmClick5 have no index row; they are reached
// only through the lesson's Next and Previous.
const PageRow kPages[] = {
    {"first", "Welcome to Tallory", 10920},
    {"frmScheme", "Scheme Features Overview", 11520},
    {"frmGraphs", "Graphs Features Overview", 9255},
    {"frmOpenSave", "Opening and Saving a file", 9090},
    {"frmOpt", "Tallory Options", 7005},
    {"frmPrint", "Printing with Tallory", 7935},
    {"frmTray", "Using Tray Icons", 9900},
    {"frmEbox", "Equation Box", 9900},
    {"frmDragIn", "Adding an Input Box", 10095},
    {"frmDragAns", "Adding an Answer Box", 11430},
    {"frmLabels", "Adding Labels", 10950},
    {"frmGroup", "Adding a Grouping Box", 10095},
    {"frmOperates", "Performing Operations", 11175},
    {"frmSelect", "Selecting Components", 9900},
    {"frmPop", "Popup Menus ", 9525},
    {"frmFormula", "Entering Formulas", 17520},
    {"frmAnalyze", "Analyze Formulas", 10485},
    {"frmDataE", "Enter Graph Data", 7530},
    {"frmCreate", "Create Your Graph", 7890},
    {"frmSend", "Send Graph to Scheme", 9900},
    {"shareme", "Sharing Schemes", 11190},
    {"frmLesson1", "Online Schemes", 8865},
    {"frmLsn2P1", "Online Tips", 6780},
    {"frmValid", "Valid Entries", 10545},
    {"frmClickAdd", "Click and Build Equations", 10440},
    {"frmClick2", "Click and Build Equations, continued", 8730},
    {"frmClick3", "Click and Build Equations, continued", 7935},
    {"frmClick4", "Click and Build Equations, continued", 9255},
    {"frmClick5", "Click and Build Equations, continued", 8850},
};

// Old pages are removed by deferred deletion: ClickingTheShownTopicLoadsItsPageAfresh finds the
// old page gone only after this runs. Tests call it after a page turn so that a page on its way
// out is really destroyed before they look at widgets.
void FlushDeletes()
{
    // A nullptr receiver delivers the pending DeferredDelete events of every object, not of one
    // widget.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The caption of a heading or a command.
QString TextOf(const QWidget *w)
{
    // Headings are QLabels and topics are CommandButtons, so both casts are tried. Any other
    // widget type yields an empty string, and the caption check then fails on it.
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (const auto *command = qobject_cast<const CommandButton *>(w))
        return command->text();
    return QString();
}

// Each test gets a new frame, shown, with a recording opener; nothing carries over between tests.
class HelpTest : public TalloryTest {
protected:
    void SetUp() override
    {
        TalloryTest::SetUp();
        // The frame receives the recorder, so every link open lands in opener.opened. opener is
        // declared before frame, so even without TearDown the frame would be destroyed first.
        frame = std::make_unique<HelpFrame>(&opener);
        frame->show();
        // Lets the first OnlyPage call of a test see no page that is still waiting for deferred
        // deletion.
        FlushDeletes();
    }
    void TearDown() override
    {
        // The frame is destroyed here, before the fixture's members go.
        frame.reset();
        // Destroys whatever the frame left to deferred deletion. Otherwise those widgets would
        // outlive the test, and ManyClicksLeaveExactlyOnePage counts HelpPages across the whole
        // application.
        FlushDeletes();
    }

    // A heading (a caption) or a topic (a command) of the index.
    QWidget *IndexLabel(const char *name) const
    {
        // findChild searches all descendants, not only direct children, and returns nullptr when
        // no object has that name.
        return frame->IndexPanel()->findChild<QWidget *>(QString::fromLatin1(name));
    }
    void Click(QWidget *w)
    {
        // In a void helper, ASSERT_NE only returns from Click. The calling test goes on, with the
        // failure recorded.
        ASSERT_NE(w, nullptr);
        // Clicks at (4, 4), just inside the top-left corner, so even a small label is hit.
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    }
    void ClickTopic(const char *name) { Click(IndexLabel(name)); }
    // The only open page; fails the test when there is not exactly one.
    HelpPage *OnlyPage()
    {
        // Pages that are only scheduled for deletion are not in this list:
        // ManyClicksLeaveExactlyOnePage finds one page right after a click, before any flush.
        const QList<HelpPage *> pages = frame->OpenPages();
        // EXPECT rather than ASSERT, so a wrong count is recorded and the caller still gets a
        // usable answer.
        EXPECT_EQ(pages.size(), 1);
        // nullptr for zero pages or for several. Callers either assert on it or map it to an empty
        // name.
        return pages.size() == 1 ? pages.front() : nullptr;
    }
    // The page shown once the one before it is gone, as OnlyPage finds it.
    HelpPage *ShowOnly(const QString &name)
    {
        // Shows a page directly by name, so pages with no index row (frmClick2 to frmClick5) are
        // reached too.
        frame->ShowTopicPage(name);
        // Without this flush the previous page could still be alive when OnlyPage counts.
        FlushDeletes();
        return OnlyPage();
    }
    // An empty string when there is not exactly one page, so a following name comparison fails
    // instead of crashing.
    QString PageName() { HelpPage *p = OnlyPage(); return p ? p->objectName() : QString(); }
    // Finds Next, Previous or Done on the current page by objectName. It returns nullptr where a
    // page has no such control; the lesson tests use that to check that the first page has no
    // Previous and the last has no Next.
    CommandButton *Nav(const char *caption)
    {
        HelpPage *p = OnlyPage();
        return p ? p->findChild<CommandButton *>(QString::fromLatin1(caption)) : nullptr;
    }

    RecordingLinkOpener opener;
    // Created in SetUp and reset in TearDown. PagesKeepTheirColoursUnderADarkDesktopScheme
    // replaces it in mid-test.
    std::unique_ptr<HelpFrame> frame;
};

} // namespace

// The frame's title, object name and outer size, and its place centred on the screen.
TEST_F(HelpTest, FrameHasItsCaptionSizeAndPlace)
{
    EXPECT_EQ(frame->windowTitle(), QString("Tallory   Help"));
    EXPECT_EQ(frame->objectName(), QString("MDIFormHelp"));
    // frameGeometry includes the window border: 12015 / 15 = 801 and 8460 / 15 = 564.
    EXPECT_EQ(frame->frameGeometry().size(), QSize(801, 564));   // 12015 x 8460 twips
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The centre may lie up to 2 pixels off in total across both axes, which allows for odd sizes
    // and rounding.
    EXPECT_LE((frame->frameGeometry().center() - screen.center()).manhattanLength(), 2);
    EXPECT_FALSE(frame->windowIcon().isNull());
}

// The window icon comes at the sizes the main program's does, each drawn for
// its own size from Help's picture: the blue page's corners clear, its blue
// margin beside the white sheet.
TEST_F(HelpTest, TheWindowIconIsDrawnAtEachSizeADesktopShows)
{
    const QIcon icon = frame->windowIcon();
    // Exactly three sizes, in this order, and none scaled from another.
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
    for (int size : {16, 32, 48}) {
        SCOPED_TRACE(size);
        // The pixmap is asked for at ratio 1.0 so the image has exactly size x size pixels on any
        // screen.
        const QImage img = icon.pixmap(QSize(size, size), 1.0).toImage();
        ASSERT_EQ(img.size(), QSize(size, size));
        // Pixel (0, 0) is a corner of the page, which must be fully transparent.
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
        // The sample point scales with the icon. At 32 it is (3, 16); at 16, 16 * 3 / 32 = 1 gives
        // (1, 8); at 48, integer division gives (4, 24). All of them fall in the blue margin.
        EXPECT_EQ(QColor(img.pixel(size * 3 / 32, size / 2)), VbColor(HelpStripBlue));
        // Half across and three quarters down, for example (16, 24) at 32, falls on the white
        // sheet.
        EXPECT_EQ(QColor(img.pixel(size / 2, size * 3 / 4)), QColor(Qt::white));
    }
}

TEST_F(HelpTest, IndexPanelIsFixedAtTheLeftEdge)
{
    QWidget *panel = frame->IndexPanel();
    EXPECT_EQ(panel->objectName(), QString("Picture1"));
    EXPECT_EQ(panel->geometry().topLeft(), QPoint(0, 0));
    // 2340 twips / 15 = 156 pixels. PageArea starts exactly at that edge, so the two never
    // overlap.
    EXPECT_EQ(panel->width(), 156);   // 2340 twips
    EXPECT_EQ(panel->height(), frame->height());
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(39, 50, 58));
    EXPECT_EQ(frame->PageArea()->geometry().left(), 156);

    // After a resize the panel must keep its width and follow the frame's height.
    frame->resize(1400, 900);
    QApplication::processEvents();
    EXPECT_EQ(panel->width(), 156);
    EXPECT_EQ(panel->height(), frame->height());
    // A page keeps its own design size whatever the frame's size: 9465 / 15 = 631 by 10920 / 15 =
    // 728. The scroll area scrolls it rather than stretching it.
    EXPECT_EQ(OnlyPage()->size(), QSize(631, 728));   // 9465 x 10920 twips
}

TEST_F(HelpTest, IndexShowsEveryRowAtItsPlaceWithCaptionTooltipAndCursor)
{
    // Counts the labels found, so the final check catches a kIndex of the wrong length.
    int labels = 0;
    for (const Row &row : kIndex) {
        SCOPED_TRACE(row.label);
        QWidget *label = IndexLabel(row.label);
        ASSERT_NE(label, nullptr);
        ++labels;
        EXPECT_EQ(TextOf(label), QString(row.caption));
        EXPECT_EQ(label->toolTip(), QString(row.tooltip));
        // The "Top" property keeps the twips value exactly, while y() is the rounded pixel value
        // checked next.
        EXPECT_DOUBLE_EQ(label->property("Top").toDouble(), row.y);
        EXPECT_EQ(label->y(), qRound(row.y / 15.0));
        const bool topic = row.page != nullptr;
        // Rows without a page, including "Exit Help", use the larger font and the left margin of
        // 360 twips; topics are indented to 600.
        const bool big = !topic;   // headings and "Exit Help"
        EXPECT_DOUBLE_EQ(label->property("Left").toDouble(), big ? 360 : 600);
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), big ? 9.75 : 8.25);
        EXPECT_EQ(label->font().family(), QString("Arial"));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        // Only rows that act on a click get the hand. Label20 has no page but closes the frame, so
        // it gets one too.
        const bool hand = topic || QString(row.label) == "Label20";
        // WA_SetCursor is set only when a cursor was set on the widget itself. The headings
        // therefore keep the cursor of their parent.
        EXPECT_EQ(label->testAttribute(Qt::WA_SetCursor), hand);
        if (hand) {
            EXPECT_EQ(label->cursor().shape(), Qt::BitmapCursor);
            // The hot spot (5, 0) is the fingertip, as HandCursorIsAMonochromeHand checks on the
            // image.
            EXPECT_EQ(label->cursor().hotSpot(), QPoint(5, 0));
        }
    }
    // 29 is the number of kIndex rows, each found once.
    EXPECT_EQ(labels, 29);
    // The headings are captions, the topics and "Exit Help" commands.
    EXPECT_EQ(frame->IndexPanel()->findChildren<QLabel *>().size(), 4);
    EXPECT_EQ(frame->IndexPanel()->findChildren<CommandButton *>().size(), 25);
}

TEST_F(HelpTest, HandCursorIsAMonochromeHandWithTheTipAtItsHotSpot)
{
    // The cursor's picture is checked pixel by pixel, 32 x 32.
    const QImage image = HandCursorImage().toImage();
    ASSERT_EQ(image.size(), QSize(32, 32));
    std::set<QRgb> colours;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb c = image.pixel(x, y);
            // Every fully transparent pixel counts as 0 whatever its colour bits hold, so the set
            // measures only the visible colours.
            colours.insert(qAlpha(c) == 0 ? 0u : c);
        }
    // Exactly transparent, black and white: any grey or tinted pixel, for example from smoothing,
    // adds a fourth entry.
    EXPECT_EQ(colours, (std::set<QRgb>{0u, qRgb(0, 0, 0), qRgb(255, 255, 255)}));
    // The fingertip: the hot spot is drawn, and nothing lies above the finger.
    EXPECT_NE(qAlpha(image.pixel(5, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(20, 0)), 0);
    EXPECT_EQ(HandCursor().hotSpot(), QPoint(5, 0));
}

TEST_F(HelpTest, StartsWithTheWelcomePageAloneAtTheTopLeft)
{
    // A new frame opens on the welcome page, "first", as its only page.
    HelpPage *page = OnlyPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), QString("first"));
    EXPECT_EQ(page->pos(), QPoint(0, 0));
    // Left and Top in twips are zero as well as the pixel position, so the page sits at the corner
    // in both units.
    EXPECT_DOUBLE_EQ(page->property("Left").toDouble(), 0);
    EXPECT_DOUBLE_EQ(page->property("Top").toDouble(), 0);
    EXPECT_EQ(frame->PageArea()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(frame->CurrentPage(), page);
}

TEST_F(HelpTest, EveryTopicShowsItsPageAloneAtTheTop)
{
    // Each topic row is clicked in index order, each starting from the page the previous click
    // left.
    for (const Row &row : kIndex) {
        // Headings and Exit Help are skipped here; they have their own tests.
        if (!row.page)
            continue;
        SCOPED_TRACE(row.label);
        // The view is scrolled down before each click, as far as the current page allows, so the
        // check below sees a reset to 0 and not a value that never moved.
        frame->PageArea()->verticalScrollBar()->setValue(100);
        ClickTopic(row.label);
        // The old page goes only by deferred deletion, so OnlyPage needs this flush to find just
        // one page.
        FlushDeletes();
        HelpPage *page = OnlyPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->objectName(), QString(row.page));
        EXPECT_EQ(page->pos(), QPoint(0, 0));
        EXPECT_EQ(frame->PageArea()->verticalScrollBar()->value(), 0);
        EXPECT_TRUE(page->isVisible());
    }
}

TEST_F(HelpTest, ClickingTheShownTopicLoadsItsPageAfresh)
{
    // Label21 opens frmFormula, the tallest page (17520 twips), so the scroll set below really
    // moves the view.
    ClickTopic("Label21");
    // QPointer becomes null when its page is destroyed, which shows the old page was replaced and
    // not reused.
    QPointer<HelpPage> before = OnlyPage();
    ASSERT_FALSE(before.isNull());
    // The scroll must go back to 0 when the page is loaded again.
    frame->PageArea()->verticalScrollBar()->setValue(300);
    ClickTopic("Label21");
    FlushDeletes();
    EXPECT_TRUE(before.isNull());   // the old page is gone
    EXPECT_EQ(PageName(), QString("frmFormula"));
    EXPECT_EQ(frame->PageArea()->verticalScrollBar()->value(), 0);
}

TEST_F(HelpTest, HeadingsAndTheWelcomeSiteLineDoNotReactToClicks)
{
    QPointer<HelpPage> welcome = OnlyPage();
    // Label16 ("How To") has a tooltip but no page, so it is clicked along with the three plain
    // headings.
    for (const char *heading : {"Label1", "Label8", "Label17", "Label16"})
        ClickTopic(heading);
    HelpPage *page = OnlyPage();
    ASSERT_NE(page, nullptr);
    // Para1 of the welcome page shows the site's host as plain text. Clicking it must neither turn
    // the page nor open anything.
    Click(page->findChild<QLabel *>("Para1"));
    FlushDeletes();
    // The same page object as before: no click replaced it.
    EXPECT_EQ(OnlyPage(), welcome.data());
    EXPECT_TRUE(page->findChild<QLabel *>("Para1")->text().contains(SiteHost()));
    EXPECT_TRUE(opener.opened.empty());
}

TEST_F(HelpTest, LessonChainGoesForwardBackAndHome)
{
    // Label28 opens the first lesson page, which has Next but no Previous.
    ClickTopic("Label28");
    EXPECT_EQ(PageName(), QString("frmClickAdd"));
    EXPECT_EQ(Nav("Previous"), nullptr);

    // The five pages in the order Next walks them. Both loops below index this list.
    const char *chain[] = {"frmClickAdd", "frmClick2", "frmClick3", "frmClick4", "frmClick5"};
    // Four Next clicks move from frmClick2 to frmClick5; each turn starts at the top.
    for (int i = 1; i < 5; ++i) {
        Click(Nav("Next"));
        FlushDeletes();
        EXPECT_EQ(PageName(), QString(chain[i]));
        EXPECT_EQ(frame->PageArea()->verticalScrollBar()->value(), 0);
    }
    // The last page offers Done instead of Next.
    EXPECT_EQ(Nav("Next"), nullptr);
    // Walking back from frmClick5 to frmClickAdd takes four Previous clicks, each from a scrolled
    // view, and each lands at scroll 0.
    for (int i = 3; i >= 0; --i) {
        frame->PageArea()->verticalScrollBar()->setValue(200);
        Click(Nav("Previous"));
        FlushDeletes();
        EXPECT_EQ(PageName(), QString(chain[i]));
        EXPECT_EQ(frame->PageArea()->verticalScrollBar()->value(), 0);
    }
    // Back to the last page before Done is tried.
    for (int i = 1; i < 5; ++i)
        Click(Nav("Next"));
    // Done ends the lesson on the welcome page, not on the lesson's first page.
    Click(Nav("Done"));
    FlushDeletes();
    EXPECT_EQ(PageName(), QString("first"));
    EXPECT_EQ(OnlyPage()->pos(), QPoint(0, 0));
}

TEST_F(HelpTest, NavigationLabelsSitAtTheirRowsWithTooltipAndHand)
{
    // y is the shared top in twips of a page's navigation row; previous says whether the page has
    // Previous; forward is the caption of its forward control.
    struct NavRow { const char *page; int y; bool previous; const char *forward; };
    const NavRow navs[] = {
        {"frmClickAdd", 9960, false, "Next"}, {"frmClick2", 8160, true, "Next"},
        {"frmClick3", 7200, true, "Next"},    {"frmClick4", 8640, true, "Next"},
        {"frmClick5", 8160, true, "Done"},
    };
    ClickTopic("Label28");
    for (const NavRow &n : navs) {
        SCOPED_TRACE(n.page);
        ASSERT_EQ(PageName(), QString(n.page));
        // Next or Done stands at 7680 twips from the left and Previous at 6480, on the same row.
        std::vector<std::pair<CommandButton *, int>> labels = {{Nav(n.forward), 7680}};
        if (n.previous)
            labels.push_back({Nav("Previous"), 6480});
        for (auto [label, x] : labels) {
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->toolTip(), QString("Next page"));
            EXPECT_DOUBLE_EQ(label->property("Left").toDouble(), x);
            EXPECT_DOUBLE_EQ(label->property("Top").toDouble(), n.y);
            EXPECT_TRUE(label->font().italic());
            EXPECT_EQ(label->font().family(), QString("Arial"));
            EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 9.75);
            EXPECT_EQ(label->cursor().shape(), Qt::BitmapCursor);
            EXPECT_EQ(label->cursor().hotSpot(), QPoint(5, 0));
        }
        // The forward click drives the walk, so after frmClick5 Done returns to "first", which the
        // last check expects.
        Click(Nav(n.forward));
        FlushDeletes();
    }
    EXPECT_EQ(PageName(), QString("first"));
}

TEST_F(HelpTest, TopicClickDuringTheLessonClosesItAndTheLessonRestarts)
{
    // Two Next clicks with no flush in between. Nav finds the new page at once because OnlyPage
    // ignores pages waiting for deletion.
    ClickTopic("Label28");
    Click(Nav("Next"));
    Click(Nav("Next"));
    FlushDeletes();
    ASSERT_EQ(PageName(), QString("frmClick3"));
    // A topic click in mid-lesson replaces the lesson page like any other page.
    ClickTopic("Label9");
    FlushDeletes();
    EXPECT_EQ(PageName(), QString("frmDragIn"));
    // Opening the lesson again starts on its first page, not on frmClick3 where it was left.
    ClickTopic("Label28");
    FlushDeletes();
    EXPECT_EQ(PageName(), QString("frmClickAdd"));
}

TEST_F(HelpTest, ManyClicksLeaveExactlyOnePage)
{
    // Label21 twice in a row reloads the same page. Label28 opens the lesson's first page, the
    // only page here that has Next.
    const char *clicks[] = {"Label12", "Label28", "Label12", "Label18", "Label21", "Label21",
                            "Label19", "Label26", "Label29", "Label2"};
    for (const char *c : clicks) {
        ClickTopic(c);
        EXPECT_EQ(frame->OpenPages().size(), 1);
        // Nav finds Next only on the lesson's pages. A click on it must leave one page too, even
        // though no flush has run.
        if (CommandButton *next = Nav("Next")) {   // only on the lesson's first page
            Click(next);
            EXPECT_EQ(frame->OpenPages().size(), 1);
        }
    }
    FlushDeletes();
    // Nothing left behind anywhere in the program but the one page.
    int pages = 0;
    // QApplication::allWidgets still includes widgets waiting for deletion, so after the flush any
    // count above 1 shows a page that was never deleted.
    for (QWidget *w : QApplication::allWidgets())
        pages += qobject_cast<HelpPage *>(w) != nullptr;
    EXPECT_EQ(pages, 1);
}

TEST_F(HelpTest, LinkPagesHandTheirAddressToTheOpenerEachClick)
{
    struct Link { const char *topic; const char *path; int x; int y; };
    // The two pages with a web link: topic, the address's path after the host, and the link's Left
    // and Top in twips.
    const Link links[] = {{"Label18", "Schemes.htm", 480, 2160}, {"Label19", "tips.htm", 720, 1680}};
    for (const Link &l : links) {
        SCOPED_TRACE(l.path);
        opener.opened.clear();
        ClickTopic(l.topic);
        HelpPage *page = OnlyPage();
        ASSERT_NE(page, nullptr);
        CommandButton *link = page->findChild<CommandButton *>("Label1");
        ASSERT_NE(link, nullptr);
        const QString caption = SiteHost() + "/" + l.path;
        EXPECT_EQ(link->text(), caption);
        EXPECT_DOUBLE_EQ(link->property("Left").toDouble(), l.x);
        EXPECT_DOUBLE_EQ(link->property("Top").toDouble(), l.y);
        EXPECT_DOUBLE_EQ(link->property("Height").toDouble(), 375);
        EXPECT_TRUE(link->font().bold());
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 64));
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
        // Two clicks in a row must each reach the opener, and the page must stay the same object.
        Click(link);
        Click(link);
        FlushDeletes();
        ASSERT_EQ(opener.opened.size(), 2u);
        EXPECT_EQ(opener.opened[0], QUrl("https://" + caption));
        EXPECT_EQ(opener.opened[1], QUrl("https://" + caption));
        EXPECT_EQ(OnlyPage(), page);
    }
    // SiteHost() returns the host given to the build as TALLORY_SITE_HOST.
    EXPECT_EQ(SiteHost(), QString(TALLORY_SITE_HOST));
}

TEST_F(HelpTest, ALinkThatCannotOpenLeavesThePageAsItWas)
{
    // From here on every open fails. The page must come out unchanged.
    opener.succeed = false;
    ClickTopic("Label18");
    FlushDeletes();
    QPointer<HelpPage> page = OnlyPage();
    ASSERT_FALSE(page.isNull());
    // The view is scrolled first so the check below can see whether it moved. The actual value,
    // which the page's height may clamp, is what is compared.
    frame->PageArea()->verticalScrollBar()->setValue(40);
    const int scrolled = frame->PageArea()->verticalScrollBar()->value();
    // Counting the page's children shows that nothing, such as a message label, was added on
    // failure.
    const int childCount = page->children().size();
    Click(page->findChild<CommandButton *>("Label1"));
    // Processes anything the failed open queued before the page is checked.
    QApplication::processEvents();
    FlushDeletes();
    ASSERT_FALSE(page.isNull());
    // The opener was still asked once; only its answer was false.
    EXPECT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(OnlyPage(), page.data());
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->children().size(), childCount);
    EXPECT_EQ(frame->PageArea()->verticalScrollBar()->value(), scrolled);
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(HelpTest, LinkAddressesAreOnlyPlainHttps)
{
    EXPECT_EQ(LinkAddress("tallory.example.org/tips.htm"), QUrl("https://tallory.example.org/tips.htm"));
    // An empty address gives an invalid QUrl.
    EXPECT_FALSE(LinkAddress("").isValid());
    // A text with a user part before the host is also invalid, so nothing can be passed off as the
    // host.
    EXPECT_FALSE(LinkAddress("user@evil.example/x").isValid());
    // A host with a space, and a path with a space, make OpenLink return false without calling the
    // opener at all.
    EXPECT_FALSE(frame->OpenLink("bad host name/x y"));
    EXPECT_TRUE(opener.opened.empty());
}

TEST_F(HelpTest, EveryPageHasItsTitleSizeAndFitsItsContent)
{
    // kPages must cover every page there is, 29, so the loop below leaves none out.
    ASSERT_EQ(PageDefs().size(), 29);
    for (const PageRow &row : kPages) {
        SCOPED_TRACE(row.name);
        HelpPage *page = ShowOnly(row.name);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->objectName(), QString(row.name));
        const bool formula = QString(row.name) == "frmFormula";
        // Width 9420 twips for frmFormula and 9465 for the others; for example 9465 / 15 rounds to
        // 631 and 17520 / 15 to 1168.
        EXPECT_EQ(page->size(), QSize(qRound((formula ? 9420 : 9465) / 15.0), qRound(row.height / 15.0)));
        QLabel *title = page->findChild<QLabel *>("lblTitle");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), QString(row.title));
        EXPECT_EQ(title->font().pointSizeF(), 11.25);
        // Every title starts 480 twips from the left, except on shareme where it starts at 600.
        EXPECT_DOUBLE_EQ(title->property("Left").toDouble(), QString(row.name) == "shareme" ? 600 : 480);
        EXPECT_DOUBLE_EQ(title->property("Top").toDouble(), 240);

        // Nothing overlaps, nothing reaches past the page or into the row of
        // the navigation labels, and every picture is really there.
        CommandButton *nav = page->findChild<CommandButton *>("Next");
        if (!nav)
            nav = page->findChild<CommandButton *>("Done");
        // On a page without navigation, the page's own height is the limit.
        const int bottom = nav ? nav->y() : page->height();
        QList<QRect> taken;
        int paragraphs = 0;
        // Only direct children are the page's content; the inner parts of a child are not compared
        // with each other.
        for (QWidget *w : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const QString name = w->objectName();
            if (name == "Next" || name == "Done" || name == "Previous")
                continue;
            SCOPED_TRACE(name.toStdString());
            // QRect::bottom() is top + height − 1, so a widget ending exactly at the limit still
            // passes.
            EXPECT_LE(w->geometry().bottom(), bottom);
            EXPECT_LE(w->geometry().right(), page->width());
            // The page's text for the keyboard lies over the body and shows nothing.
            if (name == "PageText") {
                EXPECT_TRUE(w->testAttribute(Qt::WA_TransparentForMouseEvents));
                EXPECT_FALSE(w->autoFillBackground());
                continue;
            }
            // The bulb and prohibition signs are excluded from the overlap check; they are still
            // checked against the page's edges above.
            if (!name.startsWith("Bulb") && !name.startsWith("Prohibit")) {
                for (const QRect &r : taken)
                    EXPECT_FALSE(r.intersects(w->geometry()));
                taken << w->geometry();
            }
            if (name.startsWith("Para")) {
                ++paragraphs;
                // The static_cast assumes every child named Para... is a QLabel. Its text must
                // show something besides spaces.
                EXPECT_FALSE(static_cast<QLabel *>(w)->text().trimmed().isEmpty());
            }
            if (name.startsWith("Picture")) {
                auto *pic = static_cast<QLabel *>(w);
                // A picture named Picture... must have a pixmap that is loaded and larger than 40
                // x 40 pixels.
                EXPECT_FALSE(pic->pixmap().isNull());
                EXPECT_GT(pic->width(), 40);
                EXPECT_GT(pic->height(), 40);
            }
        }
        // Every page has at least one paragraph.
        EXPECT_GE(paragraphs, 1);
    }
}

TEST_F(HelpTest, TallPagesScrollTheirAreaButNotTheIndex)
{
    // frmFormula is 17520 / 15 = 1168 pixels tall, taller than the frame, so the scroll bar is
    // needed.
    ClickTopic("Label21");
    QScrollBar *bar = frame->PageArea()->verticalScrollBar();
    EXPECT_TRUE(bar->isVisible());
    // The scroll range must cover at least the part of the page that extends below the frame's
    // height.
    EXPECT_GE(bar->maximum(), 1168 - frame->height());
    const QRect panel = frame->IndexPanel()->geometry();
    QWidget *exit = IndexLabel("Label20");
    const QPoint exitPos = exit->mapTo(frame.get(), QPoint(0, 0));
    // Scrolling to the end must move only the page: its top in frame coordinates becomes −maximum.
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    EXPECT_EQ(OnlyPage()->mapTo(frame.get(), QPoint(0, 0)).y(), -bar->maximum());
    EXPECT_EQ(frame->IndexPanel()->geometry(), panel);
    EXPECT_EQ(exit->mapTo(frame.get(), QPoint(0, 0)), exitPos);
    // The panel is not inside the scroll area, which is why scrolling cannot move it.
    EXPECT_FALSE(frame->PageArea()->isAncestorOf(frame->IndexPanel()));
}

TEST_F(HelpTest, ExitHelpClosesTheFrame)
{
    ASSERT_TRUE(frame->isVisible());
    // Label20 hides the frame. Whether the frame is destroyed is not checked; TearDown resets it.
    ClickTopic("Label20");
    EXPECT_FALSE(frame->isVisible());
}

// The pages are white sheets with their own text colours: a dark desktop
// colour scheme must not turn any of their text white on white.
TEST_F(HelpTest, PagesKeepTheirColoursUnderADarkDesktopScheme)
{
    // The application palette is saved so it can be put back at the end.
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, Qt::white);
    QApplication::setPalette(dark);
    // The frame is rebuilt so that it is created under the dark palette, as it would be on a dark
    // desktop.
    frame.reset();
    FlushDeletes();
    frame = std::make_unique<HelpFrame>(&opener);
    frame->show();

    struct Case { const char *page; const char *label; QColor colour; };
    // One label from each kind of page text: a title, a paragraph, each of the three navigation
    // controls, and the link in its own dark blue.
    const Case cases[] = {
        {"first", "lblTitle", Qt::black},
        {"frmScheme", "Para1", Qt::black},
        {"frmClickAdd", "Next", Qt::black},
        {"frmClick2", "Previous", Qt::black},
        {"frmClick5", "Done", Qt::black},
        {"frmLesson1", "Label1", QColor(0, 0, 64)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.label);
        HelpPage *page = ShowOnly(c.page);
        ASSERT_NE(page, nullptr);
        // The page itself keeps a white background, so its black text stays readable.
        EXPECT_EQ(page->palette().color(QPalette::Window), QColor(Qt::white));
        QWidget *label = page->findChild<QWidget *>(QString::fromLatin1(c.label));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), c.colour);
    }
    // The viewport behind the pages stays white too, so a short page shows no dark band.
    EXPECT_EQ(frame->PageArea()->viewport()->palette().color(QPalette::Window), QColor(Qt::white));
    // The index panel's own text stays white against its dark background.
    EXPECT_EQ(IndexLabel("Label12")->palette().color(QPalette::WindowText), QColor(Qt::white));
    QApplication::setPalette(saved);
}

// Which pages carry controls of their own, and the fonts of every page's text.
TEST_F(HelpTest, OnlyLessonPagesNavigateOnlyLinkPagesLinkAndTextHasItsFont)
{
    // Only these five pages have Next or Done, and only the two pages in linked have a Label1
    // command.
    const std::set<QString> lesson = {"frmClickAdd", "frmClick2", "frmClick3", "frmClick4", "frmClick5"};
    const std::set<QString> linked = {"frmLesson1", "frmLsn2P1"};
    int ninePoint = 0;
    for (const PageRow &row : kPages) {
        SCOPED_TRACE(row.name);
        HelpPage *page = ShowOnly(row.name);
        ASSERT_NE(page, nullptr);
        const bool isLesson = lesson.count(row.name) > 0;
        EXPECT_EQ(page->findChild<CommandButton *>("Next") != nullptr || page->findChild<CommandButton *>("Done") != nullptr,
                  isLesson);
        // Counts the CommandButtons named Label1, so a link that is missing or doubled fails; a
        // QLabel of that name is not counted.
        EXPECT_EQ(page->findChildren<CommandButton *>("Label1").size(), linked.count(row.name) ? 1 : 0);
        QLabel *title = page->findChild<QLabel *>("lblTitle");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->font().family(), QString("Arial"));
        EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(Qt::black));
        for (QLabel *para : page->findChildren<QLabel *>()) {
            if (!para->objectName().startsWith("Para"))
                continue;
            SCOPED_TRACE(para->objectName().toStdString());
            EXPECT_EQ(para->font().family(), QString("Arial"));
            const double size = para->font().pointSizeF();
            // Paragraphs are 9.75 point, except for exactly one at 9 point in the whole help.
            EXPECT_TRUE(size == 9.75 || size == 9.0) << size;
            ninePoint += size == 9.0;
        }
    }
    EXPECT_EQ(ninePoint, 1);   // the one example paragraph
}

// Random use of the help program, with its links failing now and then: it
// always shows exactly one page. Closing the frame (Exit Help) ends a session
// by choice; the test shows it again and goes on.
TEST_F(HelpTest, RandomUseAlwaysLeavesOnePage)
{
    // Three fixed seeds make any failure reproducible. The message gives the seed, the step and
    // the last steps taken.
    for (unsigned seed : {1u, 2u, 3u}) {
        RandomUser user;
        user.rng.seed(seed);
        user.main = frame.get();
        for (int i = 0; i < 300; ++i) {
            // The link answer is chosen again for every step, so both successful and failed opens
            // come up.
            opener.succeed = !user.chance(4);
            user.step();
            QCoreApplication::processEvents();
            // Pages replaced during the step are destroyed before the count.
            FlushDeletes();
            // A step may have pressed Exit Help. Showing the frame again lets the run go on with
            // the same frame.
            if (!frame->isVisible())
                frame->show();
            ASSERT_EQ(frame->OpenPages().size(), 1)
                << "seed " << seed << ", step " << i << "; the last steps:\n  " << user.lastSteps().toStdString();
        }
    }
}

namespace {

// A screen reader's press on a control.
void AccessiblePress(QWidget *w)
{
    // The press goes through the accessibility action interface, as a screen reader would, not
    // through mouse events.
    ASSERT_NE(w, nullptr);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(iface, nullptr);
    ASSERT_NE(iface->actionInterface(), nullptr);
    // The control must offer the press action; the message names the object if it does not.
    ASSERT_TRUE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
        << w->objectName().toStdString();
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

TEST_F(HelpTest, EveryPageNamesItsCommandsAndAPressTurnsThePageAfterItReturns)
{
    // The frame itself.
    QAccessibleInterface *top = QAccessible::queryAccessibleInterface(frame.get());
    // Walks the whole help with accessibility calls only, and after every page turn checks that no
    // control lacks a name and no name is ambiguous.
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->role(), QAccessible::Window);
    EXPECT_EQ(top->text(QAccessible::Name), "Tallory   Help");

    std::set<QString> seen;
    // Report lists the controls in the window that have no name or an ambiguous name. Both lists
    // must be empty, and the page is recorded as visited.
    auto check = [&] {
        const WindowReport report = Report(frame.get());
        EXPECT_EQ(report.unnamed.join(", ").toStdString(), "") << PageName().toStdString();
        EXPECT_EQ(report.ambiguous.join(", ").toStdString(), "") << PageName().toStdString();
        seen.insert(PageName());
    };
    check();
    // IndexEntries comes with its own label, caption, tooltip and page. An empty page is a
    // heading, and "exit" is Exit Help, which is pressed only at the end because it closes the
    // frame.
    for (const IndexEntry &entry : IndexEntries()) {
        const QString page = QString::fromLatin1(entry.page);
        QWidget *topic = IndexLabel(entry.label);
        ASSERT_NE(topic, nullptr);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(topic);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromLatin1(entry.caption));
        if (page.isEmpty()) {
            // Headings must be static text to a screen reader, not buttons.
            EXPECT_EQ(iface->role(), QAccessible::StaticText) << entry.label;
            continue;
        }
        if (page == "exit")
            continue;
        SCOPED_TRACE(entry.page);
        EXPECT_EQ(iface->role(), QAccessible::Button);
        EXPECT_EQ(iface->text(QAccessible::Description), QString::fromLatin1(entry.tooltip));
        const QString before = PageName();
        AccessiblePress(topic);
        // The press only schedules the turn. The page is the same until events are processed.
        EXPECT_EQ(PageName(), before) << "the page turns only after the call";
        QCoreApplication::processEvents();
        // The flush removes the old page, so PageName finds just the new one.
        FlushDeletes();
        EXPECT_EQ(PageName(), page);
        check();
    }

    // The lesson chain, by presses alone.
    AccessiblePress(IndexLabel("Label28"));
    QCoreApplication::processEvents();
    FlushDeletes();
    const char *chain[] = {"frmClickAdd", "frmClick2", "frmClick3", "frmClick4", "frmClick5"};
    for (int i = 1; i < 5; ++i) {
        QAccessibleInterface *next = QAccessible::queryAccessibleInterface(Nav("Next"));
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->role(), QAccessible::Button);
        AccessiblePress(Nav("Next"));
        // As with topics, Next turns the page only after the event loop runs.
        EXPECT_EQ(PageName(), QString(chain[i - 1]));
        QCoreApplication::processEvents();
        FlushDeletes();
        EXPECT_EQ(PageName(), QString(chain[i]));
        check();
        // Every page after the first has a Previous, with name "Previous" and description
        // "Previous page".
        QAccessibleInterface *previous = QAccessible::queryAccessibleInterface(Nav("Previous"));
        ASSERT_NE(previous, nullptr);
        EXPECT_EQ(previous->text(QAccessible::Name), "Previous");
        EXPECT_EQ(previous->text(QAccessible::Description), "Previous page");
    }
    // One step back, then forward again, so Done is pressed from frmClick5.
    AccessiblePress(Nav("Previous"));
    QCoreApplication::processEvents();
    FlushDeletes();
    EXPECT_EQ(PageName(), QString("frmClick4"));
    AccessiblePress(Nav("Next"));
    QCoreApplication::processEvents();
    FlushDeletes();
    AccessiblePress(Nav("Done"));
    QCoreApplication::processEvents();
    FlushDeletes();
    EXPECT_EQ(PageName(), QString("first"));
    // Topics and lesson together reached every page PageDefs lists, each recorded once in seen.
    EXPECT_EQ(seen.size(), size_t(PageDefs().size())) << "every page was walked";

    // A page's web link opens the browser once pressed.
    AccessiblePress(IndexLabel("Label18"));
    QCoreApplication::processEvents();
    FlushDeletes();
    HelpPage *page = OnlyPage();
    ASSERT_NE(page, nullptr);
    CommandButton *link = page->findChild<CommandButton *>("Label1");
    ASSERT_NE(link, nullptr);
    QAccessibleInterface *linkIface = QAccessible::queryAccessibleInterface(link);
    // The link has the Link role, and its name is its visible text.
    EXPECT_EQ(linkIface->role(), QAccessible::Link);
    EXPECT_EQ(linkIface->text(QAccessible::Name), link->text());
    opener.opened.clear();
    AccessiblePress(link);
    // The press does not open the link at once; the opener is called once events are processed.
    EXPECT_TRUE(opener.opened.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl("https://" + link->text()));

    // "Exit Help" closes the frame, after the call.
    QWidget *exit = IndexLabel("Label20");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(exit)->text(QAccessible::Name), "Exit Help");
    AccessiblePress(exit);
    // Exit Help also acts only after the call returns: the frame is still visible until events
    // run.
    EXPECT_TRUE(frame->isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame->isVisible());
}

// ---------------------------------------------------------------- keyboard

namespace {

// Where the platform sends a key: the focus widget, or the active window.
void HelpKey(Qt::Key key)
{
    // QTest::keyClick needs a receiver. Without a focus widget the key goes to the active window,
    // as the platform would send it.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    // Fails when no window is active, which happens if the frame never became active.
    ASSERT_NE(target, nullptr) << "no window takes the keys";
    QTest::keyClick(target, key);
    // The flush after each key removes a page a key may have replaced, so PageName and OnlyPage
    // see only the new page.
    FlushDeletes();
}

QString HelpFocusName()
{
    QWidget *w = QApplication::focusWidget();
    // A name that no widget has, so a comparison fails instead of crashing when nothing has the
    // focus.
    return w ? w->objectName() : QStringLiteral("(none)");
}

} // namespace

// Tab goes through every topic of the index and "Exit Help", then on to the
// page's link and navigation; Enter or Space on a topic shows its page.
TEST_F(HelpTest, TabReachesEveryTopicAndEnterOrSpaceShowsIt)
{
    // Keys reach the frame only once it is the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    QStringList round;
    // Tab until the focus comes back to the first name recorded, with at most 60 presses.
    for (int i = 0; i < 60; ++i) {
        HelpKey(Qt::Key_Tab);
        if (!round.isEmpty() && HelpFocusName() == round.first())
            break;
        round << HelpFocusName();
    }
    for (const Row &row : kIndex) {
        // Headings are skipped by Tab. Topics and Label20 must all be reached.
        if (!row.page && QString(row.label) != "Label20")
            EXPECT_FALSE(round.contains(row.label)) << row.label << ": a heading is no command";
        else
            EXPECT_TRUE(round.contains(row.label)) << row.label << " not reached; Tab went " << round.join(' ').toStdString();
    }
    // Each topic by Enter, then by Space, from the index.
    int k = 0;
    for (const Row &row : kIndex) {
        if (!row.page)
            continue;
        SCOPED_TRACE(row.label);
        // Tabs forward to the row's topic, at most 60 times.
        for (int i = 0; i < 60 && HelpFocusName() != row.label; ++i)
            HelpKey(Qt::Key_Tab);
        ASSERT_EQ(HelpFocusName(), row.label);
        // The focused topic shows its frame.
        QWidget *label = IndexLabel(row.label);
        // The focused topic is captured now, to compare with its unfocused look below.
        const QImage focused = label->grab().toImage();
        // k alternates the keys: Return for the first topic, Space for the second, and so on.
        HelpKey(k++ % 2 ? Qt::Key_Space : Qt::Key_Return);
        EXPECT_EQ(PageName(), row.page);
        ASSERT_NE(OnlyPage(), nullptr);
        // After the press the focus moves to the new page's title, not back to the topic.
        EXPECT_EQ(QApplication::focusWidget(), OnlyPage()->title()) << "the focus stayed on " << HelpFocusName().toStdString();
        label->clearFocus();
        // The topic must look different without the focus, so a focus frame was drawn.
        EXPECT_NE(label->grab().toImage(), focused) << "no focus frame";
        // Focus goes back to the topic so the next Tab search starts from the index.
        label->setFocus(Qt::TabFocusReason);
    }
}

// A lesson walked by the keyboard alone: Tab to "Next", Enter, and on; each new
// page takes the focus on its title, then Tab reaches its text, "Previous" and
// "Next"; the link opens by Space.
TEST_F(HelpTest, ALessonIsWalkedByTabAndEnter)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    // The first lesson page is opened by a mouse click. Every turn after it is by keyboard.
    ClickTopic("Label28");  // Build Equation: a lesson of five pages
    ASSERT_EQ(PageName(), "frmClickAdd");
    QStringList pages;
    for (int i = 0; i < 4; ++i) {
        // From the title, Tab goes through the page's text to Next, so the search is bounded at 80
        // presses.
        for (int k = 0; k < 80 && HelpFocusName() != "Next"; ++k)
            HelpKey(Qt::Key_Tab);
        ASSERT_EQ(HelpFocusName(), "Next");
        HelpKey(Qt::Key_Return);
        pages << PageName();
        ASSERT_NE(OnlyPage(), nullptr);
        // Each new page takes the focus on its title.
        EXPECT_EQ(QApplication::focusWidget(), OnlyPage()->title()) << "the focus is on " << HelpFocusName().toStdString();
    }
    EXPECT_EQ(pages, (QStringList{"frmClick2", "frmClick3", "frmClick4", "frmClick5"}));
    // On frmClick5 Tab goes title → PageText → Previous → Done.
    QStringList order{HelpFocusName()};
    for (int i = 0; i < 3; ++i) {
        HelpKey(Qt::Key_Tab);
        order << HelpFocusName();
    }
    EXPECT_EQ(order, (QStringList{"lblTitle", "PageText", "Previous", "Done"}));
    // Previous by Shift+Tab and Space.
    HelpKey(Qt::Key_Backtab);
    ASSERT_EQ(HelpFocusName(), "Previous");
    HelpKey(Qt::Key_Space);
    EXPECT_EQ(PageName(), "frmClick4");
    // The new page's title takes the focus after a Space as well.
    EXPECT_EQ(HelpFocusName(), "lblTitle");

    // The link of "Online Schemes" by Tab and Space.
    ClickTopic("Label18");
    // ClickTopic moves no focus, so Tab starts from where it was on frmClick4.
    opener.opened.clear();
    for (int i = 0; i < 80 && HelpFocusName() != "Label1"; ++i)
        HelpKey(Qt::Key_Tab);
    ASSERT_EQ(HelpFocusName(), "Label1");
    HelpKey(Qt::Key_Space);
    // Space on the link calls the opener once, and the page stays.
    EXPECT_EQ(opener.opened.size(), 1u);
    // "Exit Help" by Enter closes the window.
    for (int i = 0; i < 80 && HelpFocusName() != "Label20"; ++i)
        HelpKey(Qt::Key_Tab);
    ASSERT_EQ(HelpFocusName(), "Label20");
    // Return on Label20 hides the frame at once; no event processing is needed here.
    HelpKey(Qt::Key_Return);
    EXPECT_FALSE(frame->isVisible());
}

// ---------------------------------------------------------------- the focus follows the page

// A topic pressed or a page turned, by a key or by a screen reader, moves the
// focus to the new page's title, which is told to the screen reader; Tab goes on
// to the page's text, a read-only document. A mouse click moves no focus.
TEST_F(HelpTest, EveryPageTurnMovesTheFocusToItsTitle)
{
    // Focus events are checked only when the accessibility bridge is running. When
    // TALLORY_EXPECT_ATSPI is set, the bridge must be running.
    const bool bridge = AtSpiBridgeActive();
    if (qEnvironmentVariableIsSet("TALLORY_EXPECT_ATSPI"))
        ASSERT_TRUE(bridge) << "the accessibility bridge did not come up";
    // As the program's start does; on X without a window manager nothing else would.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    // Records the focus events the screen reader would be told, filtered by TellsFocus.
    AccessibleEventLog events(TellsFocus);
    // how names the turn in failure messages, press performs it, and page is the page it must
    // show.
    struct Turn {
        const char *how;
        std::function<void()> press;
        const char *page;
    };
    // Tabs to the named control and presses Return. The returned lambda copies the name pointer,
    // which points to string literals.
    auto byKey = [this](const char *name) {
        return [this, name] {
            for (int i = 0; i < 80 && HelpFocusName() != name; ++i)
                HelpKey(Qt::Key_Tab);
            ASSERT_EQ(HelpFocusName(), name);
            HelpKey(Qt::Key_Return);
        };
    };
    // Presses an index topic when topic is true, or a navigation control of the current page when
    // it is false, then lets the turn happen.
    auto byReader = [this](const char *name, bool topic) {
        return [this, name, topic] {
            AccessiblePress(topic ? IndexLabel(name) : Nav(name));
            QCoreApplication::processEvents();
            FlushDeletes();
        };
    };
    // Each turn starts from where the one before it left off: Next and Previous act on the lesson
    // opened by the third turn.
    const QList<Turn> turns = {
        {"topic by a screen reader", byReader("Label12", true), "frmScheme"},
        {"topic by Enter", byKey("Label2"), "frmGraphs"},
        {"lesson by a screen reader", byReader("Label28", true), "frmClickAdd"},
        {"Next by a screen reader", byReader("Next", false), "frmClick2"},
        {"Next by Enter", byKey("Next"), "frmClick3"},
        {"Previous by a screen reader", byReader("Previous", false), "frmClick2"},
        {"a tall page by Space", [this] {
             for (int i = 0; i < 80 && HelpFocusName() != "Label21"; ++i)
                 HelpKey(Qt::Key_Tab);
             ASSERT_EQ(HelpFocusName(), "Label21");
             HelpKey(Qt::Key_Space);
         }, "frmFormula"},
    };
    for (const Turn &turn : turns) {
        SCOPED_TRACE(turn.how);
        // Only the events of this turn count.
        events.clear();
        turn.press();
        ASSERT_EQ(PageName(), turn.page);
        HelpPage *page = OnlyPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), page->title()) << "the focus is on " << HelpFocusName().toStdString();
        QAccessibleInterface *title = QAccessible::queryAccessibleInterface(page->title());
        EXPECT_EQ(title->role(), QAccessible::Heading);
        // The title's accessible name is its text with spaces and line breaks collapsed by
        // simplified().
        EXPECT_EQ(title->text(QAccessible::Name), page->findChild<QLabel *>("lblTitle")->text().simplified());
        if (bridge) {
            ASSERT_FALSE(events.entries.isEmpty()) << "no focus was told";
            // Several focus events may come during a turn; only the last must be the title.
            EXPECT_EQ(events.entries.last().object, page->title()) << "the last focus told is not the title";
        }

        // Tab goes on to the text: a read-only document of the page's paragraphs.
        HelpKey(Qt::Key_Tab);
        ASSERT_EQ(HelpFocusName(), "PageText");
        // Moving the focus to PageText must not scroll the page, even on tall frmFormula.
        EXPECT_EQ(frame->PageArea()->verticalScrollBar()->value(), 0) << "the page jumped away from its title";
        QAccessibleInterface *text = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->role(), QAccessible::Document);
        EXPECT_TRUE(text->state().readOnly);
        EXPECT_TRUE(text->state().focused);
        EXPECT_EQ(text->text(QAccessible::Name), title->text(QAccessible::Name));
        ASSERT_NE(text->textInterface(), nullptr);
        // All of the document's text, from 0 to its character count.
        const QString all = text->textInterface()->text(0, text->textInterface()->characterCount());
        // Only the paragraphs named Para followed by digits, in the order findChildren returns
        // them.
        const QList<QLabel *> paragraphs = page->findChildren<QLabel *>(QRegularExpression("^Para\\d+$"));
        ASSERT_FALSE(paragraphs.isEmpty());
        // The text begins with the first paragraph and contains every paragraph.
        EXPECT_TRUE(all.startsWith(paragraphs.first()->text())) << all.left(80).toStdString();
        for (QLabel *para : paragraphs)
            EXPECT_TRUE(all.contains(para->text())) << para->objectName().toStdString();
        if (bridge)
            EXPECT_EQ(events.entries.last().object, QApplication::focusWidget());
    }

    // A mouse click turns the page and leaves the focus, and the page's look, alone.
    for (int i = 0; i < 80 && HelpFocusName() != "Label2"; ++i)
        HelpKey(Qt::Key_Tab);
    QWidget *before = QApplication::focusWidget();
    ASSERT_EQ(HelpFocusName(), "Label2");
    ClickTopic("Label4");
    ASSERT_EQ(PageName(), "frmOpt");
    // A mouse click turns the page but leaves the focus on Label2.
    EXPECT_EQ(QApplication::focusWidget(), before);
    EXPECT_FALSE(OnlyPage()->title()->hasFocus());

    // But where the focus was on the page that goes, it goes on to the new title.
    ClickTopic("Label28");
    for (int i = 0; i < 80 && HelpFocusName() != "Next"; ++i)
        HelpKey(Qt::Key_Tab);
    ASSERT_EQ(HelpFocusName(), "Next");
    // When the focused page is the one being replaced, the focus moves to the new title even after
    // a mouse click.
    Click(Nav("Next"));
    FlushDeletes();
    ASSERT_EQ(PageName(), "frmClick2");
    EXPECT_EQ(QApplication::focusWidget(), OnlyPage()->title());
    HelpKey(Qt::Key_Tab);
    EXPECT_EQ(HelpFocusName(), "PageText");
    // The same holds for a topic click while the focus is on the page's text.
    ClickTopic("Label5");
    ASSERT_EQ(PageName(), "frmPrint");
    EXPECT_EQ(QApplication::focusWidget(), OnlyPage()->title());
}

namespace {

// Of the blocks of n x n device pixels that stand where a pixel stood at
// 100 %, those on an edge of the picture's drawing (a block holding more than
// one colour, or a block of one colour beside a block of another): the share
// that holds more than one colour. A picture drawn at 100 % and enlarged has
// none; one drawn at the device's pixels has its edges run through the blocks.
double SharpEdgeShare(const QImage &picture, int n)
{
    // Converted to one format, so equal colours compare as equal QRgb values.
    const QImage img = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The image is divided into n x n blocks. For example n = 2 on a 100 x 60 image gives 50 x 30
    // blocks; a partial last row or column is dropped.
    const int columns = img.width() / n, rows = img.height() / n;
    // The block's one colour, or 0 with mixed set.
    QList<QRgb> colour(columns * rows);
    QList<bool> mixed(columns * rows);
    for (int by = 0; by < rows; ++by)
        for (int bx = 0; bx < columns; ++bx) {
            const QRgb first = img.pixel(bx * n, by * n);
            bool one = true;
            for (int y = 0; y < n && one; ++y)
                for (int x = 0; x < n && one; ++x)
                    one = img.pixel(bx * n + x, by * n + y) == first;
            // The first pixel's colour is stored even for a mixed block; it is read only for
            // blocks of one colour.
            colour[by * columns + bx] = first;
            mixed[by * columns + bx] = !one;
        }
    int sharp = 0, blocky = 0;
    // Border blocks are skipped, so the four neighbours looked at below always exist.
    for (int by = 1; by + 1 < rows; ++by)
        for (int bx = 1; bx + 1 < columns; ++bx) {
            const int i = by * columns + bx;
            // A mixed block is an edge that runs inside a block.
            if (mixed[i]) {
                ++sharp;
                continue;
            }
            // A block of one colour beside a block of one other colour marks an edge that follows
            // the block grid, as an enlarged picture's edges do. The block is counted once,
            // whichever neighbour differs.
            for (const int j : {i - 1, i + 1, i - columns, i + columns})
                if (!mixed[j] && colour[j] != colour[i]) {
                    ++blocky;
                    break;
                }
        }
    // Gives 0.0 when no edge was found; otherwise mixed edges / all edges. For example, 30 mixed
    // and 10 blocky blocks give 0.75.
    return sharp + blocky > 0 ? double(sharp) / (sharp + blocky) : 0.0;
}

} // namespace

// Every picture of every page is drawn at the screen's device pixel ratio, as
// many device pixels as its place on the page asks for there. The pictures
// drawn by the program (the hint's bulb, the warning's sign, the table of
// valid entries) are drawn at those pixels: at a whole ratio their edges run
// through the blocks an enlarged 100 % picture would show. ctest runs this at
// 200 % and 300 % too.
TEST_F(HelpTest, EveryPictureIsDrawnAtTheScreensPixels)
{
    const qreal ratio = frame->devicePixelRatioF();
    // Only a whole ratio of 2 or more forms clean blocks: 2.0 gives 2, while 1.5 or 1.0 give 0 and
    // skip the edge check.
    const int whole = ratio >= 2 && ratio == std::floor(ratio) ? int(ratio) : 0;
    std::set<std::string> drawn;
    int pictures = 0;
    for (const PageRow &row : kPages) {
        SCOPED_TRACE(row.name);
        HelpPage *page = ShowOnly(row.name);
        ASSERT_NE(page, nullptr);
        // Grabbing paints the page once, so every picture is painted before its pixmap is read.
        page->grab();  // every picture painted once
        for (QLabel *label : page->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            const QString name = label->objectName();
            // The bulb and prohibition signs are checked alongside the pictures named Picture...;
            // other labels are skipped.
            const bool icon = name.startsWith("Bulb") || name.startsWith("Prohibit");
            if (!icon && !name.startsWith("Picture"))
                continue;
            SCOPED_TRACE(name.toStdString());
            ++pictures;
            const QPixmap pm = label->pixmap();
            ASSERT_FALSE(pm.isNull());
            EXPECT_DOUBLE_EQ(pm.devicePixelRatio(), ratio);
            // (At 100 % a screenshot keeps its shape inside its place, a pixel or two less.)
            EXPECT_NEAR(pm.width(), label->width() * ratio, 2.5);
            EXPECT_NEAR(pm.height(), label->height() * ratio, 2.5);
            // The table of valid entries is recognised by its "Source" property, not by its name.
            const bool table = label->property("Source").toString() == "valid-entries";
            if (whole && (icon || table)) {
                EXPECT_GT(SharpEdgeShare(pm.toImage(), whole), 0.5) << "at " << whole;
                // "Bulb" and "Proh", the first four letters of the names, plus "table" must all
                // have been seen once the pages are done.
                drawn.insert(icon ? name.left(4).toStdString() : "table");
            }
        }
    }
    // At least 30 pictures were checked across all pages.
    EXPECT_GE(pictures, 30);
    if (whole)
        EXPECT_EQ(drawn, (std::set<std::string>{"Bulb", "Proh", "table"}));
}

// Help draws through the program's style too, put over whichever style the
// desktop gave it: its focus rectangles are the main program's.
class HelpStyleTest : public TalloryTest {};

TEST_F(HelpStyleTest, TheFramePutsTheProgramsStyleOverTheDesktops)
{
    // Whether the program's style was on before, so it can be put back at the end.
    const bool had = dynamic_cast<TalloryStyle *>(QApplication::style());
    // A plain Windows style stands for whatever style the desktop set.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    {
        RecordingLinkOpener opener;
        // Creating the frame must put TalloryStyle over the desktop's style, with Windows as its
        // base.
        HelpFrame frame(&opener);
        auto *style = dynamic_cast<TalloryStyle *>(QApplication::style());
        ASSERT_NE(style, nullptr);
        EXPECT_EQ(style->baseStyle()->name().toLower(), QStringLiteral("windows"));
        // A topic of the index with the focus shows the style's focus rectangle.
        auto *topic = frame.IndexPanel()->findChild<CommandButton *>(QStringLiteral("Label12"));
        ASSERT_NE(topic, nullptr);
        frame.show();
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        // TabFocusReason makes the focus come from the keyboard, so a focus rectangle is drawn.
        topic->setFocus(Qt::TabFocusReason);
        const QImage shown = topic->grab().toImage();
        QImage drawn(topic->size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        {
            QPainter p(&drawn);
            QStyleOptionFocusRect opt;
            opt.initFrom(topic);
            // The option is marked as a keyboard focus change, as in the shown widget, so the
            // style draws the rectangle.
            opt.state |= QStyle::State_KeyboardFocusChange;
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, topic);
        }
        int ring = 0, differing = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (qAlpha(drawn.pixel(x, y)) == 255) {
                    ++ring;
                    differing += shown.pixel(x, y) != drawn.pixel(x, y);
                }
        // The ring must have more opaque pixels than the outline's length, 2 * (width + height),
        // so a nearly empty drawing cannot pass.
        EXPECT_GT(ring, 2 * (topic->width() + topic->height()));
        // Every pixel of the ring matches the grabbed topic, so the topic shows exactly the
        // style's rectangle.
        EXPECT_EQ(differing, 0);
    }
    // Fusion is set back for the tests that follow, and the program's style only where it was on
    // before.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (had)
        UseProgramStyle();
}
