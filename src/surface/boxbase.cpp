#include "surface/boxbase.h"

#include "common/registries.h"
#include "common/twips.h"
#include "common/vbcolor.h"
#include "surface/answerbox.h"
#include "surface/inputbox.h"
#include "surface/labelbox.h"
#include "surface/schemenotices.h"
#include "surface/schemewindow.h"
#include "surface/twipwidgets.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDrag>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

namespace {

BoxDragRunner &DragRunner()
{
    static BoxDragRunner runner;
    return runner;
}

// Values the boxes of a window without a scheme window keep for themselves
// (boxes standing alone); they live and die with that window.
class LoneValues : public QObject {
public:
    using QObject::QObject;
    qint16 keyCount = 0;
    qint16 labelMenuIndex = 0;
    QString hoverFormula;
};

LoneValues &Lone(const QWidget *box)
{
    QWidget *root = SchemeRoot(box);
    static const QString name = QStringLiteral("BoxLoneValues");
    auto *values = static_cast<LoneValues *>(root->findChild<QObject *>(name, Qt::FindDirectChildrenOnly));
    if (!values) {
        values = new LoneValues(root);
        values->setObjectName(name);
    }
    return *values;
}

} // namespace

void SetBoxDragRunner(BoxDragRunner runner)
{
    AddRegistryReset([] { DragRunner() = {}; });
    DragRunner() = std::move(runner);
}

void StartBoxDrag(QWidget *box, const QPoint &hotSpot)
{
    auto *drag = new QDrag(box);
    auto *mime = new QMimeData;
    mime->setData(BoxDragMimeType, box->objectName().toUtf8());
    drag->setMimeData(mime);
    // The box's picture follows the pointer as its outline.
    QPixmap outline(box->size());
    outline.fill(Qt::transparent);
    box->render(&outline);
    drag->setPixmap(outline);
    drag->setHotSpot(hotSpot);
    if (DragRunner()) {
        DragRunner()(drag);
        drag->deleteLater();
    } else {
        drag->exec(Qt::MoveAction); // the toolkit disposes of the drag
    }
}

void BoxFace::place()
{
    m_widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top),
                          qMax(0, TwipsToPixels(width)), qMax(0, TwipsToPixels(height)));
}

void BoxFace::paint()
{
    QPalette pal = m_widget->palette();
    const QColor b = VbColor(back), f = VbColor(fore);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, b);
        pal.setColor(group, QPalette::Window, b);
        pal.setColor(group, QPalette::Text, f);
        pal.setColor(group, QPalette::WindowText, f);
    }
    m_widget->setPalette(pal);
}

bool MovesToAnotherControl(const QFocusEvent *event)
{
    return event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
}

SchemeWindow *SchemeOf(const QWidget *box)
{
    for (QWidget *w = const_cast<QWidget *>(box); w; w = w->parentWidget())
        if (auto *scheme = qobject_cast<SchemeWindow *>(w))
            return scheme;
    return nullptr;
}

QWidget *SchemeRoot(const QWidget *box)
{
    if (!box)
        return nullptr;
    if (SchemeWindow *scheme = SchemeOf(box))
        return scheme;
    return box->window();
}

QWidget *SchemeInput(const QWidget *box, int n)
{
    if (n < 1 || n > 60)
        return nullptr;
    if (SchemeWindow *scheme = SchemeOf(box))
        return scheme->T[n];
    QWidget *root = SchemeRoot(box);
    return root ? root->findChild<QWidget *>(QStringLiteral("T%1").arg(n)) : nullptr;
}

QWidget *SchemeAnswer(const QWidget *box, int m)
{
    if (m < 1 || m > 12)
        return nullptr;
    if (SchemeWindow *scheme = SchemeOf(box))
        return scheme->A[m];
    QWidget *root = SchemeRoot(box);
    return root ? root->findChild<QWidget *>(QStringLiteral("A%1").arg(m)) : nullptr;
}

qint16 &SchemeKeyCount(const QWidget *box)
{
    if (SchemeWindow *scheme = SchemeOf(box))
        return scheme->KeyCount;
    return Lone(box).keyCount;
}

bool SchemeBuildMode(const QWidget *box)
{
    SchemeWindow *scheme = SchemeOf(box);
    return scheme && scheme->Check3 && scheme->Check3->isChecked();
}

qint16 &SchemeLabelMenuIndex(const QWidget *box)
{
    if (SchemeWindow *scheme = SchemeOf(box))
        return scheme->LabelMenuIndex;
    return Lone(box).labelMenuIndex;
}

QString &SchemeHoverFormula(const QWidget *box)
{
    if (SchemeWindow *scheme = SchemeOf(box))
        return scheme->HoverFormula;
    return Lone(box).hoverFormula;
}

LabelBox *SchemeLabel(const QWidget *box, int m)
{
    if (m < 1 || m > 20)
        return nullptr;
    if (SchemeWindow *scheme = SchemeOf(box))
        return scheme->L[m];
    QWidget *root = SchemeRoot(box);
    return root ? root->findChild<LabelBox *>(QStringLiteral("L%1").arg(m)) : nullptr;
}

