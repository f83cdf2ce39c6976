#pragma once
// Colours are kept as the program's colour numbers &H00BBGGRR (red in the low byte).
// The conversions to and from QColor are templates, so that this header needs
// only QtCore; they are instantiated where QColor is known.
#include <cstdint>

class QColor;

template <typename Color = QColor>
inline Color VbColor(std::uint32_t bgr)
{
    return Color(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

template <typename Color>
inline std::uint32_t VbColorNumber(const Color &c)
{
    return std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) | (std::uint32_t(c.blue()) << 16);
}

// Colours with a meaning on the scheme.
constexpr std::uint32_t HighlightColor = 12632319;      // &HC0C0FF
constexpr std::uint32_t AnswerColor = 12640511;         // &HC0E0FF
constexpr std::uint32_t InputMovedColor = 16777152;     // &HFFFFC0
constexpr std::uint32_t NewLabelColor = 16119266;       // &HF5F5E2
constexpr std::uint32_t GraphicalLabelColor = 9036437;  // &H89E295
constexpr std::uint32_t DroppedBoxColor = 16513505;     // &HFBF9E1
constexpr std::uint32_t GroupedLabelBack = 8454143;     // &H80FFFF, a label inside a grouping rectangle
constexpr std::uint32_t GroupedLabelFore = 8388608;     // &H800000, its text
constexpr std::uint32_t VbWhite = 16777215;             // &HFFFFFF
constexpr std::uint32_t VbBlack = 0;
