#include "common/style.h"

#include "common/pixeldraw.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QMdiSubWindow>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>

#include <array>
#include <optional>

namespace {

using Edges = std::array<QColor, 4>;  // top, left, bottom, right

// Each edge one logical pixel wide along the inside of r, in whole device pixels.
void DrawEdges(QPainter &p, const QRectF &r, const Edges &colours)
{
    const QRectF edges[] = {{r.left(), r.top(), r.width(), 1},
                            {r.left(), r.top(), 1, r.height()},
                            {r.left(), r.bottom() - 1, r.width(), 1},
                            {r.right() - 1, r.top(), 1, r.height()}};
    for (int k = 0; k < 4; ++k)
        if (colours[k].alpha() > 0)
            FillDevicePixels(p, edges[k], colours[k]);
}

// The colours of the edges of the frame base draws for option, when at 100 %
// it is one pixel wide and nothing else: then these edges drawn whole are that
// very frame. None for any other frame (wider, shaded, rounded, filled).
std::optional<Edges> OnePixelFrame(const QStyle *base, QStyle::PrimitiveElement element,
                                   const QStyleOptionFrame &option, const QWidget *widget)
{
    constexpr int n = 8;
    auto square = [] {
        QImage img(n, n, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        return img;
    };
    QImage drawn = square();
    QStyleOptionFrame small(option);
    small.rect = QRect(0, 0, n, n);
    {
        QPainter p(&drawn);
        base->drawPrimitive(element, &small, &p, widget);
    }
    const Edges edges = {drawn.pixelColor(n / 2, 0), drawn.pixelColor(0, n / 2), drawn.pixelColor(n / 2, n - 1),
                         drawn.pixelColor(n - 1, n / 2)};
    QImage whole = square();
    {
        QPainter p(&whole);
        DrawEdges(p, QRectF(0, 0, n, n), edges);
    }
    if (whole != drawn)
        return std::nullopt;
    return edges;
}

// The focus rectangle inside r: the highlight, and a dotted ring of the text
// colour inside it where there is room.
void DrawFocusFrame(QPainter &p, const QRect &r, const QColor &highlight, const QColor &dots)
{
    DrawPixelFrame(p, r, highlight);
    if (r.width() <= 5 || r.height() <= 5)
        return;
    const int left = r.left() + 1, top = r.top() + 1, right = r.left() + r.width() - 2,
              bottom = r.top() + r.height() - 2;
    DrawPixelLine(p, QRect(left, top, r.width() - 2, 1), dots, true);
    DrawPixelLine(p, QRect(left, bottom, r.width() - 2, 1), dots, true);
    DrawPixelLine(p, QRect(left, top, 1, r.height() - 2), dots, true);
    DrawPixelLine(p, QRect(right, top, 1, r.height() - 2), dots, true);
}

} // namespace

TalloryStyle::TalloryStyle(const QString &base) : QProxyStyle(base) {}

void TalloryStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    switch (element) {
    case PE_Frame:
        if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option)) {
            if (const std::optional<Edges> edges = OnePixelFrame(baseStyle(), element, *frame, widget)) {
                DrawEdges(*painter, QRectF(option->rect), *edges);
                return;
            }
        }
        break;
    case PE_FrameFocusRect:
        // An item of a list shows its focus as the desktop draws it; a control
        // shows it once a key has moved the focus, as the desktop's style does.
        if ((option->state & State_Item) || qobject_cast<const QAbstractItemView *>(widget))
            break;
        if (option->state & State_KeyboardFocusChange) {
            const QPalette::ColorRole text = widget ? widget->foregroundRole() : QPalette::WindowText;
            DrawFocusFrame(*painter, option->rect, option->palette.color(QPalette::Highlight),
                           option->palette.color(text));
        }
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QIcon TalloryStyle::standardIcon(StandardPixmap pixmap, const QStyleOption *option, const QWidget *widget) const
{
    // A child asks for its menu picture with no widget named.
    if (pixmap >= SP_TitleBarMenuButton && pixmap <= SP_TitleBarContextHelpButton
        && (qobject_cast<const QMdiSubWindow *>(widget) || (!widget && pixmap == SP_TitleBarMenuButton)))
        return QIcon();
    return QProxyStyle::standardIcon(pixmap, option, widget);
}

void UseProgramStyle()
{
    QStyle *current = QApplication::style();
    if (!current || dynamic_cast<TalloryStyle *>(current))
        return;
    QApplication::setStyle(new TalloryStyle(current->name()));
}

void PaintFocusFrame(QWidget *w)
{
    QStyleOptionFocusRect option;
    option.initFrom(w);
    option.state |= QStyle::State_KeyboardFocusChange;
    option.backgroundColor = w->palette().color(w->backgroundRole());
    QPainter p(w);
    w->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, w);
}
