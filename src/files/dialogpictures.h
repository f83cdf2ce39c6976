#pragma once
#include "common/commands.h"
// The picture buttons of the files' dialogs, drawn here rather than loaded.
#include <QPixmap>
#include <QString>

class QWidget;
class TwipCommand;

// A 59 x 22 pixel button face with the caption on it, drawn at the device
// pixel ratio given.
QPixmap DialogButtonPicture(const QString &caption, qreal ratio = 1.0);
// A picture button of a dialog: the face with caption, 885 x 330 twips at
// left, top, with its tooltip.
TwipCommand *DialogButton(QWidget *parent, const QString &name, const QString &caption, const QString &tip, float left,
                        float top);
