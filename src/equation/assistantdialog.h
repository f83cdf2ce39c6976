#pragma once
// What the borderless dialogs of the formula tools share: top-level windows
// that stay on top without taking the focus from the main window, a title
// strip that drags the window, clickable labels with a hover mark.
#include "surface/twipwidgets.h"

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

// Drag by title strip: a press on a strip stores the pointer's place in the strip
// (DragStartX, DragStartY, twips); a move over it with the left button alone held
// moves the window by the pointer's offset from there.
class TitleStripDrag : public QObject {
    Q_OBJECT
public:
    TitleStripDrag(QWidget *window, QObject *parent);
    void addStrip(TwipLabel *strip);
    float DragStartX = 0;
    float DragStartY = 0;

private:
    QWidget *m_window;
};

// A label of a dialog with its caption, place (twips), colours and font.
TwipLabel *DialogLabel(QWidget *parent, const QString &name, const QString &caption, float left, float top,
                       float width, float height, uint fore, const QString &family = QStringLiteral("Arial"),
                       double points = 8.25, bool bold = false);

// A command label: hand cursor, framed, with a "HoverMark" property (0/1) that
// the pointer switches on over it; ClearHoverMarks switches it off again.
TwipLabel *CommandLabel(QWidget *parent, const QString &name, const QString &caption, const QString &tip,
                        float left, float top, float width, float height, uint fore, uint back);
void SetHoverMark(TwipLabel *label, bool on);

// The close picture: hand cursor, a one-pixel frame while hovered.
TwipLabel *ClosePicture(QWidget *parent, const QString &name, float left, float top);

// Upper case of a typed character, for the key filters.
QChar UpperKey(QChar c);
