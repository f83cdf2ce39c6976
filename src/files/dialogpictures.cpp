/*
 * Draws the dialogs' picture buttons in code instead of loading them from files.
 * DialogButtonPicture paints a 59 x 22 face with its caption at the pixel ratio it is given.
 * DialogButton makes an 885 x 330 twip TwipCommand and passes ShowPicture a function that draws
 * that face at any ratio.
 */
#include "files/dialogpictures.h"

#include "common/commands.h"
#include "common/pixeldraw.h"
#include "files/buttonface.h"

#include <QPainter>

QPixmap DialogButtonPicture(const QString &caption, qreal ratio)
{
    const QSize size(59, 22);
    QImage pixmap = PictureCanvas(size, ratio, Qt::transparent);
    QPainter painter(&pixmap);
    DrawButtonFace(painter, size, caption,
                   {QColor(0x5A, 0x7D, 0xA8), QColor(0x2C, 0x4A, 0x70), QColor(0x1E, 0x33, 0x4F), Qt::white,
                    QStringLiteral("Arial"), 11});
    painter.end();
    return QPixmap::fromImage(pixmap);
}

TwipCommand *DialogButton(QWidget *parent, const QString &name, const QString &caption, const QString &tip, float left,
                        float top)
{
    auto *button = new TwipCommand(name, QString(), left, top, 885, 330, parent);
    // The caption is captured by value, so the face can be drawn again after the caller's string
    // is gone.
    ShowPicture(button, [caption](qreal ratio) { return DialogButtonPicture(caption, ratio); });
    button->setToolTip(tip);
    return button;
}
