// The pies, the grid's dots and the run-time pictures at the scale factors of
// common desktops (run by ctest once per factor with QT_SCALE_FACTOR set).
#include "mainfixture.h"

#include "common/specialfolder.h"
#include "common/twips.h"
#include "common/vbcolor.h"
#include "files/productfolders.h"
#include "graph/graphform.h"
#include "surface/clspie.h"
#include "surface/piepicture.h"
#include "surface/schemewindow.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QTest>

#include <cmath>

namespace {

// The factor ctest asked for, or 1.
double Factor()
{
    bool ok = false;
    const double f = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && f > 0 ? f : 1.0;
}

// A whole factor of 2 or more: a picture enlarged from 100 % shows there as
// blocks of n x n device pixels, each one of its pixels.
int WholeFactor()
{
    const double f = Factor();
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
        ASSERT_DOUBLE_EQ(s, Factor()) << what;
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
