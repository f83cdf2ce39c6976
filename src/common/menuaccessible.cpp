/*
 * Replaces Qt's accessible interfaces for popup menus, their items and the application object
 * through an installed factory. MenuFactory picks the interface by object type: qApp, any QMenu,
 * and any QAction that some menu lists. An item finds its menu afresh on each call through
 * OwnerOf, so an action shared by several menus reports the one on screen. A submenu item's child
 * is its menu, and that menu's parent is the item while the outer menu is visible. Shown top-level
 * popups are appended to the application's children. AnnouncePopup hooks a menu tree with filters
 * that queue a Focus event once each menu shows.
 */
#include "common/menuaccessible.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

// Qt 6.4's own menu interfaces report every item as a plain menu item: its
// AT-SPI bridge sends no "checkable" state, so an item with a mark reads as a
// command, a submenu is not told apart, and the application leaves shown popups
// out of its children. These interfaces stand in for them; the menus work and
// look as before.

namespace {

// The menu an item belongs to: the first visible one that holds it, else the first.
QMenu *OwnerOf(QAction *action)
{
    // An action can sit in several menus. A visible one is returned at once, and the first hidden
    // holder is kept as the fallback. Associated objects that are not menus, or that do not list
    // the action among their items, are passed over.
    QMenu *owner = nullptr;
    for (QObject *object : action->associatedObjects()) {
        auto *menu = qobject_cast<QMenu *>(object);
        if (!menu || !menu->actions().contains(action))
            continue;
        if (menu->isVisible())
            return menu;
        if (!owner)
            owner = menu;
    }
    return owner;
}

QString WithoutMnemonic(QString text)
{
    // Doubled ampersands stand for a literal '&', so they are parked as a placeholder while the
    // single mnemonic markers are removed. For example, "Save && E&xit" becomes "Save & Exit".
    static const QString doubled = QStringLiteral("\x01");
    text.replace(QLatin1String("&&"), doubled);
    text.remove(QLatin1Char('&'));
    text.replace(doubled, QStringLiteral("&"));
    return text;
}

// A shown popup of its own, not a submenu of a shown menu.
bool IsTopPopup(const QMenu *menu)
{
    if (!menu->isVisible() || menu->windowType() != Qt::Popup)
        return false;
    // A menu whose menuAction sits in another visible menu is an open submenu.
    // MenuAccessible::parent hangs it below that item, so it is not counted here.
    for (QObject *object : menu->menuAction()->associatedObjects())
        if (auto *parent = qobject_cast<QMenu *>(object); parent && parent != menu && parent->isVisible())
            return false;
    return true;
}

QList<QMenu *> ShownPopups()
{
    QList<QMenu *> popups;
    // Popups are top-level widgets; those that pass IsTopPopup become the extra children of the
    // application.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *menu = qobject_cast<QMenu *>(w); menu && IsTopPopup(menu))
            popups << menu;
    return popups;
}

class MenuItemAccessible : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit MenuItemAccessible(QAction *action) : QAccessibleObject(action) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    // An item that no menu holds any more is invalid, so it drops out of the tree.
    bool isValid() const override { return QAccessibleObject::isValid() && owner(); }
    QWindow *window() const override { return owner() ? owner()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(owner()); }
    // An item that opens a submenu has that menu as its one child. MenuAccessible::parent mirrors
    // this by returning the item.
    int childCount() const override { return action()->menu() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && action()->menu() ? QAccessible::queryAccessibleInterface(action()->menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && action()->menu() && child->object() == action()->menu() ? 0 : -1;
    }

    QAccessible::Role role() const override
    {
        if (action()->isSeparator())
            return QAccessible::Separator;
        // The role carries what the bridge's states cannot.
        if (action()->menu())
            return QAccessible::PopupMenu;
        return action()->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
    }

    // Focus and selection follow the menu's active action, the item the keyboard or mouse has
    // marked. An item is invisible when it or its menu is hidden. A separator is neither focusable
    // nor enabled.
    QAccessible::State state() const override
    {
        QAccessible::State s;
        QMenu *menu = owner();
        if (!menu || !menu->isVisible() || !action()->isVisible())
            s.invisible = true;
        if (menu && menu->activeAction() == action()) {
            s.focused = true;
            s.selected = true;
        }
        s.focusable = !action()->isSeparator();
        if (action()->isSeparator() || !action()->isEnabled())
            s.disabled = true;
        if (action()->isCheckable()) {
            s.checkable = true;
            s.checked = action()->isChecked();
        }
        // Expanded and collapsed both follow the submenu's visibility, so exactly one of them is
        // set.
        if (QMenu *sub = action()->menu()) {
            s.hasPopup = true;
            s.expandable = true;
            s.expanded = sub->isVisible();
            s.collapsed = !sub->isVisible();
        }
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return WithoutMnemonic(action()->text());
        case QAccessible::Accelerator:
            return action()->shortcut().toString(QKeySequence::NativeText);
        case QAccessible::Description:
            // A tooltip that only repeats the item's text gives no description, so the reader does
            // not speak it twice.
            return action()->toolTip() == WithoutMnemonic(action()->text()) ? QString() : action()->toolTip();
        default:
            return QString();
        }
    }

