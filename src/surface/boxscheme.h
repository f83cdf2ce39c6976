#pragma once
// A box's view of the scheme window that holds it: the window's boxes, its
// counts and popups.
#include <QPointF>
#include <QString>
#include <QtGlobal>

class LabelBox;
class QMenu;
class QWidget;
class SchemeBox;
class SchemeWindow;

// The scheme window that holds box (box itself when it is one), or nullptr
// while the window is torn down.
SchemeWindow *SchemeOf(const QWidget *box);
// Input box n / answer box m of box's scheme window, or nullptr.
SchemeBox *SchemeInput(const QWidget *box, int n);
SchemeBox *SchemeAnswer(const QWidget *box, int m);
// Label box m of box's scheme window.
LabelBox *SchemeLabel(const QWidget *box, int m);

// The scheme window's typing count of the input boxes.
qint16 &SchemeKeyCount(const QWidget *box);
// Build mode: the scheme window's "Build Equation" check box is checked.
bool SchemeBuildMode(const QWidget *box);
// The number of the label whose popup is open.
qint16 &SchemeLabelMenuIndex(const QWidget *box);
// The scheme window's label popup, its items wired to the label boxes.
QMenu *SchemeLabelMenu(const QWidget *box);
// Left and Top in twips of the Discard picture, read where it stands now.
QPointF SchemeDiscardPlace(const QWidget *box);
// The formula that the hover highlighting searches.
QString &SchemeHoverFormula(const QWidget *box);
// The scheme's own popup for the keyboard at box, which has none of its own
// there (the Operate menu over a band, else the surface's).
void SchemeKeyPopup(QWidget *box);
// Opens the Formula Data dialog for answer n (through the scheme hooks; nothing
// while no dialog is installed).
void SchemeOpenFormulaData(const QWidget *box, int n);
