#include "common/accessibility.h"

#include "common/commandbutton.h"
#include "common/menuaccessible.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QRadioButton>

namespace {

// Qt reports a radio button whose group the program keeps exclusive itself (not
// auto-exclusive) as a check box, and its toggle would clear a set one, which no
// click does. Here it stays a radio button, and pressing or toggling it clicks it.
class RadioAccessible : public QAccessibleWidget {
public:
    explicit RadioAccessible(QRadioButton *b) : QAccessibleWidget(b, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty())
            s = button()->text().remove(QLatin1Char('&'));
        return s;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (button()->isEnabled())
            names = QStringList{pressAction(), toggleAction()} + names;
        return names;
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction() || name == toggleAction()) {
            // Queued, as Qt queues its own buttons' clicks.
            QMetaObject::invokeMethod(
                button(), [b = button()] { if (b->isEnabled()) b->click(); }, Qt::QueuedConnection);
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    QRadioButton *button() const { return static_cast<QRadioButton *>(widget()); }
};

QAccessibleInterface *RadioFactory(const QString &, QObject *object)
{
    if (auto *b = qobject_cast<QRadioButton *>(object); b && !b->autoExclusive())
        return new RadioAccessible(b);
    return nullptr;
}

void SendCheckChanged(QAccessibleInterface *iface)
{
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(iface, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void InstallCommandAccessibility()
{
    InstallCommandRoles();
    QAccessible::installFactory(RadioFactory);
    InstallMenuAccessibility();
}

void AnnounceCheckMarks(QMenu *menu)
{
    for (QAction *action : menu->actions()) {
        if (QMenu *sub = action->menu())
            AnnounceCheckMarks(sub);
        if (!action->isCheckable() || action->property("announcesMark").toBool())
            continue;
        action->setProperty("announcesMark", true);
        QObject::connect(action, &QAction::toggled, menu, [menu, action] {
            if (!QAccessible::isActive())
                return;
            // The item as the menu presents it, the interface screen readers hold.
            const QAccessibleInterface *list = QAccessible::queryAccessibleInterface(menu);
            const int index = menu->actions().indexOf(action);
            if (QAccessibleInterface *item = list && index >= 0 ? list->child(index) : nullptr)
                SendCheckChanged(item);
        });
    }
}

void AnnounceFocusFirst(QWidget *field)
{
    if (!QAccessible::isActive())
        return;
    // Qt tells the focus again once the field has it; a second word costs nothing.
    QAccessibleEvent event(field, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}
