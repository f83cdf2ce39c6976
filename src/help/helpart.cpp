/*
 * Draws the help windows' shared pictures in code and places widgets in twips. PlaceTw keeps the
 * twips values as dynamic properties and converts each of them to pixels with Px. The hand cursor
 * is built pixel by pixel from a character grid, while the window icon and the hint and warning
 * icons are painted with QPainter through WindowIcon and DrawnPicture at the size and ratio asked
 * for. HelpLabel is a QLabel with no background of its own that adds a focus frame while it has
 * the focus.
 */
#include "helpart.h"

#include "common/pixeldraw.h"
#include "common/style.h"
#include "common/vbcolor.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>

namespace help {

void PlaceTw(QWidget *w, double left, double top, double width, double height)
{
    // The properties keep the exact twips that the pixel geometry loses to rounding: a Left of 725
    // twips is placed at qRound(48.33) = 48 pixels, but its property stays 725.
    w->setProperty("Left", left);
    w->setProperty("Top", top);
    w->setProperty("Width", width);
    w->setProperty("Height", height);
    // Each value is rounded separately, so a width is rounded on its own rather than derived from
    // the rounded left and right edges.
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

namespace {

// '#' black, '.' white, ' ' transparent.
const char *const kHand[32] = {
    "    ####                        ",
    "   #....#                       ",
    "   #....#                       ",
    "   #....#                       ",
    "   #....#                       ",
    "   #....#                       ",
    "   #....#                       ",
    "   #....#                       ",
    "   #....# ###                   ",
    "   #....##...# ###              ",
    "   #....#....##...# ###         ",
    "   #....#....#....##...#        ",
    "   #....#....#....#....#        ",
    " ##.....#....#....#....#        ",
    "#.......#....#....#....#        ",
    "#.......#....#....#....#        ",
    "#.......#....#....#....#        ",
    "#.......#....#....#....#        ",
    "#.......#....#....#....#        ",
    "#............#....#....#        ",
    "#......................#        ",
    " #.....................#        ",
    " #.....................#        ",
    " #.....................#        ",
    " #.....................#        ",
    " #.....................#        ",
    "  #...................#         ",
    "  #...................#         ",
    "   #.................#          ",
    "   #.................#          ",
    "   ###################          ",
    "                                ",
};

} // namespace

QPixmap HandCursorImage()
{
    // A format with alpha is needed so the ' ' cells can be fully transparent.
    QImage image(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Each row is indexed up to x = 31, so every string needs at least 32 characters.
            const char c = kHand[y][x];
            image.setPixel(x, y, c == '#' ? qRgba(0, 0, 0, 255)
                                 : c == '.' ? qRgba(255, 255, 255, 255)
                                            : qRgba(0, 0, 0, 0));
        }
    return QPixmap::fromImage(image);
}

QCursor HandCursor()
{
    return QCursor(HandCursorImage(), 5, 0);
}

QIcon HelpIcon()
{
    // WindowIcon calls this for each pixel size it wants; the drawing uses a 32-unit grid, so at
    // 16 pixels the scale is 0.5 and the 30-unit rounded square becomes 15 pixels.
    return WindowIcon([](int pixels) {
        return DrawnPicture(pixels, [pixels](QPainter &p) {
            p.scale(pixels / 32.0, pixels / 32.0);  // drawn on a square of 32
            p.setBrush(VbColor(HelpStripBlue));
            p.setPen(Qt::NoPen);
            p.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(7, 5, 18, 22));
            p.setPen(QPen(VbColor(DarkNavy), 1.5));
            // y takes the values 10, 14, 18 and 22, giving four lines of "text" on the white
            // sheet.
            for (int y = 10; y <= 22; y += 4)
                p.drawLine(QPointF(10, y), QPointF(22, y));
        });
    });
}

QPixmap BulbIcon(qreal ratio)
{
    // The drawing is in 24 logical units, and the ratio is passed on to DrawnPicture with it.
    return DrawnPicture(24, [](QPainter &p) {
        p.setPen(QPen(QColor(120, 100, 0), 1));
        p.setBrush(QColor(255, 230, 80));
        p.drawEllipse(QRectF(5, 2, 14, 14));
        p.setBrush(QColor(160, 160, 160));
        // The grey base starts at y 15, inside the glass ellipse that ends at 16, so no gap shows
        // between them; the two lines drawn next cross it as the screw threads.
        p.drawRect(QRectF(8.5, 15, 7, 6));
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.drawLine(QPointF(8.5, 17), QPointF(15.5, 17));
        p.drawLine(QPointF(8.5, 19), QPointF(15.5, 19));
    }, ratio);
}

QPixmap ProhibitIcon(qreal ratio)
{
    return DrawnPicture(24, [](QPainter &p) {
        // A 3-pixel pen draws both the ring and the diagonal bar, which runs from the top-left to
        // the bottom-right inside the ring.
        p.setPen(QPen(QColor(200, 0, 0), 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(3, 3, 18, 18));
        p.drawLine(QPointF(6.5, 6.5), QPointF(17.5, 17.5));
    }, ratio);
}

HelpLabel::HelpLabel(const QString &caption, QWidget *parent) : QLabel(caption, parent)
{
    // With no background of its own, the label shows whatever lies beneath it: the index panel's
    // blue or the page's white.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void HelpLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // The frame is painted after the text, over it, and only while the label has the focus.
    if (hasFocus()) {
        QPainter p(this);
        PaintFocusFrame(p, this);
    }
}

} // namespace help
