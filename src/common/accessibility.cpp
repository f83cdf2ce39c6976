#include "common/accessibility.h"

#include "common/menuaccessible.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

// What SetAccessiblePress and SetAccessibleCheck gave a control.
struct Extra {
    std::function<void()> press;
    std::function<bool()> isOn;
};

QHash<const QObject *, Extra> &Extras()
{
    static QHash<const QObject *, Extra> extras;
    return extras;
}

const Extra *ExtraOf(const QObject *object)
{
    const auto it = Extras().constFind(object);
    return it == Extras().constEnd() ? nullptr : &*it;
}

Extra &ExtraFor(QWidget *control)
{
    if (!Extras().contains(control))
        QObject::connect(control, &QObject::destroyed, [control] { Extras().remove(control); });
    return Extras()[control];
}

class CommandAccessible : public QAccessibleWidget {
public:
    explicit CommandAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::StaticText) {}

    QAccessible::Role role() const override
    {
        if (isCheck())
            return QAccessible::CheckBox;
        return isCommand() ? QAccessible::Button : QAccessible::StaticText;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (isCheck()) {
            s.checkable = true;
            s.checked = ExtraOf(widget())->isOn();
        }
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !s.isEmpty())
            return s;
        if (const auto *label = qobject_cast<const QLabel *>(widget())) {
            s = label->text();
            if (Qt::mightBeRichText(s))
                s = QTextDocumentFragment::fromHtml(s).toPlainText();
            s = s.simplified();
        }
        // A picture alone is known by its tooltip.
        return s.isEmpty() ? widget()->toolTip() : s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (isCommand() && widget()->isEnabled()) {
            // A check box is toggled as well: some tools know only that word for it.
            if (isCheck())
                names.prepend(toggleAction());
            names.prepend(pressAction());
        }
        return names;
    }

    void doAction(const QString &name) override
    {
        const bool pressed = name == pressAction() || (name == toggleAction() && isCheck());
        if (!pressed || !isCommand()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // The command may open a modal dialog: run it after the call has returned
        // to the screen reader, as Qt's own buttons do with their queued click.
        QMetaObject::invokeMethod(widget(), [w = widget()] { Press(w); }, Qt::QueuedConnection);
    }

private:
    static void Press(QWidget *w)
    {
        if (!w->isEnabled())
            return;
        if (const Extra *extra = ExtraOf(w); extra && extra->press) {
            extra->press();
            return;
        }
        // As the mouse does it, so that every way the control takes clicks runs.
        QPointer<QWidget> guard = w;
        const QPointF at = QRectF(w->rect()).center();
        const QPointF global = w->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
        if (!guard)
            return;
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &release);
    }

    bool isCommand() const
    {
        if (const Extra *extra = ExtraOf(widget()); extra && extra->press)
            return true;
        const auto *control = dynamic_cast<const CommandControl *>(widget());
        return control && control->isCommand();
    }

    bool isCheck() const
    {
        const Extra *extra = ExtraOf(widget());
        return extra && extra->isOn;
    }
};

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

// The program's windows are plain widgets, which Qt reports with the generic
// client role ("filler"): a window that stands on its own is a frame, one that
// belongs to another (a tool or dialog window) a dialog.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Window) {}

    QAccessible::Role role() const override
    {
        if (!widget()->isWindow())
            return QAccessible::Client;
        switch (widget()->windowType()) {
        case Qt::Dialog:
        case Qt::Sheet:
        case Qt::Tool:
            return QAccessible::Dialog;
        default:
            return QAccessible::Window;
        }
    }
};

QAccessibleInterface *CommandFactory(const QString &className, QObject *object)
{
    if (auto *w = qobject_cast<QWidget *>(object); w && dynamic_cast<CommandControl *>(w))
        return new CommandAccessible(w);
    if (auto *b = qobject_cast<QRadioButton *>(object); b && !b->autoExclusive())
        return new RadioAccessible(b);
    // Only where Qt would fall back to its generic widget: its dialogs, main
    // windows and menus keep their own interfaces.
    if (auto *w = qobject_cast<QWidget *>(object); w && w->isWindow() && className == QLatin1String("QWidget"))
        return new WindowAccessible(w);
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
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(CommandFactory);
    InstallMenuAccessibility();
}

void SetAccessiblePress(QWidget *control, std::function<void()> press)
{
    ExtraFor(control).press = std::move(press);
}

void SetAccessibleCheck(QWidget *control, std::function<bool()> isOn)
{
    ExtraFor(control).isOn = std::move(isOn);
}

void AccessibleCheckChanged(QWidget *control)
{
    if (!QAccessible::isActive())
        return;
    if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control))
        SendCheckChanged(iface);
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
