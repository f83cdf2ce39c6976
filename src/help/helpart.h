#pragma once
// Small pieces every help window shares: the clickable label, the pointing-hand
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

// A transparent label that reports a click: press and release of the left
// button over it. Once something reacts to its click it also takes the focus
// by Tab (not by a click), runs on Space or Enter, and draws a focus frame while
// it has the focus.
class HelpLabel : public QLabel {
    Q_OBJECT
public:
    explicit HelpLabel(const QString &caption, QWidget *parent = nullptr);
    // Something reacts to its clicks (a heading's label has nothing).
    bool isCommand() const;
    // True while the clicked() of a mouse click runs (not of a key or a screen
    // reader's press).
    static bool ClickedByMouse();

signals:
    void clicked();

protected:
    bool event(QEvent *event) override;
    void connectNotify(const QMetaMethod &signal) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool pressed_ = false;
};

} // namespace help
