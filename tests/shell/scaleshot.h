#pragma once
// What the tests run once per scale factor share: the factor and the window's picture.
#include <QImage>
#include <QWidget>

// The factor ctest asked for, or 1.
inline double AskedFactor()
{
    bool ok = false;
    const double f = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && f > 0 ? f : 1.0;
}

// The window drawn at its ratio, offset logical pixels from the picture's
// corner: with an offset of one to three pixels, its controls lie as far off
// the device pixel grid as a window placed anywhere on a scaled screen.
inline QImage Shot(QWidget *w, QPoint offset = {})
{
    const qreal s = w->devicePixelRatioF();
    QImage img(qRound((w->width() + offset.x()) * s), qRound((w->height() + offset.y()) * s), QImage::Format_RGB32);
    img.setDevicePixelRatio(s);
    img.fill(Qt::white);
    w->render(&img, offset);
    return img;
}
