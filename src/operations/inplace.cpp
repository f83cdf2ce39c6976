// The commands that change the selected boxes' values in place: square, square
// root, sine, cosine, tangent and their inverses. Each write runs the box's own
// change step (an input box recalculates every answer) before the next box is
// visited; a failure stops at that box and keeps what was done before it.
#include "operations/operations.h"
#include "operations/selection.h"

#include "common/interaction.h"
#include "common/numbers.h"
#include "common/vberror.h"
#include "formula/evaluator.h"
#include "surface/schemewindow.h"

#include <QLocale>
#include <cmath>

using namespace operations_detail;

void SquareCommand(SchemeWindow &w, bool root)
{
    try {
        for (const OperandBox &b : SelectedInVisitingOrder(w)) {
            const double x = ValueOfText(BoxText(b.box));
            double y;
            if (root) {
                if (x < 0)
                    throw VbError(5, QStringLiteral("Tallory"), QStringLiteral("Invalid procedure call or argument"));
                y = std::sqrt(x);
            } else {
                y = Checked(x * x);
            }
            WriteBoxText(b.box, FourDecimalNumberText(y));
        }
    } catch (...) {
        ui().message(root ? QStringLiteral("Select Input boxes for square root")
                          : QStringLiteral("Select Input boxes to square"),
                     QStringLiteral("Tallory Help"));
    }
}

namespace {

double Apply(TrigFunction f, double radians)
{
    switch (f) {
    case TrigFunction::Sine:
        return std::sin(radians);
    case TrigFunction::Cosine:
        return std::cos(radians);
    case TrigFunction::Tangent:
        break;
    }
    return std::tan(radians);
}

double ApplyInverse(TrigFunction f, double y)
{
    switch (f) {
    case TrigFunction::Sine:
        return ArcSin(y);
    case TrigFunction::Cosine:
        return ArcCos(y);
    case TrigFunction::Tangent:
        break;
    }
    return std::atan(y);
}

}  // namespace

double ArcSin(double x)
{
    // atan(x / sqrt(1 - x²)) divides by zero at ±1, whose angles exist: give them.
    if (x == 1 || x == -1)
        return x * 2 * std::atan(1.0);
    // Beyond ±1 there is no angle; those give 0.
    const double d = -x * x + 1;
    if (!(d > 0))
        return 0;
    return std::atan(x / std::sqrt(d));
}

double ArcCos(double x)
{
    if (x == 1)
        return 0;
    if (x == -1)
        return 4 * std::atan(1.0);
    const double d = -x * x + 1;
    if (!(d > 0))
        return 0;
    return std::atan(-x / std::sqrt(d)) + 2 * std::atan(1.0);
}

void TrigCommand(SchemeWindow &w, TrigFunction f)
{
    try {
        // One value for the run: with no unit flag set every box receives it as it is.
        double value = 0;
        for (const OperandBox &b : SelectedInVisitingOrder(w)) {
            const double x = ValueOfText(BoxText(b.box));
            switch (w.TrigUnit) {
            case AngleUnit::Radians: value = RoundAwayFromZero(Checked(Apply(f, x)), 4); break;
            case AngleUnit::Gradians: value = RoundAwayFromZero(Checked(Apply(f, x / GradsPerRadian)), 4); break;
            case AngleUnit::Degrees: value = RoundAwayFromZero(Checked(Apply(f, x / DegreesPerRadian)), 4); break;
            case AngleUnit::None: break;
            }
            WriteBoxText(b.box, GeneralNumberText(value));
        }
    } catch (...) {
        ui().message(QStringLiteral("Memory OverFlow."), QStringLiteral("Brackenworth"), MsgButtons::Ok,
                     MsgIcon::Exclamation);
    }
}

void InverseTrigCommand(SchemeWindow &w, TrigFunction f)
{
    try {
        for (const OperandBox &b : SelectedInVisitingOrder(w)) {
            const double y = ValueOfText(BoxText(b.box));
            double angle = 0;
            switch (w.TrigUnit) {
            case AngleUnit::Radians: angle = ApplyInverse(f, y); break;
            case AngleUnit::Gradians: angle = ApplyInverse(f, y) * GradsPerRadian; break;
            case AngleUnit::Degrees: angle = ApplyInverse(f, y) * DegreesPerRadian; break;
            case AngleUnit::None: break;
            }
            WriteBoxText(b.box, FixedDecimalsText(angle, 4, QLocale::c()));
        }
    } catch (...) {
        // Ends silently: the boxes done so far keep their angles.
    }
}
