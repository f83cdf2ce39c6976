#pragma once
// Small controls of the scheme window and the side panel that keep their place
// in twips (float, never read back from pixels) and carry the properties the
// rest of the program reads and writes by name.
#include "common/accessibility.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <cstdint>

// Place and size in twips; the widget follows at 15 twips a pixel.
struct TwipRect {
    float left = 0, top = 0, width = 0, height = 0;
    void apply(QWidget *w) const;
};

// A label, image or picture box: caption, colours as colour numbers, a one-pixel
// frame as BorderStyle 1, transparent unless a back colour is set.
class TwipLabel : public QLabel, public CommandControl {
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

    float left() const { return m_rect.left; }
    float top() const { return m_rect.top; }
    float width_() const { return m_rect.width; }
    float height_() const { return m_rect.height; }
    void setLeft(float v);
    void setTop(float v);
    void setWidth_(float v);
    void setHeight_(float v);
    void move(float left, float top);
    void place(float left, float top, float width, float height);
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

    // Accept input and answer boxes dragged onto this control (operator pictures).
    void setAcceptsBoxDrops(bool on) { m_acceptBoxes = on; setAcceptDrops(on); }

    // Clicks, double clicks or dropped boxes do something (a press alone drags).
    bool isCommand() const override;

signals:
    void changed();
    void clicked();
    void pressed(Qt::MouseButton button, QPointF twips, QPoint global);
    void released(Qt::MouseButton button);
    void mouseMoved(Qt::MouseButtons buttons, QPointF twips);
    void doubleClicked();
    void boxDropped(QWidget *box);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    TwipRect m_rect;
    uint m_back = 0xFFFFFF;
    uint m_fore = 0;
    int m_border = 0;
    bool m_transparent = true;
    bool m_pressInside = false;
    bool m_acceptBoxes = false;
};

// A one-line text box with its place in twips.
class TwipLineEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(float Left READ left WRITE setLeft)
    Q_PROPERTY(float Top READ top WRITE setTop)
    Q_PROPERTY(float Width READ width_ WRITE setWidth_)
    Q_PROPERTY(float Height READ height_ WRITE setHeight_)
    Q_PROPERTY(bool Visible READ visibleFlag WRITE setVisible)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(uint BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(uint ForeColor READ foreColor WRITE setForeColor)

public:
    explicit TwipLineEdit(QWidget *parent = nullptr);
    TwipLineEdit(const QString &name, float left, float top, float width, float height, QWidget *parent);

    float left() const { return m_rect.left; }
    float top() const { return m_rect.top; }
    float width_() const { return m_rect.width; }
    float height_() const { return m_rect.height; }
    void setLeft(float v);
    void setTop(float v);
    void setWidth_(float v);
    void setHeight_(float v);
    void place(float left, float top, float width, float height);
    bool visibleFlag() const { return !isHidden(); }

    uint backColor() const { return m_back; }
    void setBackColor(uint colour);
    uint foreColor() const { return m_fore; }
    void setForeColor(uint colour);
    void setFontSpec(const QString &family, double points, bool bold = false, bool italic = false);

private:
    void applyColours();
    TwipRect m_rect;
    uint m_back = 0xFFFFFF;
    uint m_fore = 0;
};

// A straight line control (grid lines, separators): drawn only, never takes
// the mouse, so presses and moves over it reach the surface beneath.
class TwipLine : public QWidget {
    Q_OBJECT
    Q_PROPERTY(float X1 READ x1 WRITE setX1)
    Q_PROPERTY(float Y1 READ y1 WRITE setY1)
    Q_PROPERTY(float X2 READ x2 WRITE setX2)
    Q_PROPERTY(float Y2 READ y2 WRITE setY2)
    Q_PROPERTY(bool Visible READ visibleFlag WRITE setVisible)
    Q_PROPERTY(uint BorderColor READ borderColor WRITE setBorderColor)

public:
    TwipLine(const QString &name, float x1, float y1, float x2, float y2, uint colour, bool dotted,
             QWidget *parent);
    float x1() const { return m_x1; }
    float y1() const { return m_y1; }
    float x2() const { return m_x2; }
    float y2() const { return m_y2; }
    void setX1(float v) { m_x1 = v; relayout(); }
    void setY1(float v) { m_y1 = v; relayout(); }
    void setX2(float v) { m_x2 = v; relayout(); }
    void setY2(float v) { m_y2 = v; relayout(); }
    bool visibleFlag() const { return !isHidden(); }
    uint borderColor() const { return m_colour; }
    void setBorderColor(uint c) { m_colour = c; update(); }
    bool dotted() const { return m_dotted; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void relayout();
    float m_x1, m_y1, m_x2, m_y2;
    uint m_colour;
    bool m_dotted;
};
