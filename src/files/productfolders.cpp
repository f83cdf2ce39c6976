#include "files/productfolders.h"

#include "common/specialfolder.h"
#include "common/vberror.h"
#include "files/filehooks.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSaveFile>

namespace {

// Only ordinary files count: hidden ones are not listed, as the start-up test
// never saw them.
bool HoldsNoFile(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files).isEmpty();
}

void TouchEmpty(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.close();
}

void SaveBitmap(const QImage &image, const QString &path)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && image.save(&file, "BMP"))
        file.commit();
}

}  // namespace

QImage PiePlaceholderPicture()
{
    // As large as the scheme's pie picture: white, with a faint empty disc.
    QImage image(209, 185, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(0xD0, 0xD0, 0xD0), 2));
    painter.drawEllipse(QPointF(104, 92), 70, 70);
    painter.end();
    return image;
}

void EnsureProductFolders()
{
    InstallSchemeFileHooks();
    try {
        const QString product = ProductFolder();
        if (HoldsNoFile(product)) {
            QDir().mkpath(product);
            TouchEmpty(product + '/' + ProductMarkerName);
            const QImage placeholder = PiePlaceholderPicture();
            SaveBitmap(placeholder, product + '/' + GraphPieBitmapName);
            SaveBitmap(placeholder, product + '/' + SchemePieBitmapName);
        }
        const QString resource = ResourceFolder();
        if (HoldsNoFile(resource)) {
            QDir().mkpath(resource);
            TouchEmpty(resource + '/' + ResourceMarkerName);
        }
    } catch (const VbError &) {
        // A failing start-up step reports nothing.
    }
}
