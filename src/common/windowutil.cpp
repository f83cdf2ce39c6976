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
