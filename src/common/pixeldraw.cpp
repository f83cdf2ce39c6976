#include "common/pixeldraw.h"

#include "common/commandbutton.h"

#include "common/picturekeeper.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <cmath>

// ---------------------------------------------------------------- lines at every scale

namespace {

// The painter's way to its device's pixels and back.
struct DeviceGrid {
    explicit DeviceGrid(const QPainter &p) : to(p.deviceTransform()), back(to.inverted()) {}
    QRect pixels(const QRectF &r) const
    {
        const QRectF d = to.mapRect(r);
        const int left = qRound(d.left()), top = qRound(d.top());
        const int right = std::max(left + 1, qRound(d.right())), bottom = std::max(top + 1, qRound(d.bottom()));
        return QRect(left, top, right - left, bottom - top);
    }
    // The pixels in the painter's own units: their edges lie on whole device
    // pixels, so an unsmoothed fill takes exactly the pixels inside.
    QRectF snapped(const QRectF &r) const { return back.mapRect(QRectF(pixels(r))); }
    QTransform to, back;
};

// Unsmoothed fills of the given rectangles, each snapped to whole device pixels.
void FillSnapped(QPainter &p, std::initializer_list<QRectF> rects, const QColor &colour)
{
    const DeviceGrid grid(p);
    const bool smooth = p.testRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const QRectF &r : rects)
        p.fillRect(grid.snapped(r), colour);
    p.setRenderHint(QPainter::Antialiasing, smooth);
}

} // namespace

void DrawPixelFrame(QPainter &p, const QRect &r, const QColor &colour)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    const QRectF f(r);
    FillSnapped(p,
                {QRectF(f.left(), f.top(), f.width(), 1), QRectF(f.left(), f.bottom() - 1, f.width(), 1),
                 QRectF(f.left(), f.top(), 1, f.height()), QRectF(f.right() - 1, f.top(), 1, f.height())},
                colour);
}

void DrawPixelLine(QPainter &p, const QRect &r, const QColor &colour, bool dotted)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    const bool across = r.width() >= r.height();
    if (!dotted) {
        FillSnapped(p, {across ? QRectF(r.left(), r.top(), r.width(), 1) : QRectF(r.left(), r.top(), 1, r.height())},
                    colour);
        return;
    }
    // Every dot is the same square of whole device pixels, one in three along
    // the line: a logical pixel rounded edge by edge would be 1 or 2 device
    // pixels at 125-175 %, and the dots would bunch. The square is no larger
    // than the thinnest a one-pixel line's area is on the device, so that no
    // dot loses a row to the line's edges.
    const DeviceGrid grid(p);
    const double scale = std::abs(across ? grid.to.m11() : grid.to.m22());
    const int size = std::max(1, int(std::floor(scale + 1e-6)));
    const int step = 3 * size;
    const QRect line = grid.pixels(QRectF(r));
    const int length = across ? line.width() : line.height();
    // The grid's lines are long and mostly repainted in part: only the dots
    // inside the part being painted are drawn.
    const QRect area = p.paintEngine() ? p.paintEngine()->systemClip().boundingRect() : QRect();
    const bool smooth = p.testRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i + size <= length; i += step) {
        const QRect dot = across ? QRect(line.left() + i, line.top(), size, size)
                                 : QRect(line.left(), line.top() + i, size, size);
        if (area.isEmpty() || area.intersects(dot))
            p.fillRect(grid.back.mapRect(QRectF(dot)), colour);
    }
    p.setRenderHint(QPainter::Antialiasing, smooth);
}

// ---------------------------------------------------------------- pictures at every scale

qreal PictureRatio(const QWidget *w)
{
    return w ? w->devicePixelRatioF() : qApp->devicePixelRatio();
}

void ShowPicture(QLabel *label, std::function<QPixmap(qreal ratio)> draw)
{
    PictureKeeper::keep(label, std::move(draw));
}

void ShowPicture(CommandButton *command, std::function<QPixmap(qreal ratio)> draw)
{
    PictureKeeper::keep(command, std::move(draw));
}

QPixmap PictureAt(const QWidget *shower, qreal ratio)
{
    const PictureKeeper *keeper = PictureKeeper::of(shower);
    return keeper ? keeper->drawAt(ratio) : QPixmap();
}

QPixmap DrawnPicture(int size, const std::function<void(QPainter &)> &draw, qreal ratio)
{
    QImage canvas = PictureCanvas(QSize(size, size), ratio, Qt::transparent);
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    return QPixmap::fromImage(canvas);
}

// ---------------------------------------------------------------- the window icon

QIcon WindowIcon(const std::function<QPixmap(int pixels)> &picture)
{
    QIcon icon;
    for (int pixels : {16, 32, 48})
        icon.addPixmap(picture(pixels));
    return icon;
}
