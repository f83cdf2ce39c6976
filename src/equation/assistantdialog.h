#pragma once
// What the borderless dialogs of the formula tools share: top-level windows
// that stay on top without taking the focus from the main window, a title
// strip that drags the window (TitleDrag), clickable labels with a hover mark.
#include "common/widgetkit.h"

#include <QObject>
#include <QWidget>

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
TwipLabel *ClosePicture(QWidget *parent, const QString &name, float left, float top);

// Upper case of a typed character, for the key filters.
QChar UpperKey(QChar c);
