#pragma once
// What every window builds with: labels and pictures placed in twips
// (TwipLabel), commands placed in twips (TwipCommand), the dialogs' captions
// and commands, and the keyboard side of commands.
#include "common/commandbutton.h"
#include "common/twipgeometry.h"
#include "common/vbcolor.h"

#include <QLabel>
#include <QPoint>
#include <QPointF>
#include <QString>

class QPainter;
class QWidget;

// ---------------------------------------------------------------- keyboard

// Whether w is a command for the keyboard: a button.
bool IsKeyCommand(const QWidget *w);
// Where a popup opened from the keyboard for control shows: at its lower left
// corner, in global coordinates.
QPoint KeyPopupPlace(const QWidget *control);
// Marks window as worked by the keyboard: the style then draws the focus of its
// buttons (Qt does so only after a Tab).
void ShowKeyboardFocus(QWidget *window);

// The colours of a caption or picture as colour numbers, and its font: nothing
// painted behind it until a back colour is set.
class CaptionLooks {
public:
    explicit CaptionLooks(QWidget *widget) : m_widget(widget) {}
    CaptionLooks(const CaptionLooks &) = delete;
    CaptionLooks &operator=(const CaptionLooks &) = delete;

    uint backColor() const { return m_back; }
    void setBackColor(uint colour);
    // Back style 0: nothing painted behind the caption.
    void setTransparent(bool on);
    uint foreColor() const { return m_fore; }
    void setForeColor(uint colour);
    void setFontSpec(const QString &family, double points, bool bold = false, bool italic = false);

protected:
    void fillBack(QPainter &p) const;

private:
    QWidget *m_widget;
    uint m_back = VbWhite;
    uint m_fore = VbBlack;
    bool m_transparent = true;
};

// A label, image or picture box: caption, colours as colour numbers, a one-pixel
// frame as BorderStyle 1, transparent unless a back colour is set.
class TwipLabel : public QLabel, public TwipGeometry, public CaptionLooks {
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

    int borderStyle() const { return m_border; }
    void setBorderStyle(int style);

signals:
    void changed();
    void mouseMoved(Qt::MouseButtons buttons, QPointF twips);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    int m_border = 0;
};

// A command placed in twips, with the looks of a TwipLabel: caption or picture,
// colours as colour numbers, a black one-pixel frame as BorderStyle 1,
// transparent unless a back colour is set.
class TwipCommand : public CommandButton, public TwipGeometry, public CaptionLooks {
    Q_OBJECT
    Q_PROPERTY(float Left READ left WRITE setLeft)
    Q_PROPERTY(float Top READ top WRITE setTop)
    Q_PROPERTY(float Width READ width_ WRITE setWidth_)
    Q_PROPERTY(float Height READ height_ WRITE setHeight_)
    Q_PROPERTY(bool Visible READ visibleFlag WRITE setVisible)
    Q_PROPERTY(QString Caption READ text WRITE setText)
    Q_PROPERTY(uint BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(uint ForeColor READ foreColor WRITE setForeColor)

public:
    explicit TwipCommand(QWidget *parent = nullptr);
    TwipCommand(const QString &name, const QString &caption, float left, float top, float width, float height,
                QWidget *parent);

    void move(float left, float top) { place(left, top, width_(), height_()); }
    bool visibleFlag() const { return !isHidden(); }

    // Writing the caption raises changed(), as the label's Change does.
    void setText(const QString &text);

    // Accept scheme boxes dragged onto this command (operator pictures).
    void setAcceptsBoxDrops(bool on) { m_acceptBoxes = on; setAcceptDrops(on); }

signals:
    void changed();
    void mouseMoved(Qt::MouseButtons buttons, QPointF twips);
    void boxDropped(QWidget *box);

protected:
    void paintBack(QPainter &p) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Accepts the drag or drop of a scheme box when this command takes them.
    bool takesBox(QDropEvent *event) const;

    bool m_acceptBoxes = false;
};

// A label of a dialog with its caption, place (twips), colours and font.
TwipLabel *DialogLabel(QWidget *parent, const QString &name, const QString &caption, float left, float top,
                       float width, float height, uint fore, const QString &family = QStringLiteral("Arial"),
                       double points = 8.25, bool bold = false);

// A command of a dialog with its caption, place (twips), colours and font.
TwipCommand *DialogCommand(QWidget *parent, const QString &name, const QString &caption, float left, float top,
                           float width, float height, uint fore, const QString &family = QStringLiteral("Arial"),
                           double points = 8.25, bool bold = false);

// A command of a dialog: hand cursor, framed, with a "HoverMark" property (0/1)
// that the pointer switches on over it; SetHoverMark switches it off again.
TwipCommand *CommandLabel(QWidget *parent, const QString &name, const QString &caption, const QString &tip,
                          float left, float top, float width, float height, uint fore, uint back);
void SetHoverMark(TwipCommand *command, bool on);
