#pragma once
// The pie-drawing class: sections are added one by one with a whole-number
// percentage and a colour, then drawn onto a picture at a radius. Every drawing
// takes a fresh object.
#include "surface/piepicture.h"  // PieSectionColors

#include <QImage>
#include <QVector>
#include <cstdint>

class clsPie {
public:
    // Element 0 exists in both arrays and is never used.
    clsPie() : SectionAngles(1, 0.0f), SectionColors(1, 0u) {}

    // Appends a section of Percentage x 0.0624 radians (100 percent is 6.24
    // radians, a little less than a full turn) in colour Clr (&H00BBGGRR).
    void AddSection(qint16 Percentage, std::uint32_t Clr);

    // Draws every section over what the picture already shows (nothing is
    // cleared), then refreshes it: two dark arcs a little up and left of the
    // centre, then each section filled by concentric arcs of radius 1..Radius;
    // the last section always closes the circle.
    void DrawPie(QImage &picture, qint16 Radius) const;
    // On a picture box: on its drawing, and again at its screen's ratio.
    void DrawPie(PixelPicture &pic, qint16 Radius) const;

    int sectionCount() const { return int(SectionAngles.size()) - 1; }

    QVector<float> SectionAngles;
    QVector<std::uint32_t> SectionColors;

private:
    // The drawing around the centre (cx, cy), in the painter's logical pixels.
    void paint(QPainter &painter, double cx, double cy, qint16 Radius) const;
};
