/*
 * Divides a window into keyboard regions. F6 and Shift+F6 move the focus from region to region,
 * F10 jumps to the commands of region 0 and back, and an event filter handles the arrow, Escape
 * and Enter keys on a focused command. Regions are numbered in the order add was called, and
 * m_last holds, at the same index, the widget last focused in each region, which enter prefers on
 * the way back in. A region may name a fallback widget for when none of its members can take the
 * focus. tabWithin and arrow move inside one region and wrap at its ends.
 */
#include "common/keyregions.h"

#include "common/commands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

bool CanTakeKeyboard(const QWidget *w)
{
    // A widget with a focus proxy is left out, since setting its focus would hand the focus to the
    // proxy.
    return w && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() && w->isVisible()
           && !w->focusProxy();
}

QList<QWidget *> FocusTakersIn(const QWidget *area)
{
    QList<QWidget *> found;
    if (!area)
        return found;
    QWidget *window = area->window();
    // Follows the window's Tab chain, so the list comes out in Tab order; the walk stops when the
    // chain returns to the window.
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && area->isAncestorOf(w))
            found << w;
    return found;
}

KeyRegions::KeyRegions(QWidget *window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("keyRegions"));
    const auto key = [this, window](QKeySequence sequence, const char *name, std::function<void()> run) {
        auto *shortcut = new QShortcut(sequence, window);
        shortcut->setObjectName(QString::fromLatin1(name));
        // The keys work only while this window is active.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, std::move(run));
    };
    key(QKeySequence(Qt::Key_F6), "nextRegion", [this] { cycle(true); });
    key(QKeySequence(Qt::SHIFT | Qt::Key_F6), "previousRegion", [this] { cycle(false); });
    key(QKeySequence(Qt::Key_F10), "menuRow", [this] { menuKey(); });
    connect(qApp, &QApplication::focusChanged, this, &KeyRegions::focusChanged);
}

void KeyRegions::add(Region region)
{
    m_regions << std::move(region);
    // The slot for the region's last focused widget, kept at the same index as the region.
    m_last << QPointer<QWidget>();
}

int KeyRegions::regionOf(const QWidget *w) const
{
    if (!w)
        return -1;
    for (int k = 0; k < m_regions.size(); ++k) {
        // The first region that claims w wins, so a widget listed in two regions belongs to the
        // earlier one.
        if (m_regions[k].members().contains(const_cast<QWidget *>(w)))
            return k;
        if (m_regions[k].fallback && m_regions[k].fallback() == w)
            return k;
    }
    return -1;
}

int KeyRegions::current() const { return regionOf(m_window->focusWidget()); }

QList<QWidget *> KeyRegions::reachable(int k) const
{
    QList<QWidget *> out;
    if (k < 0 || k >= m_regions.size())
        return out;
    for (QWidget *w : m_regions[k].members())
        if (CanTakeKeyboard(w))
            out << w;
    return out;
}

void KeyRegions::focusOn(QWidget *w)
{
    // The focus moved by a key shows where it is now.
    ShowKeyboardFocus(m_window);
    w->setFocus(Qt::ShortcutFocusReason);
}

bool KeyRegions::enter(int k)
{
    if (k < 0 || k >= m_regions.size())
        return false;
    const QList<QWidget *> members = reachable(k);
    // The remembered widget is used only while it is still reachable; a deleted one reads as null
    // and is not in the list, so the first reachable member is taken instead.
    QWidget *target = m_last[k];
    if (!members.contains(target))
        target = members.isEmpty() ? nullptr : members.first();
    // The fallback is asked only when no member can take the focus, and a hidden fallback counts
    // as none, so the region is skipped.
    if (!target && m_regions[k].fallback) {
        target = m_regions[k].fallback();
        if (target && !target->isVisible())
            target = nullptr;
    }
    if (!target)
        return false;
    focusOn(target);
    return true;
}

bool KeyRegions::cycle(bool forward)
{
    const int n = int(m_regions.size());
    if (n == 0)
        return false;
    const int from = current();
    for (int step = 1; step <= n; ++step) {
        // Outside any region the scan runs from region 0 forward or from the last one backward;
        // otherwise it steps from the current one and wraps: from 1 of 3 backward it tries 0, then
        // 2, then stops at 1.
        const int k = from < 0 ? (forward ? step - 1 : n - step) : ((from + (forward ? step : -step)) % n + n) % n;
        if (k == from)
            break;
        if (enter(k))
            return true;
    }
    return false;
}

