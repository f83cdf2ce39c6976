#pragma once
// Keeps a label's picture at the device pixel ratio it is painted at. A header
// alone, so that Help, which links nothing of the program, shares it.
#include <QEvent>
#include <QLabel>
#include <QPixmap>

#include <functional>
#include <utility>

// Looked at before each paint, the picture is drawn again only when the
// label's ratio has changed (its window went to another screen).
class PictureKeeper : public QObject {
public:
    PictureKeeper(QLabel *label, std::function<QPixmap(qreal)> draw)
        : QObject(label), m_label(label), m_draw(std::move(draw))
    {
        setObjectName(QStringLiteral("PictureKeeper"));
        label->installEventFilter(this);
        redraw();
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if ((event->type() == QEvent::Paint || event->type() == QEvent::Show)
            && (m_label->pixmap().isNull() || !qFuzzyCompare(m_drawnFor, m_label->devicePixelRatioF())
                || !qFuzzyCompare(m_label->pixmap().devicePixelRatio(), m_shownRatio)))
            redraw();
        return false;
    }
    QPixmap drawAt(qreal ratio) const { return m_draw(ratio); }
    // Drawn once per ratio: a picture with no drawing at that ratio keeps the
    // one it has rather than being drawn at every paint.
    void redraw()
    {
        m_drawnFor = m_label->devicePixelRatioF();
        m_label->setPixmap(m_draw(m_drawnFor));
        m_shownRatio = m_label->pixmap().devicePixelRatio();
    }

    // The keeper of label's picture, or nullptr.
    static PictureKeeper *of(const QLabel *label)
    {
        return label ? static_cast<PictureKeeper *>(
                           label->findChild<QObject *>(QStringLiteral("PictureKeeper"), Qt::FindDirectChildrenOnly))
                     : nullptr;
    }
    // Shows draw(ratio) on label at the label's ratio from now on.
    static void keep(QLabel *label, std::function<QPixmap(qreal)> draw)
    {
        if (!label || !draw)
            return;
        delete of(label);
        new PictureKeeper(label, std::move(draw));
    }

private:
    QLabel *m_label;
    std::function<QPixmap(qreal)> m_draw;
    qreal m_drawnFor = 0;
    qreal m_shownRatio = 0;
};
