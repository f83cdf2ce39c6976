#pragma once
// Small window services that the scheme's boxes (and a few other windows) share:
// measuring a box's text and keeping the toolkit's own edit menu off a box (the
// free move of a control is in the widget kit).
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

// Takes window out of the MDI area that frames it (the sub-window goes too),
// hides it, unparents it and deletes it later.
void DiscardMdiWindow(QWidget *window);

// Escape pressed anywhere in window runs action: a small window passes the
// action of its own Close or Cancel command, so both end it the same way.
void CloseOnEscape(QWidget *window, std::function<void()> action);

// Return or Enter pressed anywhere in window runs action, the window's default
// command. A window without one leaves the keys to its controls, and they never
// pass beyond the window.
void DefaultOnEnter(QWidget *window, std::function<void()> action);

// Opens window for the user: shows it, brings it to the front and makes it the
// active window, with the focus on `focus`; without one, on the control that had
// it when the window was open already, else on its first control that takes the
// keyboard (none: the window itself gets the keys). The topmost placement alone
// never activates a window, so every window the user opens passes through here:
// what the user types next must reach it, never the window beneath.
void ShowActive(QWidget *window, QWidget *focus = nullptr);

// When `later` is not shown yet, window is activated again just after it shows:
// a window opened before the one it stands above keeps the keyboard.
void ActivateAfterShown(QWidget *later, QWidget *window);

// The first control of window that takes the keyboard, in its focus order, or nullptr.
QWidget *FirstKeyboardControl(QWidget *window);
