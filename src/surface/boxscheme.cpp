/*
 * Finds the scheme window above a box in its parent chain and reads that window's boxes, shared
 * counters, popups and discard position for the box. Every call walks the parents again, so a box
 * with no window gets nullptr, a default value or no action instead of old data. The numbered
 * lookups share one template that checks n against the array's own length. The shared values share
 * another template that falls back to a static.
 */
#include "surface/boxscheme.h"

#include "common/twips.h"
#include "surface/answerbox.h"
#include "surface/inputbox.h"
#include "surface/labelbox.h"
#include "surface/schemenotices.h"
#include "surface/schemewindow.h"
#include "surface/twipwidgets.h"
#include "common/commands.h"

#include <QCheckBox>
#include <QMenu>

SchemeWindow *SchemeOf(const QWidget *box)
{
    // The walk starts at box itself, so passing a SchemeWindow returns that window. The const_cast
    // lets it return a window callers may change.
    for (QWidget *w = const_cast<QWidget *>(box); w; w = w->parentWidget())
        if (auto *scheme = qobject_cast<SchemeWindow *>(w))
            return scheme;
    return nullptr;
}

namespace {

// Box n of a family (T, A or L) of box's scheme window.
template <typename Box, std::size_t Size>
Box *FamilyBox(const QWidget *box, int n, Box *(SchemeWindow::*family)[Size])
{
    // Element 0 is unused and Size is the array's length, so a 61-element array admits 1..60. Any
    // other n returns nullptr without looking for the window.
    if (n < 1 || n >= int(Size))
        return nullptr;
    SchemeWindow *scheme = SchemeOf(box);
    return scheme ? (scheme->*family)[n] : nullptr;
}

// A value the scheme window keeps. A box that no window holds any more (its
// window is being torn down) reads and writes a value of its own.
template <typename Value>
Value &SchemeValue(const QWidget *box, Value SchemeWindow::*own)
{
    if (SchemeWindow *scheme = SchemeOf(box))
        return scheme->*own;
    // There is one static for each Value type, shared by every box with no window. It is reset on
    // each call, so a value one call writes is gone by the next call.
    static Value unheld;
    unheld = Value();
    return unheld;
}

} // namespace

SchemeBox *SchemeInput(const QWidget *box, int n) { return FamilyBox(box, n, &SchemeWindow::T); }

SchemeBox *SchemeAnswer(const QWidget *box, int m) { return FamilyBox(box, m, &SchemeWindow::A); }

LabelBox *SchemeLabel(const QWidget *box, int m) { return FamilyBox(box, m, &SchemeWindow::L); }

qint16 &SchemeKeyCount(const QWidget *box) { return SchemeValue(box, &SchemeWindow::KeyCount); }

bool SchemeBuildMode(const QWidget *box)
{
    SchemeWindow *scheme = SchemeOf(box);
    // A window without its check box counts as not in build mode.
    return scheme && scheme->Check3 && scheme->Check3->isChecked();
}

qint16 &SchemeLabelMenuIndex(const QWidget *box)
{
    return SchemeValue(box, &SchemeWindow::LabelMenuIndex);
}

QString &SchemeHoverFormula(const QWidget *box)
{
    return SchemeValue(box, &SchemeWindow::HoverFormula);
}

QPointF SchemeDiscardPlace(const QWidget *box)
{
    SchemeWindow *scheme = SchemeOf(box);
    QWidget *pic = scheme ? scheme->Picture7 : nullptr;
    if (!pic)
        return QPointF(1e30, 1e30); // no discard picture: nothing is discarded
    // A twip-placed command reports its own Left and Top in twips. Any other widget has its pixel
    // position converted.
    if (auto *placed = qobject_cast<TwipCommand *>(pic))
        return QPointF(placed->left(), placed->top());
    return QPointF(PixelsToTwips(pic->x()), PixelsToTwips(pic->y()));
}

QMenu *SchemeLabelMenu(const QWidget *box)
{
    SchemeWindow *scheme = SchemeOf(box);
    return scheme ? scheme->mnuLabels : nullptr;
}

void SchemeKeyPopup(QWidget *box)
{
    if (SchemeWindow *scheme = SchemeOf(box))
        scheme->keyPopup(box);
}

void SchemeOpenFormulaData(const QWidget *, int n)
{
    // box is not used. The request goes out as a SchemeNotices signal to whatever listens.
    emit SchemeNotices().formulaDataRequested(n);
}
