// Lines, frames and pictures at the scale factors of common desktops. ctest runs
// this binary once per factor with QT_SCALE_FACTOR set (it must be set before the
// application exists); without it the tests hold at 100 %.
#include "mainfixture.h"
#include "schemefixture.h"
#include "scaleshot.h"

#include "common/twips.h"
#include "common/vbcolor.h"
#include "graph/graphform.h"
#include "shell/mainwindow.h"
#include "shell/startpage.h"
#include "surface/schemewindow.h"
#include "surface/labelbox.h"
#include "surface/twipwidgets.h"
#include "common/looks.h"
#include "common/pixeldraw.h"
#include "common/commandbutton.h"
#include "common/commands.h"
#include "common/style.h"
#include "graph/opendata.h"
#include "files/savedialog.h"
#include "helpart.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <functional>

namespace {

// The places the windows are drawn at.
const QPoint Offsets[] = {{0, 0}, {1, 1}, {2, 3}, {3, 2}};

// The device pixels of a widget inside the picture of top (drawn at offset):
// Qt rounds each edge of a widget's area to the nearest device pixel.
QRect DeviceArea(const QRect &logical, double s)
{
    const int l = int(std::lround(logical.x() * s)), t = int(std::lround(logical.y() * s));
    const int r = int(std::lround((logical.x() + logical.width()) * s));
    const int b = int(std::lround((logical.y() + logical.height()) * s));
    return QRect(l, t, r - l, b - t);
}

QRect DeviceArea(const QWidget *w, const QWidget *top, double s, QPoint offset = {})
{
    return DeviceArea(QRect(w->mapTo(top, QPoint(0, 0)) + offset, w->size()), s);
}

// The outermost device row or column on each side of area is colour along its
// whole length: the four edges of a frame, whole.
std::string MissingEdges(const QImage &img, const QRect &area, const QColor &colour)
{
    const QRgb c = colour.rgb() | 0xff000000u;
    auto whole = [&](int x0, int y0, int dx, int dy, int n) {
        for (int i = 0; i < n; ++i)
            if (img.pixel(x0 + i * dx, y0 + i * dy) != c)
                return false;
        return true;
    };
    std::string missing;
    if (!whole(area.left(), area.top(), 1, 0, area.width()))
        missing += "top ";
    if (!whole(area.left(), area.bottom(), 1, 0, area.width()))
        missing += "bottom ";
    if (!whole(area.left(), area.top(), 0, 1, area.height()))
        missing += "left ";
    if (!whole(area.right(), area.top(), 0, 1, area.height()))
        missing += "right ";
    return missing;
}

// Runs of rows (across) or columns in which at least a quarter of the pixels
// between from and to (the other way) are colour: the lines a user sees.
int LinesSeen(const QImage &img, const QColor &colour, bool across, int from, int to)
{
    const QRgb c = colour.rgb() | 0xff000000u;
    const int count = across ? img.height() : img.width();
    int lines = 0;
    bool inLine = false;
    for (int k = 0; k < count; ++k) {
        int hits = 0;
        for (int i = from; i < to; ++i)
            hits += (across ? img.pixel(i, k) : img.pixel(k, i)) == c;
        const bool line = hits * 4 >= to - from;
        lines += line && !inLine;
        inLine = line;
    }
    return lines;
}

} // namespace

class ScaleTest : public SchemeTest {};

TEST_F(ScaleTest, TheTestRunsAtTheFactorAsked)
{
    w->show();
    EXPECT_DOUBLE_EQ(w->devicePixelRatioF(), AskedFactor());
    EXPECT_DOUBLE_EQ(Shot(w).devicePixelRatio(), AskedFactor());
}

