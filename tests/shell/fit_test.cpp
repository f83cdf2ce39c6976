// Every window of the program on screens of common sizes at the scale factors of
// common desktops: each one lies wholly on the screen, the main window's work
// area scrolls to what does not fit, and every caption is whole. ctest runs this
// in scale_tests at each factor; shell.fit.x11 runs the screen rows on a real X
// server of 1366 x 768 at 150 %.
#include "scenes.h"
#include "shellfixture.h"

#include "common/commandbutton.h"
#include "common/screenfit.h"
#include "common/twips.h"
#include "common/windowutil.h"
#include "equation/analysis.h"
#include "files/dialogpictures.h"
#include "files/schemereader.h"
#include "helpframe.h"
#include "helppage.h"
#include "shell/dialogs.h"
#include "shell/startpage.h"
#include "surface/schemewindow.h"
#include "surface/sharedcontrols.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>

#include <cmath>
#include <functional>
#include <optional>

namespace {

// Every window of the program; the analysis window here is the advice on a
// formula's brackets.
QList<Scene> Scenes()
{
    return WindowScenes({"analysis", [](MainWindow *) {
                             ASSERT_TRUE(OpenSample("Packaging"));
                             ShowBracketAdvice("Missing  (", "((I1 + I2)");
                         }});
}

// On a real screen, the screen shows the top rows of window (its caption strip,
// `rows` logical pixels high) as the window draws them. Elsewhere it holds.
bool ScreenShowsTopOf(QWidget *window, int rows, std::string *why)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    const qreal ratio = window->devicePixelRatioF();
    const QImage drawn = window->grab(QRect(0, 0, window->width(), rows)).toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = window->mapToGlobal(QPoint(0, 0)) - window->screen()->geometry().topLeft();
    const QPoint corner(qRound(at.x() * ratio), qRound(at.y() * ratio));
    const QSize size(drawn.width() - 1, drawn.height() - 1);  // the last partial device pixels aside
    QImage shown;
    const bool same = QTest::qWaitFor(
        [&] {
            shown = window->screen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
            if (!QRect(QPoint(0, 0), shown.size()).contains(QRect(corner, size)))
                return false;
            return shown.copy(QRect(corner, size)) == drawn.copy(QRect(QPoint(0, 0), size));
        },
        5000);
    if (!same)
        *why = "the screen of " + std::to_string(shown.width()) + "x" + std::to_string(shown.height())
               + " does not show the top of " + window->objectName().toStdString() + " at "
               + std::to_string(corner.x()) + "," + std::to_string(corner.y());
    return same;
}

// Every top-level window now shown, menus and tooltips aside.
QRect AvailableArea(const QWidget *window) { return window->screen()->availableGeometry(); }

// A control's caption and the room it has for it, in logical pixels, and
// whether that room holds it, measured with the control's own font in this
// process, that is at the factor the test runs at.
struct Caption {
    QString text;
    QSizeF needs;
    QSizeF room;
    bool fits() const { return needs.width() <= room.width() + 0.01 && needs.height() <= room.height() + 0.01; }
};

// What a plain caption drawn as a label draws it needs of its room.
QSizeF PlainCaptionNeeds(const QString &caption, const QFont &font, Qt::Alignment alignment, bool wordWrap,
                         const QRect &room)
{
    QSizeF needs;
    const QFontMetricsF fm(font);
    QString text = caption;
    text.remove(QLatin1Char('&'));  // a mnemonic's mark is not drawn
    const int flags = int(alignment) | (wordWrap ? Qt::TextWordWrap : 0);
    // The lines as the label lays them out in its room.
    QRectF drawn = fm.boundingRect(QRectF(room), flags, text);
    if (!text.contains(QLatin1Char('\n')) && drawn.height() <= fm.height() + 0.01) {
        // One line: what shows of it is its line, or less where its ink is
        // less, as a large sign in a small box (the caption strip's "-").
        // (The ink's box is whole pixels of the unscaled font; the line's
        // ascent and descent bound it.)
        const QRectF ink = fm.tightBoundingRect(text);
        const qreal baseline = drawn.top() + fm.ascent();
        drawn.setTop(baseline - std::min(fm.ascent(), -ink.top()));
        drawn.setBottom(baseline + std::min(fm.descent(), ink.bottom()));
    }
    // The room the text lies outside of, on each side, as extra size.
    const QRectF r(room);
    needs = QSizeF(r.width() + std::max<qreal>(0, r.left() - drawn.left()) + std::max<qreal>(0, drawn.right() - r.right()),
                   r.height() + std::max<qreal>(0, r.top() - drawn.top())
                       + std::max<qreal>(0, drawn.bottom() - r.bottom()));
    if (drawn.width() > r.width())
        needs.setWidth(std::max(needs.width(), drawn.width()));
    return needs;
}

