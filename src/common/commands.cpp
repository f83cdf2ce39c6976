#include "common/commands.h"

#include "common/dragging.h"
#include "common/pixeldraw.h"
#include "common/looks.h"
#include "common/style.h"
#include "common/twips.h"
#include "common/vbcolor.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

// ---------------------------------------------------------------- keyboard

namespace {

QAccessibleActionInterface *PressActions(const QWidget *control)
{
    if (!control)
        return nullptr;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(control));
    QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return nullptr;
    return actions;
}

// A click on one of these signals makes the label a command the keyboard reaches.
template <class Label> void TakeTabFocusFor(Label *label, const QMetaMethod &signal)
{
    if ((signal == QMetaMethod::fromSignal(&Label::clicked)) && label->focusPolicy() == Qt::NoFocus)
        label->setFocusPolicy(Qt::TabFocus);
}

// The keys of a focused command label: Space, Enter and Return press it. The
// shortcut override keeps a default command of the window from
// taking Enter while a command has the focus.
bool CommandKeyEvent(QWidget *label, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!IsPressKey(key) || !OffersPress(label))
            return false;
        event->accept();
        if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
            PressCommand(label);  // may close the window: nothing after this
        return true;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        label->update();
        return false;
    default:
        return false;
    }
}

} // namespace

void PressCommand(QWidget *control)
{
    if (QAccessibleActionInterface *actions = PressActions(control))
        actions->doAction(QAccessibleActionInterface::pressAction());
}

bool OffersPress(const QWidget *control)
{
    return control && control->isEnabled() && PressActions(control);
}

bool IsKeyCommand(const QWidget *w)
{
    if (!w)
        return false;
    if (qobject_cast<const QAbstractButton *>(w))
        return true;
    return dynamic_cast<const CommandControl *>(w) && OffersPress(w);
}

bool IsPressKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    return mods == Qt::NoModifier && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter);
}

QPoint KeyPopupPlace(const QWidget *control)
{
    return control ? control->mapToGlobal(QPoint(0, control->height())) : QPoint();
}

void ShowKeyboardFocus(QWidget *window)
{
    if (window && !window->testAttribute(Qt::WA_KeyboardFocusChange)) {
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        if (QWidget *focus = window->focusWidget())
            focus->update();
    }
}

// ---------------------------------------------------------------- TwipLabel

TwipLabel::TwipLabel(QWidget *parent) : QLabel(parent), TwipGeometry(this)
{
    setMouseTracking(true);
    setFrameStyle(QFrame::NoFrame);
    InstallCommandAccessibility();
}

bool TwipLabel::event(QEvent *event)
{
    if (CommandKeyEvent(this, event))
        return true;
    return QLabel::event(event);
}

void TwipLabel::connectNotify(const QMetaMethod &signal)
{
    QLabel::connectNotify(signal);
    TakeTabFocusFor(this, signal);
    // The other ways it works as a command (isCommand) make it one for the keyboard too.
    if ((signal == QMetaMethod::fromSignal(&TwipLabel::doubleClicked)
         || signal == QMetaMethod::fromSignal(&TwipLabel::boxDropped))
        && focusPolicy() == Qt::NoFocus)
        setFocusPolicy(Qt::TabFocus);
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

void TwipLabel::setText(const QString &text)
{
    QLabel::setText(text);
    emit changed();
}

void TwipLabel::setBackColor(uint colour)
{
    m_back = colour;
    setTransparent(false);
}

void TwipLabel::setTransparent(bool on)
{
    m_transparent = on;
    // Filled, the label hides whatever lies beneath it: the toolkit then draws
    // none of that, on the screen or into a printout.
    setAttribute(Qt::WA_OpaquePaintEvent, !on);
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
    setFont(PointFont(family, points, bold, italic));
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
        DrawPixelFrame(p, rect(), QColor(0, 0, 0));
    }
    if (hasFocus())
        PaintFocusFrame(this);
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

// ---------------------------------------------------------------- ClickLabel

ClickLabel::ClickLabel(QWidget *parent, const QString &objectName) : QLabel(parent)
{
    setObjectName(objectName);
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground, false);
    InstallCommandAccessibility();
}

bool ClickLabel::isCommand() const { return isSignalConnected(QMetaMethod::fromSignal(&ClickLabel::clicked)); }

bool ClickLabel::event(QEvent *event)
{
    if (CommandKeyEvent(this, event))
        return true;
    return QLabel::event(event);
}

void ClickLabel::connectNotify(const QMetaMethod &signal)
{
    QLabel::connectNotify(signal);
    TakeTabFocusFor(this, signal);
}

void ClickLabel::setBorderStyle(int style)
{
    if (m_borderStyle == style)
        return;
    m_borderStyle = style;
    // The frame takes the place a one-pixel QFrame box would; it is drawn here
    // so that it stays whole at every scale.
    const int m = style == 1 ? 1 : 0;
    setContentsMargins(m, m, m, m);
    update();
}

void ClickLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (m_borderStyle == 1) {
        QPainter p(this);
        DrawPixelFrame(p, rect(), palette().color(foregroundRole()));
    }
    if (hasFocus())
        PaintFocusFrame(this);
}

void ClickLabel::setHand(bool hand)
{
    if (hand)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void ClickLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (m_hoverFrame && m_borderStyle != 1)
        setBorderStyle(1);
    emit hovered();
    // Handled here: the window below must not see it, or it would take the frame off again.
    event->accept();
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click && isEnabled())
        emit clicked();
}

// ---------------------------------------------------------------- dialog labels

TwipLabel *DialogLabel(QWidget *parent, const QString &name, const QString &caption, float left, float top,
                       float width, float height, uint fore, const QString &family, double points, bool bold)
{
    auto *label = new TwipLabel(name, caption, left, top, width, height, parent);
    label->setForeColor(fore);
    label->setFontSpec(family, points, bold);
    return label;
}

TwipLabel *CommandLabel(QWidget *parent, const QString &name, const QString &caption, const QString &tip,
                        float left, float top, float width, float height, uint fore, uint back)
{
    auto *label = DialogLabel(parent, name, caption, left, top, width, height, fore, QStringLiteral("Arial"), 8.25);
    label->setBackColor(back);
    label->setBorderStyle(1);
    label->setAlignment(Qt::AlignCenter);
    label->setToolTip(tip);
    label->setCursor(Qt::PointingHandCursor);
    label->setProperty("HoverMark", 0);
    QObject::connect(label, &TwipLabel::mouseMoved, label, [label] { SetHoverMark(label, true); });
    return label;
}

void SetHoverMark(TwipLabel *label, bool on)
{
    if (!label || label->property("HoverMark").toInt() == (on ? 1 : 0))
        return;
    label->setProperty("HoverMark", on ? 1 : 0);
    // The mark: the caption turns bold while the pointer is over the label.
    QFont f = label->font();
    f.setBold(on);
    label->setFont(f);
}
