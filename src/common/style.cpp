#include "common/style.h"

#include "common/pixeldraw.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QMdiSubWindow>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>

#include <optional>

namespace {

// The colour of the frame base draws for option, when at 100 % it is one pixel
// of one colour all round and nothing else: then that frame drawn whole is the
// very frame. None for any other frame (wider, shaded, rounded, filled).
std::optional<QColor> OnePixelFrame(const QStyle *base, QStyle::PrimitiveElement element,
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
    const QColor colour = drawn.pixelColor(n / 2, 0);
    QImage whole = square();
    {
        QPainter p(&whole);
        DrawPixelFrame(p, small.rect, colour);
    }
    if (colour.alpha() == 0 || whole != drawn)
        return std::nullopt;
    return colour;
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
            if (const std::optional<QColor> colour = OnePixelFrame(baseStyle(), element, *frame, widget)) {
                DrawPixelFrame(*painter, option->rect, *colour);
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

void PaintFocusFrame(QPainter &p, const QWidget *w)
{
    QStyleOptionFocusRect option;
    option.initFrom(w);
    option.state |= QStyle::State_KeyboardFocusChange;
    option.backgroundColor = w->palette().color(w->backgroundRole());
    w->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, w);
}