std::optional<Caption> LabelCaption(const QLabel *label)
{
    if (label->text().trimmed().isEmpty() || !label->pixmap().isNull())
        return std::nullopt;
    QRect room = label->contentsRect();
    const int margin = label->margin();
    room.adjust(margin, margin, -margin, -margin);
    int indent = label->indent();
    if (indent < 0)
        indent = label->frameWidth() > 0 ? QFontMetrics(label->font()).horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    if (indent > 0) {
        const Qt::Alignment align = label->alignment();
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    QSizeF needs;
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(label->text());
        if (label->wordWrap())
            doc.setTextWidth(room.width());
        needs = QSizeF(label->wordWrap() ? doc.idealWidth() : doc.size().width(), doc.size().height());
    } else {
        needs = PlainCaptionNeeds(label->text(), label->font(), label->alignment(), label->wordWrap(), room);
    }
    return Caption{label->text(), needs, QSizeF(room.size())};
}

// A command draws its caption as a label does, in its contents.
std::optional<Caption> CommandCaption(const CommandButton *command)
{
    if (command->text().trimmed().isEmpty() || !command->pixmap().isNull())
        return std::nullopt;
    const QRect room = command->contentsRect();
    return Caption{command->text(),
                   PlainCaptionNeeds(command->text(), command->font(), command->alignment(), command->wordWrap(), room),
                   QSizeF(room.size())};
}

std::optional<Caption> ButtonCaption(const QAbstractButton *button)
{
    if (button->text().trimmed().isEmpty())
        return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    QString text = button->text();
    text.remove(QLatin1Char('&'));
    const QFontMetricsF fm(button->font());
    return Caption{button->text(), QSizeF(fm.horizontalAdvance(text), fm.height()), QSizeF(room.size())};
}

std::optional<Caption> GroupCaption(const QGroupBox *group)
{
    if (group->title().trimmed().isEmpty())
        return std::nullopt;
    const QFontMetricsF fm(group->font());
    // The title's room is the box's width less the frame's indent on each side.
    const QRect room = group->contentsRect();
    return Caption{group->title(), QSizeF(fm.horizontalAdvance(group->title()), fm.height()),
                   QSizeF(room.width(), std::max<qreal>(fm.height(), room.height()))};
}

// The captions of window that do not fit their controls, one line each.
QStringList CutCaptions(QWidget *window, int *walked)
{
    QStringList cut;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->rect().isEmpty())
            continue;
        std::optional<Caption> caption;
        if (auto *label = qobject_cast<QLabel *>(w))
            caption = LabelCaption(label);
        else if (auto *command = qobject_cast<CommandButton *>(w))
            caption = CommandCaption(command);
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            caption = ButtonCaption(button);
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            caption = GroupCaption(group);
        if (!caption)
            continue;
        ++*walked;
        if (!caption->fits())
            cut << QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %6")
                       .arg(w->objectName(), caption->text.left(40))
                       .arg(caption->needs.width(), 0, 'f', 2)
                       .arg(caption->needs.height(), 0, 'f', 2)
                       .arg(caption->room.width())
                       .arg(caption->room.height());
    }
    return cut;
}

} // namespace

class CaptionWalkTest : public MainWindowTest {};

// Each caption that fits at 100 % fits at this factor too: a control keeps its
// size in twips and its text is laid out with the metrics of the scale it is
// drawn at.
TEST_F(CaptionWalkTest, EveryCaptionOfEveryWindowIsWhole)
{
    int walked = 0;
    for (const Scene &scene : Scenes()) {
        SCOPED_TRACE(scene.name);
        makeMain();
        scene.open(main);
        QCoreApplication::processEvents();
        for (QWidget *window : ShownWindows())
            EXPECT_EQ(CutCaptions(window, &walked).join("\n").toStdString(), "")
                << window->objectName().toStdString();
        TearDown();
        SetUp();
    }
    // The frame's toolbar, the Scheme Assistant, the start page, the dialogs.
    EXPECT_GE(walked, 200);
}