TEST_F(ScaleTest, EveryGridLineOfTheSchemeShows)
{
    w->Check1->setChecked(true);  // the grid
    w->show();
    // Grid lines that lie wholly inside the window, counted from their places.
    int rows = 0, columns = 0;
    for (const QWidget *l : std::as_const(w->Line1)) {
        if (!l->geometry().intersects(w->rect()))
            continue;
        (l->height() == 1 ? rows : columns) += 1;
    }
    ASSERT_GE(rows, 7);
    ASSERT_GE(columns, 5);
    const QColor grid = VbColor(0x808080);
    for (const QPoint offset : Offsets) {
        const QImage img = Shot(w, offset);
        const double s = img.devicePixelRatio();
        // Across the middle of the grid, clear of the strips at the top and the side.
        const int left = int((TwipsToPixels(3200) + offset.x()) * s), right = int((TwipsToPixels(9000) + offset.x()) * s);
        const int top = int((TwipsToPixels(1300) + offset.y()) * s), bottom = int((TwipsToPixels(8800) + offset.y()) * s);
        EXPECT_EQ(LinesSeen(img, grid, true, left, right), rows) << offset.x() << "," << offset.y();
        EXPECT_EQ(LinesSeen(img, grid, false, top, std::min(img.height(), bottom)), columns)
            << offset.x() << "," << offset.y();
    }
}

TEST_F(ScaleTest, EachGridLineIsWholeDevicePixelsOfItsOwnColour)
{
    w->Check1->setChecked(true);
    w->show();
    const QRgb grid = VbColor(0x808080).rgb();
    for (const QPoint offset : Offsets) {
        const QImage img = Shot(w, offset);
        const double s = img.devicePixelRatio();
        int checked = 0;
        for (const QWidget *l : std::as_const(w->Line1)) {
            // The part of the line inside the window.
            const QRect inside = l->geometry() & w->rect();
            if (inside.isEmpty())
                continue;
            ++checked;
            const QRect area = DeviceArea(inside.translated(offset), s);
            // A line's first dot lies at its start and it has a dot every few
            // pixels, each of the line's own colour (not blended with the
            // ground, as a dot falling between device pixels would be).
            int dots = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    dots += img.pixel(x, y) == grid;
            const std::string what = l->objectName().toStdString() + " at " + std::to_string(offset.x());
            if (inside.topLeft() == l->geometry().topLeft())
                EXPECT_EQ(img.pixel(area.topLeft()), grid) << what;
            EXPECT_GT(dots, (l->height() == 1 ? inside.width() : inside.height()) / 4) << what;
        }
        EXPECT_GE(checked, 15);
    }
}

// Bordered labels at every offset from the device pixel grid that the common
// factors give (quarters of a pixel), in a few sizes: all four edges whole.
TEST_F(ScaleTest, BorderedLabelsKeepAllFourEdgesAtEveryPlace)
{
    QWidget ground;
    ground.resize(420, 220);
    SetBackColour(&ground, Qt::white);
    QList<QWidget *> framed;
    for (int i = 0; i < 8; ++i) {
        auto *twip = new TwipLabel(&ground);
        twip->setGeometry(5 + i * 51, 5 + i, 20 + i % 3, 12 + i % 4);
        twip->setBorderStyle(1);
        auto *click = new CommandButton(&ground, QStringLiteral("c%1").arg(i));
        click->setText("Go");
        SetTextColour(click, Qt::black);
        click->setBorderStyle(1);
        click->setGeometry(7 + i * 51, 60 + i, 30 + i % 2, 15 + i % 3);
        framed << twip << click;
    }
    ground.show();
    const QImage img = Shot(&ground);
    for (const QWidget *f : std::as_const(framed))
        EXPECT_EQ(MissingEdges(img, DeviceArea(f, &ground, img.devicePixelRatio()), Qt::black), "")
            << f->metaObject()->className() << " at " << f->x() << "," << f->y();
}

