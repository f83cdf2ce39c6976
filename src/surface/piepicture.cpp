/*
 * Keeps a picture box's drawing in an RGB32 image and shows it sharp on scaled screens.
 * PixelPicture draws each paintStep into the image at once and also records it, together with the
 * image as it was before the first step. On screens scaled above 1, that saved image is shown
 * enlarged and the recorded steps are drawn over it again at the device pixel ratio. Taking
 * non-const access to the drawing, or loading a different bitmap, drops the recorded steps.
 * PiePicture adds placement in twips, a left-button drag, hover lookup of pie sections by pixel
 * colour, and a double-click that hides it.
 */
#include "surface/piepicture.h"

#include "common/twips.h"
#include "common/vbcolor.h"
#include "common/twipgeometry.h"

#include <QImageWriter>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>

PiePicture::PiePicture(QWidget *parent) : PixelPicture(parent), TwipGeometry(this)
{
    constexpr float Left = 2400, Top = 2040, Width = 3135, Height = 2775;
    setObjectName("pic");
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The drawing starts white at the design size converted to pixels.
    m_drawing = QImage(TwipsToPixels(Width), TwipsToPixels(Height), QImage::Format_RGB32);
    m_drawing.fill(Qt::white);

    Label13 = new QLabel(this);
    Label13->setObjectName("Label13");
    Label13->setAlignment(Qt::AlignCenter);
    Label13->setAttribute(Qt::WA_TranslucentBackground);
    // The label lets the mouse through, so hover and drag over it still reach the picture.
    Label13->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette pal = Label13->palette();
    pal.setColor(QPalette::WindowText, VbColor(DarkNavy));
    // The disabled colour is made the same, so the label looks the same while disabled.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, VbColor(DarkNavy));
    Label13->setPalette(pal);
    Label13->setGeometry(TwipsToPixels(600), TwipsToPixels(2505), TwipsToPixels(1935), TwipsToPixels(255));
    Label13->setEnabled(false);

    // Placing the picture may resize it, and resizeEvent then fits the drawing to the new size.
    place(Left, Top, Width, Height);
    hide();
}

void PiePicture::setLegend(QLabel *const *labels23)
{
    for (int i = 0; i < 23; ++i)
        m_legend[i] = labels23 ? labels23[i] : nullptr;
    m_haveLegend = labels23 != nullptr;
}

QLabel *PiePicture::legendLabel(int index) const
{
    // Only indexes 4..22 are asked for, by the hover code in mouseMoveEvent.
    if (m_haveLegend)
        return m_legend[index];
    if (!parentWidget())
        return nullptr;
    return parentWidget()->findChild<QLabel *>(QStringLiteral("Label%1").arg(index));
}

QImage &PixelPicture::drawing()
{
    // Whoever draws on the pixels directly: the screen shows them as they are.
    forgetSteps();
    return m_drawing;
}

void PixelPicture::forgetSteps()
{
    m_steps.clear();
    m_base = QImage();
    m_screen = QImage();
}

void PixelPicture::paintStep(const Step &step)
{
    // An empty step is ignored and not recorded.
    if (!step)
        return;
    if (m_steps.isEmpty())
        m_base = m_drawing;
    {
        QPainter painter(&m_drawing);
        step(painter);
    }
    m_steps << step;
    // An existing screen picture gets the step too, in logical coordinates, which QPainter scales
    // by the image's device pixel ratio.
    if (!m_screen.isNull()) {
        QPainter painter(&m_screen);
        step(painter);
    }
    update();
}

QImage PixelPicture::screenPicture(qreal ratio) const
{
    // A ratio of 1, or one that is not positive, shows the drawing itself.
    if (ratio <= 0 || qFuzzyCompare(ratio, 1.0))
        return m_drawing;
    // The screen picture is rebuilt only when the ratio changes or the cache has been dropped.
    if (!m_screen.isNull() && qFuzzyCompare(m_screen.devicePixelRatio(), ratio))
        return m_screen;
    const QSize size = m_drawing.size();
    // For example, a 200 x 100 drawing at ratio 1.5 gives a 300 x 150 image with ratio 1.5.
    QImage screen(qRound(size.width() * ratio), qRound(size.height() * ratio), QImage::Format_RGB32);
    screen.setDevicePixelRatio(ratio);
    screen.fill(Qt::white);
    {
        // What the steps were drawn over shows as its pixels enlarged; the
        // steps are drawn again at the ratio.
        QPainter painter(&screen);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), m_steps.isEmpty() ? m_drawing : m_base);
        for (const Step &step : m_steps) {
            // save and restore keep each step's pen, brush and transform from leaking into the
            // next step.
            painter.save();
            step(painter);
            painter.restore();
        }
    }
    m_screen = screen;
    return m_screen;
}