class WindowFitTest : public MainWindowTest {};

// Each window the program opens lies wholly inside the screen's available area;
// a window that fits keeps the size it was made with.
TEST_F(WindowFitTest, EveryWindowLiesWhollyOnTheScreen)
{
    for (const Scene &scene : Scenes()) {
        SCOPED_TRACE(scene.name);
        makeMain();
        scene.open(main);
        QCoreApplication::processEvents();
        for (QWidget *window : ShownWindows()) {
            const QRect area = AvailableArea(window);
            EXPECT_TRUE(area.contains(window->frameGeometry()))
                << window->objectName().toStdString() << " at " << window->frameGeometry().x() << ","
                << window->frameGeometry().y() << " " << window->frameGeometry().width() << "x"
                << window->frameGeometry().height() << " on " << area.width() << "x" << area.height();
            EXPECT_FALSE(window->isMaximized() || window->isMinimized()) << window->objectName().toStdString();
        }
        TearDown();
        SetUp();
    }
}

namespace {

// The main window as designed, 14595 x 8880 twips.
const QSize DesignedMain(TwipsToPixels(14595), TwipsToPixels(8880));

} // namespace

// Where it fits, the main window is as designed, centred, and its work area
// shows no scroll bar; where it does not, it fills the available area, its
// caption strip lies on the screen, and the work area keeps its designed size
// and scrolls to every part of it.
TEST_F(WindowFitTest, TheMainWindowFitsTheScreenAndItsWorkAreaScrolls)
{
    makeMain();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    const QRect area = AvailableArea(main);
    const QRect outer = main->frameGeometry();
    EXPECT_FALSE(main->isMaximized());
    ASSERT_TRUE(area.contains(outer)) << outer.x() << "," << outer.y() << " " << outer.width() << "x"
                                      << outer.height();
    // Every command of the caption strip lies on the screen.
    for (QWidget *command : std::initializer_list<QWidget *>{main->Label6, main->Label7, main->Label8, main->Label9,
                                                           main->Label10, main->Label11, main->Label12, main->Label2,
                                                           main->Label3, main->Image14}) {
        const QRect global(command->mapToGlobal(QPoint(0, 0)), command->size());
        EXPECT_TRUE(area.contains(global)) << command->objectName().toStdString();
    }
    // On a real screen, the caption strip's pixels are there for the user.
    std::string why;
    EXPECT_TRUE(ScreenShowsTopOf(main, main->Picture1->height(), &why)) << why;
    QWidget *work = main->workArea->widget();
    const QSize designedWork(DesignedMain.width(), DesignedMain.height() - TwipsToPixels(735) - TwipsToPixels(375));
    EXPECT_GE(work->width(), designedWork.width());
    EXPECT_GE(work->height(), designedWork.height());
    const bool fits = DesignedMain.width() <= area.width() && DesignedMain.height() <= area.height();
    if (fits) {
        EXPECT_EQ(main->size(), DesignedMain);
        EXPECT_LE((outer.center() - area.center()).manhattanLength(), 2);
        EXPECT_FALSE(main->workArea->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(main->workArea->verticalScrollBar()->isVisible());
        EXPECT_EQ(main->mdiArea->mapTo(main, QPoint(0, 0)), QPoint(TwipsToPixels(2200), TwipsToPixels(735)));
        return;
    }
    EXPECT_EQ(main->size(), DesignedMain.boundedTo(area.size()));
    // The work area scrolls to the far corner: the last controls of the side
    // panel and the MDI area's far corner come into view.
    QScrollArea *scroll = main->workArea;
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    const QRect viewport(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size());
    const QRect mdi(main->mdiArea->mapToGlobal(QPoint(0, 0)), main->mdiArea->size());
    EXPECT_EQ(mdi.bottomRight(), viewport.bottomRight());
    scroll->horizontalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    for (QWidget *last : std::initializer_list<QWidget *>{Shared().Text4, Shared().Label19}) {
        ASSERT_NE(last, nullptr);
        const QRect global(last->mapToGlobal(QPoint(0, 0)), last->size());
        EXPECT_TRUE(viewport.contains(global)) << last->objectName().toStdString();
        EXPECT_TRUE(area.contains(global)) << last->objectName().toStdString();
    }
    // Back at the top, a control low in the side panel that takes the keyboard
    // scrolls into view.
    scroll->verticalScrollBar()->setValue(0);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmTip")
            w->close();  // the tip of the day had the keyboard
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == main; }, 5000));
    QWidget *tracker = Shared().Text4;
    const QRect hidden(tracker->mapToGlobal(QPoint(0, 0)), tracker->size());
    if (viewport.contains(hidden))
        return;  // a screen only a little too small shows it at the top too
    tracker->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), tracker);
    const QRect shown(tracker->mapToGlobal(QPoint(0, 0)), tracker->size());
    EXPECT_TRUE(viewport.contains(shown));
}

