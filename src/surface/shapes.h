#pragma once
// A grouping rectangle of the scheme window: a rounded rectangle filled with
// &H80FFFF, white border, drawn beneath the boxes; it never takes the mouse.
#include "common/twipgeometry.h"

#include <QWidget>

class ShapeBox : public QWidget, public TwipGeometry {
    Q_OBJECT
    Q_PROPERTY(float Left READ left WRITE setLeft)
    Q_PROPERTY(float Top READ top WRITE setTop)
    Q_PROPERTY(float Width READ width_ WRITE setWidth_)
    Q_PROPERTY(float Height READ height_ WRITE setHeight_)
    Q_PROPERTY(bool Visible READ visibleFlag WRITE setVisible)

public:
    ShapeBox(int index, float left, float top, float width, float height, QWidget *parent);

    int index() const { return m_index; }
    bool visibleFlag() const { return !isHidden(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_index;
};
