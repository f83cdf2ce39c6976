#pragma once
// The drawing behind SurfaceIcon, and the pictures of the first frame drawn
// by it at build time (surface_iconpixels), so that the start draws none.
#include <QImage>
#include <QString>

// kind as for SurfaceIcon; premultiplied ARGB32.
QImage DrawSurfaceIcon(const QString &kind, int widthPx, int heightPx);

struct SurfacePixels {
    const char *kind;
    int width;
    int height;
    const unsigned int *pixels;  // premultiplied ARGB32, width * height, row by row
};

// Ends with an entry whose kind is nullptr.
extern const SurfacePixels SurfacePixelTable[];
