// The shell's pictures, drawn at any device pixel ratio. At ratio 1 they are
// the PNGs under data/shell, which the picture tool writes from these drawings.
#include "shell/shellpictures.h"

#include "common/vbcolor.h"
#include "common/pixeldraw.h"
#include "files/buttonface.h"
#include "surface/piepicture.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace {

// Every drawing is in logical pixels on a canvas of the ratio asked for.
qreal ratio = 1.0;

// Sizes are logical pixels; the ratio is the one Draw set before any drawing function runs, so the
// same coordinates serve every ratio.
QImage canvas(int w, int h, QColor fill = Qt::transparent) { return PictureCanvas(QSize(w, h), ratio, fill); }

// The pictures drawn so far in this call, by stem, and the one stem wanted
// (empty: all of them).
QHash<QString, QImage> *drawn = nullptr;
// Set by Draw for each call; when it is empty, every group is drawn and every picture is kept.
QString wanted;

// Each drawing function asks this before drawing, so a call for one stem skips every group that
// does not hold it.
bool want(std::initializer_list<const char *> stems)
{
    if (wanted.isEmpty())
        return true;
    for (const char *s : stems)
        if (wanted == QLatin1String(s))
            return true;
    return false;
}

// A group draws all of its pictures even when one was asked for, and only the wanted one is stored
// here; drawn is non-null only while Draw runs.
void save(const QImage &img, const QString &stem)
{
    if (wanted.isEmpty() || wanted == stem)
        drawn->insert(stem, img);
}

// Antialiased drawing that fills with fill and outlines with edge.
void fillAndFrame(QPainter &p, const QColor &fill, const QPen &edge)
{
    // Only sets the painter's state; the shape drawn next takes this fill and outline.
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(fill);
    p.setPen(edge);
}

// The pixels a one-pixel pen's drawRect(x, y, w, h) takes at 100 %, filled:
// a pen drawn at a higher ratio would straddle the pixels half a pixel up and left.
void frameRect(QPainter &p, int x, int y, int w, int h, const QColor &colour)
{
    // For example, frameRect(p, 2, 2, 13, 11) fills columns 2..15 and rows 2..13. That is the 14
    // by 12 box a one-pixel drawRect covers at 100 %.
    p.fillRect(x, y, w + 1, 1, colour);
    p.fillRect(x, y + h, w + 1, 1, colour);
    p.fillRect(x, y, 1, h + 1, colour);
    p.fillRect(x + w, y, 1, h + 1, colour);
}

void windowButtons()
{
    if (!want({"maximise", "restore"}))
        return;
    QImage max = canvas(18, 16);
    {
        QPainter p(&max);
        frameRect(p, 2, 2, 13, 11, Qt::white);
        // The bar is as wide as the frame (13 + 1) and three rows deep, so it thickens the frame's
        // top edge into a caption.
        p.fillRect(2, 2, 14, 3, Qt::white);
    }
    save(max, "maximise");
    QImage restore = canvas(18, 16);
    {
        QPainter p(&restore);
        frameRect(p, 5, 1, 10, 8, Qt::white);
        p.fillRect(5, 1, 11, 2, Qt::white);
        // The back window's frame is drawn first; this fill of the front window then covers the
        // part behind it. The front frame is drawn last, so the order of these steps makes the
        // overlap.
        p.fillRect(2, 5, 10, 9, VbColor(CaptionBlue));
        frameRect(p, 2, 5, 10, 8, Qt::white);
        p.fillRect(2, 5, 11, 2, Qt::white);
    }
    save(restore, "restore");
}

