#pragma once
// Small controls of the scheme window and the side panel that keep their place
// in twips (float, never read back from pixels) and carry the properties the
// rest of the program reads and writes by name. The labels and pictures come
// from common/commands.
#include "common/vbcolor.h"
#include "common/twipgeometry.h"

#include <QLineEdit>
#include <QWidget>
#include <cstdint>

// A one-line text box with its place in twips.
class TwipLineEdit : public QLineEdit, public TwipGeometry {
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

    bool visibleFlag() const { return !isHidden(); }

    uint backColor() const { return m_back; }
    void setBackColor(uint colour);
    uint foreColor() const { return m_fore; }
    void setForeColor(uint colour);
    void setFontSpec(const QString &family, double points, bool bold = false, bool italic = false);

protected:
    // The focus is told before the caret moves.
    void focusInEvent(QFocusEvent *event) override;

private:
    void applyColours();
    uint m_back = VbWhite;
    uint m_fore = VbBlack;
};

// The Equation Box: the scratch text that every evaluation writes and reads
// back, shown in the box once the user's action is over (actionend.h). A screen
// reader hears where an action left it, not every step of every formula. A
// text typed or written with setText is the scratch text at once.
class EquationBoxEdit : public TwipLineEdit {
public:
    EquationBoxEdit(const QString &name, float left, float top, float width, float height, QWidget *parent);

    const QString &scratch() const { return m_scratch; }
    void setScratch(const QString &text);

private:
    QString m_scratch;
    bool m_showWaits = false;
};

// A straight line control (grid lines, separators): drawn only, never takes
// the mouse, so presses and moves over it reach the surface beneath.
class TwipLine : public QWidget {
    Q_OBJECT
    Q_PROPERTY(float X1 READ x1)
    Q_PROPERTY(float Y1 READ y1)
    Q_PROPERTY(float X2 READ x2)
    Q_PROPERTY(float Y2 READ y2)
    Q_PROPERTY(bool Visible READ visibleFlag WRITE setVisible)
    Q_PROPERTY(uint BorderColor READ borderColor WRITE setBorderColor)

public:
    TwipLine(const QString &name, float x1, float y1, float x2, float y2, uint colour, bool dotted,
             QWidget *parent);
    float x1() const { return m_x1; }
    float y1() const { return m_y1; }
    float x2() const { return m_x2; }
    float y2() const { return m_y2; }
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
