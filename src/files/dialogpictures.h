#pragma once
// The picture buttons of the files' dialogs, drawn here rather than loaded.
#include <QPixmap>
#include <QString>

// A 59 x 22 pixel button face with the caption on it.
QPixmap DialogButtonPicture(const QString &caption);
