/*
 * Moves whole windows by their title strips and moves a single control with the pointer. TitleDrag
 * watches each strip's mouse events: a press records the pointer's place in the strip in twips
 * and, where the compositor moves windows, asks the window handle to start a system move; later
 * moves with only the left button held shift the window by the difference, unless the compositor
 * took the move. MoveActiveControl attaches a ControlMover child that filters the control's mouse
 * events until the left release, then drops its filters, deletes itself later and runs the
 * callback. Two function-local statics hold the platform override and the move runner, both
 * cleared by one registry reset.
 */
#include "common/dragging.h"

#include "common/registries.h"
#include "common/twipgeometry.h"
#include "common/twips.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

// ---------------------------------------------------------------- TitleDrag

TitleDrag::TitleDrag(QWidget *strip) : QObject(strip) { addStrip(strip); }

// The window that moves is fixed here, whatever window the strips added later with addStrip sit
// in.
TitleDrag::TitleDrag(QWidget *window, QObject *parent) : QObject(parent), m_window(window) {}

void TitleDrag::addStrip(QWidget *strip)
{
    strip->setCursor(Qt::SizeAllCursor);
    strip->setMouseTracking(true);
    // The filter only observes: eventFilter always returns false, so the strip still gets its own
    // mouse events.
    strip->installEventFilter(this);
}

namespace {

QString &MovePlatform()
{
    static QString name;
    return name;
}

std::function<bool(QWindow *)> &SystemMoveRunner()
{
    static std::function<bool(QWindow *)> runner;
    // Registered once, by the static's first initialisation; the reset empties both the runner and
    // the platform override, so the next use reads the application's own platform and
    // startSystemMove.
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
    SystemMoveRunner();  // registers the reset of both seams
    // An empty override falls back to the running platform; any name starting with wayland counts,
    // so both "wayland" and "wayland-egl" do and "xcb" does not.
    const QString name = MovePlatform().isEmpty() ? QGuiApplication::platformName() : MovePlatform();
    return name.startsWith(QLatin1String("wayland"));
}

void OverrideMovePlatform(const QString &platformName)
{
    // Called first so that the reset exists before an override is stored.
    SystemMoveRunner();
    MovePlatform() = platformName;
}

void SetSystemMoveRunner(std::function<bool(QWindow *)> runner) { SystemMoveRunner() = std::move(runner); }

bool TitleDrag::eventFilter(QObject *watched, QEvent *event)
{
    auto *strip = qobject_cast<QWidget *>(watched);
    if (!strip)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        auto *e = static_cast<QMouseEvent *>(event);
        DragStartX = float(PixelsToTwips(e->position().x()));
        DragStartY = float(PixelsToTwips(e->position().y()));
        // Cleared on every press, so a compositor move from an earlier press never blocks the
        // program's own move.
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
        // The buttons must equal the left button exactly, so a move with another button also held
        // does nothing.
        if (e->buttons() == Qt::LeftButton && !m_compositorMoves) {
            QWidget *window = m_window ? m_window : strip->window();
            const double x = PixelsToTwips(e->position().x());
            const double y = PixelsToTwips(e->position().y());
            // The window shifts by how far the pointer has left its press place in the strip:
            // press at 150 twips, pointer at 300, window at 1500 goes to 1500 - (150 - 300) =
            // 1650. The strip moves with the window, so the pointer's place in it returns to the
            // press place and the start needs no update.
            const double left = PixelsToTwips(window->x()) - (DragStartX - x);
            const double top = PixelsToTwips(window->y()) - (DragStartY - y);
            window->move(TwipsToPixels(left), TwipsToPixels(top));
        }
    }
    return false;
}

// ---------------------------------------------------------------- MoveActiveControl

namespace {

// Follows the pointer for one free move; deletes itself at the release.
class ControlMover : public QObject {
public:
    // Parented to control, so it dies with it; the start comes from the twip place for a
    // TwipPlaced control, else from its pixel position, and each move adds the pointer's offset
    // from pressGlobal to that start.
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
        // A scroll area's mouse events arrive at its viewport, so the viewport is watched as well.
        if (auto *area = qobject_cast<QAbstractScrollArea *>(control))
            watch(area->viewport());
    }

    // Every move and release is swallowed, so the control's own handling never sees them during
    // the move; a release of another button is swallowed too and the move goes on.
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
        // Offsets are taken from the global press point, so moving the control does not feed back
        // into them: press at (400, 300), pointer at (430, 290) puts a pixel-placed control 30
        // right and 10 up from its start.
        const QPoint delta = global - start_;
        if (placed_) {
            placed_->setTwipPlace(QPointF(left_ + PixelsToTwips(delta.x()), top_ + PixelsToTwips(delta.y())));
        } else {
            control_->move(int(left_) + delta.x(), int(top_) + delta.y());
        }
    }
    void finish()
    {
        for (const QPointer<QWidget> &w : watched_)
            if (w)
                w->removeEventFilter(this);
        // done_ is moved out before deletion is queued. Leaving the parent means the control no
        // longer has a direct child named ControlMover, so IsMovingControl turns false and the
        // callback may start a new move.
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
    // A move already running on this control is deleted at once; its done callback never runs,
    // since only finish calls it.
    if (auto *old = control->findChild<QObject *>(QStringLiteral("ControlMover"), Qt::FindDirectChildrenOnly))
        delete old;
    new ControlMover(control, pressGlobal, std::move(onReleased));
}

bool IsMovingControl(const QWidget *control)
{
    // The mover is a direct child named ControlMover only from MoveActiveControl until the left
    // release.
    return control && control->findChild<QObject *>(QStringLiteral("ControlMover"), Qt::FindDirectChildrenOnly);
}
