/*
 * Builds the program's widgets on twip positions and gives them keyboard, mouse and drag
 * behaviour, plus drawing that stays whole on device pixels. TwipLabel and ClickLabel become
 * commands once their signals are connected: they take tab focus, CommandKeyEvent turns Space,
 * Enter and Return into an accessibility press, and their paintEvent adds a focus ring through
 * PaintFocusFrame. TitleDrag lets a strip carry its window, handing the move to the compositor on
 * Wayland and otherwise moving by twip offsets, while MoveActiveControl attaches a self-deleting
 * ControlMover for one drag. Frames, lines and dots are filled as rectangles snapped through
 * DeviceGrid; the rest sets palettes, fonts, pictures and a number-field validator.
 */
#include "common/widgetkit.h"

#include "common/numbers.h"
#include "common/picturekeeper.h"
#include "common/registries.h"
#include "common/twips.h"
#include "common/vbcolor.h"

#include <QAbstractScrollArea>
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QDropEvent>
#include <QApplication>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>
#include <QWindow>

#include <cmath>

// The size is set with setPointSizeF, so fractional sizes such as 8.25 points are kept rather than
// rounded to whole points.
QFont PointFont(const QString &face, double points, bool bold, bool italic)
{
    QFont font(face);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void TwipRect::apply(QWidget *w) const
{
    // Width and height are clamped at 0 pixels; left and top pass through unclamped, so a widget
    // may sit partly outside its parent.
    w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), std::max(0, TwipsToPixels(width)),
                   std::max(0, TwipsToPixels(height)));
}

void TwipGeometry::place(float left, float top, float width, float height)
{
    // The twip rectangle is stored before it is applied, so m_rect keeps the unrounded twips while
    // the widget receives rounded pixels.
    m_rect = {left, top, width, height};
    m_rect.apply(m_widget);
}

// ---------------------------------------------------------------- keyboard

namespace {

// Yields the widget's accessibility actions only when they include the press action; a null
// control, a missing interface or no press all give null, which makes PressCommand a no-op and
// OffersPress false.
QAccessibleActionInterface *PressActions(const QWidget *control)
{
    if (!control)
        return nullptr;
    // queryAccessibleInterface takes a non-const object, hence the const_cast.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(control));
    QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return nullptr;
    return actions;
}

// A click on one of these signals makes the label a command the keyboard reaches.
template <class Label> void TakeTabFocusFor(Label *label, const QMetaMethod &signal)
{
    // Only the clicked signal counts here, and only a NoFocus policy is raised to TabFocus, so a
    // policy set elsewhere is left alone.
    if ((signal == QMetaMethod::fromSignal(&Label::clicked)) && label->focusPolicy() == Qt::NoFocus)
        label->setFocusPolicy(Qt::TabFocus);
}

// The keys of a focused command label: Space, Enter and Return press it. The
// shortcut override keeps a default command of the window (DefaultOnEnter) from
// taking Enter while a command has the focus.
bool CommandKeyEvent(QWidget *label, QEvent *event)
{
    // Accepting the ShortcutOverride makes Qt deliver the key to the label as a KeyPress instead
    // of firing a window shortcut for it.
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!IsPressKey(key) || !OffersPress(label))
            return false;
        event->accept();
        // The press happens only on the KeyPress, not on the override, so one keystroke acts once;
        // auto-repeats are still swallowed but do not press again while the key is held.
        if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
            PressCommand(label);  // may close the window: nothing after this
        return true;
    }
    // A repaint is needed so the focus ring drawn in paintEvent appears or vanishes; returning
    // false lets the base class still handle the focus change.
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
    // A disabled control is never pressed from the keyboard, since CommandKeyEvent checks this
    // before accepting.
    return control && control->isEnabled() && PressActions(control);
}

