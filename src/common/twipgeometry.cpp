/*
 * Converts twip geometry to widget pixels through TwipsToPixels; TwipGeometry stores its twips and
 * reapplies the whole rectangle on each change.
 */
#include "common/twipgeometry.h"

#include "common/twips.h"

#include <QWidget>

void TwipRect::apply(QWidget *w) const
{
    // Negative sizes are clamped to zero pixels, while positions may stay negative.
    w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), std::max(0, TwipsToPixels(width)),
                   std::max(0, TwipsToPixels(height)));
}

void TwipGeometry::place(float left, float top, float width, float height)
{
    m_rect = {left, top, width, height};
    m_rect.apply(m_widget);
}

void PlaceTwips(QWidget *w, double left, double top, double width, double height)
{
    const int pw = width < 0 ? w->width() : TwipsToPixels(width);
    const int ph = height < 0 ? w->height() : TwipsToPixels(height);
    w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), pw, ph);
}

void MoveTwips(QWidget *w, double left, double top) { w->move(TwipsToPixels(left), TwipsToPixels(top)); }