void trayIcons()
{
    if (!want({"trayscheme", "traygraph"}))
        return;
    QImage scheme = canvas(20, 16);
    {
        QPainter p(&scheme);
        // A small window: a white page, a dark frame and caption bar, two grey lines and a block
        // in a darker highlight colour.
        p.fillRect(2, 1, 16, 14, Qt::white);
        frameRect(p, 2, 1, 15, 13, QColor(0x40, 0x40, 0x40));
        p.fillRect(2, 1, 16, 3, QColor(0x40, 0x40, 0x40));
        p.fillRect(5, 6, 5, 2, QColor(0x90, 0x90, 0x90));
        p.fillRect(5, 10, 5, 2, QColor(0x90, 0x90, 0x90));
        p.fillRect(12, 8, 4, 2, VbColor(HighlightColor).darker(130));
    }
    save(scheme, "trayscheme");
    QImage graph = canvas(20, 16);
    {
        QPainter p(&graph);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(3, 1, 14, 14);
        const QList<QPair<int, quint32>> parts = {
            {140, PieSectionColors[1]}, {100, PieSectionColors[2]}, {120, PieSectionColors[3]}};
        // Qt angles are in sixteenths of a degree, and the pie starts at 90 degrees (the top).
        // Each section starts where the last ended: 140 + 100 + 120 = 360, so the three close the
        // circle. For example, the second section starts at 230 degrees.
        int start = 90 * 16;
        for (const auto &part : parts) {
            p.setBrush(VbColor(part.second));
            p.setPen(QPen(Qt::white, 0.8));
            p.drawPie(r, start, part.first * 16);
            start += part.first * 16;
        }
    }
    save(graph, "traygraph");
}

void startPageIcons()
{
    if (!want({"blankscheme", "quickhelp"}))
        return;
    QImage blank = canvas(22, 26);
    {
        QPainter p(&blank);
        p.setRenderHint(QPainter::Antialiasing);
        // The outline stops at x 15 and runs diagonally to (20, 6), cutting the corner off; the
        // triangle drawn next fills that fold.
        QPainterPath page;
        page.moveTo(2, 1);
        page.lineTo(15, 1);
        page.lineTo(20, 6);
        page.lineTo(20, 25);
        page.lineTo(2, 25);
        page.closeSubpath();
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 1));
        p.drawPath(page);
        p.setBrush(QColor(0xd8, 0xd8, 0xd8));
        p.drawPolygon(QPolygonF({QPointF(15, 1), QPointF(15, 6), QPointF(20, 6)}));
    }
    save(blank, "blankscheme");
    QImage help = canvas(22, 22);
    {
        QPainter p(&help);
        fillAndFrame(p, QColor(0xf2, 0xc0, 0x2e), QPen(QColor(0xff, 0xee, 0xaa), 1));
        p.drawEllipse(QRectF(1, 1, 20, 20));
        // Only the pen changes, for the text; the brush set above is no longer used.
        p.setPen(QColor(0x30, 0x30, 0x30));
        QFont f("DejaVu Sans");
        f.setPixelSize(15);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(1, 1, 20, 20), Qt::AlignCenter, "?");
    }
    save(help, "quickhelp");
}

void closeImages()
{
    if (!want({"close", "closeoptions"}))
        return;
    QImage close = canvas(24, 24);
    {
        QPainter p(&close);
        fillAndFrame(p, QColor(0xb8, 0x32, 0x2a), QPen(QColor(0x80, 0x20, 0x18), 1));
        p.drawEllipse(QRectF(1.5, 1.5, 21, 21));
        // The cross is two round-capped white strokes from corner to corner of the box from 8 to
        // 16.
        p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8), QPointF(16, 16));
        p.drawLine(QPointF(16, 8), QPointF(8, 16));
    }
    save(close, "close");
    QImage options = canvas(96, 26);
    {
        QPainter p(&options);
        // The face is laid out in logical pixels, whatever the ratio drawn at.
        DrawButtonFace(p, options.deviceIndependentSize().toSize(), "Close Options",
                       {QColor(0xf4, 0xf4, 0xf4), QColor(0xc8, 0xc8, 0xc8), QColor(0x40, 0x40, 0x40),
                        QColor(0x30, 0x30, 0x30), "Liberation Sans", 12});
    }
    save(options, "closeoptions");
}

