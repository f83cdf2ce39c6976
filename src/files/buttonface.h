#pragma once
// A drawn button face: a rounded box filled from its top colour to its bottom
// colour, a one-pixel frame, a bold caption in the middle. Needs QtGui only, so
// that the picture tool draws its faces with it too.
#include <QColor>
#include <QString>

class QPainter;
class QSize;

struct ButtonFaceLook {
    QColor top, bottom, frame, text;
    QString face;
    int pixelSize;
};

// Paints a button face of size logical pixels at the painter's origin (on a
// canvas of any ratio, its size before the ratio).
void DrawButtonFace(QPainter &painter, const QSize &size, const QString &caption, const ButtonFaceLook &look);
