#pragma once
// Positions and sizes are kept in twips; widgets are laid out at 15 twips a pixel.
#include <algorithm>
#include <cmath>

constexpr double TwipsPerPixel = 15.0;

// The largest widget size in pixels (QWIDGETSIZE_MAX): no place or size beyond
// it can be shown, and pixel rectangles built from such values stay far from
// the int range.
constexpr double MaxPixelPosition = 16777215.0;
constexpr double MaxTwipsPosition = MaxPixelPosition * TwipsPerPixel;

// Twips to pixels, halves rounded to even (as the window placement calls round),
// held within the largest widget size; not a number gives 0.
inline int TwipsToPixels(double twips)
{
    const double pixels = std::nearbyint(twips / TwipsPerPixel);
    if (std::isnan(pixels))
        return 0;
    return static_cast<int>(std::clamp(pixels, -MaxPixelPosition, MaxPixelPosition));
}

inline double PixelsToTwips(double pixels) { return pixels * TwipsPerPixel; }