bool IsKeyCommand(const QWidget *w)
{
    if (!w)
        return false;
    // Every QAbstractButton counts; any other widget must be a CommandControl that is enabled and
    // offers the press action.
    if (qobject_cast<const QAbstractButton *>(w))
        return true;
    return dynamic_cast<const CommandControl *>(w) && OffersPress(w);
}

bool IsPressKey(const QKeyEvent *event)
{
    // The keypad modifier is masked off so the keypad's Enter counts, while any other modifier,
    // such as Shift+Space, makes the key not a press.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    return mods == Qt::NoModifier && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter);
}

QPoint KeyPopupPlace(const QWidget *control)
{
    // The global point at the control's bottom-left corner, where a popup opened from the keyboard
    // sits under the control; a null control gives a null point.
    return control ? control->mapToGlobal(QPoint(0, control->height())) : QPoint();
}

// Opens its own painter on w, so callers must have ended theirs first, as both labels' paintEvent
// do by scoping their painters: a device takes one active painter at a time.
void PaintFocusFrame(QWidget *w)
{
    // Drawn with the pixel-frame helpers so that both rings stay whole at every scale.
    QPainter p(w);
    const QRect r = w->rect();
    DrawPixelFrame(p, r, w->palette().color(QPalette::Highlight));
    // The inner dotted ring sits one pixel inside the outer frame and is skipped for widgets of 5
    // pixels or less; for a 20-pixel-wide label the frame uses columns 0 and 19, the dots columns
    // 1 and 18.
    if (r.width() > 5 && r.height() > 5) {
        const QColor dots = w->palette().color(w->foregroundRole());
        const int right = r.width() - 2, bottom = r.height() - 2;
        DrawPixelLine(p, QRect(1, 1, r.width() - 2, 1), dots, true);
        DrawPixelLine(p, QRect(1, bottom, r.width() - 2, 1), dots, true);
        DrawPixelLine(p, QRect(1, 1, 1, r.height() - 2), dots, true);
        DrawPixelLine(p, QRect(right, 1, 1, r.height() - 2), dots, true);
    }
}

void ShowKeyboardFocus(QWidget *window)
{
    // The attribute is set only once; the current focus widget is then repainted so its focus look
    // shows at once rather than at its next repaint.
    if (window && !window->testAttribute(Qt::WA_KeyboardFocusChange)) {
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        if (QWidget *focus = window->focusWidget())
            focus->update();
    }
}

// ---------------------------------------------------------------- TwipLabel

TwipLabel::TwipLabel(QWidget *parent) : QLabel(parent), TwipGeometry(this)
{
    // Tracking makes mouseMoved fire without a button held, which CommandLabel's hover mark relies
    // on.
    setMouseTracking(true);
    setFrameStyle(QFrame::NoFrame);
    InstallCommandAccessibility();
}

bool TwipLabel::event(QEvent *event)
{
    // Key and focus events reach CommandKeyEvent before QLabel; a consumed key never reaches the
    // base class.
    if (CommandKeyEvent(this, event))
        return true;
    return QLabel::event(event);
}

void TwipLabel::connectNotify(const QMetaMethod &signal)
{
    QLabel::connectNotify(signal);
    // Beyond clicked, a connection to doubleClicked or boxDropped also gives the label tab focus,
    // matching the three signals that isCommand checks.
    TakeTabFocusFor(this, signal);
    // The other ways it works as a command (isCommand) make it one for the keyboard too.
    if ((signal == QMetaMethod::fromSignal(&TwipLabel::doubleClicked)
         || signal == QMetaMethod::fromSignal(&TwipLabel::boxDropped))
        && focusPolicy() == Qt::NoFocus)
        setFocusPolicy(Qt::TabFocus);
}

bool TwipLabel::isCommand() const
{
    // True when any one of the three signals has a receiver.
    return isSignalConnected(QMetaMethod::fromSignal(&TwipLabel::clicked))
           || isSignalConnected(QMetaMethod::fromSignal(&TwipLabel::doubleClicked))
           || isSignalConnected(QMetaMethod::fromSignal(&TwipLabel::boxDropped));
}

