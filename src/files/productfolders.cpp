/*
 * Prepares the product and resource folders at start-up and writes 24-bit BMP files without Qt's
 * image plugins. EnsureProductFolders gives an empty product folder its marker and two copies of
 * the placeholder pie picture, and gives an empty resource folder its marker. SaveBitmap uses
 * BitmapFileBytes and falls back to QImage::save only when that returns nothing. It writes through
 * QSaveFile, so a failed write leaves no partial bitmap behind.
 */
#include "files/productfolders.h"

#include "common/specialfolder.h"
#include "common/vberror.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSaveFile>
#include <QtEndian>

namespace {

// Only ordinary files count: hidden ones are not listed, as the start-up test
// never saw them.
bool HoldsNoFile(const QString &folder)
{
    // A missing folder also gives an empty list, so it counts as holding no file; subfolders are
    // not counted either.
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
    if (!file.open(QIODevice::WriteOnly))
        return;
    const QByteArray bytes = BitmapFileBytes(image);
    // A short write skips the commit, so any earlier file at the path stays as it was.
    const bool written = bytes.isEmpty() ? image.save(&file, "BMP") : file.write(bytes) == bytes.size();
    if (written)
        file.commit();
}

}  // namespace

QByteArray BitmapFileBytes(const QImage &image)
{
    if (image.format() != QImage::Format_RGB32 || image.isNull())
        return {};
    const int w = image.width(), h = image.height();
    // Each row is padded to a multiple of 4 bytes. For example, w = 5 gives 120 bits, and (120 +
    // 31) / 32 * 4 = 16 bytes for 15 bytes of pixels.
    const qint64 rowBytes = (qint64(w) * 24 + 31) / 32 * 4;
    const qint64 pixelBytes = rowBytes * h;
    const qint64 headers = 14 + 40;
    // Keeps the whole file below 2 GiB, so the 32-bit size fields and the QByteArray size both
    // fit.
    if (headers + pixelBytes > 0x7FFFFFFF)
        return {};
    QByteArray out(headers + pixelBytes, '\0');
    uchar *p = reinterpret_cast<uchar *>(out.data());
    auto put16 = [&p](quint16 v) { qToLittleEndian(v, p); p += 2; };
    auto put32 = [&p](quint32 v) { qToLittleEndian(v, p); p += 4; };
    // File header, then the 40-byte info header; rows bottom-up, blue first.
    *p++ = 'B';
    *p++ = 'M';
    put32(quint32(headers + pixelBytes));
    put32(0);
    put32(quint32(headers));
    put32(40);
    put32(quint32(w));
    put32(quint32(h));
    put16(1);
    put16(24);
    put32(0);
    put32(quint32(pixelBytes));
    // A picture with no resolution set is written as 2834 dots per metre, which is about 72 dpi.
    put32(quint32(image.dotsPerMeterX() ? image.dotsPerMeterX() : 2834));
    put32(quint32(image.dotsPerMeterY() ? image.dotsPerMeterY() : 2834));
    put32(0);
    put32(0);
    // BMP stores rows from the bottom up; the row padding bytes keep the zeros from the array's
    // initial fill.
    for (int y = h - 1; y >= 0; --y) {
        const QRgb *px = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        uchar *row = p;
        for (int x = 0; x < w; ++x) {
            *row++ = uchar(qBlue(px[x]));
            *row++ = uchar(qGreen(px[x]));
            *row++ = uchar(qRed(px[x]));
        }
        p += rowBytes;
    }
    return out;
}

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
    // ProductFolder and ResourceFolder may throw VbError; the catch below ends the step quietly,
    // so a product folder failure also skips the resource folder.
    try {
        const QString product = ProductFolder();
        if (HoldsNoFile(product)) {
            QDir().mkpath(product);
            TouchEmpty(product + '/' + ProductMarkerName);
            // One placeholder is drawn and saved under both pie bitmap names.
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
