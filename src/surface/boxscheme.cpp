#include "surface/boxscheme.h"
#include "surface/menus.h"

#include "common/twips.h"
#include "surface/answerbox.h"
#include "surface/inputbox.h"
#include "surface/labelbox.h"
#include "surface/schemenotices.h"
#include "surface/schemewindow.h"
#include "surface/twipwidgets.h"

#include <QCheckBox>
#include <QMenu>

namespace {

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

// Box `name` of the window a lone box stands in.
template <typename Box>
Box *LoneBox(const QWidget *box, const QString &name)
{
    QWidget *root = SchemeRoot(box);
    return root ? root->findChild<Box *>(name) : nullptr;
}

} // namespace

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

namespace {

// Box n of a family (T, A or L): the scheme window's, else the lone box of that
// name in the window box stands in.
template <typename Box, std::size_t Size>
Box *FamilyBox(const QWidget *box, int n, Box *(SchemeWindow::*family)[Size], QLatin1Char letter)
{
    if (n < 1 || n >= int(Size))
        return nullptr;
    if (SchemeWindow *scheme = SchemeOf(box))
        return (scheme->*family)[n];
    return LoneBox<Box>(box, letter + QString::number(n));
}

} // namespace

SchemeBox *SchemeInput(const QWidget *box, int n) { return FamilyBox(box, n, &SchemeWindow::T, QLatin1Char('T')); }

SchemeBox *SchemeAnswer(const QWidget *box, int m) { return FamilyBox(box, m, &SchemeWindow::A, QLatin1Char('A')); }

LabelBox *SchemeLabel(const QWidget *box, int m) { return FamilyBox(box, m, &SchemeWindow::L, QLatin1Char('L')); }

namespace {

// A value the scheme window keeps, or a lone box's own.
template <typename Value>
Value &SchemeValue(const QWidget *box, Value SchemeWindow::*own, Value LoneValues::*lone)
{
    if (SchemeWindow *scheme = SchemeOf(box))
        return scheme->*own;
    return Lone(box).*lone;
}

} // namespace

qint16 &SchemeKeyCount(const QWidget *box) { return SchemeValue(box, &SchemeWindow::KeyCount, &LoneValues::keyCount); }

bool SchemeBuildMode(const QWidget *box)
{
    SchemeWindow *scheme = SchemeOf(box);
    return scheme && scheme->Check3 && scheme->Check3->isChecked();
}

qint16 &SchemeLabelMenuIndex(const QWidget *box)
{
    return SchemeValue(box, &SchemeWindow::LabelMenuIndex, &LoneValues::labelMenuIndex);
}

QString &SchemeHoverFormula(const QWidget *box)
{
    return SchemeValue(box, &SchemeWindow::HoverFormula, &LoneValues::hoverFormula);
}

QPointF SchemeDiscardPlace(const QWidget *box)
{
    SchemeWindow *scheme = SchemeOf(box);
    QWidget *pic = scheme ? scheme->Picture7 : nullptr;
    if (!pic)
        pic = LoneBox<QWidget>(box, QStringLiteral("Picture7"));
    if (!pic)
        return QPointF(1e30, 1e30); // no discard picture: nothing is discarded
    if (auto *placed = qobject_cast<TwipLabel *>(pic))
        return QPointF(placed->left(), placed->top());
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