TwipLabel::TwipLabel(const QString &name, const QString &caption, float left, float top, float width,
                     float height, QWidget *parent)
    : TwipLabel(parent)
{
    setObjectName(name);
    // QLabel's setText is called directly, so changed is not emitted for the first caption.
    QLabel::setText(caption);
    place(left, top, width, height);
}

void TwipLabel::setText(const QString &text)
{
    QLabel::setText(text);
    // changed is emitted on every call, even when the text is the same.
    emit changed();
}

void TwipLabel::setBackColor(uint colour)
{
    // Giving a back colour always ends transparency, so the colour is painted.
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
    // Disabled text is the same colour darkened by factor 140, about 100/140 of its brightness: a
    // white 255 becomes about 182.
    p.setColor(QPalette::Disabled, QPalette::WindowText, VbColor(colour).darker(140));
    setPalette(p);
}

void TwipLabel::setBorderStyle(int style)
{
    // An unchanged style returns early and causes no repaint.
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
        // The fill painter is scoped to end before QLabel::paintEvent opens its own on the same
        // widget.
        QPainter p(this);
        if (!m_transparent)
            p.fillRect(rect(), VbColor(m_back));
    }
    QLabel::paintEvent(event);
    // Style 1 draws a one-pixel black frame over the text; any other value draws none.
    if (m_border == 1) {
        QPainter p(this);
        DrawPixelFrame(p, rect(), QColor(0, 0, 0));
    }
    if (hasFocus())
        PaintFocusFrame(this);
}

void TwipLabel::mousePressEvent(QMouseEvent *event)
{
    // Only a left press can lead to a click; pressed is emitted for every button, with the
    // position converted to twips.
    m_pressInside = event->button() == Qt::LeftButton;
    emit pressed(event->button(), event->position() * TwipsPerPixel, event->globalPosition().toPoint());
    event->accept();
}

void TwipLabel::mouseReleaseEvent(QMouseEvent *event)
{
    emit released(event->button());
    // A click needs a left press on this label and a left release inside its rectangle; dragging
    // out before releasing cancels it.
    const bool click = m_pressInside && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressInside = false;
    event->accept();
    // A disabled label still emits released but never clicked.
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
    // doubleClicked is emitted whether or not the label is enabled.
    emit doubleClicked();
    event->accept();
}

void TwipLabel::dragEnterEvent(QDragEnterEvent *event)
{
    // Drags are accepted only while m_acceptBoxes is on and the data carries the box format, so
    // other drags pass by.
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
    // An in-process drag names its box as the source; otherwise the object name in the drag data
    // is looked up among the window's children.
    QWidget *box = qobject_cast<QWidget *>(event->source());
    if (!box && window()) {
        const QString name = QString::fromUtf8(event->mimeData()->data(BoxDragMimeType));
        box = window()->findChild<QWidget *>(name);
    }
    // The drop is accepted even when no box is found; boxDropped is then simply not emitted.
    event->acceptProposedAction();
    if (box)
        emit boxDropped(box);
}

// ---------------------------------------------------------------- ClickLabel

ClickLabel::ClickLabel(QWidget *parent, const QString &objectName) : QLabel(parent)
{
    setObjectName(objectName);
    setMouseTracking(true);
    // Unlike TwipLabel, ClickLabel fills no back colour of its own and relies on QLabel's
    // painting.
    setAttribute(Qt::WA_TranslucentBackground, false);
    InstallCommandAccessibility();
}

// Only clicked makes a ClickLabel a command, unlike TwipLabel's three signals.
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
    // A one-pixel margin keeps the text clear of the frame; any other style removes the margin.
    setContentsMargins(m, m, m, m);
    update();
}

void ClickLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (m_borderStyle == 1) {
        QPainter p(this);
        // The frame takes the foreground colour, so SetTextAndBorderColour colours text and frame
        // together.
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
    // With the hover frame on, the first move shows the frame; nothing in this class takes it off
    // again, so that is left to other code calling setBorderStyle.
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

void PlaceTwips(QWidget *w, double left, double top, double width, double height)
{
    // A negative width or height keeps the current pixel size: PlaceTwips(w, 120, 240, -1, -1)
    // only moves the widget.
    const int pw = width < 0 ? w->width() : TwipsToPixels(width);
    const int ph = height < 0 ? w->height() : TwipsToPixels(height);
    w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), pw, ph);
}

void MoveTwips(QWidget *w, double left, double top) { w->move(TwipsToPixels(left), TwipsToPixels(top)); }

// ---------------------------------------------------------------- TitleDrag

TitleDrag::TitleDrag(QWidget *strip) : QObject(strip) { addStrip(strip); }

// This form moves a given window rather than the strip's own, and adds no strip; strips are added
// with addStrip.
TitleDrag::TitleDrag(QWidget *window, QObject *parent) : QObject(parent), m_window(window) {}

void TitleDrag::addStrip(QWidget *strip)
{
    // The filter lets TitleDrag see presses and moves on the strip.
    strip->setCursor(Qt::SizeAllCursor);
    strip->setMouseTracking(true);
    strip->installEventFilter(this);
}

namespace {

// An empty name means the real platform name is used.
QString &MovePlatform()
{
    static QString name;
    return name;
}

// The reset is registered once, on the first call, by initialising a static through a comma
// expression; it clears both the runner and the platform override.
std::function<bool(QWindow *)> &SystemMoveRunner()
{
    static std::function<bool(QWindow *)> runner;
    static const bool registered = (AddRegistryReset([] {
                                        SystemMoveRunner() = {};
                                        MovePlatform().clear();
                                    }),
                                    true);
    (void)registered;
    return runner;
}

} // namespace

bool MovesThroughCompositor()
{
    // Called only for its side effect of registering the reset.
    SystemMoveRunner();  // registers the reset of both seams
    const QString name = MovePlatform().isEmpty() ? QGuiApplication::platformName() : MovePlatform();
    // Any platform name starting with "wayland" routes the move through the compositor.
    return name.startsWith(QLatin1String("wayland"));
}

void OverrideMovePlatform(const QString &platformName)
{
    SystemMoveRunner();
    MovePlatform() = platformName;
}

// An empty runner makes TitleDrag fall back to QWindow::startSystemMove.
void SetSystemMoveRunner(std::function<bool(QWindow *)> runner) { SystemMoveRunner() = std::move(runner); }

bool TitleDrag::eventFilter(QObject *watched, QEvent *event)
{
    auto *strip = qobject_cast<QWidget *>(watched);
    if (!strip)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        auto *e = static_cast<QMouseEvent *>(event);
        // The press point is kept in twips relative to the strip, which moves with the window.
        DragStartX = float(PixelsToTwips(e->position().x()));
        DragStartY = float(PixelsToTwips(e->position().y()));
        // Cleared on each press so an earlier compositor move does not block a program move now.
        m_compositorMoves = false;
        if (e->button() == Qt::LeftButton && MovesThroughCompositor()) {
            QWidget *window = m_window ? m_window : strip->window();
            if (QWindow *handle = window->windowHandle()) {
                const auto &runner = SystemMoveRunner();
                // A compositor that refuses leaves the move to the program.
                m_compositorMoves = runner ? runner(handle) : handle->startSystemMove();
            }
        }
    } else if (event->type() == QEvent::MouseMove) {
        auto *e = static_cast<QMouseEvent *>(event);
        // Only a left button held alone moves the window. With the window at 1500 twips and the
        // press at 150, a pointer now at 300 gives left 1500 - (150 - 300) = 1650; the strip moves
        // too, so each move adds only the new offset.
        if (e->buttons() == Qt::LeftButton && !m_compositorMoves) {
            QWidget *window = m_window ? m_window : strip->window();
            const double x = PixelsToTwips(e->position().x());
            const double y = PixelsToTwips(e->position().y());
            const double left = PixelsToTwips(window->x()) - (DragStartX - x);
            const double top = PixelsToTwips(window->y()) - (DragStartY - y);
            window->move(TwipsToPixels(left), TwipsToPixels(top));
        }
    }
    // Always false, so the strip itself still receives every event.
    return false;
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
    // Every command label is Arial 8.25, centred and framed, with its back colour painted.
    auto *label = DialogLabel(parent, name, caption, left, top, width, height, fore, QStringLiteral("Arial"), 8.25);
    label->setBackColor(back);
    label->setBorderStyle(1);
    label->setAlignment(Qt::AlignCenter);
    label->setToolTip(tip);
    label->setCursor(Qt::PointingHandCursor);
    // Any pointer move turns the mark on; turning it off is left to callers of SetHoverMark.
    label->setProperty("HoverMark", 0);
    QObject::connect(label, &TwipLabel::mouseMoved, label, [label] { SetHoverMark(label, true); });
    return label;
}

