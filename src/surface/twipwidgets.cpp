#include "surface/twipwidgets.h"

#include "common/twips.h"
#include "common/vbcolor.h"
#include "surface/schemewindow.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

void TwipRect::apply(QWidget *w) const
{
    w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), std::max(0, TwipsToPixels(width)),
                   std::max(0, TwipsToPixels(height)));
}

static QFont FontOf(const QString &family, double points, bool bold, bool italic)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// ---------------------------------------------------------------- TwipLabel

TwipLabel::TwipLabel(QWidget *parent) : QLabel(parent)
{
    setMouseTracking(true);
    setFrameStyle(QFrame::NoFrame);
    InstallCommandAccessibility();
}

bool TwipLabel::isCommand() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&TwipLabel::clicked))
           || isSignalConnected(QMetaMethod::fromSignal(&TwipLabel::doubleClicked))
           || isSignalConnected(QMetaMethod::fromSignal(&TwipLabel::boxDropped));
}

TwipLabel::TwipLabel(const QString &name, const QString &caption, float left, float top, float width,
                     float height, QWidget *parent)
    : TwipLabel(parent)
{
    setObjectName(name);
    QLabel::setText(caption);
    place(left, top, width, height);
}

void TwipLabel::setLeft(float v) { m_rect.left = v; m_rect.apply(this); }
void TwipLabel::setTop(float v) { m_rect.top = v; m_rect.apply(this); }
void TwipLabel::setWidth_(float v) { m_rect.width = v; m_rect.apply(this); }
void TwipLabel::setHeight_(float v) { m_rect.height = v; m_rect.apply(this); }
void TwipLabel::move(float left, float top)
{
    m_rect.left = left;
    m_rect.top = top;
    m_rect.apply(this);
}
void TwipLabel::place(float left, float top, float width, float height)
{
    m_rect = {left, top, width, height};
    m_rect.apply(this);
}

void TwipLabel::setText(const QString &text)
{
    QLabel::setText(text);
    emit changed();
}

void TwipLabel::setBackColor(uint colour)
{
    m_back = colour;
    m_transparent = false;
    update();
}

void TwipLabel::setTransparent(bool on)
{
    m_transparent = on;
    update();
}

void TwipLabel::setForeColor(uint colour)
{
    m_fore = colour;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, VbColor(colour));
    p.setColor(QPalette::Disabled, QPalette::WindowText, VbColor(colour).darker(140));
    setPalette(p);
}

void TwipLabel::setBorderStyle(int style)
{
    if (m_border == style)
        return;
    m_border = style;
    update();
}

void TwipLabel::setFontSpec(const QString &family, double points, bool bold, bool italic)
{
    setFont(FontOf(family, points, bold, italic));
}

void TwipLabel::paintEvent(QPaintEvent *event)
{
    {
        QPainter p(this);
        if (!m_transparent)
            p.fillRect(rect(), VbColor(m_back));
    }
    QLabel::paintEvent(event);
    if (m_border == 1) {
        QPainter p(this);
        p.setPen(QPen(QColor(0, 0, 0), 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TwipLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressInside = event->button() == Qt::LeftButton;
    emit pressed(event->button(), event->position() * TwipsPerPixel, event->globalPosition().toPoint());
    event->accept();
}

void TwipLabel::mouseReleaseEvent(QMouseEvent *event)
{
    emit released(event->button());
    const bool click = m_pressInside && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressInside = false;
    event->accept();
    if (click && isEnabled())
        emit clicked();
}

void TwipLabel::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved(event->buttons(), event->position() * TwipsPerPixel);
    event->accept();
}

void TwipLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit doubleClicked();
    event->accept();
}

void TwipLabel::dragEnterEvent(QDragEnterEvent *event)
{
    if (m_acceptBoxes && event->mimeData()->hasFormat(BoxDragMimeType))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TwipLabel::dragMoveEvent(QDragMoveEvent *event)
{
    if (m_acceptBoxes && event->mimeData()->hasFormat(BoxDragMimeType))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TwipLabel::dropEvent(QDropEvent *event)
{
    if (!m_acceptBoxes || !event->mimeData()->hasFormat(BoxDragMimeType)) {
        event->ignore();
        return;
    }
    QWidget *box = qobject_cast<QWidget *>(event->source());
    if (!box && window()) {
        const QString name = QString::fromUtf8(event->mimeData()->data(BoxDragMimeType));
        box = window()->findChild<QWidget *>(name);
    }
    event->acceptProposedAction();
    if (box)
        emit boxDropped(box);
}

// ---------------------------------------------------------------- TwipLineEdit

TwipLineEdit::TwipLineEdit(QWidget *parent) : QLineEdit(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
}

TwipLineEdit::TwipLineEdit(const QString &name, float left, float top, float width, float height, QWidget *parent)
    : TwipLineEdit(parent)
{
    setObjectName(name);
    place(left, top, width, height);
}

void TwipLineEdit::setLeft(float v) { m_rect.left = v; m_rect.apply(this); }
void TwipLineEdit::setTop(float v) { m_rect.top = v; m_rect.apply(this); }
void TwipLineEdit::setWidth_(float v) { m_rect.width = v; m_rect.apply(this); }
void TwipLineEdit::setHeight_(float v) { m_rect.height = v; m_rect.apply(this); }
void TwipLineEdit::place(float left, float top, float width, float height)
{
    m_rect = {left, top, width, height};
    m_rect.apply(this);
}

void TwipLineEdit::setBackColor(uint colour)
{
    m_back = colour;
    applyColours();
}

void TwipLineEdit::setForeColor(uint colour)
{
    m_fore = colour;
    applyColours();
}

void TwipLineEdit::applyColours()
{
    QPalette p = palette();
    p.setColor(QPalette::Base, VbColor(m_back));
    p.setColor(QPalette::Text, VbColor(m_fore));
    setPalette(p);
}

void TwipLineEdit::setFontSpec(const QString &family, double points, bool bold, bool italic)
{
    setFont(FontOf(family, points, bold, italic));
}

// ---------------------------------------------------------------- TwipLine

TwipLine::TwipLine(const QString &name, float x1, float y1, float x2, float y2, uint colour, bool dotted,
                   QWidget *parent)
    : QWidget(parent), m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2), m_colour(colour), m_dotted(dotted)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    relayout();
}

void TwipLine::relayout()
{
    const int x1 = TwipsToPixels(std::min(m_x1, m_x2)), x2 = TwipsToPixels(std::max(m_x1, m_x2));
    const int y1 = TwipsToPixels(std::min(m_y1, m_y2)), y2 = TwipsToPixels(std::max(m_y1, m_y2));
    setGeometry(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    update();
}

void TwipLine::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QPen pen(VbColor(m_colour), 1, m_dotted ? Qt::DotLine : Qt::SolidLine);
    p.setPen(pen);
    const bool down = (m_x2 - m_x1) * (m_y2 - m_y1) >= 0;
    if (down)
        p.drawLine(0, 0, width() - 1, height() - 1);
    else
        p.drawLine(0, height() - 1, width() - 1, 0);
}
