/*
 * Builds the twip-placed labels and commands that windows use, and the keyboard helpers for
 * commands. CaptionLooks keeps a widget's colour numbers and transparency. TwipLabel and
 * TwipCommand each paint that back first (TwipCommand through CommandButton's paintBack hook),
 * then the caption, then a one-pixel frame for BorderStyle 1. Both report mouse moves as
 * mouseMoved with the position in twips and keep presses from the window beneath. The dialog
 * helpers create a control and then set its fore colour and font; CommandLabel adds a back colour,
 * a frame, centring and a bold hover mark that the pointer switches on.
 */
#include "common/commands.h"

#include "common/dragging.h"
#include "common/pixeldraw.h"
#include "common/looks.h"
#include "common/twips.h"
#include "common/vbcolor.h"

#include <QAbstractButton>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

// ---------------------------------------------------------------- keyboard

bool IsKeyCommand(const QWidget *w) { return qobject_cast<const QAbstractButton *>(w); }

QPoint KeyPopupPlace(const QWidget *control)
{
    // With no control this gives the null point; otherwise the point just below the control's left
    // edge, since y equals its height.
    return control ? control->mapToGlobal(QPoint(0, control->height())) : QPoint();
}

void ShowKeyboardFocus(QWidget *window)
{
    // Only the first call changes anything; repainting the focused widget makes its focus frame
    // appear at once rather than at its next paint.
    if (window && !window->testAttribute(Qt::WA_KeyboardFocusChange)) {
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        if (QWidget *focus = window->focusWidget())
            focus->update();
    }
}

// ---------------------------------------------------------------- CaptionLooks

void CaptionLooks::setBackColor(uint colour)
{
    m_back = colour;
    // A back colour only shows once the widget is opaque, so setting one always turns transparency
    // off.
    setTransparent(false);
}

void CaptionLooks::setTransparent(bool on)
{
    m_transparent = on;
    // Filled, it hides whatever lies beneath it: the toolkit then draws none
    // of that, on the screen or into a printout.
    m_widget->setAttribute(Qt::WA_OpaquePaintEvent, !on);
    m_widget->update();
}

void CaptionLooks::setForeColor(uint colour)
{
    m_fore = colour;
    QPalette p = m_widget->palette();
    p.setColor(QPalette::WindowText, VbColor(colour));
    // The disabled caption keeps its own hue, only darker (darker(140) divides its brightness by
    // 1.4).
    p.setColor(QPalette::Disabled, QPalette::WindowText, VbColor(colour).darker(140));
    m_widget->setPalette(p);
}

void CaptionLooks::setFontSpec(const QString &family, double points, bool bold, bool italic)
{
    m_widget->setFont(PointFont(family, points, bold, italic));
}

void CaptionLooks::fillBack(QPainter &p) const
{
    // Transparent, the default, paints nothing here, leaving what lies beneath.
    if (!m_transparent)
        p.fillRect(m_widget->rect(), VbColor(m_back));
}

// ---------------------------------------------------------------- TwipLabel

TwipLabel::TwipLabel(QWidget *parent) : QLabel(parent), TwipGeometry(this), CaptionLooks(this)
{
    setMouseTracking(true);
    setFrameStyle(QFrame::NoFrame);
}

TwipLabel::TwipLabel(const QString &name, const QString &caption, float left, float top, float width,
                     float height, QWidget *parent)
    : TwipLabel(parent)
{
    setObjectName(name);
    // QLabel's own setText, so that building a label raises no changed().
    QLabel::setText(caption);
    place(left, top, width, height);
}

void TwipLabel::setText(const QString &text)
{
    QLabel::setText(text);
    emit changed();
}

void TwipLabel::setBorderStyle(int style)
{
    if (m_border == style)
        return;
    m_border = style;
    update();
}

void TwipLabel::paintEvent(QPaintEvent *event)
{
    {
        // Scoped so this painter ends before QLabel::paintEvent opens its own on the same widget.
        QPainter p(this);
        fillBack(p);
    }
    QLabel::paintEvent(event);
    if (m_border == 1) {
        QPainter p(this);
        // Painted after the caption, so the black frame lies over its edge.
        DrawPixelFrame(p, rect(), QColor(0, 0, 0));
    }
}

// A caption keeps its presses and releases from the window beneath.
void TwipLabel::mousePressEvent(QMouseEvent *event) { event->accept(); }

void TwipLabel::mouseReleaseEvent(QMouseEvent *event) { event->accept(); }

void TwipLabel::mouseMoveEvent(QMouseEvent *event)
{
    // The pixel position is scaled by TwipsPerPixel so that listeners get the same units the
    // control is placed in.
    emit mouseMoved(event->buttons(), event->position() * TwipsPerPixel);
    event->accept();
}

void TwipLabel::mouseDoubleClickEvent(QMouseEvent *event) { event->accept(); }