// The caption strip of a main window narrowed to fit the screen: its icon and
// title ("Tallory") stay clear of every command of the strip, the window
// commands at its right included, wherever the strip is wide enough to hold
// the title before them. shell.fit.x11.fhd300 runs it on a 1920 x 1080 screen
// at 300 %.
TEST_F(WindowFitTest, TheCaptionTitleLeavesTheStripsCommandsClear)
{
    makeMain();
    QCoreApplication::processEvents();
    const auto inMain = [this](const QWidget *w, QRect r) { return QRect(w->mapTo(main, r.topLeft()), r.size()); };
    const QLabel *title = main->Label13;
    const QRect titleText = inMain(title, QRect(title->contentsRect().topLeft(),
                                                QSize(title->fontMetrics().horizontalAdvance(title->text()),
                                                      title->contentsRect().height())));
    const QRect icon = inMain(main->Image9, main->Image9->rect());
    const int needs = titleText.right() - icon.left() + 1;
    const int room = inMain(main->Label2, main->Label2->rect()).left() - inMain(main->Label6, main->Label6->rect()).left();
    if (room < needs)
        GTEST_SKIP() << "a strip of " << main->width() << " pixels is too narrow for the title";
    EXPECT_TRUE(main->Picture1->geometry().contains(icon.united(titleText))) << "the title lies outside a strip of "
                                                                             << main->width();
    for (const QWidget *command : {main->Label6, main->Label7, main->Label8, main->Label9, main->Label10, main->Label11,
                                   main->Label12, main->Label2, main->Label3, main->Image14, main->Image15}) {
        if (command->isHidden() && (command == main->Image14 || command == main->Image15))
            continue;  // one of the two lies there
        const QRect box = inMain(command, command->rect());
        EXPECT_FALSE(box.intersects(titleText)) << command->objectName().toStdString() << " in a strip of "
                                                << main->width();
        EXPECT_FALSE(box.intersects(icon)) << command->objectName().toStdString() << " in a strip of "
                                           << main->width();
    }
}

// The rule itself, for a window larger than the screen in one direction or both.
TEST(FitOnScreenTest, AWindowTooLargeBecomesNoLargerThanTheAreaAndLiesInsideIt)
{
    const QRect area(0, 0, 910, 512);
    struct Row {
        QRect wanted, fitted;
    };
    const Row rows[] = {
        {{-31, -40, 973, 592}, {0, 0, 910, 512}},    // centred, both too large
        {{100, 50, 400, 300}, {100, 50, 400, 300}},  // fits: kept
        {{600, 400, 400, 300}, {510, 212, 400, 300}}, // small enough, moved in
        {{300, -20, 400, 600}, {300, 0, 400, 512}},   // too tall only
        {{700, 10, 973, 200}, {0, 10, 910, 200}},     // too wide only
    };
    for (const Row &row : rows)
        EXPECT_EQ(FitOnScreen(row.wanted, area), row.fitted)
            << row.wanted.x() << "," << row.wanted.y();
    // Offset area (a panel on the left and top).
    EXPECT_EQ(FitOnScreen(QRect(-10, -10, 2000, 2000), QRect(48, 24, 800, 600)), QRect(48, 24, 800, 600));
}

