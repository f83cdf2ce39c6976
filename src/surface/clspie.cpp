#include "surface/clspie.h"

#include "common/vbcolor.h"

#include <QPainter>
#include <cmath>
#include <utility>

namespace {

constexpr double TwoPi = 6.283185307179586;

// An arc counter-clockwise (as seen on the screen) from start over span radians,
// measured from 3 o'clock.
void Arc(QPainter &painter, double cx, double cy, double radius, double start, double span)
{
    if (span <= 0)
        return;
    const QRectF box(cx - radius, cy - radius, 2 * radius, 2 * radius);
    // Qt angles are sixteenths of a degree, positive counter-clockwise.
    const int a = int(std::lround(start * 180.0 / M_PI * 16.0));
    const int s = int(std::lround(span * 180.0 / M_PI * 16.0));
    painter.drawArc(box, a, s);
}

}  // namespace

void clsPie::AddSection(qint16 Percentage, std::uint32_t Clr)
{
    SectionAngles.append(float(0.0346666666666667 * Percentage * 1.8));
    SectionColors.append(Clr);
}

void clsPie::DrawPie(QImage &picture, qint16 Radius) const
{
    QPainter painter(&picture);
    paint(painter, picture.width() / 2.0, picture.height() / 2.0, Radius);
}

void clsPie::DrawPie(PixelPicture &pic, qint16 Radius) const
{
    const QImage &drawing = std::as_const(pic).drawing();
    const double cx = drawing.width() / 2.0, cy = drawing.height() / 2.0;
    pic.paintStep([pie = *this, cx, cy, Radius](QPainter &painter) { pie.paint(painter, cx, cy, Radius); });
}

void clsPie::paint(QPainter &painter, double cx, double cy, qint16 Radius) const
{
    // Unsmoothed, as at 100 %: every pixel is one of the section colours, which
    // the pointer's hover reads back.
    painter.setRenderHint(QPainter::Antialiasing, false);
    auto pen = [&](std::uint32_t colour) {
        QPen p(VbColor(colour));
        p.setWidth(2);
        p.setCapStyle(Qt::FlatCap);
        painter.setPen(p);
    };

    pen(VbDarkGrey);
    const double rimStart = 1.57 / 3.1, rimEnd = 1.56 * 2.3;
    Arc(painter, cx - 0.5, cy - 0.5, Radius, rimStart, rimEnd - rimStart);
    Arc(painter, cx - 0.75, cy - 1, Radius, rimStart, rimEnd - rimStart);

    const int n = sectionCount();
    double sum = 0;
    for (int i = 1; i <= n; ++i) {
        pen(SectionColors[i]);
        // The last section ends at 0, that is the full turn.
        const double span = (i == n) ? TwoPi - sum : double(SectionAngles[i]);
        for (int r = 1; r <= Radius; ++r)
            Arc(painter, cx, cy, r, sum, span);
        sum += SectionAngles[i];
    }
}

