#include "common/windowutil.h"

#include "common/screenfit.h"
#include "common/twips.h"
#include "common/commands.h"
#include "common/looks.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QBackingStore>
#include <QWindow>

QFont SchemeMeasureFont()
{
    return PointFont(QStringLiteral("Arial"), 9.75);
}

double TextWidthTwips(const QString &text, const QFont &font)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    QString flat = text;
    flat.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString &line : flat.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return PixelsToTwips(widest);
}

QWidget *FirstKeyboardControl(QWidget *window)
{
    if (!window)
        return nullptr;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        // A command is reached by Tab, but a window does not open on it unless
        // told to: Enter there would run it.
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled()
            && w->isVisibleTo(window) && !w->focusProxy() && !qobject_cast<CommandButton *>(w))
            return w;
    }
    return nullptr;
}

// ---------------------------------------------------------------- MDI children

namespace {

// The control of a sub-window that had the focus last.
class FocusMemory : public QObject {
public:
    explicit FocusMemory(QMdiSubWindow *sub) : QObject(sub) { setObjectName(QStringLiteral("focusMemory")); }
    QPointer<QWidget> focus;
};

FocusMemory *MemoryOf(QMdiSubWindow *sub)
{
    if (!sub)
        return nullptr;
    for (QObject *child : sub->children())
        if (auto *memory = dynamic_cast<FocusMemory *>(child))
            return memory;
    return new FocusMemory(sub);
}

// The sub-window of the area that a widget lies in, or nullptr.
QMdiSubWindow *SubWindowOf(const QWidget *w)
{
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
            if (sub->mdiArea())
                return sub;
    return nullptr;
}

// The shown sub-window that lies on top, leaving out `except`.
QMdiSubWindow *TopSubWindow(QMdiArea *mdi, const QMdiSubWindow *except = nullptr)
{
    const QList<QMdiSubWindow *> stack = mdi->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.crbegin(); it != stack.crend(); ++it)
        if (*it != except && (*it)->isVisibleTo(mdi))
            return *it;
    return nullptr;
}

// The native window of a top-level widget, made now. Unless told otherwise, Qt
// makes every child of its parent widget native too: the main window's strips
// and work area would each become a window of their own, drawn and flushed apart.
QWindow *NativeWindow(QWidget *window)
{
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    window->winId();
    return window->windowHandle();
}

// Asks the window system to activate window (without a window manager, nothing
// else does). Not QWidget::activateWindow: Qt counts a dialog as active while
// the window it is transient for is, and would ask nothing.
void Activate(QWidget *window)
{
    if (QWindow *handle = window->windowHandle(); handle && QGuiApplication::focusWindow() != handle)
        handle->requestActivate();
}

bool TakesFocusNow(const QWidget *w)
{
    return w && w->isVisible() && w->isEnabled();
}

// The window ShowActive last asked the activation for, until it arrives.
QPointer<QWidget> &AwaitingKeys()
{
    static QPointer<QWidget> window;
    return window;
}

// Above 0 while the program itself moves the sub-windows about: the focus
// passes through controls then that the user never chose. A change of a
// sub-window's state also activates the window the area lies in (the toolkit
// does so for the active sub-window): the window that has the keyboard, or is
// about to get it, gets it back afterwards.
int rearranging = 0;

class Rearranging {
public:
    explicit Rearranging(QWidget *area) : m_window(area ? area->window() : nullptr)
    {
        if (rearranging++ == 0) {
            m_keep = AwaitingKeys() && AwaitingKeys()->isVisible() ? AwaitingKeys().data()
                                                                   : QApplication::activeWindow();
        }
    }
    ~Rearranging()
    {
        if (--rearranging == 0 && m_keep && m_keep != m_window && m_keep->isVisible())
            Activate(m_keep);
    }
    Rearranging(const Rearranging &) = delete;
    Rearranging &operator=(const Rearranging &) = delete;

private:
    QWidget *m_window;
    QPointer<QWidget> m_keep;
};

