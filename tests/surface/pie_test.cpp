// The pie class and the scheme's pie picture.
#include "common/vbcolor.h"
#include "surface/clspie.h"
#include "surface/piepicture.h"
#include "testenv.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <cmath>

namespace {

class PieTest : public TalloryTest {};

// The pixel at angle a (radians, counter-clockwise from 3 o'clock) and radius r.
std::uint32_t At(const QImage &image, double a, double r)
{
    // For the 209 by 185 picture the centre is 104.5, 92.5, so flooring at r = 0 gives pixel 104,
    // 92, the centre pixel the other tests read directly. The y term is subtracted because image
    // rows grow downward, so a positive angle points up.
    const double cx = image.width() / 2.0, cy = image.height() / 2.0;
    return VbColorNumber(QColor(image.pixel(int(std::floor(cx + r * std::cos(a))),
                                            int(std::floor(cy - r * std::sin(a))))));
}

QImage WhitePicture()
{
    // The size is the pie picture's own 209 by 185 pixels. The white fill makes any pixel DrawPie
    // leaves alone read back as VbWhite.
    QImage image(209, 185, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void Send(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The global position comes from the widget itself, so a handler that reads global coordinates
    // sees the same point. sendEvent delivers synchronously, so the checks right after each Send
    // see the handled result.
    QMouseEvent event(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

}  // namespace

// Each section's entry is its own percent times 0.0624, not a running total: 50 gives 3.12 and 100
// gives 6.24. SectionAngles already holds one entry before any section, so sections are numbered
// from 1.
TEST_F(PieTest, SectionsTakePercentTimesPoint0624Radians)
{
    clsPie pie;
    EXPECT_EQ(pie.sectionCount(), 0);
    ASSERT_EQ(pie.SectionAngles.size(), 1);
    pie.AddSection(50, PieSectionColors[1]);
    pie.AddSection(100, PieSectionColors[2]);
    ASSERT_EQ(pie.sectionCount(), 2);
    EXPECT_FLOAT_EQ(pie.SectionAngles[1], 3.12f);
    EXPECT_FLOAT_EQ(pie.SectionAngles[2], 6.24f);
    // The stored colour is the plain number passed to AddSection.
    EXPECT_EQ(pie.SectionColors[2], 8706444u);
}

// With two 50 percent sections, the boundary is at 50 × 0.0624 = 3.12 radians. So 3.0 radians
// still falls in the first colour and 3.3 radians in the second.
TEST_F(PieTest, TwoHalvesSplitAt312RadiansAndTheLastClosesTheCircle)
{
    clsPie pie;
    pie.AddSection(50, PieSectionColors[1]);
    pie.AddSection(50, PieSectionColors[2]);
    QImage image = WhitePicture();
    pie.DrawPie(image, 70);
    EXPECT_EQ(At(image, 0.3, 40), PieSectionColors[1]);
    EXPECT_EQ(At(image, 3.0, 40), PieSectionColors[1]);
    EXPECT_EQ(At(image, 3.3, 40), PieSectionColors[2]);
    EXPECT_EQ(At(image, 6.2, 40), PieSectionColors[2]);  // the gap up to the full turn
    EXPECT_EQ(At(image, 1.0, 90), VbWhite);               // outside the radius
}

// A single 30 percent section spans only 30 × 0.0624 = 1.872 radians. Yet angles 4.5 and 6.1 also
// get its colour, because the last section closes the circle.
TEST_F(PieTest, OneSectionFillsTheWholeDisc)
{
    clsPie pie;
    pie.AddSection(30, PieSectionColors[3]);
    QImage image = WhitePicture();
    pie.DrawPie(image, 70);
    for (double a : {0.2, 1.5, 3.0, 4.5, 6.1})
        EXPECT_EQ(At(image, a, 35), PieSectionColors[3]) << a;
}

TEST_F(PieTest, NoSectionDrawsOnlyTheDarkArcsOverTheOldDrawing)
{
    QImage image = WhitePicture();
    // A marker pixel is set at the centre to show whether DrawPie clears what was drawn before.
    image.setPixel(104, 92, qRgb(1, 2, 3));
    clsPie().DrawPie(image, 70);
    EXPECT_EQ(image.pixel(104, 92), qRgb(1, 2, 3));
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += VbColorNumber(QColor(image.pixel(x, y))) == 4210752;
    // The threshold only asks for a visible arc in that colour, not an exact pixel count.
    EXPECT_GT(dark, 100);
    // The rim runs from about 0.5 to 3.6 radians: nothing dark at 5 radians.
    EXPECT_EQ(At(image, 5.0, 70), VbWhite);
}

// Section n takes its name from LabelN+13 and its value from LabelN+3. Section 1 uses Label14 and
// Label4; section 2 uses Label15 and Label5.
TEST_F(PieTest, HoverShowsTheSectionNameAndValueAndSkipsOtherColours)
{
    QWidget host;
    PiePicture pic(&host);
    QLabel *labels[23] = {};
    // Label13 is skipped because the picture has its own Label13, which shows the hovered name.
    for (int i = 4; i <= 22; ++i)
        if (i != 13) {
            labels[i] = new QLabel(&host);
            labels[i]->setObjectName(QString("Label%1").arg(i));
        }
    labels[14]->setText("Rent");
    labels[4]->setText("600");
    labels[15]->setText("Food");
    labels[5]->setText("400");
    clsPie pie;
    pie.AddSection(60, PieSectionColors[1]);
    pie.AddSection(40, PieSectionColors[2]);
    pie.DrawPie(pic, 70);
    pic.show();
    // Label13 stays disabled until the pointer first rests on a section colour.
    EXPECT_FALSE(pic.Label13->isEnabled());

    // The offset is 40 right and 10 up, so atan2(10, 40) is about 0.245 radians. That lies well
    // inside the first section, which spans 60 × 0.0624 = 3.744 radians.
    const QPoint inFirst(104 + 40, 92 - 10);  // angle about 0.25
    Send(&pic, QEvent::MouseMove, inFirst, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(pic.Label13->isEnabled());
    EXPECT_EQ(pic.Label13->text(), "Rent");
    EXPECT_EQ(pic.toolTip(), "600");

    // A pixel that is not a section colour leaves both the label and the tool tip as the last
    // section set them.
    Send(&pic, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton, Qt::NoButton);  // white corner
    EXPECT_EQ(pic.Label13->text(), "Rent");
    EXPECT_EQ(pic.toolTip(), "600");

    // The offset is 10 right and 40 down, so atan2(-40, 10) + 2π is about 4.96 radians. That is
    // past 3.744, so it lands in the second section.
    const QPoint inSecond(104 + 10, 92 + 40);  // angle about 4.96
    Send(&pic, QEvent::MouseMove, inSecond, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(pic.Label13->text(), "Food");
    EXPECT_EQ(pic.toolTip(), "400");
    // A pixel of no section colour maps to section 0.
    EXPECT_EQ(pic.sectionAt(3, 3), 0);
}

TEST_F(PieTest, LeftDragMovesThePictureRightDragDoesNotDoubleClickHides)
{
    QWidget host;
    host.resize(800, 600);
    PiePicture pic(&host);
    pic.show();
    // Position is kept in twips at 15 per pixel: 2400 is 160 × 15, and the top of 2040 is 136 ×
    // 15.
    EXPECT_EQ(pic.left(), 2400);
    EXPECT_EQ(pic.geometry(), QRect(160, 136, 209, 185));

    Send(&pic, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton, Qt::RightButton);
    Send(&pic, QEvent::MouseMove, QPoint(30, 20), Qt::NoButton, Qt::RightButton);
    Send(&pic, QEvent::MouseButtonRelease, QPoint(30, 20), Qt::RightButton, Qt::NoButton);
    // A drag with the right button leaves the position unchanged.
    EXPECT_EQ(pic.left(), 2400);
    EXPECT_EQ(pic.top(), 2040);

    Send(&pic, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    Send(&pic, QEvent::MouseMove, QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
    Send(&pic, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::LeftButton, Qt::NoButton);
    // The left-button move of 20 by 10 pixels adds 300 and 150 twips. The release, sent back at
    // the press point, keeps the position the move gave.
    EXPECT_EQ(pic.left(), 2400 + 20 * 15);
    EXPECT_EQ(pic.top(), 2040 + 10 * 15);
    EXPECT_EQ(pic.x(), 180);

    Send(&pic, QEvent::MouseButtonDblClick, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    // The double click clears the picture's visible flag.
    EXPECT_FALSE(pic.isVisibleFlag());
}

TEST_F(PieTest, KeptDrawingSurvivesAndSavesAsBitmap)
{
    PiePicture pic;
    clsPie pie;
    pie.AddSection(100, PieSectionColors[4]);
    pie.DrawPie(pic, 70);
    // After keepDrawing, the lasting picture matches the drawing at the centre pixel.
    pic.keepDrawing();
    EXPECT_EQ(pic.lastingPicture().pixel(104, 92), pic.drawing().pixel(104, 92));
    const QString path = TestHome() + "/pie.bmp";
    // The bitmap keeps the full 209 by 185 size and the section colour. loadBitmap on a second
    // picture puts it back into that picture's drawing.
    ASSERT_TRUE(pic.saveBitmap(path));
    QImage back(path);
    EXPECT_EQ(back.size(), QSize(209, 185));
    EXPECT_EQ(VbColorNumber(QColor(back.pixel(104, 92))), PieSectionColors[4]);
    PiePicture other;
    ASSERT_TRUE(other.loadBitmap(path));
    EXPECT_EQ(VbColorNumber(QColor(other.drawing().pixel(104, 92))), PieSectionColors[4]);
}
