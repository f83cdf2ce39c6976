/*
 * Draws each surface icon with QPainter onto a transparent canvas. The kind string picks one
 * branch of shapes, glyphs and colours, all sized as fractions of the requested logical width and
 * height. Tile, Glyph and BoxIcon are shared drawing pieces. GlyphSize fits operator text to a
 * tile's width before Glyph draws it centred. An unknown kind returns the transparent canvas
 * unchanged.
 */
#include "surface/icondrawing.h"

#include "common/picturecanvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

static void Tile(QPainter &p, const QRectF &r, const QColor &fill, const QColor &edge)
{
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    // The half-pixel inset puts the 1-pixel edge on whole pixels inside r.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

static void Glyph(QPainter &p, const QRectF &r, const QString &text, const QColor &colour, double size, bool bold = true)
{
    QFont f(QStringLiteral("Arial"));
    // The size is truncated to whole pixels, so 11.5 becomes 11.
    f.setPixelSize(int(size));
    f.setBold(bold);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

// Bold Arial at 0.6 of the tile's height for a sign, a third of it for a word,
// but a word never under 11 pixels (the wizard's tiles are only 20 high); either
// shrinks until it fits the tile's width with a small margin.
static int GlyphSize(const QString &text, int w, int h)
{
    // The margin on each side is a twelfth of the width, but at least 2 pixels. For w=20 that
    // leaves room 16, and for w=48 it leaves 40.
    const int room = w - 2 * std::max(2, w / 12);
    // Text of more than two characters counts as a word. At h=20 a word gets int(6.8)=6, raised to
    // 11. A sign at the same height gets int(12)=12.
    int size = text.size() > 2 ? std::max(int(h * 0.34), 11) : std::max(1, int(h * 0.6));
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    // The loop stops at 6, so text that still does not fit is returned at size 6 even though it is
    // too wide.
    for (; size > 6; --size) {
        f.setPixelSize(size);
        if (QFontMetrics(f).horizontalAdvance(text) <= room)
            break;
    }
    return size;
}

// A small box outline with a marker, for the three add commands.
static void BoxIcon(QPainter &p, const QRectF &r, const QColor &box, const QString &mark)
{
    // The box is a band 76% of the width and 36% of the height, starting 12% in and 32% down. For
    // a 32x32 icon it spans about 24 by 11.5 pixels.
    const QRectF b(r.left() + r.width() * 0.12, r.top() + r.height() * 0.32, r.width() * 0.76, r.height() * 0.36);
    p.setPen(QPen(QColor(230, 230, 230), 1.5));
    p.setBrush(box);
    p.drawRect(b);
    // The marker is drawn at 0.8 of the box's height, so at 32x32 a height of 9.2 gives 9 pixels.
    Glyph(p, b, mark, QColor(64, 0, 0), b.height() * 0.8);
    p.setPen(QPen(QColor(120, 220, 120), 2));
    // The green plus sits near the top right corner. Its arms are a fixed 4 pixels each way,
    // whatever the icon's size.
    const QPointF c(r.right() - r.width() * 0.18, r.top() + r.height() * 0.2);
    p.drawLine(c - QPointF(4, 0), c + QPointF(4, 0));
    p.drawLine(c - QPointF(0, 4), c + QPointF(0, 4));
}

QImage DrawSurfaceIcon(const QString &kind, int w, int h, qreal ratio)
{
    // The format a pixmap filled with transparency holds, so the built-in copies
    // and the ones drawn on demand are the same pixels.
    QImage pm = PictureCanvas(QSize(std::max(1, w), std::max(1, h)), ratio, Qt::transparent);
    QPainter p(&pm);
    // Antialiasing is on here, unlike the pie drawing, because nothing reads these pixels back.
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, w, h);
    const QColor light(235, 235, 235);

    if (kind == "addinput") {
        BoxIcon(p, r, Qt::white, QStringLiteral("I"));
    } else if (kind == "addanswer") {
        BoxIcon(p, r, QColor(255, 192, 192), QStringLiteral("A"));
    } else if (kind == "addlabel") {
        BoxIcon(p, r, QColor(226, 245, 245), QStringLiteral("Ab"));
    } else if (kind == "save") {
        // A disk: body, shutter and label.
        const QRectF b = r.adjusted(w * 0.18, h * 0.18, -w * 0.18, -h * 0.18);
        p.setPen(QPen(light, 1.5));
        p.setBrush(QColor(40, 90, 170));
        p.drawRoundedRect(b, 2, 2);
        p.setBrush(light);
        p.drawRect(QRectF(b.left() + b.width() * 0.25, b.top(), b.width() * 0.5, b.height() * 0.3));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(b.left() + b.width() * 0.15, b.top() + b.height() * 0.55, b.width() * 0.7, b.height() * 0.4));
    } else if (kind == "recalc") {
        // A circular arrow.
        const QRectF c = r.adjusted(w * 0.22, h * 0.22, -w * 0.22, -h * 0.22);
        p.setPen(QPen(QColor(120, 220, 120), 3));
        p.setBrush(Qt::NoBrush);
        // Qt angles are sixteenths of a degree. The arc runs 290 degrees counter-clockwise from 30
        // degrees, which leaves a 40-degree gap at 3 o'clock.
        p.drawArc(c, 30 * 16, 290 * 16);
        // The arrowhead sits near the arc's start, at the upper right end of the gap.
        const QPointF tip(c.right() - 1, c.center().y() - c.height() * 0.28);
        QPainterPath head;
        head.moveTo(tip + QPointF(-6, -3));
        head.lineTo(tip + QPointF(3, -5));
        head.lineTo(tip + QPointF(2, 4));
        head.closeSubpath();
        p.setBrush(QColor(120, 220, 120));
        p.setPen(Qt::NoPen);
        p.drawPath(head);
    } else if (kind == "close") {
        const QRectF c = r.adjusted(w * 0.25, h * 0.25, -w * 0.25, -h * 0.25);
        p.setPen(QPen(QColor(240, 110, 110), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c.topLeft(), c.bottomRight());
        p.drawLine(c.topRight(), c.bottomLeft());
    } else if (kind.startsWith("op:")) {
        Tile(p, r, QColor(250, 250, 250), QColor(90, 90, 90));
        // Everything after "op:" is drawn; "op:" alone draws just the tile.
        const QString text = kind.mid(3);
        Glyph(p, r, text, QColor(30, 30, 110), GlyphSize(text, w, h));
    } else if (kind == "discard") {
        Tile(p, r, QColor(250, 250, 250), QColor(90, 90, 90));
        // The bin's body is the middle 30% of the width and runs from 30% to 85% of the height.
        const QRectF bin(w * 0.35, h * 0.3, w * 0.3, h * 0.55);
        p.setPen(QPen(QColor(80, 80, 80), 1.5));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(bin);
        // The lid line is wider than the body and sits just above it.
        p.drawLine(QPointF(w * 0.3, h * 0.25), QPointF(w * 0.7, h * 0.25));
        // Two ribs at a third and two thirds of the bin's width, each kept 3 pixels off its top
        // and bottom.
        for (int i = 1; i < 3; ++i) {
            const double x = bin.left() + bin.width() * i / 3.0;
            p.drawLine(QPointF(x, bin.top() + 3), QPointF(x, bin.bottom() - 3));
        }
    } else if (kind == "wizard") {
        p.setPen(QPen(QColor(250, 220, 90), 2));
        p.drawLine(QPointF(w * 0.2, h * 0.85), QPointF(w * 0.7, h * 0.35));
        // The star is drawn in the upper right, over the end of the wand line.
        Glyph(p, QRectF(w * 0.45, 0, w * 0.55, h * 0.55), QStringLiteral("*"), QColor(250, 220, 90), h * 0.6);
    } else if (kind == "analyze") {
        p.setPen(QPen(light, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(w * 0.15, h * 0.15, w * 0.45, h * 0.45));
        p.drawLine(QPointF(w * 0.55, h * 0.55), QPointF(w * 0.85, h * 0.85));
    } else if (kind == "clear") {
        p.setPen(QPen(QColor(240, 110, 110), 2));
        p.setBrush(Qt::NoBrush);
        // The circle is inset 2 pixels, with a slash from lower left to upper right.
        p.drawEllipse(r.adjusted(2, 2, -2, -2));
        p.drawLine(QPointF(w * 0.3, h * 0.7), QPointF(w * 0.7, h * 0.3));
    } else if (kind == "tray") {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(Qt::white);
        p.drawRect(r.adjusted(1, 1, -2, -2));
        p.setBrush(QColor(64, 64, 64));
        // A dark strip over the top 30% of the height, inside the white frame.
        p.drawRect(QRectF(1, 1, w - 3, h * 0.3));
    }
    // The painter is ended before pm is returned, so all drawing is finished in the image.
    p.end();
    return pm;
}
