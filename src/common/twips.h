#pragma once
// Positions and sizes are kept in twips; widgets are laid out at 15 twips a pixel.
#include <cmath>

constexpr double TwipsPerPixel = 15.0;

// Twips to pixels, halves rounded to even (as the window placement calls round).
inline int TwipsToPixels(double twips)
{
    return static_cast<int>(std::nearbyint(twips / TwipsPerPixel));
}

inline double PixelsToTwips(double pixels) { return pixels * TwipsPerPixel; }
