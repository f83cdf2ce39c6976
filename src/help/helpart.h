#pragma once
// Small pieces every help window shares: the transparent label, the pointing-hand
// cursor, the drawn icons and the twips arithmetic. Colours are the program's
// colour numbers (common/vbcolor.h).
#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QLabel>
#include <QPixmap>

namespace help {

constexpr int TwipsPerPixel = 15;
inline int Px(double twips) { return qRound(twips / TwipsPerPixel); }

// Places a widget in twips and keeps the twips as its Left/Top/Width/Height.
void PlaceTw(QWidget *w, double left, double top, double width, double height);

// The 32 x 32 monochrome hand with the pointing index finger; hot spot (5, 0).
QCursor HandCursor();
QPixmap HandCursorImage();

QIcon HelpIcon();
// 24 x 24 logical pixels, drawn at a device pixel ratio.
QPixmap BulbIcon(qreal ratio = 1.0);      // beside a hint
QPixmap ProhibitIcon(qreal ratio = 1.0);  // beside a warning: red circle with a bar

// A transparent caption or paragraph of text. The page's title takes the
// focus by Tab and draws a focus frame while it has the focus.
class HelpLabel : public QLabel {
    Q_OBJECT
public:
    explicit HelpLabel(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace help
