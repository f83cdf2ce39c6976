#pragma once
// The shell's pictures drawn at a device pixel ratio, in logical pixels as
// large as the PNGs under data/shell (which are these drawings at ratio 1).
#include <QHash>
#include <QImage>
#include <QString>

// Every picture by stem.
QHash<QString, QImage> DrawShellPictures(qreal ratio);
// One picture; null for a stem that is not drawn here.
QImage DrawShellPicture(const QString &stem, qreal ratio);
