#pragma once
// What the borderless dialogs of the formula tools share: top-level windows
// that stay on top without taking the focus from the main window, a title
// strip that drags the window (TitleDrag), clickable labels with a hover mark.
#include "common/commands.h"
#include "common/dragging.h"

#include <QObject>
#include <QWidget>

class QKeyEvent;
class QLineEdit;

// Borderless, on top, no taskbar entry.
Qt::WindowFlags FormulaDialogFlags();

// Places window at the centre of the screen with the given size in twips, made
// topmost and shown later without activating itself (pixels = twips / 15, halves
// to even).
void PlaceFormulaDialog(QWidget *window, float widthTwips, float heightTwips);

// The set-up every formula dialog starts with: objectName, title, deleted on
// close, back colour filled, then placed as PlaceFormulaDialog does.
void SetUpFormulaDialog(QWidget *window, const QString &name, const QString &title, uint back,
                        float widthTwips, float heightTwips);

// The close picture: hand cursor, a one-pixel frame while hovered.
TwipCommand *ClosePicture(QWidget *parent, const QString &name, float left, float top);

// The title strip of a formula dialog: a dark bar (495 twips high) across the
// dialog's width that drags it, the bold white caption on it, and the close
// picture at closeLeft.
struct DialogTitle {
    TwipLabel *bar;
    TwipLabel *caption;
    TitleDrag *drag;
    TwipCommand *close;
};
DialogTitle AddDialogTitle(QWidget *dialog, const QString &barName, const QString &captionName,
                           const QString &caption, float width, float closeLeft);

// Upper case of a typed character, for the key filters.
QChar UpperKey(QChar c);

// Stores formula as answer n's and evaluates it into the answer box (the scheme
// window opened first). False when a box value is beyond the number range: the
// formula stays stored, the rest as it was.
bool AssignFormula(int n, const QString &formula);

// Return or the keypad's Enter.
bool IsEnterKey(const QKeyEvent *key);

// The characters no formula field takes: , ! @ # $ % & = and the backslash.
bool IsDroppedFormulaKey(QChar c);

// How the formula fields' key filters end: a typed character that refused()
// turns down (given in upper case) is swallowed, a lower-case letter reaches
// edit in upper case, any other key goes on as typed. True when the key is used
// up here.
bool TypeInUpperCase(QLineEdit *edit, QKeyEvent *key, bool (*refused)(QChar upper));
