#pragma once
// The scheme's pie picture (objectName "pic"): a borderless white picture box whose
// drawing is kept in a pixel image, so what is drawn on it stays until drawn over.
// Place and size are twips; the widget follows at 15 twips a pixel.
//
// Hover shows the name of the section under the pointer in its child label
// "Label13" and the section's value text as the tooltip; a left-button drag moves
// the picture; a double-click hides it.
#include "common/twipgeometry.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class QPainter;

// The nine section colours (&H00BBGGRR) in section order; element 0 is unused.
inline constexpr std::array<std::uint32_t, 10> PieSectionColors = {
    0, 9592651, 8706444, 3159732, 7791322, 12873948, 15000495, 3837142, 6520070, 8278654};

// A picture box whose drawing is kept in a pixel image: the drawing, the lasting
// picture it can be made, bitmap saving and loading, and the pie section a pixel
// belongs to. The scheme's pie and the graph form's pie both build on it.
//
// The drawing is the picture at 100 %: what is saved, printed and read back by
// colour. On a scaled screen the steps drawn with paintStep are drawn again at
// the screen's device pixel ratio, so that the picture stays as sharp as the
// text beside it; anything else on the drawing shows enlarged.
class PixelPicture : public QWidget {
    Q_OBJECT
public:
    explicit PixelPicture(QWidget *parent = nullptr) : QWidget(parent) {}

    // The drawing in pixels, as large as the picture. Draw on it, then call
    // refresh() to show what was drawn; on a scaled screen it shows enlarged.
    QImage &drawing();
    const QImage &drawing() const { return m_drawing; }
    void refresh() { update(); }

    // A drawing step in the picture's logical pixels: drawn on the drawing at
    // once, and on the screen's picture at whatever ratio it shows.
    using Step = std::function<void(QPainter &)>;
    void paintStep(const Step &step);

    // Makes the current drawing the picture's lasting picture.
    void keepDrawing() { m_picture = m_drawing; }
    const QImage &lastingPicture() const { return m_picture; }

    // Saves the drawing as a BMP file (replacing it); false on failure.
    bool saveBitmap(const QString &path) const;
    // Loads a bitmap as the picture and its drawing (placed at the top-left
    // corner); false when it cannot be read.
    bool loadBitmap(const QString &path);

    // The section 1..9 whose colour the pixel (x, y) of the drawing has, 0 for none.
    int sectionAt(int x, int y) const;

protected:
    // Paints the picture at the ratio of the painter's device.
    void paintPicture(QPainter &painter) const;
    // The drawing grows to size, white where it is new, keeping what it holds.
    void growDrawing(const QSize &size);

    QImage m_drawing;
    QImage m_picture;

private:
    // Forgets the steps: the screen shows the drawing as it now is, enlarged.
    void forgetSteps();
    // The picture as it shows at ratio: the drawing itself at 1.
    QImage screenPicture(qreal ratio) const;

    // The drawing before the first of m_steps, and the steps drawn on it since.
    QImage m_base;
    QList<Step> m_steps;
    // The screen's picture, kept for the ratio it was last drawn at.
    mutable QImage m_screen;
};

class PiePicture : public PixelPicture, public TwipGeometry {
    Q_OBJECT
    Q_PROPERTY(float Left READ left WRITE setLeft)
    Q_PROPERTY(float Top READ top WRITE setTop)
    Q_PROPERTY(float Width READ width_ WRITE setWidth_)
    Q_PROPERTY(float Height READ height_ WRITE setHeight_)
    Q_PROPERTY(bool Visible READ isVisibleFlag WRITE setVisibleFlag)

public:
    // Design place (2400, 2040), 3135 x 2775 twips, hidden, white drawing.
    explicit PiePicture(QWidget *parent = nullptr);

    // Shown as a property of the scheme (not whether an ancestor is on screen).
    bool isVisibleFlag() const { return !isHidden(); }
    void setVisibleFlag(bool on) { setVisible(on); }

    // The section-name label inside the picture (Label13): (600, 2505),
    // 1935 x 255 twips, centred, transparent, text &H400000, disabled, empty.
    QLabel *Label13 = nullptr;

    // The window's legend labels, indexed as their names: 4..12 value texts,
    // 14..22 names of sections 1..9. When not given, hover looks them up by
    // objectName ("Label14", ...) among the parent window's children.
    void setLegend(QLabel *const *labels23);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QLabel *legendLabel(int index) const;

    std::array<QLabel *, 23> m_legend{};
    bool m_haveLegend = false;
    QPoint m_dragStart;
};