QPointF SchemeDiscardPlace(const QWidget *box)
{
    SchemeWindow *scheme = SchemeOf(box);
    QWidget *pic = scheme ? static_cast<QWidget *>(scheme->Picture7) : nullptr;
    if (!pic) {
        QWidget *root = SchemeRoot(box);
        pic = root ? root->findChild<QWidget *>(QStringLiteral("Picture7")) : nullptr;
    }
    if (!pic)
        return QPointF(1e30, 1e30); // no discard picture: nothing is discarded
    if (pic->property("Left").isValid())
        return QPointF(pic->property("Left").toDouble(), pic->property("Top").toDouble());
    return QPointF(PixelsToTwips(pic->x()), PixelsToTwips(pic->y()));
}

QMenu *SchemeLabelMenu(const QWidget *box)
{
    if (SchemeWindow *scheme = SchemeOf(box)) {
        WireBoxMenus(*scheme);
        return scheme->mnuLabels;
    }
    QWidget *root = SchemeRoot(box);
    if (auto *menu = root->findChild<QMenu *>(QStringLiteral("mnuLabels"), Qt::FindDirectChildrenOnly))
        return menu;
    return CreateLabelMenu(root);
}

void SchemeOpenFormulaData(const QWidget *, int n)
{
    emit SchemeNotices().formulaDataRequested(n);
}

namespace {

// Every action of menu and its submenus.
QList<QAction *> AllActions(QMenu *menu)
{
    QList<QAction *> all;
    for (QAction *a : menu->actions()) {
        all << a;
        if (a->menu())
            all << AllActions(a->menu());
    }
    return all;
}

QAction *ActionCaptioned(QMenu *menu, const QString &caption)
{
    for (QAction *a : AllActions(menu))
        if (a->text() == caption)
            return a;
    return nullptr;
}

bool MarkWired(QAction *a)
{
    if (!a || a->property("boxWired").toBool())
        return false;
    a->setProperty("boxWired", true);
    return true;
}

} // namespace

void WireBoxMenus(SchemeWindow &w)
{
    // Answer popups: the window's own menus when it built them, else the boxes'.
    for (int n = 1; n <= 12; ++n) {
        AnswerBox *box = w.A[n];
        if (!box)
            continue;
        if (!w.mnuDigits[n])
            w.mnuDigits[n] = box->ownMenu();
        QMenu *menu = w.mnuDigits[n];
        if (box->hasOwnMenu() && menu == box->ownMenu())
            continue; // the box wired its own menu
        QAction *two = w.mnuD2[n] ? w.mnuD2[n] : ActionCaptioned(menu, QStringLiteral("2 Decimal Places"));
        QAction *four = w.mnuD4[n] ? w.mnuD4[n] : ActionCaptioned(menu, QStringLiteral("4 Decimal Places"));
        QAction *re = w.mnuRe[n] ? w.mnuRe[n] : ActionCaptioned(menu, QStringLiteral("Re-Calculate"));
        QAction *lock = w.mnuLock[n] ? w.mnuLock[n] : ActionCaptioned(menu, QStringLiteral("Formula Data"));
        if (MarkWired(two))
            QObject::connect(two, &QAction::triggered, box, [box] { box->roundTo(2); });
        if (MarkWired(four))
            QObject::connect(four, &QAction::triggered, box, [box] { box->roundTo(4); });
        if (MarkWired(re))
            QObject::connect(re, &QAction::triggered, box, [box] { box->reCalculate(); });
        if (MarkWired(lock))
            QObject::connect(lock, &QAction::triggered, box, [box] { box->formulaData(); });
    }

    // Label popup.
    if (!w.mnuLabels) {
        w.mnuLabels = CreateLabelMenu(&w);
    } else if (w.mnuLabels->property("boxWired").toBool()) {
        // wired before
    } else {
        WireLabelMenu(&w, w.mnuLabels);
    }
    QMenu *menu = w.mnuLabels;
    auto named = [menu](const char *name) {
        for (QAction *a : AllActions(menu))
            if (a->objectName() == QLatin1String(name))
                return a;
        return static_cast<QAction *>(nullptr);
    };
    if (!w.mnuLeft)
        w.mnuLeft = named("mnuLeft");
    if (!w.mnuCenter)
        w.mnuCenter = named("mnuCenter");
    if (!w.mnuRight)
        w.mnuRight = named("mnuRight");
    if (!w.mnuBorder)
        w.mnuBorder = named("mnuBorder");
    if (!w.mnuBold)
        w.mnuBold = named("mnuBold");
    if (!w.mnuGraphical)
        w.mnuGraphical = named("mnuGraphical");
    if (!w.mnuJust)
        if (QAction *a = named("mnuJust"))
            w.mnuJust = a->menu();
}

void SetUpBoxLine(QLineEdit *box, const QString &family)
{
    QFont f(family);
    f.setPointSizeF(9.75);
    box->setFont(f);
    box->setAlignment(Qt::AlignCenter);
    box->setCursor(Qt::CrossCursor);
    // The box focuses itself on a press (a left press only once it is no drag).
    box->setFocusPolicy(Qt::TabFocus);
}

void BoxPress::pressLeft(const QMouseEvent *event)
{
    leftHeld = true;
    pressPos = event->position().toPoint();
}

void BoxPress::dragOnMove(QWidget *box, const QMouseEvent *event)
{
    if (leftHeld && (event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        leftHeld = false;
        StartBoxDrag(box, pressPos);
    }
}

bool BoxPress::release(QLineEdit *box, const QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && leftHeld) {
        leftHeld = false;
        box->setFocus(Qt::MouseFocusReason);
        box->setCursorPosition(box->cursorPositionAt(event->position().toPoint()));
    } else if (event->button() == Qt::RightButton && rightHeld) {
        rightHeld = false;
        return true;
    }
    return false;
}
