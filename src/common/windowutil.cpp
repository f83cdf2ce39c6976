#include "common/windowutil.h"

#include "common/twips.h"
#include "common/widgetkit.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>
#include <QVariant>
#include <QWidget>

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

namespace {

// Swallows every context-menu request, so the edit menu never opens.
class NoContextMenuFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ContextMenu) {
            event->accept();
            return true;
        }
        return false;
    }
};

// One filter serves every box. Installing it again on a widget keeps a single
// copy in that widget's filter list, so no search for an earlier one is needed.
QObject *NoMenuFilter()
{
    static QPointer<NoContextMenuFilter> filter;
    if (!filter)
        filter = new NoContextMenuFilter(QCoreApplication::instance());
    return filter;
}

void InstallNoMenu(QWidget *w)
{
    w->setContextMenuPolicy(Qt::PreventContextMenu);
    w->installEventFilter(NoMenuFilter());
}

} // namespace

void NoContextMenu(QWidget *box)
{
    if (!box)
        return;
    InstallNoMenu(box);
    if (auto *area = qobject_cast<QAbstractScrollArea *>(box))
        InstallNoMenu(area->viewport());
}

void DiscardMdiWindow(QWidget *window)
{
    QWidget *frame = window;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget())) {
        if (QMdiArea *mdi = sub->mdiArea())
            mdi->removeSubWindow(sub);
        frame = sub;
    }
    frame->hide();
    frame->setParent(nullptr);
    frame->deleteLater();
}

void CloseOnEscape(QWidget *window, std::function<void()> action)
{
    // A shortcut rather than a key handler: the window's fields keep their own
    // key handling and Escape still reaches the window from any of them.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setObjectName("closeOnEscape");
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, std::move(action));
}

void DefaultOnEnter(QWidget *window, std::function<void()> action)
{
    // Return on the main keyboard and Enter on the keypad alike.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *enter = new QShortcut(QKeySequence(key), window);
        enter->setObjectName("defaultOnEnter");
        enter->setContext(Qt::WindowShortcut);
        QObject::connect(enter, &QShortcut::activated, window, action);
    }
}

QWidget *FirstKeyboardControl(QWidget *window)
{
    if (!window)
        return nullptr;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled()
            && w->isVisibleTo(window) && !w->focusProxy())
            return w;
    }
    return nullptr;
}

void ShowActive(QWidget *window, QWidget *focus)
{
    if (!window)
        return;
    window->show();
    window->raise();
    // The window system's own activation: under X11 without a window manager
    // QApplication::setActiveWindow changes nothing the server knows of.
    window->activateWindow();
    if (!focus)
        focus = window->focusWidget();
    if (!focus)
        focus = FirstKeyboardControl(window);
    // In a window that is not active yet this only marks the control: it takes
    // the focus as soon as the activation arrives.
    if (focus)
        focus->setFocus(Qt::ActiveWindowFocusReason);
}

namespace {

// Waits for the watched window to be shown, then activates its window again.
class ActivateAfterShow : public QObject {
public:
    ActivateAfterShow(QWidget *later, QWidget *window) : QObject(window), m_window(window)
    {
        later->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Sent as the show ends, after the shown window asked for its own
        // activation: the request made here comes after it and stands.
        if (event->type() == QEvent::ShowToParent) {
            watched->removeEventFilter(this);
            if (m_window->isVisible()) {
                m_window->raise();
                m_window->activateWindow();
            }
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_window;
};

} // namespace

void ActivateAfterShown(QWidget *later, QWidget *window)
{
    if (!later || !window || later->isVisible())
        return;
    new ActivateAfterShow(later, window);
}
