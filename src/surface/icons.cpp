#include "surface/icons.h"

#include "surface/icondrawing.h"

#include "common/pixeldraw.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <cstring>

namespace {
// Every scheme window draws the same few dozen pictures: each is drawn once and
// shared. The cache lives under the application, so it goes before the toolkit.
class IconCache : public QObject {
public:
    using QObject::QObject;
    QHash<QString, QPixmap> pictures;
};

// The first frame's pictures come ready-made; the others are drawn on first use.
QPixmap MakeSurfaceIcon(const QString &kind, int w, int h, qreal ratio)
{
    const QByteArray name = kind.toLatin1();
    if (ratio == 1.0)
        for (const SurfacePixels *b = SurfacePixelTable; b->kind; ++b)
            if (b->width == w && b->height == h && std::strcmp(b->kind, name.constData()) == 0)
                return QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(b->pixels), w, h, w * 4,
                                                 QImage::Format_ARGB32_Premultiplied));
    return QPixmap::fromImage(DrawSurfaceIcon(kind, w, h, ratio));
}
} // namespace

QPixmap SurfaceIcon(const QString &kind, int w, int h, qreal ratio)
{
    static QPointer<IconCache> cache;
    if (!cache) {
        if (!QCoreApplication::instance())
            return MakeSurfaceIcon(kind, w, h, ratio);
        cache = new IconCache(QCoreApplication::instance());
    }
    const QString key = kind + QLatin1Char('/') + QString::number(w) + QLatin1Char('x') + QString::number(h)
                        + QLatin1Char('@') + QString::number(ratio);
    auto it = cache->pictures.constFind(key);
    if (it == cache->pictures.constEnd())
        it = cache->pictures.insert(key, MakeSurfaceIcon(kind, w, h, ratio));
    return *it;
}

void ShowSurfaceIcon(CommandButton *command, const QString &kind, int w, int h)
{
    ShowPicture(command, [kind, w, h](qreal ratio) { return SurfaceIcon(kind, w, h, ratio); });
}
