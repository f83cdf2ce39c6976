#pragma once
// What the scheme's three box families share: place and size kept in twips (the
// widget follows at 15 twips a pixel, never the other way round), colour numbers
// applied to the widget, the drag that input and answer boxes start, and the few
// values of the scheme window that the boxes read and write.
#include <QPoint>
#include <QString>
#include <QtGlobal>
#include <functional>

class LabelBox;
class QDrag;
class QFocusEvent;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QWidget;
class SchemeWindow;

// Starts the drag of an input or answer box (hotSpot: the press point in the
// box), mime BoxDragMimeType (schemewindow.h) with the box's objectName, the box
// as source; returns when the drag has ended.
void StartBoxDrag(QWidget *box, const QPoint &hotSpot);
// Runs a box's drag; the default is QDrag::exec with the move action. Tests put in
// their own runner to see the drag without the toolkit's drag loop.
using BoxDragRunner = std::function<void(QDrag *)>;
void SetBoxDragRunner(BoxDragRunner runner);

// Twips geometry and colours of one box widget.
class BoxFace {
public:
    explicit BoxFace(QWidget *widget) : m_widget(widget) {}

    float left = 0, top = 0, width = 0, height = 0;
    uint back = 16777215, fore = 0;

    void setLeft(float twips) { left = twips; place(); }
    void setTop(float twips) { top = twips; place(); }
    void setWidth(float twips) { width = twips; place(); }
    void setHeight(float twips) { height = twips; place(); }
    void setBack(uint colour) { back = colour; paint(); }
    void setFore(uint colour) { fore = colour; paint(); }
    // Moves and sizes the widget from the twips values.
    void place();
    // Gives the widget the two colours.
    void paint();

private:
    QWidget *m_widget;
};

// The look input and answer boxes share: a 9.75 point font of family, centred
// text, the cross cursor, and the focus taken only by the box's own clicks.
void SetUpBoxLine(QLineEdit *box, const QString &family);

// The left press of an input or answer box: a drag once the pointer moves far
// enough, else a click that focuses the box and places the cursor on release.
// A right press held until its release is the box's click.
struct BoxPress {
    bool leftHeld = false;
    bool rightHeld = false;
    QPoint pressPos;

    // Remembers a left press.
    void pressLeft(const QMouseEvent *event);
    // Starts the box's drag when the held left button has moved far enough.
    void dragOnMove(QWidget *box, const QMouseEvent *event);
    // Ends a held press: a left click focuses box and puts the cursor under the
    // pointer; true when a held right press ends (the box's click).
    bool release(QLineEdit *box, const QMouseEvent *event);
};

// Whether a focus loss is a loss to another control of the program (the box's
// LostFocus), not a menu or another window coming up over it.
bool MovesToAnotherControl(const QFocusEvent *event);

// The scheme window that holds box, or nullptr while it stands alone.
SchemeWindow *SchemeOf(const QWidget *box);
// The scheme window as a widget (box itself when it is one); else box's top window.
QWidget *SchemeRoot(const QWidget *box);
// Input box n / answer box m of box's scheme window, or nullptr.
QWidget *SchemeInput(const QWidget *box, int n);
QWidget *SchemeAnswer(const QWidget *box, int m);

// The scheme window's typing count of the input boxes (a count of the box's own
// while it stands alone).
qint16 &SchemeKeyCount(const QWidget *box);
// Build mode: the scheme window's "Build Equation" check box is checked.
bool SchemeBuildMode(const QWidget *box);
// The number of the label whose popup is open.
qint16 &SchemeLabelMenuIndex(const QWidget *box);
// The scheme window's label popup, its items wired to the label boxes (created
// when the window has none).
QMenu *SchemeLabelMenu(const QWidget *box);
// Wires the scheme window's answer popups and label popup to the boxes; safe to
// call again. The boxes call it before a popup opens.
void WireBoxMenus(SchemeWindow &window);
// Label box m of box's scheme window.
LabelBox *SchemeLabel(const QWidget *box, int m);
// Left and Top in twips of the Discard picture, read where it stands now.
QPointF SchemeDiscardPlace(const QWidget *box);
// The formula that the hover highlighting searches.
QString &SchemeHoverFormula(const QWidget *box);
// Opens the Formula Data dialog for answer n (through the scheme hooks; nothing
// while no dialog is installed).
void SchemeOpenFormulaData(const QWidget *box, int n);
// The scheme window's back colour (white).
inline constexpr uint SchemeBackColor = 16777215;
