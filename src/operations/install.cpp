// Wires the Operate items and "Undo Box" of every fresh scheme window.
#include "operations/operations.h"

#include "common/wired.h"
#include "surface/schemewindow.h"

#include <QAction>
#include <functional>

namespace {

// Skips an action that is null, so a window without one of the menu items is still wired. The
// window is captured by reference and passed as the context object, so the command is run on the
// window whose item fired; the command is moved into the lambda, which keeps it.
void Wire(Wired &wired, SchemeWindow &w, QAction *action, std::function<void(SchemeWindow &)> command)
{
    if (!action)
        return;
    wired.connect(action, &QAction::triggered, &w, [&w, command = std::move(command)] { command(w); });
}

}  // namespace

// Each entry turns a captureless lambda into the stored command with its fixed argument. mnuSquare
// runs SquareCommand with root true, the square root, and mnuSquared runs it with false, the
// square. mnuGroup and mnuRemove drive the grouping rectangles.
void WireOperations(SchemeWindow &w, Wired &wired)
{
    using SA = SelectionArithmetic;
    Wire(wired, w, w.mnuAdd, [](SchemeWindow &s) { SelectionArithmeticCommand(s, SA::Sum); });
    Wire(wired, w, w.mnuMultiply, [](SchemeWindow &s) { SelectionArithmeticCommand(s, SA::Multiply); });
    Wire(wired, w, w.mnuAverage, [](SchemeWindow &s) { SelectionArithmeticCommand(s, SA::Average); });
    Wire(wired, w, w.mnuSquare, [](SchemeWindow &s) { SquareCommand(s, true); });
    Wire(wired, w, w.mnuSquared, [](SchemeWindow &s) { SquareCommand(s, false); });
    Wire(wired, w, w.mnuCos, [](SchemeWindow &s) { TrigCommand(s, TrigFunction::Cosine); });
    Wire(wired, w, w.mnuICos, [](SchemeWindow &s) { InverseTrigCommand(s, TrigFunction::Cosine); });
    Wire(wired, w, w.mnuSin, [](SchemeWindow &s) { TrigCommand(s, TrigFunction::Sine); });
    Wire(wired, w, w.mnuISin, [](SchemeWindow &s) { InverseTrigCommand(s, TrigFunction::Sine); });
    Wire(wired, w, w.mnuTan, [](SchemeWindow &s) { TrigCommand(s, TrigFunction::Tangent); });
    Wire(wired, w, w.mnuITan, [](SchemeWindow &s) { InverseTrigCommand(s, TrigFunction::Tangent); });
    Wire(wired, w, w.mnuAddPrev, [](SchemeWindow &s) { PreviousAnswerCommand(s, PreviousOperation::Add); });
    Wire(wired, w, w.mnuSubPrev, [](SchemeWindow &s) { PreviousAnswerCommand(s, PreviousOperation::Subtract); });
    Wire(wired, w, w.mnuMultPrev, [](SchemeWindow &s) { PreviousAnswerCommand(s, PreviousOperation::Multiply); });
    Wire(wired, w, w.mnuDivPrev, [](SchemeWindow &s) { PreviousAnswerCommand(s, PreviousOperation::Divide); });
    Wire(wired, w, w.mnuGroup, [](SchemeWindow &s) { GroupingBox(s); });
    Wire(wired, w, w.mnuRemove, [](SchemeWindow &s) { UndoBox(s); });
}
