#include "surface/piepicture.h"

#include "common/twips.h"
#include "common/vbcolor.h"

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
    m_drawing = QImage(TwipsToPixels(Width), TwipsToPixels(Height), QImage::Format_RGB32);
    m_drawing.fill(Qt::white);

    Label13 = new QLabel(this);
    Label13->setObjectName("Label13");
    Label13->setAlignment(Qt::AlignCenter);
    Label13->setAttribute(Qt::WA_TranslucentBackground);
    Label13->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette pal = Label13->palette();
    pal.setColor(QPalette::WindowText, VbColor(DarkNavy));
    pal.setColor(QPalette::Disabled, QPalette::WindowText, VbColor(DarkNavy));
    Label13->setPalette(pal);
    Label13->setGeometry(TwipsToPixels(600), TwipsToPixels(2505), TwipsToPixels(1935), TwipsToPixels(255));
    Label13->setEnabled(false);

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
    if (m_haveLegend)
        return m_legend[index];
    if (!parentWidget())
        return nullptr;
    return parentWidget()->findChild<QLabel *>(QStringLiteral("Label%1").arg(index));
}

bool PixelPicture::saveBitmap(const QString &path) const
{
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
    if (!image.load(path))
        return false;
    // The picture keeps its size; the bitmap lands at its top-left corner.
    QImage fresh(m_drawing.size(), QImage::Format_RGB32);
    fresh.fill(Qt::white);
    QPainter painter(&fresh);
    painter.drawImage(0, 0, image);
    painter.end();
    m_drawing = fresh;
    m_picture = fresh;
    update();
    return true;
}

int PixelPicture::sectionAt(int x, int y) const
{
    if (!m_drawing.valid(x, y))
        return 0;
    const std::uint32_t colour = VbColorNumber(QColor(m_drawing.pixel(x, y)));
    for (int k = 1; k <= 9; ++k)
        if (colour == PieSectionColors[k])
            return k;
    return 0;
}

void PiePicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, m_drawing);
}

void PiePicture::resizeEvent(QResizeEvent *event)
{
    // The drawing grows with the picture and keeps what it holds.
    const QSize size = event->size();
    if (size.isValid() && size != m_drawing.size() && !size.isEmpty()) {
        QImage grown(size, QImage::Format_RGB32);
        grown.fill(Qt::white);
        QPainter painter(&grown);
        painter.drawImage(0, 0, m_drawing);
        painter.end();
        m_drawing = grown;
    }
    QWidget::resizeEvent(event);
}

void PiePicture::mousePressEvent(QMouseEvent *event)
{
    // The press makes the picture the active control; a drag starts from here.
    setFocus(Qt::MouseFocusReason);
    m_dragStart = event->position().toPoint();
    event->accept();
}

void PiePicture::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (event->buttons() == Qt::LeftButton) {
        const QPoint delta = at - m_dragStart;
        if (!delta.isNull())
            place(left() + float(PixelsToTwips(delta.x())), top() + float(PixelsToTwips(delta.y())), width_(),
                  height_());
        // The picture moved under the pointer: the press point stays the same.
    }
    Label13->setEnabled(true);
    const int k = sectionAt(at.x(), at.y());
    if (k > 0) {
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