namespace {

// The squares of a dotted line drawn from the logical line `line` (one pixel
// thick) that are not wholly colour: one square of whole device pixels, as
// wide as the scale's whole part, every three of them from the line's start.
int BrokenDots(const QImage &img, const QRect &line, QPoint offset, double s, const QColor &colour)
{
    const QRgb c = colour.rgb() | 0xff000000u;
    const bool across = line.width() >= line.height();
    const QRect area = DeviceArea(line.translated(offset), s);
    const int size = std::max(1, int(std::floor(s + 1e-6)));
    const int length = across ? area.width() : area.height();
    int broken = 0;
    for (int i = 0; i + size <= length; i += 3 * size) {
        const QPoint corner = area.topLeft() + (across ? QPoint(i, 0) : QPoint(0, i));
        for (int dy = 0; dy < size; ++dy)
            for (int dx = 0; dx < size; ++dx)
                if (img.pixel(corner + QPoint(dx, dy)) != c) {
                    ++broken;
                    dx = dy = size;
                }
    }
    return broken;
}

} // namespace

// The focus rectangle of every kind of control that shows one, drawn by the
// program's style in both programs: the highlight whole along all four edges,
// and inside it a ring of dots of the control's text colour, each dot a whole
// square of device pixels.
TEST_F(ScaleTest, EveryFocusRectangleIsWholeAtEveryPlace)
{
    UseProgramStyle();
    QWidget ground;
    ground.resize(300, 120);
    SetBackColour(&ground, Qt::white);
    struct Row {
        const char *control;
        QWidget *widget;
        QRect focus;  // the focus rectangle, in the control's own coordinates
    };
    auto *command = CommandLabel(&ground, "Command1", "Save", QString(), 150, 150, 1200, 360, VbBlack, VbWhite);
    QObject::connect(command, &TwipCommand::clicked, command, [] {});
    auto *picture = new CommandButton(&ground, "Image1");
    picture->setText("Go");
    picture->setGeometry(120, 7, 41, 23);
    QObject::connect(picture, &CommandButton::clicked, picture, [] {});
    auto *check = new QCheckBox("Auto Save Graph Data", &ground);
    check->setGeometry(7, 45, 180, 22);
    auto *radio = new QRadioButton("Degrees", &ground);
    radio->setGeometry(190, 45, 90, 22);
    // Help's page title, which takes the focus as a page opens.
    auto *topic = new help::HelpLabel("Scheme", &ground);
    topic->setGeometry(9, 80, 97, 21);
    topic->setFocusPolicy(Qt::TabFocus);
    auto buttonFocus = [](QAbstractButton *b, QStyle::SubElement element) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.iconSize = b->iconSize();
        return b->style()->subElementRect(element, &opt, b);
    };
    const Row rows[] = {
        {"command label", command, command->rect()},
        {"picture command", picture, picture->rect()},
        {"check box", check, buttonFocus(check, QStyle::SE_CheckBoxFocusRect)},
        {"radio button", radio, buttonFocus(radio, QStyle::SE_RadioButtonFocusRect)},
        {"Help's label", topic, topic->rect()},
    };
    ground.show();
    ground.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ground));
    // As after a Tab: the focus shows.
    ground.setAttribute(Qt::WA_KeyboardFocusChange);
    for (const Row &row : rows) {
        row.widget->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(row.widget->hasFocus()) << row.control;
        ASSERT_GT(row.focus.width(), 5) << row.control;
        ASSERT_GT(row.focus.height(), 5) << row.control;
        const QColor highlight = row.widget->palette().color(QPalette::Highlight);
        const QColor dots = row.widget->palette().color(row.widget->foregroundRole());
        const QRect r = row.focus.translated(row.widget->mapTo(&ground, QPoint(0, 0)));
        const QRect inner = r.adjusted(1, 1, -1, -1);
        const QRect lines[] = {{inner.left(), inner.top(), inner.width(), 1},
                               {inner.left(), inner.bottom(), inner.width(), 1},
                               {inner.left(), inner.top(), 1, inner.height()},
                               {inner.right(), inner.top(), 1, inner.height()}};
        for (const QPoint offset : Offsets) {
            const QImage img = Shot(&ground, offset);
            const double s = img.devicePixelRatio();
            EXPECT_EQ(MissingEdges(img, DeviceArea(r.translated(offset), s), highlight), "")
                << row.control << " at " << offset.x() << "," << offset.y();
            for (const QRect &line : lines)
                EXPECT_EQ(BrokenDots(img, line, offset, s, dots), 0)
                    << row.control << " at " << offset.x() << "," << offset.y() << ", line " << line.x() << ","
                    << line.y();
        }
    }
}