void PixelPicture::paintPicture(QPainter &painter) const
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The enlarged screen picture is drawn into the logical size, so it covers the same area as
    // the drawing.
    if (m_steps.isEmpty() || qFuzzyCompare(ratio, 1.0))
        painter.drawImage(0, 0, m_drawing);
    else
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(m_drawing.size())), screenPicture(ratio));
}

void PixelPicture::growDrawing(const QSize &size)
{
    // Invalid, empty or unchanged sizes are ignored. A smaller size keeps only the top-left part.
    if (!size.isValid() || size.isEmpty() || size == m_drawing.size())
        return;
    auto grown = [&size](const QImage &old) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawImage(0, 0, old);
        return image;
    };
    m_drawing = grown(m_drawing);
    // The base image is resized too, so replayed steps stay aligned over it; the screen picture is
    // rebuilt on the next paint.
    if (!m_base.isNull())
        m_base = grown(m_base);
    m_screen = QImage();
}

bool PixelPicture::saveBitmap(const QString &path) const
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure
    // leaves any existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!m_drawing.save(&file, "BMP"))
        return false;
    return file.commit();
}

bool PixelPicture::loadBitmap(const QString &path)
{
    QImage image;
    // On failure the drawing is left unchanged.
    if (!image.load(path))
        return false;
    // The picture keeps its size; the bitmap lands at its top-left corner.
    QImage fresh(m_drawing.size(), QImage::Format_RGB32);
    fresh.fill(Qt::white);
    QPainter painter(&fresh);
    // A bitmap larger than the picture is cut at the right and bottom edges.
    painter.drawImage(0, 0, image);
    painter.end();
    // The bitmap saved from this very drawing keeps the sharp screen picture.
    if (fresh != m_drawing)
        forgetSteps();
    m_drawing = fresh;
    // The loaded image also becomes the lasting picture.
    m_picture = fresh;
    update();
    return true;
}

int PixelPicture::sectionAt(int x, int y) const
{
    // A point outside the drawing belongs to no section.
    if (!m_drawing.valid(x, y))
        return 0;
    const std::uint32_t colour = VbColorNumber(QColor(m_drawing.pixel(x, y)));
    // The first of sections 1..9 whose colour matches wins.
    for (int k = 1; k <= 9; ++k)
        if (colour == PieSectionColors[k])
            return k;
    return 0;
}

void PiePicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The widget is opaque, so Qt does not clear its background; the white fill covers any area
    // the drawing leaves out.
    painter.fillRect(rect(), Qt::white);
    paintPicture(painter);
}

void PiePicture::resizeEvent(QResizeEvent *event)
{
    // The drawing grows with the picture and keeps what it holds.
    growDrawing(event->size());
    QWidget::resizeEvent(event);
}

void PiePicture::mousePressEvent(QMouseEvent *event)
{
    // The press makes the picture the active control; a drag starts from here.
    setFocus(Qt::MouseFocusReason);
    // The press point is kept in widget coordinates.
    m_dragStart = event->position().toPoint();
    event->accept();
}

void PiePicture::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // Only a move with the left button alone held drags the picture.
    if (event->buttons() == Qt::LeftButton) {
        const QPoint delta = at - m_dragStart;
        if (!delta.isNull())
            place(left() + float(PixelsToTwips(delta.x())), top() + float(PixelsToTwips(delta.y())), width_(),
                  height_());
        // The picture moved under the pointer: the press point stays the same.
    }
    // The label is enabled by the first move and stays enabled after that.
    Label13->setEnabled(true);
    const int k = sectionAt(at.x(), at.y());
    if (k > 0) {
        // Section k takes its name from Label(13 + k) and its value from Label(3 + k); section 2,
        // for example, reads Label15 and Label5. Off any section, the last name and tooltip
        // remain.
        if (QLabel *name = legendLabel(13 + k))
            Label13->setText(name->text());
        if (QLabel *value = legendLabel(3 + k))
            setToolTip(value->text());
    }
    event->accept();
}

void PiePicture::mouseDoubleClickEvent(QMouseEvent *event)
{
    setVisible(false);
    event->accept();
}
