#pragma once
// For the build steps that turn pictures into pixel arrays compiled into the
// program: one way to write an array, and one way to write the generated file.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTextStream>

#include <cstdio>

// Writes img's 32-bit pixels as "alignas(16) const unsigned int name[] = {...};".
inline void WritePixelArray(QTextStream &s, const QString &name, const QImage &img)
{
    s << "alignas(16) const unsigned int " << name << "[] = {";
    for (int y = 0; y < img.height(); ++y) {
        const quint32 *line = reinterpret_cast<const quint32 *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            s << ((x % 8) ? "" : "\n") << "0x" << QString::number(line[x], 16) << "u,";
    }
    s << "\n};\n";
}

// The program's icon at size x size pixels, drawn from its one drawing (an
// SVG): every size of the window's icon and of the installed icon comes from
// here. A null image when the drawing cannot be read.
inline QImage IconAtSize(const QString &svg, int size)
{
    QImageReader reader(svg, "svg");
    reader.setScaledSize(QSize(size, size));
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    return image.size() == QSize(size, size) ? image : QImage();
}

// Writes text to path, leaving an unchanged file (and its time stamp) alone so
// that nothing rebuilds for nothing. Returns the process exit code.
inline int WriteGeneratedFile(const char *path, const QString &text, const char *tool)
{
    QFile file(QString::fromLocal8Bit(path));
    const QByteArray bytes = text.toUtf8();
    if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes)
        return 0;
    file.close();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fprintf(stderr, "%s: cannot write %s\n", tool, path);
        return 1;
    }
    file.write(bytes);
    return 0;
}