void SetHoverMark(TwipLabel *label, bool on)
{
    // Returns early when the mark is already in the asked state, so repeated moves do not reset
    // the font.
    if (!label || label->property("HoverMark").toInt() == (on ? 1 : 0))
        return;
    label->setProperty("HoverMark", on ? 1 : 0);
    // The mark: the caption turns bold while the pointer is over the label.
    QFont f = label->font();
    f.setBold(on);
    label->setFont(f);
}

// ---------------------------------------------------------------- MoveActiveControl

namespace {

// Follows the pointer for one free move; deletes itself at the release.
class ControlMover : public QObject {
public:
    // The mover is a child of the control, so it dies with it; left_ and top_ hold twips for a
    // TwipPlaced control and pixels for any other.
    ControlMover(QWidget *control, const QPoint &pressGlobal, std::function<void()> done)
        : QObject(control), control_(control), start_(pressGlobal), done_(std::move(done))
    {
        setObjectName(QStringLiteral("ControlMover"));
        placed_ = dynamic_cast<TwipPlaced *>(control);
        if (placed_) {
            left_ = placed_->twipPlace().x();
            top_ = placed_->twipPlace().y();
        } else {
            left_ = control->x();
            top_ = control->y();
        }
        watch(control);
        // A scroll area gets its mouse events on the viewport, so that is watched as well.
        if (auto *area = qobject_cast<QAbstractScrollArea *>(control))
            watch(area->viewport());
    }

    // Every move and every release is swallowed while the mover lives; only a left release ends
    // the move.
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove: {
            auto *me = static_cast<QMouseEvent *>(event);
            moveTo(me->globalPosition().toPoint());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto *me = static_cast<QMouseEvent *>(event);
            if (me->button() != Qt::LeftButton)
                return true;
            moveTo(me->globalPosition().toPoint());
            finish();
            return true;
        }
        default:
            return false;
        }
    }

private:
    void watch(QWidget *w)
    {
        w->installEventFilter(this);
        watched_.append(w);
    }
    void moveTo(const QPoint &global)
    {
        if (!control_)
            return;
        // The offset is in global pixels from the press: a press at (500, 300) and pointer at
        // (520, 290) give (20, -10), added to the start as twips or as pixels by the control's
        // kind.
        const QPoint delta = global - start_;
        if (placed_) {
            placed_->setTwipPlace(QPointF(left_ + PixelsToTwips(delta.x()), top_ + PixelsToTwips(delta.y())));
        } else {
            control_->move(int(left_) + delta.x(), int(top_) + delta.y());
        }
    }
    // done is moved out before deletion; unparenting first makes IsMovingControl false inside
    // done, and deleteLater is used because this runs inside the mover's own event filter.
    void finish()
    {
        for (const QPointer<QWidget> &w : watched_)
            if (w)
                w->removeEventFilter(this);
        auto done = std::move(done_);
        setParent(nullptr);
        deleteLater();
        if (done)
            done();
    }

    QPointer<QWidget> control_;
    QList<QPointer<QWidget>> watched_;
    QPoint start_;
    double left_ = 0, top_ = 0;
    TwipPlaced *placed_ = nullptr;
    std::function<void()> done_;
};

} // namespace