// Watches one MDI area: each sub-window it activates is maximised (so the one
// in front is at its full size whatever went before), and each remembers the
// control of it that had the focus last.
class MdiFront : public QObject {
public:
    explicit MdiFront(QMdiArea *mdi) : QObject(mdi), m_mdi(mdi)
    {
        setObjectName(QStringLiteral("mdiFront"));
        // A control of a sub-window behind taking the focus brings it to the
        // front, whole, and keeps the focus: a child is never typed into unseen.
        // The area's own maximising passes the focus on to whatever control
        // follows in the chain: it goes back to the one the user gave it to.
        connect(mdi, &QMdiArea::subWindowActivated, this, [this, mdi](QMdiSubWindow *sub) {
            if (!sub)
                return;
            if (!sub->isMaximized()) {
                Rearranging busy(mdi);
                sub->showMaximized();
            }
            if (m_chosen && sub->isAncestorOf(m_chosen))
                MemoryOf(sub)->focus = m_chosen;
            m_chosen = nullptr;
            QWidget *focus = MemoryOf(sub)->focus;
            QWidget *now = QApplication::focusWidget();
            if (focus && focus != now && sub->isAncestorOf(focus) && TakesFocusNow(focus)
                && (!now || sub->isAncestorOf(now)))
                focus->setFocus(Qt::OtherFocusReason);
        });
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            // A control that takes the focus while hidden (the toolkit passes the
            // focus on from a sub-window it hides to change its state) is none the
            // user chose.
            QMdiSubWindow *sub = SubWindowOf(now);
            if (!sub || sub->mdiArea() != m_mdi || !now->isVisible() || rearranging != 0)
                return;
            // A control of a sub-window that is not the active one: the area is
            // about to activate it, and moves the focus about as it does so.
            // The first control is the one given the focus.
            if (sub != m_mdi->activeSubWindow()) {
                if (!m_chosen || SubWindowOf(m_chosen) != sub)
                    m_chosen = now;
            } else
                MemoryOf(sub)->focus = now;
        });
    }
    static void watch(QMdiArea *mdi)
    {
        for (QObject *child : mdi->children())
            if (dynamic_cast<MdiFront *>(child))
                return;
        new MdiFront(mdi);
    }

private:
    QMdiArea *m_mdi;
    QPointer<QWidget> m_chosen;  // the control given the focus that activates its sub-window
};

} // namespace

QMdiSubWindow *AddMdiWindow(QMdiArea *mdi, QWidget *child, const QString &frameName)
{
    MdiFront::watch(mdi);
    QMdiSubWindow *sub = nullptr;
    {
        Rearranging busy(mdi);
        sub = mdi->addSubWindow(child, Qt::FramelessWindowHint);
        sub->setObjectName(frameName);
        // Its normal size is the whole area too: when the area un-maximises it
        // behind another, it never collapses to nothing.
        sub->setGeometry(QRect(QPoint(0, 0), mdi->viewport()->size()));
        sub->showMaximized();
    }
    FrontMdiWindow(child);
    return sub;
}

void FrontMdiWindow(QWidget *child)
{
    if (!child)
        return;
    auto *sub = qobject_cast<QMdiSubWindow *>(child->parentWidget());
    QMdiArea *mdi = sub ? sub->mdiArea() : nullptr;
    if (!mdi) {
        child->show();
        child->raise();
        return;
    }
    // The control it had the focus on, else the window itself: never a control
    // of a window that lies behind it. Read before the area moves the focus
    // about as it activates the sub-window.
    QPointer<QWidget> focus = MemoryOf(sub)->focus;
    {
        Rearranging busy(mdi);
        if (!sub->isMaximized() || !sub->isVisible())
            sub->showMaximized();
        mdi->setActiveSubWindow(sub);
        sub->raise();
    }
    if (!TakesFocusNow(focus) || !child->isAncestorOf(focus))
        focus = child;
    focus->setFocus(Qt::OtherFocusReason);
}

void DiscardMdiWindow(QWidget *window)
{
    QWidget *frame = window;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget())) {
        if (QMdiArea *mdi = sub->mdiArea()) {
            // The next one comes to the front before this one goes, so that the
            // focus never falls on whatever control follows in the focus chain.
            if (TopSubWindow(mdi) == sub)
                if (QMdiSubWindow *next = TopSubWindow(mdi, sub))
                    FrontMdiWindow(next->widget());
            Rearranging busy(mdi);
            mdi->removeSubWindow(sub);
        }
        frame = sub;
    }
    frame->hide();
    frame->setParent(nullptr);
    frame->deleteLater();
}

// ---------------------------------------------------------------- dialogs

namespace {

QPointer<QWidget> &Home()
{
    static QPointer<QWidget> home;
    return home;
}

// The shown window a dialog goes back to: its opener, else its parent, else
// the home window.
QWidget *WindowBeneath(const QWidget *dialog)
{
    const auto *own = dynamic_cast<const ModelessDialog *>(dialog);
    QWidget *parent = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    for (QWidget *w : {own ? own->opener() : nullptr, parent, Home().data()})
        if (w && w != dialog && w->isVisible())
            return w;
    return nullptr;
}

// The control to give the focus back to in window: the one the window holds.
// Within an MDI area, never one of a sub-window that lies behind another.
QWidget *FocusToGiveBack(QWidget *window)
{
    QWidget *focus = window->focusWidget();
    // A sub-window's frame holds the focus only while the area activates it.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(focus); frame && frame->mdiArea() && frame->widget())
        focus = frame->widget();
    if (QMdiSubWindow *sub = SubWindowOf(focus)) {
        QMdiSubWindow *front = TopSubWindow(sub->mdiArea());
        if (front && front != sub) {
            FocusMemory *memory = MemoryOf(front);
            focus = memory->focus && front->isAncestorOf(memory->focus) ? memory->focus.data() : front->widget();
        }
    }
    return TakesFocusNow(focus) ? focus : nullptr;
}

// Shows a dialog whose parent is not shown yet as soon as the parent shows.
class ShowWithOpener : public QObject {
public:
    ShowWithOpener(QWidget *opener, QWidget *dialog, QWidget *focus)
        : QObject(opener), m_dialog(dialog), m_focus(focus)
    {
        opener->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Sent as the opener's show ends, when its native window exists.
        if (event->type() == QEvent::ShowToParent) {
            watched->removeEventFilter(this);
            if (m_dialog && !m_dialog->isVisible())
                ShowActive(m_dialog, m_focus);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_dialog;
    QPointer<QWidget> m_focus;
};

} // namespace

void SetHomeWindow(QWidget *window) { Home() = window; }

QWidget *HomeWindow() { return Home(); }

ModelessDialog::ModelessDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent ? parent : HomeWindow(), flags)
{
}

void ModelessDialog::reject() { close(); }

void ModelessDialog::setVisible(bool visible)
{
    // Not QDialog's: it would give the focus to the first control and make a
    // button the default; ShowActive puts the focus where the window says.
    QWidget::setVisible(visible);
}

void ModelessDialog::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && m_defaultCommand && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        m_defaultCommand();  // may close the dialog: nothing after this
        return;
    }
    // Escape: reject().
    QDialog::keyPressEvent(event);
}

