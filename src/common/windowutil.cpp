#include "common/windowutil.h"

#include "common/twips.h"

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
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    return font;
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

// Follows the pointer for one free move; deletes itself at the release.
class ControlMover : public QObject {
public:
    ControlMover(QWidget *control, const QPoint &pressGlobal, std::function<void()> done)
        : QObject(control), control_(control), start_(pressGlobal), done_(std::move(done))
    {
        setObjectName(QStringLiteral("ControlMover"));
        const bool twips = control->property("Left").isValid() && control->property("Top").isValid();
        useTwips_ = twips;
        if (twips) {
            left_ = control->property("Left").toDouble();
            top_ = control->property("Top").toDouble();
        } else {
            left_ = control->x();
            top_ = control->y();
        }
        watch(control);
        if (auto *area = qobject_cast<QAbstractScrollArea *>(control))
            watch(area->viewport());
    }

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
        const QPoint delta = global - start_;
        if (useTwips_) {
            control_->setProperty("Left", float(left_ + PixelsToTwips(delta.x())));
            control_->setProperty("Top", float(top_ + PixelsToTwips(delta.y())));
        } else {
            control_->move(int(left_) + delta.x(), int(top_) + delta.y());
        }
    }
    void finish()
    {
        for (const QPointer<QWidget> &w : watched_)
            if (w)
                w->removeEventFilter(this);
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
    bool useTwips_ = false;
    std::function<void()> done_;
};

} // namespace

void NoContextMenu(QWidget *box)
{
    if (!box)
        return;
    InstallNoMenu(box);
    if (auto *area = qobject_cast<QAbstractScrollArea *>(box))
        InstallNoMenu(area->viewport());
}

void MoveActiveControl(QWidget *control, const QPoint &pressGlobal, std::function<void()> onReleased)
{
    if (!control)
        return;
    if (auto *old = control->findChild<QObject *>(QStringLiteral("ControlMover"), Qt::FindDirectChildrenOnly))
        delete old;
    new ControlMover(control, pressGlobal, std::move(onReleased));
}

bool IsMovingControl(const QWidget *control)
{
    return control && control->findChild<QObject *>(QStringLiteral("ControlMover"), Qt::FindDirectChildrenOnly);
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
