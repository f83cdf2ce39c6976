#pragma once
// What the scheme's three box families share: place and size kept in twips (the
// widget follows at 15 twips a pixel, never the other way round), colour numbers
// applied to the widget, and the drag that input and answer boxes start. What a
// box reads of the window that holds it is in boxscheme.h.
#include "common/accessibility.h"
#include "common/vbcolor.h"
#include "common/dragging.h"
#include "common/twipgeometry.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <type_traits>

class QDrag;
class QFocusEvent;
class QWidget;

// The event steps the three box widgets share, over their Qt text widget: a
// double click is a second press, the toolkit's edit menu never opens, and
// nothing is ever dropped into the text (a dragged box least of all: the drag
// goes on to the surface beneath). Its focus is told before its caret moves.
// Every popup of a box opens from its context-menu event: the right button's,
// and the Menu key's and Shift+F10's (reason Keyboard).
template <typename Edit>
class BoxEdit : public Edit {
public:
    using Edit::Edit;

protected:
    // The box's own popup for a context-menu request; the mouse's opens at the
    // pointer, the keyboard's at the box. None by default.
    virtual void contextPopup(QContextMenuEvent *) {}

    // A right press that opens the box's popup: a press sent straight to the box
    // brings no context-menu event of its own, so the press asks for one at
    // once. The one the window then sends after the press is spent.
    void requestPopup(const QMouseEvent *press)
    {
        QContextMenuEvent request(QContextMenuEvent::Mouse, press->position().toPoint(),
                                  press->globalPosition().toPoint(), press->modifiers());
        const QPointer<QWidget> self(this);
        // A scroll area takes the mouse's context-menu events at its viewport only.
        QWidget *target = this;
        if constexpr (std::is_base_of_v<QAbstractScrollArea, Edit>)
            target = this->viewport();
        QCoreApplication::sendEvent(target, &request);
        if (self)  // the chosen command may have closed the scheme window
            m_pressAsked = true;
    }

    void contextMenuEvent(QContextMenuEvent *event) override
    {
        event->accept();  // never the toolkit's edit menu
        if (event->reason() == QContextMenuEvent::Mouse && event->spontaneous() && m_pressAsked) {
            m_pressAsked = false;
            return;
        }
        contextPopup(event);
    }

    void focusInEvent(QFocusEvent *event) override
    {
        AnnounceFocusFirst(this);
        Edit::focusInEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent *event) override { this->mousePressEvent(event); }
    void dragEnterEvent(QDragEnterEvent *event) override { event->ignore(); }
    void dragMoveEvent(QDragMoveEvent *event) override { event->ignore(); }
    void dropEvent(QDropEvent *event) override { event->ignore(); }

private:
    bool m_pressAsked = false;  // the last right press opened the popup itself
};

// Starts the drag of an input or answer box (hotSpot: the press point in the
// box), mime BoxDragMimeType with the box's objectName, the box as source;
// returns when the drag has ended.
void StartBoxDrag(QWidget *box, const QPoint &hotSpot);
// Runs a box's drag; the default is QDrag::exec with the move action. Tests put in
// their own runner to see the drag without the toolkit's drag loop.
using BoxDragRunner = std::function<void(QDrag *)>;
void SetBoxDragRunner(BoxDragRunner runner);

// The twips geometry, colours, visibility and text of a scheme box, written once
// for input, answer and label boxes. Each box class derives from its widget first
// and from this, and names these members in its own Q_PROPERTY lines (Left, Top,
// Width, Height, Visible, BackColor, ForeColor), which the driver and the files
// read by name.
class SchemeBox : public TwipPlaced {
public:
    explicit SchemeBox(QWidget *widget) : m_widget(widget) {}
    virtual ~SchemeBox() = default;
    SchemeBox(const SchemeBox &) = delete;
    SchemeBox &operator=(const SchemeBox &) = delete;

    QWidget *boxWidget() const { return m_widget; }

    float Left() const { return m_rect.left; }
    float Top() const { return m_rect.top; }
    float Width() const { return m_rect.width; }
    float Height() const { return m_rect.height; }
    void setLeft(float twips) { m_rect.left = twips; m_rect.apply(m_widget); }
    void setTop(float twips) { m_rect.top = twips; m_rect.apply(m_widget); }
    void setWidth(float twips) { m_rect.width = twips; m_rect.apply(m_widget); }
    void setHeight(float twips) { m_rect.height = twips; m_rect.apply(m_widget); }
    QPointF twipPlace() const override { return QPointF(m_rect.left, m_rect.top); }
    void setTwipPlace(QPointF leftTop) override;
    bool Visible() const;
    void setVisibleBox(bool on);

    uint BackColor() const { return m_back; }
    uint ForeColor() const { return m_fore; }
    void setBackColor(uint colour) { m_back = colour; paint(); }
    void setForeColor(uint colour) { m_fore = colour; paint(); }
    // A back colour write that repaints only when the colour changes (the
    // surface's moves recolour all 72 boxes on every move).
    void recolourBack(uint colour);

    // The box's text; a write runs the box's change step at once.
    virtual QString boxText() const = 0;
    virtual void setBoxText(const QString &text) = 0;

protected:
    // The design values, applied to the widget.
    void setFace(float left, float top, float width, float height, uint back, uint fore);

private:
    // Gives the widget the two colours.
    void paint();

    QWidget *m_widget;
    TwipRect m_rect;
    uint m_back = VbWhite, m_fore = VbBlack;
};

// What input and answer boxes share over their line edit: the one way to set
// the text from code, which runs the change step at once, and the change step's
// widening. setText hides QLineEdit's own on purpose: every write goes through it.
class BoxLine : public BoxEdit<QLineEdit>, public SchemeBox {
public:
    QString boxText() const override { return text(); }
    void setBoxText(const QString &text) override { setText(text); }

    // Writes the text and runs the change step at once (also when the text is
    // the same as before).
    void setText(const QString &text);

    // The change step, run by every change of the text, typed or written: past
    // widenPast characters the box fits its width to the text, then the box
    // takes its own step.
    void changeStep();

protected:
    BoxLine(int widenPast, QWidget *parent);
    // The box's own part of the change step.
    virtual void changed() {}

private:
    int m_widenPast;
};

// The scheme box that widget is, or nullptr.
SchemeBox *AsSchemeBox(QWidget *widget);
const SchemeBox *AsSchemeBox(const QWidget *widget);

// Sets box's Width to the width of its text in the scheme window's font plus
// 400 twips, narrower too.
void FitBoxWidth(SchemeBox &box);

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
