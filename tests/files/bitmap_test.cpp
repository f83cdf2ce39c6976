// The pie bitmaps are written by our own BMP encoder: every byte must match
// what Qt's own BMP writer makes of the same picture.
#include "common/specialfolder.h"
#include "files/productfolders.h"
#include "testenv.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>

namespace {

QByteArray QtBmp(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

QByteArray ReadFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class BitmapTest : public TalloryTest {};

TEST_F(BitmapTest, EncoderMatchesQtsBmpWriterByteForByte)
{
    QRandomGenerator random(1964);
    // Widths cover every row padding (0..3 bytes); dots per metre as set.
    const struct { int w, h, dpm; } cases[] = {
        {1, 1, 0}, {2, 3, 0}, {3, 2, 0}, {4, 5, 0}, {5, 1, 0}, {7, 9, 0}, {209, 185, 0}, {13, 4, 3937}, {6, 6, 1},
    };
    for (const auto &c : cases) {
        QImage image(c.w, c.h, QImage::Format_RGB32);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                image.setPixel(x, y, random.generate() | 0xFF000000u);
        if (c.dpm) {
            image.setDotsPerMeterX(c.dpm);
            image.setDotsPerMeterY(c.dpm + 7);
        }
        const QByteArray ours = BitmapFileBytes(image);
        ASSERT_FALSE(ours.isEmpty()) << c.w << "x" << c.h;
        EXPECT_EQ(ours, QtBmp(image)) << c.w << "x" << c.h;
        // And it reads back as the same picture.
        EXPECT_EQ(QImage::fromData(ours, "BMP").convertToFormat(QImage::Format_RGB32), image) << c.w << "x" << c.h;
    }
    EXPECT_EQ(BitmapFileBytes(PiePlaceholderPicture()), QtBmp(PiePlaceholderPicture()));
}

TEST_F(BitmapTest, OtherPixelFormatsAreLeftToQt)
{
    QImage alpha(4, 4, QImage::Format_ARGB32);
    alpha.fill(Qt::transparent);
    EXPECT_TRUE(BitmapFileBytes(alpha).isEmpty());
    EXPECT_TRUE(BitmapFileBytes(QImage()).isEmpty());
}

TEST_F(BitmapTest, StartUpWritesBothPieBitmapsAsQtWouldHave)
{
    EnsureProductFolders();
    const QByteArray expected = QtBmp(PiePlaceholderPicture());
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(ReadFile(ProductFolder() + '/' + GraphPieBitmapName), expected);
    EXPECT_EQ(ReadFile(ProductFolder() + '/' + SchemePieBitmapName), expected);
}
