#pragma once
// Small window services that the scheme's boxes (and a few other windows) share:
// measuring a box's text, dragging a control freely with the mouse, and keeping
// the toolkit's own edit menu off a box.
#include <QFont>
#include <QPoint>
#include <QString>
#include <functional>

class QObject;
class QWidget;

// The scheme window's own font, Arial 9.75, with which box texts are measured.
QFont SchemeMeasureFont();

// Width in twips of the widest line of text in font (pixels times 15).
double TextWidthTwips(const QString &text, const QFont &font);

// The box never shows the toolkit's own edit menu on a right click or the menu key;
// the program's own popups are the only menus. Safe to call again (a box whose
// look was changed gets it once more, as the label justification does).
void NoContextMenu(QWidget *box);

// Lets control follow the pointer freely from the press at pressGlobal until the
// left button is released; then onReleased runs. A control with "Left"/"Top"
// properties (twips) is moved through them, any other widget by its position.
// Returns at once; the move runs in the control's own mouse events.
void MoveActiveControl(QWidget *control, const QPoint &pressGlobal,
                       std::function<void()> onReleased = {});
// True while a MoveActiveControl move of control lasts.
bool IsMovingControl(const QWidget *control);

// Takes window out of the MDI area that frames it (the sub-window goes too),
// hides it, unparents it and deletes it later.
void DiscardMdiWindow(QWidget *window);

// Escape pressed anywhere in window runs action: a small window passes the
// action of its own Close or Cancel command, so both end it the same way.
void CloseOnEscape(QWidget *window, std::function<void()> action);