void ModelessDialog::showEvent(QShowEvent *event)
{
    // Not QDialog's, which centres a dialog never moved on its parent: each
    // dialog is placed where its window says.
    QWidget::showEvent(event);
}

void ModelessDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (AwaitingKeys() == this)
        AwaitingKeys() = nullptr;
    if (!event->spontaneous())
        GiveKeyboardBack(this);
}

void ModelessDialog::closeEvent(QCloseEvent *event)
{
    // Not QDialog's, which would run reject(), the Close command, once more.
    event->accept();
}

void ModelessDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && AwaitingKeys() == this)
        AwaitingKeys() = nullptr;
}

void GiveKeyboardBack(QWidget *dialog)
{
    // The keyboard went elsewhere already (the user clicked another window, or
    // the program activated one), or the program asked for it: it stays there.
    QWidget *active = QApplication::activeWindow();
    if (active && active != dialog)
        return;
    if (AwaitingKeys() && AwaitingKeys() != dialog && AwaitingKeys()->isVisible())
        return;
    QWidget *target = WindowBeneath(dialog);
    if (!target)
        return;
    target->raise();
    Activate(target);
    if (QWidget *f = FocusToGiveBack(target))
        f->setFocus(Qt::ActiveWindowFocusReason);
}

bool FitToScreen(QWidget *window)
{
    if (!window || !window->isWindow() || window->isMaximized() || window->isFullScreen())
        return false;
    // The outer rectangle: the title bar and borders count where the window
    // system has drawn them already.
    const QRect outer = window->frameGeometry();
    const QRect fitted = FitOnScreen(outer, AvailableAreaFor(outer));
    if (fitted == outer)
        return false;
    const QRect inner = window->geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    const QRect placed = fitted.marginsRemoved(frame);
    // A window of a fixed size gives way to the screen.
    window->setMinimumSize(window->minimumSize().boundedTo(placed.size()));
    window->setGeometry(placed);
    return true;
}

void ShowActive(QWidget *window, QWidget *focus, QWidget *owner)
{
    if (!window)
        return;
    // The keyboard goes back to the window whose command opens it.
    if (auto *dialog = dynamic_cast<ModelessDialog *>(window); dialog && owner && owner->window() != window)
        dialog->setOpener(owner->window());
    if (!window->isVisible() && window->parentWidget() && !WindowBeneath(window)) {
        new ShowWithOpener(window->parentWidget()->window(), window, focus);
        return;
    }
    if (!window->isVisible()) {
        // Its native window first: the fit counts the frame the window system
        // puts around it.
        NativeWindow(window);
        FitToScreen(window);
        // Its surface now, while the X server is idle. Qt makes it at the
        // first paint, which for the tip at start-up comes right after the
        // main window's flush: its shared-memory segment then waited on the
        // server copying the main window. Measured on X, from showing the two
        // windows to both painted: 26 -> 20 ms (medians of 21 starts).
        if (QBackingStore *store = window->backingStore())
            store->resize(window->size());
    }
    window->show();
    window->raise();
    // The window system's own activation: under X11 without a window manager
    // QApplication::setActiveWindow changes nothing the server knows of.
    Activate(window);
    if (!window->isActiveWindow())
        AwaitingKeys() = window;
    if (!focus)
        focus = window->focusWidget();
    if (!focus)
        focus = FirstKeyboardControl(window);
    // In a window that is not active yet this only marks the control: it takes
    // the focus as soon as the activation arrives.
    if (focus) {
        focus->setFocus(Qt::ActiveWindowFocusReason);
        // The control that has the keyboard shows it from the start.
        ShowKeyboardFocus(window);
    } else {
        // Nothing to type into: the window itself takes the keys. Left alone,
        // the activation would give them to its first command, which Enter runs.
        window->setFocus(Qt::ActiveWindowFocusReason);
    }
}
