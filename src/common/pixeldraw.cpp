#include "common/pixeldraw.h"

#include "common/commandbutton.h"

#include "common/picturekeeper.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>
#include <QWindow>

#include <cmath>

// ---------------------------------------------------------------- lines at every scale

namespace {

// The painter's way to its device's pixels and back.
struct DeviceGrid {
    explicit DeviceGrid(const QPainter &p) : to(p.deviceTransform()), back(to.inverted()) {}
    QRect pixels(const QRectF &r) const
    {
        const QRectF d = to.mapRect(r);
        const int left = qRound(d.left()), top = qRound(d.top());
        const int right = std::max(left + 1, qRound(d.right())), bottom = std::max(top + 1, qRound(d.bottom()));
        return QRect(left, top, right - left, bottom - top);
    }
    // The pixels in the painter's own units: their edges lie on whole device
    // pixels, so an unsmoothed fill takes exactly the pixels inside.
    QRectF snapped(const QRectF &r) const { return back.mapRect(QRectF(pixels(r))); }
    QTransform to, back;
};

// Unsmoothed fills of the given rectangles, each snapped to whole device pixels.
void FillSnapped(QPainter &p, std::initializer_list<QRectF> rects, const QColor &colour)
{
    const DeviceGrid grid(p);
    const bool smooth = p.testRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const QRectF &r : rects)
        p.fillRect(grid.snapped(r), colour);
    p.setRenderHint(QPainter::Antialiasing, smooth);
}

} // namespace

QRect DevicePixels(const QPainter &p, const QRectF &r) { return DeviceGrid(p).pixels(r); }

void FillDevicePixels(QPainter &p, const QRectF &r, const QColor &colour) { FillSnapped(p, {r}, colour); }

void DrawPixelFrame(QPainter &p, const QRect &r, const QColor &colour)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    const QRectF f(r);
    FillSnapped(p,
                {QRectF(f.left(), f.top(), f.width(), 1), QRectF(f.left(), f.bottom() - 1, f.width(), 1),
                 QRectF(f.left(), f.top(), 1, f.height()), QRectF(f.right() - 1, f.top(), 1, f.height())},
                colour);
}

void DrawPixelLine(QPainter &p, const QRect &r, const QColor &colour, bool dotted)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    const bool across = r.width() >= r.height();
    if (!dotted) {
        FillSnapped(p, {across ? QRectF(r.left(), r.top(), r.width(), 1) : QRectF(r.left(), r.top(), 1, r.height())},
                    colour);
        return;
    }
    // Every dot is the same square of whole device pixels, one in three along
    // the line: a logical pixel rounded edge by edge would be 1 or 2 device
    // pixels at 125-175 %, and the dots would bunch. The square is no larger
    // than the thinnest a one-pixel line's area is on the device, so that no
    // dot loses a row to the line's edges.
    const DeviceGrid grid(p);
    const double scale = std::abs(across ? grid.to.m11() : grid.to.m22());
    const int size = std::max(1, int(std::floor(scale + 1e-6)));
    const int step = 3 * size;
    const QRect line = grid.pixels(QRectF(r));
    const int length = across ? line.width() : line.height();
    // The grid's lines are long and mostly repainted in part: only the dots
    // inside the part being painted are drawn.
    const QRect area = p.paintEngine() ? p.paintEngine()->systemClip().boundingRect() : QRect();
    const bool smooth = p.testRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i + size <= length; i += step) {
        const QRect dot = across ? QRect(line.left() + i, line.top(), size, size)
                                 : QRect(line.left(), line.top() + i, size, size);
        if (area.isEmpty() || area.intersects(dot))
            p.fillRect(grid.back.mapRect(QRectF(dot)), colour);
    }
    p.setRenderHint(QPainter::Antialiasing, smooth);
}

namespace {

// The frame over a framed widget: on top of its children, never takes the mouse.
class WholeFrame : public QWidget {
public:
    explicit WholeFrame(QFrame *framed) : QWidget(framed), m_framed(framed)
    {
        setObjectName(QStringLiteral("WholeFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(framed->rect());
        framed->installEventFilter(this);
        raise();
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            setGeometry(m_framed->rect());
        else if (event->type() == QEvent::ChildAdded)
            raise();
        return false;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_framed->frameWidth() != 1)
            return;
        // The style's own frame at 100 %, on a small square: the middle of
        // each side gives that edge's colour.
        constexpr int n = 8;
        QImage sample(n, n, QImage::Format_ARGB32_Premultiplied);
        sample.fill(Qt::transparent);
        {
            QStyleOptionFrame opt;
            opt.initFrom(m_framed);
            opt.rect = QRect(0, 0, n, n);
            opt.frameShape = m_framed->frameShape();
            opt.lineWidth = m_framed->lineWidth();
            opt.midLineWidth = m_framed->midLineWidth();
            if (m_framed->frameShadow() == QFrame::Sunken)
                opt.state |= QStyle::State_Sunken;
            else if (m_framed->frameShadow() == QFrame::Raised)
                opt.state |= QStyle::State_Raised;
            QPainter s(&sample);
            m_framed->style()->drawControl(QStyle::CE_ShapedFrame, &opt, &s, m_framed);
        }
        const QRectF r(rect());
        const QPair<QPoint, QRectF> edges[] = {{{n / 2, 0}, {r.left(), r.top(), r.width(), 1}},
                                               {{0, n / 2}, {r.left(), r.top(), 1, r.height()}},
                                               {{n / 2, n - 1}, {r.left(), r.bottom() - 1, r.width(), 1}},
                                               {{n - 1, n / 2}, {r.right() - 1, r.top(), 1, r.height()}}};
        QPainter p(this);
        for (const auto &edge : edges) {
            const QColor c = sample.pixelColor(edge.first);
            if (c.alpha() > 0)
                FillDevicePixels(p, edge.second, c);
        }
    }

private:
    QFrame *m_framed;
};

} // namespace

void KeepFrameWhole(QFrame *framed)
{
    if (framed && !framed->findChild<WholeFrame *>(QStringLiteral("WholeFrame"), Qt::FindDirectChildrenOnly))
        new WholeFrame(framed);
}

// ---------------------------------------------------------------- pictures at every scale

qreal PictureRatio(const QWidget *w)
{
    return w ? w->devicePixelRatioF() : qApp->devicePixelRatio();
}

void ShowPicture(QLabel *label, std::function<QPixmap(qreal ratio)> draw)
{
    PictureKeeper::keep(label, std::move(draw));
}

void ShowPicture(CommandButton *command, std::function<QPixmap(qreal ratio)> draw)
{
    PictureKeeper::keep(command, std::move(draw));
}

QPixmap PictureAt(const QWidget *shower, qreal ratio)
{
    const PictureKeeper *keeper = PictureKeeper::of(shower);
    return keeper ? keeper->drawAt(ratio) : QPixmap();
}
