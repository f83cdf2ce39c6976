// The pies, the grid's dots and the run-time pictures at the scale factors of
// common desktops (run by ctest once per factor with QT_SCALE_FACTOR set).
#include "mainfixture.h"
#include "scaleshot.h"
#include "scenes.h"
#include "schemefixture.h"

#include "common/specialfolder.h"
#include "common/pixeldraw.h"
#include "graph/opendata.h"
#include "common/twips.h"
#include "common/vbcolor.h"
#include "files/productfolders.h"
#include "graph/graphform.h"
#include "surface/clspie.h"
#include "surface/piepicture.h"
#include "surface/schemewindow.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <cmath>
#include <map>

namespace {

// A whole factor of 2 or more: a picture enlarged from 100 % shows there as
// blocks of n x n device pixels, each one of its pixels.
int WholeFactor()
{
    const double f = AskedFactor();
    return f >= 2 && f == std::floor(f) ? int(f) : 0;
}

bool White(const QImage &img, int x, int y) { return (img.pixel(x, y) & 0xffffffu) == 0xffffffu; }

// Of the blocks of n x n device pixels that stand where a pixel stood at 100 %,
// those on the edge between white and the drawing: the share that holds both
// white and drawn pixels. A picture drawn at 100 % and enlarged has none (every
// block is one pixel of it); one drawn at the device's pixels has its edges
// run through the blocks.
double SharpEdgeShare(const QImage &img, int n)
{
    const int columns = img.width() / n, rows = img.height() / n;
    // -1 mixed, 0 all drawn, 1 all white.
    QList<int> kind(columns * rows);
    for (int by = 0; by < rows; ++by)
        for (int bx = 0; bx < columns; ++bx) {
            int whites = 0;
            for (int y = 0; y < n; ++y)
                for (int x = 0; x < n; ++x)
                    whites += White(img, bx * n + x, by * n + y);
            kind[by * columns + bx] = whites == 0 ? 0 : whites == n * n ? 1 : -1;
        }
    int mixed = 0, whole = 0;
    for (int by = 1; by + 1 < rows; ++by)
        for (int bx = 1; bx + 1 < columns; ++bx) {
            const int k = kind[by * columns + bx];
            if (k < 0) {
                ++mixed;
                continue;
            }
            for (const int other : {kind[by * columns + bx - 1], kind[by * columns + bx + 1],
                                    kind[(by - 1) * columns + bx], kind[(by + 1) * columns + bx]})
                if (other >= 0 && other != k) {
                    ++whole;
                    break;
                }
        }
    return mixed + whole > 0 ? double(mixed) / (mixed + whole) : 0.0;
}

std::string Md5OfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(cannot read " + path.toStdString() + ")";
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex().toStdString();
}

class ScalePieTest : public MainWindowTest {
protected:
    void closeMore() override
    {
        UnloadGraphForm();
        CloseSchemeWindow();
    }
    // A graph of five rows, created on the graph form and sent to the scheme.
    GraphForm &graphSentToScheme()
    {
        makeMain();
        ShowGraphForm();
        GraphForm &form = LoadGraphForm();
        const char *values[] = {"30", "12", "7.5", "25", "9"};
        for (int k = 1; k <= 9; ++k) {
            form.NameBox[k]->setText(k <= 5 ? QStringLiteral("Row %1").arg(k) : QString());
            form.DataBox[k]->setText(k <= 5 ? QString::fromLatin1(values[k - 1]) : QStringLiteral("0"));
        }
        form.createGraph();
        form.sendToScheme();
        return form;
    }
};

} // namespace

// The pie bitmaps are what the scheme and the graph keep on disk and read back
// by colour: their bytes are the same at every scale, and as they always were.
TEST_F(ScalePieTest, TheSavedPieBitmapsKeepTheirBytesAtEveryScale)
{
    graphSentToScheme();
    EXPECT_EQ(Md5OfFile(PathNoCase(ProductFolder(), QString::fromLatin1(GraphPieBitmapName))),
              "b9691725272543abfffbd924d9d55f4c");
    EXPECT_EQ(Md5OfFile(PathNoCase(ProductFolder(), QString::fromLatin1(SchemePieBitmapName))),
              "0ac1fe66c5eff6a500fc1fcc7dbc429f");
}

