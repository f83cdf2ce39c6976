#pragma once
// The canvas every picture of the program is drawn on, at the device pixel
// ratio of the screen it will show on. QtGui only, so that the build steps that
// draw the first frame's pictures share it.
#include <QColor>
#include <QImage>
#include <QSize>

#include <algorithm>

// An empty picture of size (logical pixels) at ratio, filled with fill: a
// painter on it draws in logical pixels.
inline QImage PictureCanvas(const QSize &size, qreal ratio, const QColor &fill)
{
    const qreal r = ratio > 0 ? ratio : 1.0;
    QImage img(std::max(1, qRound(size.width() * r)), std::max(1, qRound(size.height() * r)),
               QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(r);
    img.fill(fill);
    return img;
}
