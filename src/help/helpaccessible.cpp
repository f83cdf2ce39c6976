#include "helpaccessible.h"

#include "helpart.h"

#include <QAccessibleWidget>
#include <QTextDocumentFragment>

namespace help {

namespace {

class HelpLabelAccessible : public QAccessibleWidget {
public:
    explicit HelpLabelAccessible(HelpLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override
    {
        if (!label()->isCommand())
            return QAccessible::StaticText;
        // The page's web address opens the browser; everything else turns the page.
        return label()->cursor().shape() == Qt::PointingHandCursor ? QAccessible::Link : QAccessible::Button;
    }

    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !s.isEmpty())
            return s;
        s = label()->text();
        if (Qt::mightBeRichText(s))
            s = QTextDocumentFragment::fromHtml(s).toPlainText();
        return s.simplified();
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (label()->isCommand() && label()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &name) override
    {
        if (name != pressAction() || !label()->isCommand()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // The page it leads to replaces this label's page: turn it once the
        // screen reader's call has returned.
        QMetaObject::invokeMethod(
            label(), [l = label()] { if (l->isEnabled()) emit l->clicked(); }, Qt::QueuedConnection);
    }

private:
    HelpLabel *label() const { return static_cast<HelpLabel *>(widget()); }
};

// Qt reports a plain top-level widget with the generic client role.
class FrameAccessible : public QAccessibleWidget {
public:
    explicit FrameAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Window) {}
    QAccessible::Role role() const override
    {
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
    }
};

QAccessibleInterface *HelpFactory(const QString &className, QObject *object)
{
    if (auto *label = qobject_cast<HelpLabel *>(object))
        return new HelpLabelAccessible(label);
    if (auto *w = qobject_cast<QWidget *>(object); w && w->isWindow() && className == QLatin1String("QWidget"))
        return new FrameAccessible(w);
    return nullptr;
}

} // namespace

void InstallHelpAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(HelpFactory);
}

} // namespace help
