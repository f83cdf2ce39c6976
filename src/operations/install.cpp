// Wires the Operate items and "Undo Box" of every fresh scheme window.
#include "operations/operations.h"

#include "surface/schemewindow.h"

#include <QAction>
#include <QVariant>
#include <functional>

namespace {

constexpr const char *WiredProperty = "tallory.operationsWired";

void Wire(SchemeWindow &w, QAction *action, std::function<void(SchemeWindow &)> command)
{
    if (!action)
        return;
    QObject::connect(action, &QAction::triggered, &w, [&w, command = std::move(command)] { command(w); });
}

}  // namespace

void WireOperations(SchemeWindow &w)
{
    if (w.property(WiredProperty).toBool())
        return;
    w.setProperty(WiredProperty, true);
    using SA = SelectionArithmetic;
    Wire(w, w.mnuAdd, [](SchemeWindow &s) { SelectionArithmeticCommand(s, SA::Sum); });
    Wire(w, w.mnuMultiply, [](SchemeWindow &s) { SelectionArithmeticCommand(s, SA::Multiply); });
    Wire(w, w.mnuAverage, [](SchemeWindow &s) { SelectionArithmeticCommand(s, SA::Average); });
    Wire(w, w.mnuSquare, [](SchemeWindow &s) { SquareCommand(s, true); });
    Wire(w, w.mnuSquared, [](SchemeWindow &s) { SquareCommand(s, false); });
    Wire(w, w.mnuCos, [](SchemeWindow &s) { TrigCommand(s, TrigFunction::Cosine); });
    Wire(w, w.mnuICos, [](SchemeWindow &s) { InverseTrigCommand(s, TrigFunction::Cosine); });
    Wire(w, w.mnuSin, [](SchemeWindow &s) { TrigCommand(s, TrigFunction::Sine); });
    Wire(w, w.mnuISin, [](SchemeWindow &s) { InverseTrigCommand(s, TrigFunction::Sine); });
    Wire(w, w.mnuTan, [](SchemeWindow &s) { TrigCommand(s, TrigFunction::Tangent); });
    Wire(w, w.mnuITan, [](SchemeWindow &s) { InverseTrigCommand(s, TrigFunction::Tangent); });
    Wire(w, w.mnuAddPrev, [](SchemeWindow &s) { PreviousAnswerCommand(s, PreviousOperation::Add); });
    Wire(w, w.mnuSubPrev, [](SchemeWindow &s) { PreviousAnswerCommand(s, PreviousOperation::Subtract); });
    Wire(w, w.mnuMultPrev, [](SchemeWindow &s) { PreviousAnswerCommand(s, PreviousOperation::Multiply); });
    Wire(w, w.mnuDivPrev, [](SchemeWindow &s) { PreviousAnswerCommand(s, PreviousOperation::Divide); });
    Wire(w, w.mnuGroup, [](SchemeWindow &s) { GroupingBox(s); });
    Wire(w, w.mnuRemove, [](SchemeWindow &s) { UndoBox(s); });
}
