/*
 * Fills a rounded rectangle with a 4-pixel radius with a vertical gradient from look.top to
 * look.bottom, frames it with a one-pixel pen, then centres the bold caption over the whole size.
 */
#include "files/buttonface.h"

#include <QLinearGradient>
#include <QPainter>

void DrawButtonFace(QPainter &painter, const QSize &size, const QString &caption, const ButtonFaceLook &look)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0, look.top);
    fill.setColorAt(1, look.bottom);
    painter.setBrush(fill);
    painter.setPen(QPen(look.frame, 1));
    // The half-pixel inset keeps the one-pixel frame on whole pixels inside the size.
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 4, 4);
    QFont font(look.face);
    font.setPixelSize(look.pixelSize);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(look.text);
    painter.drawText(QRectF(QPointF(0, 0), QSizeF(size)), Qt::AlignCenter, caption);
}
