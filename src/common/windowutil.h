#pragma once
// Small window services that the scheme's boxes (and a few other windows) share:
// measuring a box's text (the free move of a control is in common/dragging).
#include <QFont>
#include <QPoint>
#include <QString>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QObject;
class QWidget;

// The scheme window's own font, Arial 9.75, with which box texts are measured.
QFont SchemeMeasureFont();

// Width in twips of the widest line of text in font (pixels times 15).
double TextWidthTwips(const QString &text, const QFont &font);

// The MDI children (start page, scheme window, graph form) are frameless
// maximised sub-windows, and whichever is in front is shown at its full size,
// whatever was closed or switched before: the area maximises each sub-window
// it activates, and each keeps the whole area as its normal size too, so one
// left behind another never collapses. The focus stays with the one in front.

// Adds child to mdi as such a sub-window named frameName, in front, with the focus.
QMdiSubWindow *AddMdiWindow(QMdiArea *mdi, QWidget *child, const QString &frameName);

// Brings child's sub-window to the front at its full size and gives child the
// focus: to the control of it that had the focus last, else to child itself.
// The window the area lies in is not activated: a dialog above keeps the keys.
void FrontMdiWindow(QWidget *child);

// Takes window out of the MDI area that frames it (the sub-window goes too),
// hides it, unparents it and deletes it later. When it was in front, the next
// one comes to the front first, with the focus where it had it.
void DiscardMdiWindow(QWidget *window);

// Escape pressed anywhere in window runs action: a small window passes the
// action of its own Close or Cancel command, so both end it the same way.
void CloseOnEscape(QWidget *window, std::function<void()> action);

// Return or Enter pressed anywhere in window runs action, the window's default
// command. A window without one leaves the keys to its controls, and they never
// pass beyond the window.
void DefaultOnEnter(QWidget *window, std::function<void()> action);

// Dialogs belong to the window that opens them. The program's main window
// registers itself as the home window: a dialog opened while no window of the
// program is active belongs to it.
void SetHomeWindow(QWidget *window);
QWidget *HomeWindow();

// Makes window, a top-level dialog, belong to owner when given, else to the
// active window, else to the home window; a window that belongs already keeps
// its owner unless one is given. It is made transient for the nearest shown
// window of that line (its owner, the owner's owner, ..., the home window), so
// that every window manager and compositor keeps it above that window and
// hands the keyboard back to it. When it closes while it has the keyboard, the
// program itself activates its owner again (the next shown one of the line),
// with the focus on the control that had it when the dialog opened: there may
// be no window manager to do it. Returns the owner.
QWidget *BelongTo(QWidget *window, QWidget *owner = nullptr);

// The window that window belongs to, or nullptr.
QWidget *OwnerOf(const QWidget *window);

// Opens window for the user: it belongs to owner (see BelongTo), shows, comes
// to the front and becomes the active window, with the focus on `focus`;
// without one, on the control that had it when the window was open already,
// else on its first control that takes the keyboard (none: the window itself
// gets the keys). The topmost placement alone never activates a window, so
// every window the user opens passes through here: what the user types next
// must reach it, never the window beneath. A window whose owner is not shown
// yet (the tip of the day at start-up) shows as soon as its owner shows, above it.
void ShowActive(QWidget *window, QWidget *focus = nullptr, QWidget *owner = nullptr);

// A top-level window that does not lie within the available area of its
// screen becomes no larger than that area and moves wholly inside it, so that
// its caption strip and commands stay within reach (the rule is FitOnScreen,
// common/screenfit.h). A window that fits keeps its place and size; a maximised
// one is left as it is. Returns whether it changed. ShowActive fits every
// window it opens (not one already open, which the user may have moved).
bool FitToScreen(QWidget *window);

// The first control of window that takes the keyboard and is no command, in
// its focus order, or nullptr.
QWidget *FirstKeyboardControl(QWidget *window);
