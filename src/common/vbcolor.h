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

// Every colour number the program uses is named once here. Numbers keep the
// form they were written in; the other form stands in the comment.

// Black, white and the greys.
constexpr std::uint32_t VbBlack = 0;
constexpr std::uint32_t VbWhite = 16777215;      // &HFFFFFF
constexpr std::uint32_t VbDarkGrey = 0x404040;   // 4210752: the dark strips and title bars
constexpr std::uint32_t VbGrey = 0x808080;
constexpr std::uint32_t FrameGrey = 0x9D9D9D;    // the main window behind its children
constexpr std::uint32_t VbSilver = 0xC0C0C0;
constexpr std::uint32_t VbLightGrey = 0xE0E0E0;  // 14737632
constexpr std::uint32_t PaleGrey = 0xEAEAEA;     // the wizard and Open Data

// Reds, greens, blues and yellows, mostly of texts.
constexpr std::uint32_t VbRed = 0x0000FF;
constexpr std::uint32_t LinkRed = 0xC0;
constexpr std::uint32_t VbMaroon = 0x000080;
constexpr std::uint32_t DarkMaroon = 0x00000040;
constexpr std::uint32_t LightRed = 8421631;     // &H8080FF
constexpr std::uint32_t VbGreen = 65280;        // &HFF00
constexpr std::uint32_t VbDarkGreen = 0x004000;
constexpr std::uint32_t VbNavy = 8388608;       // &H800000
constexpr std::uint32_t DarkNavy = 0x400000;
constexpr std::uint32_t VbYellow = 0x00FFFF;    // 65535
constexpr std::uint32_t LightYellow = 8454143;  // &H80FFFF
constexpr std::uint32_t PaleYellow = 12648447;  // &HC0FFFF

// The program's own window, strip and line colours.
constexpr std::uint32_t DialogBlue = 0x6F5833;
constexpr std::uint32_t CaptionBlue = 0x624011;  // 6438929: the caption strip
constexpr std::uint32_t TipPanelBlue = 0x7A5A2A;
constexpr std::uint32_t SaveLineBlue = 0x684537;
constexpr std::uint32_t WizardInk = 0x843A28;    // the wizard's step captions and hint
constexpr std::uint32_t HelpStripBlue = 0x003A3227;
constexpr std::uint32_t StartLineCream = 0xEBF9FE;

// The graph legend's stripes, the rows taking them in turn.
constexpr std::uint32_t StripeGrey = 15724527;  // &HEFEFEF
constexpr std::uint32_t StripeBlue = 16513499;  // &HFBF9DB

// Colours with a meaning on the scheme.
constexpr std::uint32_t SchemeBackColor = VbWhite;
constexpr std::uint32_t HighlightColor = 12632319;       // &HC0C0FF
constexpr std::uint32_t AnswerColor = 12640511;          // &HC0E0FF
constexpr std::uint32_t InputMovedColor = 16777152;      // &HFFFFC0
constexpr std::uint32_t NewLabelColor = 16119266;        // &HF5F5E2
constexpr std::uint32_t GraphicalLabelColor = 9036437;   // &H89E295
constexpr std::uint32_t DroppedBoxColor = 16513505;      // &HFBF9E1
constexpr std::uint32_t GroupedLabelBack = LightYellow;  // a label inside a grouping rectangle
constexpr std::uint32_t GroupedLabelFore = VbNavy;       // its text
constexpr std::uint32_t BandColor = 1;                   // &H1, the selection band's frame

// Roles that share a colour, named for their place.
constexpr std::uint32_t DialogBack = DialogBlue;
constexpr std::uint32_t FormulaBoxBack = VbLightGrey;  // the formula box as designed
// The tracker's clear label while the tracker holds a record, and after a clear.
constexpr std::uint32_t TrackerMarkColor = VbYellow;
constexpr std::uint32_t TrackerClearColor = CaptionBlue;
constexpr std::uint32_t StripeHoverColour = PaleYellow;  // a graph legend stripe under the mouse