void KeyRegions::menuKey()
{
    // A second F10 in region 0 returns to the widget remembered at the first one, or goes on to
    // the next region when that widget is hidden or disabled.
    if (current() == 0 && !m_regions.isEmpty()) {
        // F10 again: back to where the keyboard was.
        if (m_beforeMenu && m_beforeMenu->isVisible() && m_beforeMenu->isEnabled()) {
            focusOn(m_beforeMenu);
        } else {
            cycle(true);
        }
        return;
    }
    // Remembered before the move so that F10 and Escape can come back here; if region 0 has no
    // command, nothing moves.
    m_beforeMenu = m_window->focusWidget();
    // Only the commands of the first region: its first one takes the focus.
    for (QWidget *w : reachable(0))
        if (IsKeyCommand(w)) {
            focusOn(w);
            return;
        }
}

bool KeyRegions::tabWithin(bool next)
{
    QWidget *focus = m_window->focusWidget();
    const int k = regionOf(focus);
    if (k < 0)
        return false;
    const QList<QWidget *> members = reachable(k);
    if (members.isEmpty())
        return false;
    int i = int(members.indexOf(focus));
    // A focus not among the members, such as a fallback, counts as before the first for Tab and as
    // the first for Shift+Tab, which lands on the last: with 4 members, (0 - 1 + 4) % 4 = 3.
    if (i < 0)
        i = next ? -1 : 0;
    const int n = int(members.size());
    QWidget *to = members[((i + (next ? 1 : -1)) % n + n) % n];
    if (to != focus) {
        ShowKeyboardFocus(m_window);
        to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    // True even when the only member already has the focus, so the key counts as handled.
    return true;
}

bool KeyRegions::arrow(QWidget *from, bool forward)
{
    const int k = regionOf(from);
    if (k < 0)
        return false;
    QList<QWidget *> commands;
    for (QWidget *w : reachable(k))
        if (IsKeyCommand(w))
            commands << w;
    const int i = int(commands.indexOf(from));
    // Arrows move the focus only from a command of the region; from anything else the key stays
    // with the widget.
    if (i < 0)
        return false;
    const int n = int(commands.size());
    focusOn(commands[((i + (forward ? 1 : -1)) % n + n) % n]);
    return true;
}

void KeyRegions::focusChanged(QWidget *, QWidget *now)
{
    if (!now || now->window() != m_window)
        return;
    const int k = regionOf(now);
    if (k < 0)
        return;
    // Updated on every focus change inside the window, whether a key or the mouse moved it.
    m_last[k] = now;
    // The arrow keys of a command are seen before its own handling (a button
    // would move by its own focus order); installing again keeps one copy.
    if (IsKeyCommand(now))
        now->installEventFilter(this);
}

bool KeyRegions::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || !w->hasFocus() || !IsKeyCommand(w))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    // Arrows held with Shift, Ctrl or Alt are left to the widget; the keypad flag alone is
    // ignored, so keypad arrows count.
    if (mods != Qt::NoModifier)
        return false;
    const bool press = event->type() == QEvent::KeyPress;
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        // Only the press moves the focus; an arrow's ShortcutOverride passes through untouched.
        if (!press)
            return false;
        return arrow(w, key->key() == Qt::Key_Right || key->key() == Qt::Key_Down);
    case Qt::Key_Escape:
        // Out of the caption strip, back to where F10 came from.
        if (regionOf(w) == 0 && m_beforeMenu && m_beforeMenu->isVisible()) {
            // Accepting the ShortcutOverride keeps a window shortcut on Escape from taking the
            // key; the focus moves only on the press.
            event->accept();
            if (press)
                focusOn(m_beforeMenu);
            return true;
        }
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A check box or selector runs on Enter as a command does, and as Space runs it.
        if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            event->accept();
            // Auto-repeat is ignored, so holding Enter down clicks only once.
            if (press && !key->isAutoRepeat())
                button->click();
            return true;
        }
        return false;
    default:
        return false;
    }
}
