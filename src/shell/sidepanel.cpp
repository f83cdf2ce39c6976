#include "shell/sidepanel.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

struct Stop {
    double at;
    int r, g, b;
};
const Stop Stops[] = {{0, 0x3c, 0x4e, 0x66}, {0.55, 0x5a, 0x6e, 0x86}, {1, 0x2b, 0x38, 0x4a}};

QRgb GradientAt(double at)
{
    size_t i = 1;
    while (i + 1 < std::size(Stops) && at > Stops[i].at)
        ++i;
    const Stop &a = Stops[i - 1], &b = Stops[i];
    const double f = std::clamp((at - a.at) / (b.at - a.at), 0.0, 1.0);
    auto mix = [f](int x, int y) { return int(std::lround(x + (y - x) * f)); };
    return qRgb(mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b));
}

// c under white of the given opacity (0-255).
QRgb Lighter(QRgb c, int alpha)
{
    auto over = [alpha](int x) { return x + ((255 - x) * alpha + 127) / 255; };
    return qRgb(over(qRed(c)), over(qGreen(c)), over(qBlue(c)));
}

constexpr int LineSpacing = 12;
constexpr int LineAlpha = 18, EdgeAlpha = 40;
constexpr int BandRows = 16;

}  // namespace

void DrawSidePanel(QPainter &p, const QSize &size, int firstRow, int lastRow)
{
    const int w = size.width(), h = size.height();
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, h - 1);
    if (w <= 0 || firstRow > lastRow)
        return;
    // The pixels are set by hand into a band of rows that is drawn and used
    // again: the painter's gradients and translucent lines would cost
    // milliseconds on the first frame, a picture of the whole panel memory.
    QImage band(w, std::min(BandRows, lastRow - firstRow + 1), QImage::Format_RGB32);
    for (int top = firstRow; top <= lastRow; top += band.height()) {
        const int rows = std::min(band.height(), lastRow + 1 - top);
        for (int r = 0; r < rows; ++r) {
            const int y = top + r;
            const QRgb ground = GradientAt(h > 1 ? double(y) / (h - 1) : 0);
            QRgb *line = reinterpret_cast<QRgb *>(band.scanLine(r));
            std::fill(line, line + w, ground);
            const QRgb dot = Lighter(ground, LineAlpha);
            for (int x = (h - y) % LineSpacing; x < w - 1; x += LineSpacing)
                line[x] = dot;
            line[w - 1] = Lighter(ground, EdgeAlpha);
        }
        p.drawImage(QPoint(0, top), band, QRect(0, 0, w, rows));
    }
}

SidePanelBack::SidePanelBack(QWidget *parent) : QLabel(parent) {}

void SidePanelBack::paintEvent(QPaintEvent *event)
{
    // Only the rows asked for: a hovered control above repaints a strip.
    QPainter p(this);
    DrawSidePanel(p, size(), event->rect().top(), event->rect().bottom());
}
