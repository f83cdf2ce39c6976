#pragma once
// The shell pictures of the first frame as pixel arrays, made at build time by
// picturedata at the size and in the pixel format they are drawn in.

struct ShellPixels {
    const char *stem;
    int width;
    int height;
    bool alpha;                  // premultiplied ARGB32 when true, else RGB32
    const unsigned int *pixels;  // width * height, row by row
};

// Ends with an entry whose stem is nullptr.
extern const ShellPixels ShellPixelTable[];
