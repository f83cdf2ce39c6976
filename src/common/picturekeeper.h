#pragma once
// Keeps the picture of a label or command at the device pixel ratio it is
// painted at. A header alone, so that Help, which links nothing of the
// program, shares it.
#include <QEvent>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <utility>

// Looked at before each paint, the picture is drawn again only when the
// widget's ratio has changed (its window went to another screen). The widget
// shows it through its pixmap() and setPixmap() (a QLabel, a CommandButton).
class PictureKeeper : public QObject {
public:
    template <class Shower>
    PictureKeeper(Shower *shower, std::function<QPixmap(qreal)> draw)
        : QObject(shower), m_widget(shower), m_shown([shower] { return shower->pixmap(); }),
          m_show([shower](const QPixmap &p) { shower->setPixmap(p); }), m_draw(std::move(draw))
    {
        setObjectName(QStringLiteral("PictureKeeper"));
        shower->installEventFilter(this);
        redraw();
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint || event->type() == QEvent::Show) {
            const QPixmap shown = m_shown();
            if (shown.isNull() || !qFuzzyCompare(m_drawnFor, m_widget->devicePixelRatioF())
                || !qFuzzyCompare(shown.devicePixelRatio(), m_shownRatio))
                redraw();
        }
        return false;
    }
    QPixmap drawAt(qreal ratio) const { return m_draw(ratio); }
    // Drawn once per ratio: a picture with no drawing at that ratio keeps the
    // one it has rather than being drawn at every paint.
    void redraw()
    {
        m_drawnFor = m_widget->devicePixelRatioF();
        m_show(m_draw(m_drawnFor));
        m_shownRatio = m_shown().devicePixelRatio();
    }

    // The keeper of the widget's picture, or nullptr.
    static PictureKeeper *of(const QWidget *shower)
    {
        return shower ? static_cast<PictureKeeper *>(
                            shower->findChild<QObject *>(QStringLiteral("PictureKeeper"), Qt::FindDirectChildrenOnly))
                      : nullptr;
    }
    // Shows draw(ratio) on shower at its ratio from now on.
    template <class Shower> static void keep(Shower *shower, std::function<QPixmap(qreal)> draw)
    {
        if (!shower || !draw)
            return;
        delete of(shower);
        new PictureKeeper(shower, std::move(draw));
    }

private:
    QWidget *m_widget;
    std::function<QPixmap()> m_shown;
    std::function<void(const QPixmap &)> m_show;
    std::function<QPixmap(qreal)> m_draw;
    qreal m_drawnFor = 0;
    qreal m_shownRatio = 0;
};