TEST_F(ScaleTest, TheLegendFrameAndColourSwatchesOfTheGraphKeepFourEdges)
{
    GraphForm &form = LoadGraphForm();
    form.show();
    // Before a graph: the empty frame where the pie will be.
    for (const QPoint offset : Offsets) {
        const QImage img = Shot(&form, offset);
        EXPECT_EQ(MissingEdges(img, DeviceArea(form.Image3, &form, img.devicePixelRatio(), offset), Qt::black), "")
            << offset.x();
    }
    const char *values[] = {"12", "30", "7.5"};
    for (int k = 1; k <= 3; ++k) {
        form.NameBox[k]->setText(QStringLiteral("Row %1").arg(k));
        form.DataBox[k]->setText(QString::fromLatin1(values[k - 1]));
    }
    form.createGraph();
    ASSERT_EQ(form.Label51->borderStyle(), 1);
    for (const QPoint offset : Offsets) {
        const QImage img = Shot(&form, offset);
        const double s = img.devicePixelRatio();
        EXPECT_EQ(MissingEdges(img, DeviceArea(form.Label51, &form, s, offset), Qt::black), "") << offset.x();
        int swatches = 0;
        for (int k = 1; k <= 9; ++k) {
            if (!form.ColourBox[k]->isVisibleTo(&form))
                continue;
            ++swatches;
            EXPECT_EQ(MissingEdges(img, DeviceArea(form.ColourBox[k], &form, s, offset), Qt::black), "")
                << k << " at " << offset.x();
        }
        EXPECT_EQ(swatches, 3);
    }
    UnloadGraphForm();
}

TEST_F(ScaleTest, AFramedLabelBoxOfTheSchemeKeepsFourEdges)
{
    w->show();
    LabelBox *label = w->L[3];
    label->setProperty("Left", 3015.0f);
    label->setProperty("Top", 4020.0f);
    label->setVisible(true);
    label->setPlainText("Costs");
    label->setBorderStyle(1);
    for (const QPoint offset : Offsets) {
        const QImage img = Shot(w, offset);
        EXPECT_EQ(MissingEdges(img, DeviceArea(label, w, img.devicePixelRatio(), offset),
                               label->palette().color(QPalette::WindowText)),
                  "")
            << offset.x();
    }
}

// Pictures: drawn at the ratio of the screen they show on, as many device pixels
// as their logical size asks for there.
class ScalePictureTest : public MainWindowTest {};

namespace {

// A label's or a command's picture.
template <class Shower> void ExpectAtScreenRatio(const Shower *label)
{
    const QString name = label->objectName();
    ASSERT_FALSE(label->pixmap().isNull()) << name.toStdString();
    const qreal screenRatio = label->screen()->devicePixelRatio();
    const QPixmap pm = label->pixmap();
    EXPECT_DOUBLE_EQ(pm.devicePixelRatio(), screenRatio) << name.toStdString();
    const QSize logical = pm.deviceIndependentSize().toSize();
    EXPECT_EQ(pm.width(), qRound(logical.width() * screenRatio)) << name.toStdString();
    EXPECT_EQ(pm.height(), qRound(logical.height() * screenRatio)) << name.toStdString();
}

} // namespace

TEST_F(ScalePictureTest, EveryPictureOfTheFrameSchemeAndGraphMatchesItsScreen)
{
    makeMain();
    OpenSchemeWindow();
    SchemeWindow *scheme = frmCustom();
    ASSERT_NE(scheme, nullptr);
    GraphForm &graph = LoadGraphForm();
    graph.show();
    QTest::qWait(0);
    int pictures = 0;
    for (QWidget *top : {static_cast<QWidget *>(main), static_cast<QWidget *>(scheme), static_cast<QWidget *>(&graph)}) {
        top->grab();  // every label painted once
        for (const QLabel *label : top->findChildren<QLabel *>()) {
            if (label->pixmap().isNull() || !label->isVisibleTo(top))
                continue;
            ExpectAtScreenRatio(label);
            ++pictures;
        }
        for (const CommandButton *command : top->findChildren<CommandButton *>()) {
            if (command->pixmap().isNull() || !command->isVisibleTo(top))
                continue;
            ExpectAtScreenRatio(command);
            ++pictures;
        }
    }
    // The caption strip's pictures, the scheme's tools and operators, the graph's tools.
    EXPECT_GE(pictures, 20);
    ExpectAtScreenRatio(main->Image14);
    ExpectAtScreenRatio(scheme->findChild<CommandButton *>("Picture1"));
    UnloadGraphForm();
}

