#pragma once
// The command labels every window builds with: labels and pictures placed in
// twips (TwipLabel), labels that react to clicks (ClickLabel), the dialogs'
// caption and command labels, and their keyboard side.
#include "common/accessibility.h"
#include "common/twipgeometry.h"
#include "common/vbcolor.h"

#include <QLabel>
#include <QPoint>
#include <QPointF>
#include <QString>

class QKeyEvent;
class QMetaMethod;
class QWidget;

// ---------------------------------------------------------------- keyboard

// The keyboard side of every command label (TwipLabel, ClickLabel): once a
// click on it does something it takes the focus by Tab, never by a click (so
// the mouse works as before); it runs on Space, and on Enter or Return while it
// has the focus, before any default command of its window; and it draws a
// focus frame while it has the focus, also before any key was pressed in its
// window. A control whose command the mouse reaches otherwise (a hover, a
// filter of its window) is given the focus policy Qt::TabFocus by its window.

// Runs control's command as a click on it does: its accessible press, the one
// way assistive tools and the keyboard press a command. Nothing when it offers none.
void PressCommand(QWidget *control);
// Whether control offers a press (a command label, a button) while enabled.
bool OffersPress(const QWidget *control);
// Whether w is a command for the keyboard: a command label or a button.
bool IsKeyCommand(const QWidget *w);
// Space, or Enter/Return (the keypad's too), without other modifiers.
bool IsPressKey(const QKeyEvent *event);
// Where a popup opened from the keyboard for control shows: at its lower left
// corner, in global coordinates.
QPoint KeyPopupPlace(const QWidget *control);
// Marks window as worked by the keyboard: the style then draws the focus of its
// buttons (Qt does so only after a Tab), as the command labels draw theirs.
void ShowKeyboardFocus(QWidget *window);

// A label, image or picture box: caption, colours as colour numbers, a one-pixel
// frame as BorderStyle 1, transparent unless a back colour is set.
class TwipLabel : public QLabel, public CommandControl, public TwipGeometry {
    Q_OBJECT
    Q_PROPERTY(float Left READ left WRITE setLeft)
    Q_PROPERTY(float Top READ top WRITE setTop)
    Q_PROPERTY(float Width READ width_ WRITE setWidth_)
    Q_PROPERTY(float Height READ height_ WRITE setHeight_)
    Q_PROPERTY(bool Visible READ visibleFlag WRITE setVisible)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(QString Caption READ text WRITE setText)
    Q_PROPERTY(uint BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(uint ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(int BorderStyle READ borderStyle WRITE setBorderStyle)

public:
    explicit TwipLabel(QWidget *parent = nullptr);
    TwipLabel(const QString &name, const QString &caption, float left, float top, float width,
              float height, QWidget *parent);

    void move(float left, float top) { place(left, top, width_(), height_()); }
    bool visibleFlag() const { return !isHidden(); }

    // Writing the caption raises changed(), as the label's Change does.
    void setText(const QString &text);

    uint backColor() const { return m_back; }
    void setBackColor(uint colour);
    // Back style 0: nothing painted behind the caption.
    void setTransparent(bool on);
    uint foreColor() const { return m_fore; }
    void setForeColor(uint colour);
    int borderStyle() const { return m_border; }
    void setBorderStyle(int style);
    void setFontSpec(const QString &family, double points, bool bold = false, bool italic = false);

    // Clicks, double clicks or dropped boxes do something (a press alone drags).
    bool isCommand() const override;

    // Accept scheme boxes dragged onto this control (operator pictures).
    void setAcceptsBoxDrops(bool on) { m_acceptBoxes = on; setAcceptDrops(on); }

signals:
    void changed();
    void clicked();
    void pressed(Qt::MouseButton button, QPointF twips, QPoint global);
    void released(Qt::MouseButton button);
    void mouseMoved(Qt::MouseButtons buttons, QPointF twips);
    void doubleClicked();
    void boxDropped(QWidget *box);

protected:
    bool event(QEvent *event) override;
    void connectNotify(const QMetaMethod &signal) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    uint m_back = VbWhite;
    uint m_fore = VbBlack;
    int m_border = 0;
    bool m_transparent = true;
    bool m_pressInside = false;
    bool m_acceptBoxes = false;
};

// A label or image that reacts to clicks. Hand cursor when `hand` is set; with
// `hoverFrame` it gets a one-pixel frame (BorderStyle 1) on a mouse move over it,
// which stays until someone else takes it off.
class ClickLabel : public QLabel, public CommandControl {
    Q_OBJECT
    Q_PROPERTY(int BorderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(QString Caption READ text WRITE setText)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(bool Visible READ isVisible WRITE setVisible)
public:
    explicit ClickLabel(QWidget *parent = nullptr, const QString &objectName = QString());
    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    void setHand(bool hand);
    void setHoverFrame(bool frame) { m_hoverFrame = frame; }
    bool isCommand() const override;
signals:
    void clicked();
    void hovered();
protected:
    bool event(QEvent *event) override;
    void connectNotify(const QMetaMethod &signal) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
private:
    int m_borderStyle = 0;
    bool m_hoverFrame = false;
    bool m_pressed = false;
};

// A label of a dialog with its caption, place (twips), colours and font.
TwipLabel *DialogLabel(QWidget *parent, const QString &name, const QString &caption, float left, float top,
                       float width, float height, uint fore, const QString &family = QStringLiteral("Arial"),
                       double points = 8.25, bool bold = false);

// A command label: hand cursor, framed, with a "HoverMark" property (0/1) that
// the pointer switches on over it; SetHoverMark switches it off again.
TwipLabel *CommandLabel(QWidget *parent, const QString &name, const QString &caption, const QString &tip,
                        float left, float top, float width, float height, uint fore, uint back);
void SetHoverMark(TwipLabel *label, bool on);