void MoveActiveControl(QWidget *control, const QPoint &pressGlobal, std::function<void()> onReleased)
{
    if (!control)
        return;
    // An earlier mover on the same control is deleted, so only one follows the pointer at a time.
    if (auto *old = control->findChild<QObject *>(QStringLiteral("ControlMover"), Qt::FindDirectChildrenOnly))
        delete old;
    new ControlMover(control, pressGlobal, std::move(onReleased));
}

bool IsMovingControl(const QWidget *control)
{
    return control && control->findChild<QObject *>(QStringLiteral("ControlMover"), Qt::FindDirectChildrenOnly);
}

// ---------------------------------------------------------------- lines at every scale

namespace {

// The painter's way to its device's pixels and back.
struct DeviceGrid {
    explicit DeviceGrid(const QPainter &p) : to(p.deviceTransform()), back(to.inverted()) {}
    QRect pixels(const QRectF &r) const
    {
        const QRectF d = to.mapRect(r);
        const int left = qRound(d.left()), top = qRound(d.top());
        // Each rectangle covers at least one device pixel each way. At 150 %, logical x 0-1 maps
        // to 0-1.5 and takes pixels 0-2, while x 1-2 maps to 1.5-3 and takes only pixel 2.
        const int right = std::max(left + 1, qRound(d.right())), bottom = std::max(top + 1, qRound(d.bottom()));
        return QRect(left, top, right - left, bottom - top);
    }
    // The pixels in the painter's own units: their edges lie on whole device
    // pixels, so an unsmoothed fill takes exactly the pixels inside.
    QRectF snapped(const QRectF &r) const { return back.mapRect(QRectF(pixels(r))); }
    QTransform to, back;
};

// Unsmoothed fills of the given rectangles, each snapped to whole device pixels.
void FillSnapped(QPainter &p, std::initializer_list<QRectF> rects, const QColor &colour)
{
    const DeviceGrid grid(p);
    // Antialiasing is switched off for the fills and its earlier state restored afterwards.
    const bool smooth = p.testRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const QRectF &r : rects)
        p.fillRect(grid.snapped(r), colour);
    p.setRenderHint(QPainter::Antialiasing, smooth);
}

} // namespace

QRect DevicePixels(const QPainter &p, const QRectF &r) { return DeviceGrid(p).pixels(r); }

void FillDevicePixels(QPainter &p, const QRectF &r, const QColor &colour) { FillSnapped(p, {r}, colour); }

void DrawPixelFrame(QPainter &p, const QRect &r, const QColor &colour)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    const QRectF f(r);
    // Four one-pixel strips along the inner edges; for a rectangle at (0, 0) sized 10 by 6 they
    // lie on rows 0 and 5 and columns 0 and 9.
    FillSnapped(p,
                {QRectF(f.left(), f.top(), f.width(), 1), QRectF(f.left(), f.bottom() - 1, f.width(), 1),
                 QRectF(f.left(), f.top(), 1, f.height()), QRectF(f.right() - 1, f.top(), 1, f.height())},
                colour);
}

