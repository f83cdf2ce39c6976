#include "surface/shapes.h"

#include "common/twips.h"
#include "common/vbcolor.h"

#include <QPainter>

ShapeBox::ShapeBox(int index, float left, float top, float width, float height, QWidget *parent)
    : QWidget(parent), m_index(index), m_left(left), m_top(top), m_width(width), m_height(height)
{
    setObjectName(QStringLiteral("Shape1(%1)").arg(index));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    relayout();
}

void ShapeBox::relayout()
{
    // A band may be drawn right to left: keep the widget valid, the twips as given.
    setGeometry(TwipsToPixels(m_left), TwipsToPixels(m_top), std::max(0, TwipsToPixels(m_width)),
                std::max(0, TwipsToPixels(m_height)));
}

void ShapeBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(VbColor(m_fill));
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = std::min(r.width(), r.height()) / 6.0;
    p.drawRoundedRect(r, radius, radius);
}