TEST_F(ScalePictureTest, APictureIsDrawnAgainWhenItsRatioChanges)
{
    QLabel label;
    QList<qreal> asked;
    ShowPicture(&label, [&](qreal ratio) {
        asked << ratio;
        return QPixmap::fromImage(PictureCanvas(QSize(20, 10), ratio, Qt::red));
    });
    label.show();
    label.grab();
    const qreal ratio = label.devicePixelRatioF();
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_DOUBLE_EQ(asked.last(), ratio);
    EXPECT_DOUBLE_EQ(label.pixmap().devicePixelRatio(), ratio);
    // A picture of another ratio, as one drawn before the window went to this
    // screen, is drawn again at the next paint.
    label.setPixmap(QPixmap::fromImage(PictureCanvas(QSize(20, 10), ratio * 2, Qt::red)));
    const qsizetype before = asked.size();
    label.grab();
    EXPECT_EQ(asked.size(), before + 1);
    EXPECT_DOUBLE_EQ(label.pixmap().devicePixelRatio(), ratio);
    EXPECT_EQ(label.pixmap().deviceIndependentSize().toSize(), QSize(20, 10));
    // Painted again at the same ratio: nothing drawn.
    label.grab();
    EXPECT_EQ(asked.size(), before + 1);
}

// The lists' frames, which the desktop's style draws with a one-pixel pen, keep
// all four edges in the colour the style gives them at 100 %: the start page's,
// Open Data's and the save dialog's lists of saved files.
TEST_F(ScalePictureTest, EveryListKeepsFourEdges)
{
    struct Row {
        const char *window;
        std::function<QWidget *()> open;
    };
    const Row rows[] = {
        {"start page", [] { return static_cast<QWidget *>(enters()); }},
        {"Open Data", [] { return static_cast<QWidget *>(&ShowGraphOpenDialog()); }},
        {"save dialog",
         [] {
             SchemeTemplates(4);
             ShowSaveDialog();
             return static_cast<QWidget *>(frmSave());
         }},
    };
    makeMain();
    for (const Row &row : rows) {
        QWidget *window = row.open();
        ASSERT_NE(window, nullptr) << row.window;
        auto *list = window->findChild<QListWidget *>(QStringLiteral("File1"));
        ASSERT_NE(list, nullptr) << row.window;
        ASSERT_EQ(list->frameWidth(), 1) << row.window;
        // The colour the style frames it in, at 100 %.
        const QImage plain = [&] {
            QImage img(list->size(), QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            QStyleOptionFrame opt;
            opt.initFrom(list);
            opt.rect = list->rect();
            opt.frameShape = list->frameShape();
            opt.lineWidth = list->lineWidth();
            opt.state |= list->frameShadow() == QFrame::Sunken ? QStyle::State_Sunken : QStyle::State_None;
            list->style()->drawControl(QStyle::CE_ShapedFrame, &opt, &p, list);
            return img;
        }();
        const QColor edge = plain.pixelColor(list->width() / 2, 0);
        ASSERT_NE(edge, QColor(Qt::white)) << row.window;
        for (const QPoint offset : Offsets) {
            const QImage img = Shot(window, offset);
            EXPECT_EQ(MissingEdges(img, DeviceArea(list, window, img.devicePixelRatio(), offset), edge), "")
                << row.window << " at " << offset.x() << "," << offset.y();
        }
    }
}
