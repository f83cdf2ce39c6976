#pragma once
// The style of both programs: the desktop's own, with the one-pixel frames and
// the focus rectangles drawn whole at every scale.
#include <QProxyStyle>

class QWidget;

// The desktop's style draws these with one-pixel pens, which off 100 % fall
// between device pixels and lose edges. This one draws them in whole device
// pixels:
// - a frame the desktop's style draws one pixel wide in one colour, in the
//   colour it gives it at 100 % (any other frame is its own);
// - the focus rectangle: the desktop's highlight colour with a dotted ring of
//   the control's text colour inside it, so it shows on any back (an item of a
//   list keeps the desktop's own);
// and it leaves out the title-bar pictures of MDI children, which are all
// frameless here, so that no new child draws them again for nothing.
class TalloryStyle : public QProxyStyle {
public:
    explicit TalloryStyle(const QString &base);
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption *option, const QWidget *widget) const override;
};

// Puts TalloryStyle over the desktop's style for the whole program; nothing
// when it is already there.
void UseProgramStyle();

// Paints w's focus rectangle over its whole area with p, through its style,
// whether or not a key has moved the focus yet: a command the program focuses
// for the user shows it from the start.
void PaintFocusFrame(QPainter &p, const QWidget *w);