// On the screen both pies are drawn at the device's pixels: at 200 % their rims
// run through the 2 x 2 blocks that an enlarged 100 % picture would show, at
// 300 % through the 3 x 3 blocks. At 100 % the screen shows the drawing itself.
TEST_F(ScalePieTest, BothPiesAreDrawnAtTheScreensPixels)
{
    GraphForm &form = graphSentToScheme();
    SchemeWindow *scheme = frmCustom();
    ASSERT_NE(scheme, nullptr);
    ASSERT_TRUE(scheme->pic->isVisibleTo(scheme));
    for (PixelPicture *pic : {static_cast<PixelPicture *>(form.pic), static_cast<PixelPicture *>(scheme->pic)}) {
        const std::string what = pic->parentWidget()->objectName().toStdString();
        const QImage shown = pic->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const double s = shown.devicePixelRatio();
        ASSERT_DOUBLE_EQ(s, AskedFactor()) << what;
        ASSERT_EQ(shown.size(), QSize(qRound(pic->width() * s), qRound(pic->height() * s))) << what;
        if (s == 1.0) {
            EXPECT_TRUE(shown == pic->drawing().copy(pic->rect()).convertToFormat(QImage::Format_RGB32)) << what;
            continue;
        }
        if (const int n = WholeFactor())
            EXPECT_GT(SharpEdgeShare(shown, n), 0.5) << what << " at " << n;
        // Every pixel shown is a colour of the 100 % drawing: the colours the
        // pointer's hover reads stay the sections' own.
        QSet<QRgb> colours;
        for (int y = 0; y < pic->drawing().height(); ++y)
            for (int x = 0; x < pic->drawing().width(); ++x)
                colours.insert(pic->drawing().pixel(x, y) | 0xff000000u);
        int foreign = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                foreign += !colours.contains(shown.pixel(x, y) | 0xff000000u);
        EXPECT_EQ(foreign, 0) << what;
    }
}

// ---------------------------------------------------------------- the grid's dots

namespace {

// The device pixels of a logical rectangle: Qt rounds each edge of a widget's
// area to the nearest device pixel.
QRect DevicePixelsOf(const QRect &logical, double s)
{
    const int l = int(std::lround(logical.x() * s)), t = int(std::lround(logical.y() * s));
    return QRect(l, t, int(std::lround((logical.x() + logical.width()) * s)) - l,
                 int(std::lround((logical.y() + logical.height()) * s)) - t);
}

// One dot of a line: where it starts along the line, how long and how thick it is.
struct Dot {
    int start, length, thickness;
};

// The dots along a line's device area (across: a level line), read from the
// picture; a dot that touches a column of a crossing line is left out.
QList<Dot> DotsOf(const QImage &img, QRgb colour, const QRect &area, bool across, const QList<QRect> &crossing)
{
    auto at = [&](int along, int side) {
        return across ? img.pixel(along, side) == colour : img.pixel(side, along) == colour;
    };
    auto crossed = [&](int along) {
        for (const QRect &c : crossing)
            if (across ? (along >= c.left() && along <= c.right()) : (along >= c.top() && along <= c.bottom()))
                return true;
        return false;
    };
    const int from = across ? area.left() : area.top(), to = across ? area.right() : area.bottom();
    const int side0 = across ? area.top() : area.left(), side1 = across ? area.bottom() : area.right();
    QList<Dot> dots;
    int along = from;
    while (along <= to) {
        int thickness = 0;
        for (int k = side0; k <= side1; ++k)
            thickness += at(along, k);
        if (thickness == 0) {
            ++along;
            continue;
        }
        const int start = along;
        bool touched = false;
        while (along <= to) {
            int t = 0;
            for (int k = side0; k <= side1; ++k)
                t += at(along, k);
            if (t == 0)
                break;
            touched = touched || crossed(along) || t != thickness;
            ++along;
        }
        touched = touched || crossed(start - 1) || crossed(along) || along > to;
        if (!touched)
            dots << Dot{start, along - start, thickness};
    }
    return dots;
}

} // namespace

class ScaleGridTest : public SchemeTest {};

