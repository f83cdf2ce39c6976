// The bare surface of the scheme window: the band, the cross, the two popups,
// and the hover frames of the toolbar images.
#include "common/interaction.h"
#include "common/keyregions.h"
#include "common/commands.h"
#include "common/pixeldraw.h"
#include "common/twips.h"
#include "common/vbcolor.h"
#include "surface/answerbox.h"
#include "surface/inputbox.h"
#include "surface/schemenotices.h"
#include "surface/schemewindow.h"
#include "surface/sharedcontrols.h"
#include "surface/twipwidgets.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

bool SchemeWindow::IsInSelection(const QWidget *box) const
{
    if (!box)
        return false;
    const SchemeBox *b = AsSchemeBox(box);
    const float left = b ? b->Left() : 0.0f, top = b ? b->Top() : 0.0f;
    return SelStartX <= left && left < SelEndX && SelStartY <= top && top < SelEndY;
}

// No control of the window covers this point (lines and rectangles do not count).
bool SchemeWindow::onBareSurface(const QPoint &pixelPos) const
{
    return rect().contains(pixelPos) && childAt(pixelPos) == nullptr;
}

// The one-pixel outline that a band over r covers.
static QRegion BandOutline(const QRect &r)
{
    QRegion outline;
    outline += QRect(r.left(), r.top(), r.width() + 1, 1);
    outline += QRect(r.left(), r.bottom() + 1, r.width() + 1, 1);
    outline += QRect(r.left(), r.top(), 1, r.height() + 1);
    outline += QRect(r.right() + 1, r.top(), 1, r.height() + 1);
    return outline;
}

void SchemeWindow::drawBand()
{
    const QRect old = m_bandShown ? m_bandRect : QRect();
    m_bandRect = QRectF(QPointF(SelStartX / TwipsPerPixel, SelStartY / TwipsPerPixel),
                        QPointF(SelEndX / TwipsPerPixel, SelEndY / TwipsPerPixel))
                     .normalized()
                     .toRect();
    m_bandShown = true;
    // At once, so that the band on the screen is always the one from the press to the pointer.
    repaint(BandOutline(old) + BandOutline(m_bandRect));
}

void SchemeWindow::eraseBand()
{
    if (!m_bandShown)
        return;
    m_bandShown = false;
    update(BandOutline(m_bandRect));
}

void SchemeWindow::pressStep(Qt::MouseButton button, float x, float y, const QPoint &globalPos)
{
    // A band left from an earlier gesture goes: only the band of the held button shows.
    eraseBand();
    SelStartX = x;
    SelStartY = y;
    MouseHeld = true;
    if (button == Qt::RightButton) {
        // The chosen command may close this window while the popup is open.
        const QPointer<SchemeWindow> self(this);
        ui().popup(mnuPopup, globalPos);
        if (!self)
            return;
        // The popup ends the press: no band and no release step follow.
        MouseHeld = false;
        return;
    }
    if (button == Qt::LeftButton)
        cross->move(x - 80, y - 130);
}

void SchemeWindow::moveStep(Qt::MouseButtons, float x, float y)
{
    HoverFormula.clear();
    for (TwipCommand *im : {Image3, Image2, Image1, Image4, Image6, Image5})
        im->setBorderStyle(0);
    if (Label13)
        Label13->setText(QString());
    recolourBoxes(InputMovedColor, AnswerColor);
    SelEndX = x;
    SelEndY = y;
    if (MouseHeld)
        drawBand();
}

void SchemeWindow::releaseStep(Qt::MouseButton button, float, float, const QPoint &globalPos)
{
    MouseHeld = false;
    if (Shared().Text1)
        Shared().Text1->setFocus(Qt::OtherFocusReason);
    if (SelEndX > SelStartX + 200 && SelEndY > SelStartY + 200 && button == Qt::LeftButton) {
        // The band stays drawn while its items work on it; an item may close the window.
        const QPointer<SchemeWindow> self(this);
        m_operateOpen = true;
        ui().popup(mnuOperate, globalPos);
        if (self)
            m_operateOpen = false;
    }
}

void SchemeWindow::keyPopup(QWidget *at)
{
    const QPointer<SchemeWindow> self(this);
    const bool onBand = m_bandShown && (at == this || IsInSelection(at));
    QPoint place;
    if (at != this)
        place = KeyPopupPlace(at);
    else if (m_bandShown)
        place = mapToGlobal(m_bandRect.bottomLeft());
    else
        place = cross->mapToGlobal(QPoint(0, cross->height()));
    if (onBand) {
        m_operateOpen = true;
        ui().popup(mnuOperate, place);
        if (self)
            m_operateOpen = false;
    } else {
        ui().popup(mnuPopup, place);
    }
}

void SchemeWindow::clickStep()
{
    recolourBoxes(VbWhite, AnswerColor);
    eraseBand();
}

void SchemeWindow::recolourBoxes(uint inputBack, uint answerBack)
{
    for (int n = 1; n <= 60; ++n)
        if (T[n])
            T[n]->recolourBack(inputBack);
    for (int n = 1; n <= 12; ++n)
        if (A[n])
            A[n]->recolourBack(answerBack);
}

void SchemeWindow::clearAllInputs()
{
    for (int n = 1; n <= 60; ++n)
        if (T[n])
            T[n]->setText(QStringLiteral("0"));
}