void DrawPixelLine(QPainter &p, const QRect &r, const QColor &colour, bool dotted)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // A square counts as running across.
    const bool across = r.width() >= r.height();
    if (!dotted) {
        FillSnapped(p, {across ? QRectF(r.left(), r.top(), r.width(), 1) : QRectF(r.left(), r.top(), 1, r.height())},
                    colour);
        return;
    }
    // Every dot is the same square of whole device pixels, one in three along
    // the line: a logical pixel rounded edge by edge would be 1 or 2 device
    // pixels at 125-175 %, and the dots would bunch. The square is no larger
    // than the thinnest a one-pixel line's area is on the device, so that no
    // dot loses a row to the line's edges.
    const DeviceGrid grid(p);
    const double scale = std::abs(across ? grid.to.m11() : grid.to.m22());
    // At scale 1.5 the dot is 1 device pixel every 3; at 2.0 it is 2 pixels every 6. The small
    // epsilon keeps a scale just under a whole number from flooring one lower.
    const int size = std::max(1, int(std::floor(scale + 1e-6)));
    const int step = 3 * size;
    const QRect line = grid.pixels(QRectF(r));
    const int length = across ? line.width() : line.height();
    // The grid's lines are long and mostly repainted in part: only the dots
    // inside the part being painted are drawn.
    const QRect area = p.paintEngine() ? p.paintEngine()->systemClip().boundingRect() : QRect();
    const bool smooth = p.testRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::Antialiasing, false);
    // A dot is placed only where it fits whole, so a line shorter than one dot draws nothing.
    for (int i = 0; i + size <= length; i += step) {
        const QRect dot = across ? QRect(line.left() + i, line.top(), size, size)
                                 : QRect(line.left(), line.top() + i, size, size);
        if (area.isEmpty() || area.intersects(dot))
            p.fillRect(grid.back.mapRect(QRectF(dot)), colour);
    }
    p.setRenderHint(QPainter::Antialiasing, smooth);
}

namespace {

// The frame over a framed widget: on top of its children, never takes the mouse.
class WholeFrame : public QWidget {
public:
    // A child of the framed widget, raised above its siblings and transparent to the mouse, that
    // paints the frame's edges as device-pixel strips.
    explicit WholeFrame(QFrame *framed) : QWidget(framed), m_framed(framed)
    {
        setObjectName(QStringLiteral("WholeFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(framed->rect());
        framed->installEventFilter(this);
        raise();
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Keeps covering the framed widget as it resizes, and is raised again whenever a child is
        // added, since a new child would otherwise lie on top.
        if (event->type() == QEvent::Resize)
            setGeometry(m_framed->rect());
        else if (event->type() == QEvent::ChildAdded)
            raise();
        return false;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Only one-pixel frames are redrawn; other widths are left to the style.
        if (m_framed->frameWidth() != 1)
            return;
        // The style's own frame at 100 %, on a small square: the middle of
        // each side gives that edge's colour.
        constexpr int n = 8;
        QImage sample(n, n, QImage::Format_ARGB32_Premultiplied);
        sample.fill(Qt::transparent);
        {
            QStyleOptionFrame opt;
            opt.initFrom(m_framed);
            opt.rect = QRect(0, 0, n, n);
            opt.frameShape = m_framed->frameShape();
            opt.lineWidth = m_framed->lineWidth();
            opt.midLineWidth = m_framed->midLineWidth();
            if (m_framed->frameShadow() == QFrame::Sunken)
                opt.state |= QStyle::State_Sunken;
            else if (m_framed->frameShadow() == QFrame::Raised)
                opt.state |= QStyle::State_Raised;
            QPainter s(&sample);
            m_framed->style()->drawControl(QStyle::CE_ShapedFrame, &opt, &s, m_framed);
        }
        const QRectF r(rect());
        // Each sample point is the middle of one side of the 8-by-8 sample, paired with the
        // one-pixel strip it colours on the real widget.
        const QPair<QPoint, QRectF> edges[] = {{{n / 2, 0}, {r.left(), r.top(), r.width(), 1}},
                                               {{0, n / 2}, {r.left(), r.top(), 1, r.height()}},
                                               {{n / 2, n - 1}, {r.left(), r.bottom() - 1, r.width(), 1}},
                                               {{n - 1, n / 2}, {r.right() - 1, r.top(), 1, r.height()}}};
        QPainter p(this);
        for (const auto &edge : edges) {
            const QColor c = sample.pixelColor(edge.first);
            // A side the style leaves transparent is not drawn.
            if (c.alpha() > 0)
                FillDevicePixels(p, edge.second, c);
        }
    }

private:
    QFrame *m_framed;
};

} // namespace

void KeepFrameWhole(QFrame *framed)
{
    // At most one WholeFrame is attached to each frame.
    if (framed && !framed->findChild<WholeFrame *>(QStringLiteral("WholeFrame"), Qt::FindDirectChildrenOnly))
        new WholeFrame(framed);
}

// ---------------------------------------------------------------- pictures at every scale

qreal PictureRatio(const QWidget *w)
{
    // A null widget falls back to the application's ratio.
    return w ? w->devicePixelRatioF() : qApp->devicePixelRatio();
}

void ShowPicture(QLabel *label, std::function<QPixmap(qreal ratio)> draw)
{
    PictureKeeper::keep(label, std::move(draw));
}

QPixmap PictureAt(const QLabel *label, qreal ratio)
{
    const PictureKeeper *keeper = PictureKeeper::of(label);
    // A label without a keeper yields a null pixmap.
    return keeper ? keeper->drawAt(ratio) : QPixmap();
}

// ---------------------------------------------------------------- window set-up

void SetBackColour(QWidget *w, const QColor &colour)
{
    // Without autofill the Window colour is not painted behind the widget.
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
}

void SetTextColour(QWidget *w, const QColor &colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    // Both roles are set so labels and editable text take the colour.
    pal.setColor(QPalette::Text, colour);
    w->setPalette(pal);
}

void SetListColours(QWidget *list, const QColor &back, const QColor &text)
{
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, back);
    // The back colour goes to both Base and Window, so the text area and the area around it match.
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::WindowText, text);
    list->setPalette(pal);
}

