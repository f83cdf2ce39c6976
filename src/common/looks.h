#pragma once
// The program's looks, set through fonts and palettes.
#include <QFont>
#include <QString>

class QAbstractButton;
class QColor;
class CommandButton;
class QWidget;

// A font by face and point size.
QFont PointFont(const QString &face, double points, bool bold = false, bool italic = false);

// ---------------------------------------------------------------- window set-up

// Simple looks set through the palette rather than a style sheet: a style sheet
// brings Qt's style-sheet engine in to polish and paint the widget and all
// inside it, which costs the start more than all its pictures. Each gives the
// same pixels as the sheet it stands for.
// "background: C;" on a label, or "QWidget#name { background: C; }".
void SetBackColour(QWidget *w, const QColor &colour);
// "color: C; background: transparent;" (or "color: C;" on a label).
void SetTextColour(QWidget *w, const QColor &colour);
// "QListWidget { background: B; color: C; }".
void SetListColours(QWidget *list, const QColor &back, const QColor &text);
// "color: C; border: 1px solid C;" on a command.
void SetTextAndBorderColour(CommandButton *command, const QColor &colour);
// What a small window of the program starts with: its objectName and title,
// deleted when it closes, its back colour filled.
void SetUpWindow(QWidget *window, const QString &name, const QString &title, uint back);
// The look of the check and option buttons on a dark strip: back &H404040,
// captions in `caption` colour, Arial 8.25.
void StyleStripButton(QAbstractButton *b, uint caption);