    QRect rect() const override
    {
        QMenu *menu = owner();
        if (!menu || !menu->isVisible())
            return QRect();
        // actionGeometry is in the menu's own coordinates; shifting it by the menu's global origin
        // gives the screen rectangle.
        const QRect r = menu->actionGeometry(action());
        return r.translated(menu->mapToGlobal(QPoint(0, 0)));
    }

    // Disabled items and separators offer nothing. A submenu item offers only showMenu, a
    // checkable item offers press and toggle, and the rest offer press; doAction accepts only
    // names in this list.
    QStringList actionNames() const override
    {
        if (action()->isSeparator() || !action()->isEnabled())
            return {};
        if (action()->menu())
            return {showMenuAction()};
        if (action()->isCheckable())
            return {pressAction(), toggleAction()};
        return {pressAction()};
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    void doAction(const QString &name) override
    {
        if (!actionNames().contains(name))
            return;
        // As the keyboard chooses it, so that the popup closes and says what was
        // chosen; after the screen reader's call has returned.
        QMetaObject::invokeMethod(
            owner(),
            [menu = QPointer<QMenu>(owner()), item = QPointer<QAction>(action())] {
                // The menu or item may be gone, hidden or disabled by the time the queued call
                // runs, hence the QPointer guards and fresh checks.
                if (!menu || !item || !menu->isVisible() || !item->isEnabled())
                    return;
                menu->setActiveAction(item);
                // Right opens the active item's submenu and Return triggers the item, both handled
                // by the menu as a key press. So toggle does the same as press.
                QKeyEvent press(QEvent::KeyPress, item->menu() ? Qt::Key_Right : Qt::Key_Return, Qt::NoModifier);
                QCoreApplication::sendEvent(menu, &press);
            },
            Qt::QueuedConnection);
    }

private:
    QAction *action() const { return static_cast<QAction *>(object()); }
    QMenu *owner() const { return OwnerOf(action()); }
};

class MenuAccessible : public QAccessibleWidget {
public:
    explicit MenuAccessible(QMenu *menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    // Children are all of the menu's actions in order, separators and hidden ones included, so
    // indices match QMenu::actions().
    int childCount() const override { return int(menu()->actions().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAction *> actions = menu()->actions();
        return index >= 0 && index < actions.size() ? QAccessible::queryAccessibleInterface(actions.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // A child whose object is not a QAction casts to null, which indexOf does not find, so the
        // result is -1.
        return child ? int(menu()->actions().indexOf(qobject_cast<QAction *>(child->object()))) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAction *action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return action && !action->isSeparator() ? QAccessible::queryAccessibleInterface(action) : nullptr;
    }

    QAccessibleInterface *parent() const override
    {
        // A submenu hangs below the item that opens it.
        for (QObject *object : menu()->menuAction()->associatedObjects())
            if (auto *owner = qobject_cast<QMenu *>(object); owner && owner != menu() && owner->isVisible())
                return QAccessible::queryAccessibleInterface(menu()->menuAction());
        // A menu that is not open beneath a visible menu is a child of the application, matching
        // ApplicationAccessible's extra children.
        return QAccessible::queryAccessibleInterface(qApp);
    }

    QString text(QAccessible::Text t) const override
    {
        // A menu without an accessible name of its own takes its title, with the mnemonic marker
        // removed.
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty())
            s = WithoutMnemonic(menu()->title());
        return s;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // The open popup has the keyboard until one of its items is chosen.
        if (menu()->isVisible() && !menu()->activeAction() && QApplication::activePopupWidget() == menu())
            s.focused = true;
        return s;
    }

private:
    QMenu *menu() const { return static_cast<QMenu *>(widget()); }
};

// The program's windows as Qt lists them, and the popups shown now.
class ApplicationAccessible : public QAccessibleApplication {
public:
    // Shown popups are numbered after Qt's own top-level windows, so indices below the window
    // count pass straight through.
    int childCount() const override { return QAccessibleApplication::childCount() + int(ShownPopups().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows)
            return QAccessibleApplication::child(index);
        const QList<QMenu *> popups = ShownPopups();
        // For example, with 2 windows and 1 popup, index 2 gives the popup and index 3 gives null.
        return index - windows < popups.size() ? QAccessible::queryAccessibleInterface(popups.at(index - windows))
                                               : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const int index = QAccessibleApplication::indexOfChild(child);
        if (index >= 0 || !child)
            return index;
        // A child that Qt's list does not know is looked up among the popups and offset by the
        // window count, the reverse of child().
        const int popup = int(ShownPopups().indexOf(qobject_cast<QMenu *>(child->object())));
        return popup < 0 ? -1 : QAccessibleApplication::childCount() + popup;
    }
};

QAccessibleInterface *MenuFactory(const QString &, QObject *object)
{
    // For any other object this factory returns null, which leaves that object to the other
    // factories and Qt's defaults.
    if (object == qApp)
        return new ApplicationAccessible;
    if (auto *menu = qobject_cast<QMenu *>(object))
        return new MenuAccessible(menu);
    // An action held by no menu, such as one used only on a toolbar or as a shortcut, is left to
    // Qt.
    if (auto *action = qobject_cast<QAction *>(object); action && OwnerOf(action))
        return new MenuItemAccessible(action);
    return nullptr;
}

void SendFocus(QMenu *menu)
{
    // An item the keyboard marked as it opened has told it already.
    if (!QAccessible::isActive() || !menu->isVisible() || menu->activeAction())
        return;
    QAccessibleEvent focus(menu, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

class PopupAnnouncer : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            // Once it is on the screen, where the bridge can find it.
            auto *menu = static_cast<QMenu *>(watched);
            QMetaObject::invokeMethod(menu, [menu] { SendFocus(menu); }, Qt::QueuedConnection);
        }
        // The event is never consumed, so the menu shows as usual.
        return false;
    }
};

} // namespace

void InstallMenuAccessibility()
{
    // The static flag makes every later call return at once, so the factory goes in only once.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(MenuFactory);
    // An application interface made before this one came in gives way to it.
    if (QAccessibleInterface *app = QAccessible::queryAccessibleInterface(qApp);
        app && !dynamic_cast<ApplicationAccessible *>(app)) {
        // Deleting the cached interface makes the next query for qApp pass through the factories
        // again and so reach ApplicationAccessible.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(app));
    }
}

void AnnouncePopup(QMenu *menu)
{
    // The property marks menus that are already hooked. A menu reached again, such as a submenu
    // shared by two menus, gets only one filter, and the recursion ends even when menus refer back
    // to each other.
    if (!menu || menu->property("announcesPopup").toBool())
        return;
    menu->setProperty("announcesPopup", true);
    // The filter is parented to the menu and is deleted with it.
    menu->installEventFilter(new PopupAnnouncer(menu));
    for (QAction *action : menu->actions())
        if (QMenu *sub = action->menu(); sub && sub != menu)
            AnnouncePopup(sub);
}