// The worked example of the wizard's help: the steps table and the equation it builds.
void wizardExample()
{
    if (!want({"wizexample"}))
        return;
    QImage img = canvas(270, 440, Qt::white);
    // This painter stays open through the whole drawing and is ended before save, so the stored
    // image holds everything drawn.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f("Liberation Sans");
    f.setPixelSize(12);
    p.setFont(f);
    // Draws a grey-edged box with its text inset 6 pixels on the left and 4 on the right, centred
    // vertically. It leaves the pen black.
    auto box = [&](QRectF r, const QString &text, QColor back) {
        p.setBrush(back);
        p.setPen(QColor(0x60, 0x60, 0x60));
        p.drawRect(r);
        p.setPen(Qt::black);
        p.drawText(r.adjusted(6, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
    };
    p.fillRect(QRectF(0, 0, 270, 26), VbColor(CaptionBlue));
    p.setPen(Qt::white);
    p.drawText(QRectF(8, 0, 260, 26), Qt::AlignVCenter, "Equation Wizard");
    p.setPen(Qt::black);
    p.drawText(QRectF(10, 36, 250, 18), "Step entry:");
    box(QRectF(10, 56, 180, 24), "I2 * I1", Qt::white);
    box(QRectF(200, 56, 60, 24), "Next", QColor(0xe8, 0xe8, 0xe8));
    p.setPen(Qt::black);
    p.drawText(QRectF(10, 96, 250, 18), "Steps:");
    const QStringList steps = {"1   (I2 * I1)", "2   ((I2 * I1) + I8)", "3   ((I2 * I1) + I8) / I4"};
    // The rows stand at y 116, 142 and 168; only the first is tinted.
    for (int i = 0; i < steps.size(); ++i)
        box(QRectF(10, 116 + i * 26, 250, 24), steps[i], i == 0 ? QColor(0xdd, 0xe8, 0xf6) : Qt::white);
    p.setPen(QPen(QColor(0x80, 0x00, 0x00), 1.5));
    // An arrow from the steps down to the equation: a shaft at x 135 from 204 to 236, and two head
    // strokes that meet at its tip.
    p.drawLine(QPointF(135, 204), QPointF(135, 236));
    p.drawLine(QPointF(129, 228), QPointF(135, 236));
    p.drawLine(QPointF(141, 228), QPointF(135, 236));
    p.setPen(Qt::black);
    p.drawText(QRectF(10, 244, 250, 18), "Equation:");
    box(QRectF(10, 264, 250, 26), "((I2 * I1) + I8) / I4", VbColor(HighlightColor));
    box(QRectF(200, 300, 60, 24), "Done", QColor(0xe8, 0xe8, 0xe8));
    // the scheme boxes the equation reads
    const QStringList inputs = {"I1", "I2", "I4", "I8"};
    for (int i = 0; i < inputs.size(); ++i)
        box(QRectF(10 + i * 64, 350, 56, 22), inputs[i], Qt::white);
    box(QRectF(10, 392, 120, 24), "A1 = answer", VbColor(AnswerColor));
    p.end();
    save(img, "wizexample");
}

} // namespace

namespace {
QHash<QString, QImage> Draw(const QString &stem, qreal at)
{
    // Sets the shared state (the result hash, the stem wanted, the ratio) and then runs every
    // drawing group in turn. A ratio of zero or less draws at 1. drawn is cleared before returning
    // because it points at this local hash.
    QHash<QString, QImage> pictures;
    drawn = &pictures;
    wanted = stem;
    ratio = at > 0 ? at : 1.0;
    windowButtons();
    trayIcons();
    startPageIcons();
    closeImages();
    wizardExample();
    drawn = nullptr;
    return pictures;
}
} // namespace

// An empty stem means every picture.
QHash<QString, QImage> DrawShellPictures(qreal at) { return Draw(QString(), at); }

QImage DrawShellPicture(const QString &stem, qreal at)
{
    // An empty stem would draw every picture, so it gives a null image at once; a stem no group
    // saves also gives a null image through value().
    return stem.isEmpty() ? QImage() : Draw(stem, at).value(stem);
}
