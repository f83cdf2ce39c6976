#include "common/accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

class CommandAccessible : public QAccessibleWidget {
public:
    explicit CommandAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::StaticText) {}

    QAccessible::Role role() const override { return isCommand() ? QAccessible::Button : QAccessible::StaticText; }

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
        if (isCommand() && widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &name) override
    {
        if (name != pressAction() || !isCommand()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // As the mouse does it, so that every way the control takes clicks runs.
        QPointer<QWidget> w = widget();
        const QPointF at = QRectF(w->rect()).center();
        const QPointF global = w->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
        if (!w)
            return;
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &release);
    }

private:
    bool isCommand() const
    {
        const auto *control = dynamic_cast<const CommandControl *>(widget());
        return control && control->isCommand();
    }
};

QAccessibleInterface *CommandFactory(const QString &, QObject *object)
{
    if (auto *w = qobject_cast<QWidget *>(object); w && dynamic_cast<CommandControl *>(w))
        return new CommandAccessible(w);
    return nullptr;
}

} // namespace

void InstallCommandAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(CommandFactory);
}