// Every dot of every grid line is the same square of whole device pixels, and
// the dots follow each other at one even step: at 125-175 % a dot a logical
// pixel wide would be 1 or 2 device pixels, and the gaps would vary with it.
TEST_F(ScaleGridTest, EveryDotIsTheSameSquareOfDevicePixelsAtAnEvenStep)
{
    w->Check1->setChecked(true);
    w->show();
    const QRgb grid = VbColor(0x808080).rgb() | 0xff000000u;
    std::map<int, int> sizes;  // dot size -> dots of that size, over every place
    for (const QPoint offset : {QPoint(0, 0), QPoint(1, 1), QPoint(2, 3), QPoint(3, 2)}) {
        const QImage img = Shot(w, offset);
        const double s = img.devicePixelRatio();
        QList<QRect> levels, uprights;
        // The middle of the grid, clear of the strips at the top and the side.
        const QRect middle = QRect(QPoint(TwipsToPixels(3200), TwipsToPixels(1300)),
                                   QPoint(TwipsToPixels(9000), TwipsToPixels(8800)))
                             & w->rect();
        for (const QWidget *l : std::as_const(w->Line1)) {
            const QRect inside = l->geometry() & middle;
            if (inside.isEmpty())
                continue;
            (l->height() == 1 ? levels : uprights) << DevicePixelsOf(inside.translated(offset), s);
        }
        ASSERT_GE(levels.size(), 7);
        ASSERT_GE(uprights.size(), 3);
        int lines = 0;
        for (const bool across : {true, false}) {
            for (const QRect &area : across ? levels : uprights) {
                const QList<Dot> dots = DotsOf(img, grid, area, across, across ? uprights : levels);
                const std::string what = (across ? "level line at " : "upright line at ")
                                         + std::to_string(across ? area.top() : area.left()) + ", offset "
                                         + std::to_string(offset.x());
                if (dots.size() < 10) {
                    ADD_FAILURE() << what << ": " << dots.size() << " dots";
                    continue;
                }
                ++lines;
                QSet<int> steps;
                for (qsizetype i = 0; i < dots.size(); ++i) {
                    const Dot &d = dots[i];
                    EXPECT_EQ(d.length, d.thickness) << what << ", dot at " << d.start;
                    ++sizes[d.length];
                    if (i > 0)
                        steps.insert(d.start - dots[i - 1].start);
                }
                // Dots left out at a crossing leave a gap of whole steps.
                const int step = *std::min_element(steps.cbegin(), steps.cend());
                for (const int gap : steps)
                    EXPECT_EQ(gap % step, 0) << what << ": steps of " << step << " and " << gap;
                EXPECT_EQ(step, 3 * dots.first().length) << what;
            }
        }
        EXPECT_GE(lines, 10);
    }
    // One size of dot at this scale, as many whole device pixels as fit in the
    // thinnest a one-pixel line is on this screen.
    ASSERT_EQ(sizes.size(), 1u) << "dots of " << sizes.size() << " sizes, the first " << sizes.begin()->first;
    EXPECT_EQ(sizes.begin()->first, std::max(1, int(std::floor(AskedFactor() + 1e-6))));
}

// ---------------------------------------------------------------- run-time pictures against their tables

namespace {

// The mean difference per channel (of 255) between a picture drawn at a higher
// ratio, scaled down to the pixels of the picture at 100 %, and that picture:
// over every pixel and its four channels, premultiplied.
double MeanChannelDifference(const QImage &atRatio, const QImage &plain)
{
    const QImage a = plain.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = atRatio.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                         .scaled(a.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))
                   + std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / std::max<double>(1, 4.0 * a.width() * a.height());
}

class ScalePictureRatioTest : public MainWindowTest {
protected:
    void closeMore() override
    {
        CloseGraphOpenDialog();
        UnloadGraphForm();
        CloseSchemeWindow();
    }
};

} // namespace

// Every picture that the program shows through ShowPicture, in every window
// that has one, is drawn at 200 % at run time (and at 300 % when the screen
// is at 300 %) with as many device pixels as the ratio asks for; scaled down
// from 200 % it is its 100 % picture (the built-in table where it has one)
// within a mean of 8 of 255 per channel. A picture that lost a brush or moved
// at that ratio would pass every other test.
TEST_F(ScalePictureRatioTest, EveryRunTimePictureMatchesItsHundredPercentPicture)
{
    // The start page without its tip, then the shared windows that show a picture.
    const QStringList names = {"build mode", "graph form", "graph data", "options", "about", "quick help",
                               "save", "delete", "wizard", "automatic save", "click build help"};
    QList<Scene> scenes = {{"start page", [](MainWindow *) {}}};
    for (const Scene &scene : WindowScenes({"analysis", [](MainWindow *) {}}))
        if (names.contains(QString::fromUtf8(scene.name)))
            scenes << scene;
    ASSERT_EQ(scenes.size(), names.size() + 1) << "a shared scene was renamed";
    QList<qreal> ratios = {2.0};
    if (WholeFactor() > 2)
        ratios << WholeFactor();
    QSet<QString> seen;
    for (const Scene &scene : scenes) {
        SCOPED_TRACE(scene.name);
        makeMain();
        scene.open(main);
        QCoreApplication::processEvents();
        int here = 0;
        for (QWidget *window : ShownWindows()) {
            for (const QWidget *label : window->findChildren<QWidget *>()) {
                const QPixmap plain = PictureAt(label, 1.0);
                if (plain.isNull())
                    continue;
                ++here;
                const QString name = window->objectName() + QLatin1Char('/') + label->objectName();
                seen.insert(name);
                for (const qreal ratio : ratios) {
                    const QPixmap drawn = PictureAt(label, ratio);
                    const std::string what = name.toStdString() + " at " + std::to_string(ratio);
                    ASSERT_FALSE(drawn.isNull()) << what;
                    EXPECT_DOUBLE_EQ(drawn.devicePixelRatio(), ratio) << what;
                    EXPECT_EQ(drawn.size(), plain.size() * ratio) << what;
                    if (ratio == 2.0)
                        EXPECT_LE(MeanChannelDifference(drawn.toImage(), plain.toImage()), 8.0) << what;
                }
            }
        }
        EXPECT_GE(here, 1) << "no picture in the scene";
        TearDown();
        SetUp();
    }
    // The caption strip, the side panel and task strip, the scheme's tools and
    // operators, the graph's tools, the dialogs' faces and the help pictures.
    EXPECT_GE(seen.size(), 40);
}
