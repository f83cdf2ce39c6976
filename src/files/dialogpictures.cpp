#include "files/dialogpictures.h"

#include <QLinearGradient>
#include <QPainter>

QPixmap DialogButtonPicture(const QString &caption)
{
    QPixmap pixmap(59, 22);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 22);
    fill.setColorAt(0, QColor(0x5A, 0x7D, 0xA8));
    fill.setColorAt(1, QColor(0x2C, 0x4A, 0x70));
    painter.setBrush(fill);
    painter.setPen(QPen(QColor(0x1E, 0x33, 0x4F), 1));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 58, 21), 4, 4);
    QFont font("Arial");
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 59, 22), Qt::AlignCenter, caption);
    return pixmap;
}
