#pragma once
// The drawing behind SurfaceIcon, and the pictures of the first frame drawn
// by it at build time (surface_iconpixels), so that the start draws none.
#include <QImage>
#include <QString>

// kind as for SurfaceIcon; premultiplied ARGB32, drawn at the device pixel
// ratio given (its size in logical pixels stays widthPx x heightPx).
QImage DrawSurfaceIcon(const QString &kind, int widthPx, int heightPx, qreal ratio = 1.0);

struct SurfacePixels {
    const char *kind;
    int width;
    int height;
    const unsigned int *pixels;  // premultiplied ARGB32, width * height, row by row
};

// Ends with an entry whose kind is nullptr.
extern const SurfacePixels SurfacePixelTable[];