// ---------------------------------------------------------------- TwipCommand

TwipCommand::TwipCommand(QWidget *parent) : CommandButton(parent), TwipGeometry(this), CaptionLooks(this)
{
    // With a frame colour given, BorderStyle 1 draws black over the caption's edge and leaves the
    // contents margins at zero.
    setFrameColour(QColor(0, 0, 0));
}

TwipCommand::TwipCommand(const QString &name, const QString &caption, float left, float top, float width,
                         float height, QWidget *parent)
    : TwipCommand(parent)
{
    setObjectName(name);
    // CommandButton's setText, so that building a command raises no changed().
    CommandButton::setText(caption);
    place(left, top, width, height);
}

void TwipCommand::setText(const QString &text)
{
    CommandButton::setText(text);
    emit changed();
}

void TwipCommand::paintBack(QPainter &p) { fillBack(p); }

void TwipCommand::mouseMoveEvent(QMouseEvent *event)
{
    // Raised before CommandButton's handling, which may switch the hover frame on and accepts the
    // event.
    emit mouseMoved(event->buttons(), event->position() * TwipsPerPixel);
    CommandButton::mouseMoveEvent(event);
}

// Not a second press: a double click runs the command once.
void TwipCommand::mouseDoubleClickEvent(QMouseEvent *event) { event->accept(); }

bool TwipCommand::takesBox(QDropEvent *event) const
{
    // Only a drag carrying the box format is taken, and only while box drops are on; any other is
    // ignored, so no drop is offered.
    if (m_acceptBoxes && event->mimeData()->hasFormat(BoxDragMimeType)) {
        event->acceptProposedAction();
        return true;
    }
    event->ignore();
    return false;
}

void TwipCommand::dragEnterEvent(QDragEnterEvent *event) { takesBox(event); }

void TwipCommand::dragMoveEvent(QDragMoveEvent *event) { takesBox(event); }

void TwipCommand::dropEvent(QDropEvent *event)
{
    if (!takesBox(event))
        return;
    // The dragged widget itself when the source widget is known; otherwise the box is looked up by
    // the object name the drag carries, in this command's window. When neither finds one, no
    // signal is raised.
    QWidget *box = qobject_cast<QWidget *>(event->source());
    if (!box && window()) {
        const QString name = QString::fromUtf8(event->mimeData()->data(BoxDragMimeType));
        box = window()->findChild<QWidget *>(name);
    }
    if (box)
        emit boxDropped(box);
}

// ---------------------------------------------------------------- dialog labels

namespace {

template <class Control>
Control *DialogControl(QWidget *parent, const QString &name, const QString &caption, float left, float top,
                       float width, float height, uint fore, const QString &family, double points, bool bold)
{
    auto *control = new Control(name, caption, left, top, width, height, parent);
    control->setForeColor(fore);
    control->setFontSpec(family, points, bold);
    return control;
}

}  // namespace

TwipLabel *DialogLabel(QWidget *parent, const QString &name, const QString &caption, float left, float top,
                       float width, float height, uint fore, const QString &family, double points, bool bold)
{
    return DialogControl<TwipLabel>(parent, name, caption, left, top, width, height, fore, family, points, bold);
}

TwipCommand *DialogCommand(QWidget *parent, const QString &name, const QString &caption, float left, float top,
                           float width, float height, uint fore, const QString &family, double points, bool bold)
{
    return DialogControl<TwipCommand>(parent, name, caption, left, top, width, height, fore, family, points, bold);
}

TwipCommand *CommandLabel(QWidget *parent, const QString &name, const QString &caption, const QString &tip,
                          float left, float top, float width, float height, uint fore, uint back)
{
    // Takes DialogCommand's default font, Arial at 8.25 points.
    auto *command = DialogCommand(parent, name, caption, left, top, width, height, fore);
    command->setBackColor(back);
    command->setBorderStyle(1);
    command->setAlignment(Qt::AlignCenter);
    command->setToolTip(tip);
    command->setCursor(Qt::PointingHandCursor);
    // Starts at 0, so the first mouse move over the command turns the mark on.
    command->setProperty("HoverMark", 0);
    // Runs on every mouse move, but SetHoverMark returns at once while the mark is already on.
    QObject::connect(command, &TwipCommand::mouseMoved, command, [command] { SetHoverMark(command, true); });
    return command;
}

void SetHoverMark(TwipCommand *command, bool on)
{
    // A null command, or a mark already in the asked state, changes nothing, so repeated moves do
    // not reset the font.
    if (!command || command->property("HoverMark").toInt() == (on ? 1 : 0))
        return;
    command->setProperty("HoverMark", on ? 1 : 0);
    // The mark: the caption turns bold while the pointer is over the command.
    QFont f = command->font();
    f.setBold(on);
    command->setFont(f);
}
