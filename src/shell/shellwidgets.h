#pragma once
// Small building blocks of the main window and its dialogs beside the commands:
// the topmost-without-activation rule, centring, the window opacity step and the
// shell's pictures.
#include "common/commands.h"

#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QString>

class QWidget;

// The topmost placement: the window stays above the others and keeps its place
// and size. The placement by itself activates nothing: a window the user opens
// then takes the keyboard through ShowActive.
void MakeTopmost(QWidget *window);
// A window centred on the screen (or on `over` when given), size in twips.
void CentreTwips(QWidget *window, double width, double height, const QWidget *over = nullptr);

// The window's opacity in percent (0..100). Only the constant opacity is built:
// X11 has no colour-key transparency, so the magenta key is left out.
void translucent(QWidget *frm, int percent);
// The alpha value `translucent` uses for a percentage, or -1 when out of range.
int TranslucentAlpha(int percent);

// The colour style sheet fragment for a colour number.
QString CssColor(unsigned bgr);


// The shell's pictures by file stem (the PNGs under data/shell), drawn at the
// device pixel ratio given; at ratio 1 those of the first frame are built in.
QPixmap ShellPicture(const QString &stem, qreal ratio = 1.0);
// Shows ShellPicture(stem) on label at the label's device pixel ratio, drawn
// again when that changes.
void ShowShellPicture(QLabel *label, const QString &stem);
void ShowShellPicture(CommandButton *command, const QString &stem);

// The program's icon (data/desktop/tallory.svg, as installed) at each size it
// was drawn in: 16, 32 and 48 pixels.
QIcon ProductIcon();
// The product picture size x size logical pixels at a device pixel ratio.
QPixmap ProductPicture(int size, qreal ratio);

// A clickable shell picture (ShellPicture stem) at its own size, its top left
// corner at left, top twips, with the hand cursor and the tooltip tip.
CommandButton *PictureLabel(QWidget *parent, const QString &name, const QString &stem, const QString &tip,
                         double left, double top);

// A strip painted in one colour whose controls keep the application's own
// colours rather than those of the window it lies on: the task strip, whose
// disabled tray pictures are drawn light and whose Equation Box has a light
// frame. A style sheet on the strip would look the same, but would bring the
// style-sheet engine into the first frame.
class TaskStrip : public QWidget {
public:
    TaskStrip(QWidget *parent, const QColor &back);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_back;
};
