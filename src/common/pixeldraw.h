#pragma once
// Drawing that holds at every scale: lines and frames in whole device pixels,
// and pictures drawn at the screen's device pixel ratio.
#include "common/picturecanvas.h"

#include <QPixmap>
#include <QRect>
#include <functional>

class CommandButton;
class QColor;
class QIcon;
class QLabel;
class QPainter;
class QWidget;

// ---------------------------------------------------------------- lines at every scale

// Lines and frames in whole device pixels. A one-pixel line drawn with a
// one-pixel pen falls between device pixels at 125 % or 150 % and partly
// outside the widget's own area, which Qt rounds edge by edge to the pixel
// grid: so it thins, or vanishes. These round each edge the same way, and
// never to less than one device pixel.
// A frame one logical pixel wide along the inside of r, all four edges whole.
void DrawPixelFrame(QPainter &p, const QRect &r, const QColor &colour);
// A horizontal or vertical line of one logical pixel across r, solid or dotted
// (a dot in three, as a dotted pen draws one).
void DrawPixelLine(QPainter &p, const QRect &r, const QColor &colour, bool dotted);

// ---------------------------------------------------------------- pictures at every scale

// Every picture the program draws is drawn at the device pixel ratio of the
// screen it shows on, so it stays as sharp as the text beside it.
// The ratio pictures for w are drawn at: that of its window's screen.
qreal PictureRatio(const QWidget *w);
// PictureCanvas (common/picturecanvas.h): the canvas they are drawn on.
// Shows draw(ratio) on label at the label's ratio, and draws it again whenever
// the label is painted at another ratio (its window went to another screen).
void ShowPicture(QLabel *label, std::function<QPixmap(qreal ratio)> draw);
void ShowPicture(CommandButton *command, std::function<QPixmap(qreal ratio)> draw);
// The picture ShowPicture shows on a label or command, drawn at ratio; null
// for one without. (At 1 the built-in tables, where a picture has one.)
QPixmap PictureAt(const QWidget *shower, qreal ratio);
// A transparent square picture of size logical pixels at ratio, drawn
// antialiased by draw in logical pixels.
QPixmap DrawnPicture(int size, const std::function<void(QPainter &)> &draw, qreal ratio = 1.0);

// ---------------------------------------------------------------- the window icon

// A program's window icon: its picture at each size a desktop shows one in
// (16, 32 and 48 pixels), picture(pixels) drawn for that size.
QIcon WindowIcon(const std::function<QPixmap(int pixels)> &picture);
