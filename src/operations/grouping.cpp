// The grouping rectangles: "Grouping Box" shows the next free rectangle over the
// band and marks the label boxes in it; "Undo Box" takes back the last shown one
// and gives the label boxes inside it the heading's colours. The counter
// Text3(1) names the next free rectangle (1..8).
#include "operations/operations.h"

#include "surface/labelbox.h"
#include "surface/schemewindow.h"
#include "surface/shapes.h"

#include <QAction>
#include <QLineEdit>

namespace {

int Counter(const SchemeWindow &w)
{
    return w.Text3[1] ? w.Text3[1]->text().trimmed().toInt() : 0;
}

void SetCounter(SchemeWindow &w, int n)
{
    if (w.Text3[1])
        w.Text3[1]->setText(QString::number(n));
}

}  // namespace

void GroupingBox(SchemeWindow &w)
{
    const int n = Counter(w);
    // Only while a rectangle is free (the item is greyed otherwise).
    if (n < 1 || n > 7)
        return;
    ShapeBox *r = w.Shape1[n - 1];
    r->setLeft(w.SelStartX);
    r->setTop(w.SelStartY);
    r->setWidth_(w.SelEndX - w.SelStartX);
    r->setHeight_(w.SelEndY - w.SelStartY);
    r->setVisible(true);
    w.mnuRemove->setEnabled(true);
    SetCounter(w, n + 1);
    if (n + 1 == 8)
        w.mnuGroup->setEnabled(false);
    // Hidden and graphical labels are recoloured too.
    for (int i = 1; i <= 20; ++i) {
        LabelBox *l = w.L[i];
        if (l && w.IsInSelection(l)) {
            l->setBackColor(GroupedLabelColor);
            l->setForeColor(GroupedLabelTextColor);
        }
    }
}

void UndoBox(SchemeWindow &w)
{
    const int c = Counter(w);
    if (c < 2 || c > 8)
        return;
    ShapeBox *r = w.Shape1[c - 2];
    // The rectangle's own place decides, not the band; sums in single precision.
    const float right = r->left() + r->width_();
    const float bottom = r->top() + r->height_();
    const auto *heading = qobject_cast<const TwipLineEdit *>(w.Text4);
    const uint back = heading ? heading->backColor() : VbWhite;
    const uint fore = heading ? heading->foreColor() : VbBlack;
    for (int i = 1; i <= 20; ++i) {
        LabelBox *l = w.L[i];
        if (l && r->left() <= l->Left() && r->top() <= l->Top() && l->Left() < right && l->Top() < bottom) {
            l->setBackColor(back);
            l->setForeColor(fore);
        }
    }
    r->setVisible(false);
    w.mnuGroup->setEnabled(true);
    SetCounter(w, c - 1);
    if (c - 1 == 1)
        w.mnuRemove->setEnabled(false);
}