namespace {

// The mean difference per channel, 0..255, of two pictures of one size.
double MeanDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))
                   + std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * x.width() * x.height());
}

} // namespace

// A caption drawn into a picture (a button face) is laid out in the picture's
// own size at every ratio: the face drawn for this screen, brought down to
// 100 %, is the face drawn at 100 %, its caption whole.
TEST(PictureCaptionTest, ButtonFacesShowTheirWholeCaptionAtTheScreensRatio)
{
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    struct Face {
        const char *name;
        std::function<QPixmap(qreal)> draw;
    };
    const Face faces[] = {
        {"Close Options", [](qreal r) { return ShellPicture("closeoptions", r); }},
        {"Close", [](qreal r) { return DialogButtonPicture("Close", r); }},
        {"Delete", [](qreal r) { return DialogButtonPicture("Delete", r); }},
        {"Save", [](qreal r) { return DialogButtonPicture("Save", r); }},
    };
    for (const Face &face : faces) {
        const QImage plain = face.draw(1.0).toImage();
        const QImage scaled = face.draw(ratio).toImage();
        ASSERT_EQ(scaled.size(), (QSizeF(plain.size()) * ratio).toSize()) << face.name;
        const QImage down = scaled.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Text drawn at another size is shaped and smoothed a little
        // differently (up to 11 of 255 here); a face laid out in device pixels
        // shows a part of its caption, about 30 of 255 away.
        EXPECT_LE(MeanDifference(down, plain), 16.0) << face.name;
    }
}

// Help as the main window: within the screen, designed where it fits, and on a
// small screen its index and page scroll, "Exit Help" within reach.
TEST_F(WindowFitTest, HelpFitsTheScreenAndScrollsToItsLastTopic)
{
    help::HelpFrame frame;
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    const QRect area = AvailableArea(&frame);
    const QRect outer = frame.frameGeometry();
    ASSERT_TRUE(area.contains(outer)) << outer.x() << "," << outer.y() << " " << outer.width() << "x"
                                      << outer.height();
    std::string why;
    EXPECT_TRUE(ScreenShowsTopOf(&frame, 40, &why)) << why;
    const QSize designed(TwipsToPixels(12015), TwipsToPixels(8460));  // 801 x 564
    auto *index = frame.findChild<QScrollArea *>("IndexArea");
    ASSERT_NE(index, nullptr);
    const int indexWidth = TwipsToPixels(2340);
    if (designed.width() <= area.width() && designed.height() <= area.height()) {
        EXPECT_EQ(outer.size(), designed);
        EXPECT_FALSE(index->verticalScrollBar()->isVisible());
        EXPECT_EQ(frame.PageArea()->x(), indexWidth);
        return;
    }
    EXPECT_EQ(outer.size(), designed.boundedTo(area.size()));
    // The index scrolls to its last topic, its scroll bar beside it, not over it.
    QWidget *exit = frame.IndexPanel()->findChild<QWidget *>("Label20");
    ASSERT_NE(exit, nullptr);
    index->ensureWidgetVisible(exit);
    QCoreApplication::processEvents();
    const QRect global(exit->mapToGlobal(QPoint(0, 0)), exit->size());
    const QRect viewport(index->viewport()->mapToGlobal(QPoint(0, 0)), index->viewport()->size());
    EXPECT_TRUE(viewport.contains(global));
    EXPECT_TRUE(area.contains(global));
    EXPECT_GE(index->viewport()->width(), indexWidth);
    // The page area beside it lies wholly in the window and scrolls as before.
    EXPECT_EQ(frame.PageArea()->geometry().right(), frame.width() - 1);
    EXPECT_EQ(frame.PageArea()->height(), frame.height());
}

// Every caption of the index and of every page of Help, as for the program.
TEST_F(CaptionWalkTest, EveryCaptionOfEveryHelpPageIsWhole)
{
    help::HelpFrame frame;
    frame.show();
    int walked = 0;
    for (const help::PageDef &page : help::PageDefs()) {
        SCOPED_TRACE(page.name.toStdString());
        frame.ShowTopicPage(page.name);
        QCoreApplication::processEvents();
        EXPECT_EQ(CutCaptions(&frame, &walked).join("\n").toStdString(), "");
    }
    EXPECT_GE(walked, 29 * 30);
}