void SchemeWindow::clearAllAnswers()
{
    for (int n = 1; n <= 12; ++n)
        if (A[n])
            A[n]->setText(QStringLiteral("0"));
}

void SchemeWindow::toolsHover()
{
    for (TwipCommand *im : {Image1, Image2, Image3, Image4, Image5, Image6})
        im->setBorderStyle(0);
    emit SchemeNotices().toolbarFramesClearRequested();
}

// ---------------------------------------------------------------- Qt events

void SchemeWindow::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (!onBareSurface(pos)) {
        event->ignore();
        return;
    }
    event->accept();
    m_surfacePress = event->button() != Qt::RightButton;
    m_pressButton = event->button();
    if (event->button() == Qt::RightButton) {
        // The popup opens from the context-menu request, which a press sent
        // straight to the window does not bring: the press asks for it at once.
        QContextMenuEvent request(QContextMenuEvent::Mouse, pos, event->globalPosition().toPoint(), event->modifiers());
        const QPointer<SchemeWindow> self(this);
        QCoreApplication::sendEvent(this, &request);
        if (self)
            m_pressAsked = true;
        return;
    }
    pressStep(event->button(), float(PixelsToTwips(event->position().x())),
              float(PixelsToTwips(event->position().y())), event->globalPosition().toPoint());
}

void SchemeWindow::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    if (event->reason() == QContextMenuEvent::Mouse) {
        // The one the window sends after a right press that has opened the popup already.
        if (event->spontaneous() && m_pressAsked) {
            m_pressAsked = false;
            return;
        }
        // The surface's popup at the pointer; a control's right button is its own.
        if (onBareSurface(event->pos()))
            pressStep(Qt::RightButton, float(PixelsToTwips(event->pos().x())), float(PixelsToTwips(event->pos().y())),
                      event->globalPos());
        return;
    }
    // The keyboard's: the scheme itself, or a control that has no popup of its own.
    QWidget *focus = QApplication::focusWidget();
    keyPopup(focus && isAncestorOf(focus) ? focus : this);
}

void SchemeWindow::mouseMoveEvent(QMouseEvent *event)
{
    // While a press that began on the surface lasts, every move is the surface's;
    // otherwise only moves over the bare surface are (not those a control passed on).
    if (!m_surfacePress && !onBareSurface(event->position().toPoint())) {
        event->ignore();
        return;
    }
    event->accept();
    moveStep(event->buttons(), float(PixelsToTwips(event->position().x())),
             float(PixelsToTwips(event->position().y())));
}

void SchemeWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_surfacePress || event->button() != m_pressButton) {
        event->ignore();
        return;
    }
    event->accept();
    m_surfacePress = false;
    const QPoint pos = event->position().toPoint();
    const Qt::MouseButton button = event->button();
    const QPointer<SchemeWindow> self(this);
    releaseStep(button, float(PixelsToTwips(event->position().x())), float(PixelsToTwips(event->position().y())),
                event->globalPosition().toPoint());
    // The Operate popup's command may have closed the window.
    if (!self)
        return;
    // A left press and release on the bare surface is a click of the surface.
    if (button == Qt::LeftButton && !m_closing && onBareSurface(pos))
        clickStep();
}

void SchemeWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!m_bandShown)
        return;
    if (!MouseHeld && !m_operateOpen) {
        // A repaint over a band that nobody drags any more takes all of it away.
        const QRegion outline = BandOutline(m_bandRect);
        if (event->region().intersects(outline)) {
            m_bandShown = false;
            const QRegion rest = outline - event->region();
            if (!rest.isEmpty())
                update(rest);
            return;
        }
    }
    QPainter p(this);
    DrawPixelFrame(p, m_bandRect.adjusted(0, 0, 1, 1), VbColor(BandColor));
}

void SchemeWindow::keyPressEvent(QKeyEvent *event)
{
    // The Menu key and Shift+F10 that no control took ask the control that has
    // the keyboard for its popup. Qt 6.4 makes that request itself only for the
    // Menu key on X and Wayland, and before the key: the popup open then takes
    // the key. Shift+F10, and keys sent straight to a control, bring none.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Menu && mods == Qt::NoModifier)
        || (event->key() == Qt::Key_F10 && mods == Qt::ShiftModifier)) {
        event->accept();
        QWidget *focus = QApplication::focusWidget();
        QWidget *at = focus && (focus == this || isAncestorOf(focus)) ? focus : this;
        const QPoint inside = at->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, inside, at->mapToGlobal(inside), event->modifiers());
        QCoreApplication::sendEvent(at, &request);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool SchemeWindow::focusNextPrevChild(bool next)
{
    // Tab goes round the boxes (and the heading) in their order, as it always
    // has; the commands of the toolbar are reached by F6 and the arrow keys.
    QList<QWidget *> fields;
    for (QWidget *w : FocusTakersIn(this))
        if (CanTakeKeyboard(w) && !IsKeyCommand(w))
            fields << w;
    if (fields.isEmpty())
        return QWidget::focusNextPrevChild(next);
    QWidget *focus = QApplication::focusWidget();
    int i = int(fields.indexOf(focus));
    if (i < 0) {
        // From a command: on to the box that had the focus last, else the first.
        QWidget *last = focusWidget();
        i = int(fields.indexOf(last));
        if (i >= 0) {
            last->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
        i = next ? -1 : 0;
    }
    const int n = int(fields.size());
    fields[((i + (next ? 1 : -1)) % n + n) % n]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