void SetTextAndBorderColour(ClickLabel *label, const QColor &colour)
{
    SetTextColour(label, colour);
    label->setBorderStyle(1);
}

void SetUpWindow(QWidget *window, const QString &name, const QString &title, uint back)
{
    window->setObjectName(name);
    window->setWindowTitle(title);
    // Such windows are deleted when closed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    SetBackColour(window, VbColor(back));
}

void StyleStripButton(QAbstractButton *b, uint caption)
{
    b->setAutoFillBackground(true);
    b->setBackgroundRole(QPalette::Window);
    QPalette p = b->palette();
    // All three groups get the colours so an inactive or disabled strip button keeps the dark
    // look.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Window, VbColor(VbDarkGrey));
        p.setColor(g, QPalette::Button, VbColor(VbDarkGrey));
        p.setColor(g, QPalette::WindowText, VbColor(caption));
        p.setColor(g, QPalette::Base, VbColor(VbWhite));
        p.setColor(g, QPalette::Text, VbColor(VbBlack));
    }
    b->setPalette(p);
    b->setFont(PointFont(QStringLiteral("Arial"), 8.25));
}

// ---------------------------------------------------------------- fields that take numbers

namespace {

// A validator is the one hook of QLineEdit that every way of entering text
// passes through (keys, input methods, paste, drop, setText).
class LatinDigitsValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        // Nothing is rejected: the input is replaced by its filtered form and the cursor moved to
        // the filtered length of the text left of it.
        const QString kept = TypedNumberText(input);
        if (kept != input) {
            // A digit outside the first plane takes two units and becomes one.
            pos = int(TypedNumberText(input.left(pos)).size());
            input = kept;
        }
        return Acceptable;
    }
};

}  // namespace

// The validator is parented to the field, which owns and deletes it.
void TakeLatinDigits(QLineEdit *field) { field->setValidator(new LatinDigitsValidator(field)); }
