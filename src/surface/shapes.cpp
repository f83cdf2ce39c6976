#include "surface/shapes.h"

#include "common/vbcolor.h"
#include "common/twipgeometry.h"

#include <QPainter>

ShapeBox::ShapeBox(int index, float left, float top, float width, float height, QWidget *parent)
    : QWidget(parent), TwipGeometry(this), m_index(index)
{
    setObjectName(QStringLiteral("Shape1(%1)").arg(index));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A band may be drawn right to left: the widget stays valid, the twips as given.
    place(left, top, width, height);
}

void ShapeBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1));
    // The grouped labels' own back colour, so that they blend into it.
    p.setBrush(VbColor(GroupedLabelBack));
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = std::min(r.width(), r.height()) / 6.0;
    p.drawRoundedRect(r, radius, radius);
}
