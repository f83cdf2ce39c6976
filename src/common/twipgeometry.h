#pragma once
// Geometry in twips: controls keep their Left, Top, Width and Height in twips
// and their widgets follow at 15 twips a pixel.
#include <QPointF>

class QWidget;

// Place and size in twips; the widget follows at 15 twips a pixel.
struct TwipRect {
    float left = 0, top = 0, width = 0, height = 0;
    void apply(QWidget *w) const;
};

// The Left, Top, Width and Height in twips of a control that keeps them itself:
// its widget follows at 15 twips a pixel, never the other way round. A control
// derives from its widget first and from this, and names these members in its
// own Q_PROPERTY lines.
class TwipGeometry {
public:
    explicit TwipGeometry(QWidget *widget) : m_widget(widget) {}
    TwipGeometry(const TwipGeometry &) = delete;
    TwipGeometry &operator=(const TwipGeometry &) = delete;

    float left() const { return m_rect.left; }
    float top() const { return m_rect.top; }
    float width_() const { return m_rect.width; }
    float height_() const { return m_rect.height; }
    void setLeft(float v) { m_rect.left = v; m_rect.apply(m_widget); }
    void setTop(float v) { m_rect.top = v; m_rect.apply(m_widget); }
    void setWidth_(float v) { m_rect.width = v; m_rect.apply(m_widget); }
    void setHeight_(float v) { m_rect.height = v; m_rect.apply(m_widget); }
    void place(float left, float top, float width, float height);

private:
    QWidget *m_widget;
    TwipRect m_rect;
};

// Geometry in twips (15 a pixel, halves to even) of widgets that keep no twips
// of their own: a negative width or height keeps the widget's own.
void PlaceTwips(QWidget *w, double left, double top, double width = -1, double height = -1);
void MoveTwips(QWidget *w, double left, double top);

// A control placed in twips, as MoveActiveControl moves it.
class TwipPlaced {
public:
    virtual ~TwipPlaced() = default;
    virtual QPointF twipPlace() const = 0;
    virtual void setTwipPlace(QPointF leftTop) = 0;
};
