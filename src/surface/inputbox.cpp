#include "surface/inputbox.h"

#include "surface/boxscheme.h"

#include "common/interaction.h"
#include "common/vbcolor.h"

#include "formula/formulastore.h"

#include <QDropEvent>
#include <QKeyEvent>

namespace {

// Keys that only move on, copy or select: they are not the first key of the
// first-key rule, so a keyboard user can leave or copy a value without losing
// it. A closed list; every other key, editing chords and arrows included,
// still empties the box first.
bool KeepsTheText(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:  // the Meta key as X reports it
    case Qt::Key_Super_R:
        return true;  // pressed alone
    case Qt::Key_Tab:
        return mods == Qt::NoModifier || mods == Qt::ShiftModifier;
    case Qt::Key_Backtab:
    case Qt::Key_F6:
    case Qt::Key_F10:
        return mods == Qt::NoModifier || mods == Qt::ShiftModifier;
    case Qt::Key_Menu:
    case Qt::Key_Escape:
        return mods == Qt::NoModifier;
    case Qt::Key_C:
    case Qt::Key_Insert:
    case Qt::Key_A:
        return mods == Qt::ControlModifier;
    default:
        return false;
    }
}

} // namespace

InputBox::InputBox(int n, QWidget *parent) : BoxLine(WidenPast, parent), m_number(n)
{
    setObjectName(QStringLiteral("T%1").arg(n));
    SetUpBoxLine(this, QStringLiteral("Arial Narrow"));
    setToolTip(QStringLiteral("Input %1").arg(n));
    setAccessibleName(QStringLiteral("Input %1").arg(n));
    // Never placed, the box waits hidden under the tool strip, where no band can
    // start: four rows at tops 120, 240, 360 and 480, columns 240 twips apart.
    setFace(240.0f * float((n - 1) / 4), 120.0f + 120.0f * float((n - 1) % 4), 1215, 375, VbWhite, VbBlack);
    setAcceptDrops(false);
    hide();
}

void InputBox::changed() { Solve(); }

void InputBox::keyPressEvent(QKeyEvent *event)
{
    if (KeepsTheText(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // First-key rule: the first key after the focus came replaces the content.
    qint16 &count = SchemeKeyCount(this);
    if (count < 32767)
        ++count; // held at the top: never back to 0 while the box keeps the focus
    if (count == 1)
        setText(QString());

    // Comma filter.
    if (event->text() == QLatin1String(",")) {
        event->accept();
        ui().message(QStringLiteral("Do not use a comma"), QStringLiteral("Tallory"));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void InputBox::contextPopup(QContextMenuEvent *event)
{
    // The right button opens nothing here: its press and release are the box's
    // click. The keyboard's request opens the scheme's own popup at the box.
    if (event->reason() != QContextMenuEvent::Mouse)
        SchemeKeyPopup(this);
}

void InputBox::focusOutEvent(QFocusEvent *event)
{
    if (MovesToAnotherControl(event))
        SchemeKeyCount(this) = 0;
    QLineEdit::focusOutEvent(event);
}

void InputBox::mousePressEvent(QMouseEvent *event)
{
    // The left button starts a drag; it focuses the box only as a click.
    if (event->button() != Qt::LeftButton)
        setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton)
        m_press.pressLeft(event);
    else if (event->button() == Qt::RightButton)
        m_press.rightHeld = true;
    event->accept();
}

void InputBox::mouseMoveEvent(QMouseEvent *event)
{
    m_press.dragOnMove(this, event);
    event->accept();
}

void InputBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_press.release(this, event))
        emit clicked(m_number);
    event->accept();
}
