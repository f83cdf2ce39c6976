// The operations on the previous answer: the active answer's shown value,
// read strictly, combined with the selected input boxes and written back. Any
// failure ends the command silently before its single write.
#include "operations/operations.h"
#include "operations/selection.h"

#include "common/interaction.h"
#include "common/numbers.h"
#include "common/vberror.h"
#include "surface/answerbox.h"
#include "surface/schemewindow.h"


using namespace operations_detail;

namespace {

const char *MessageOf(PreviousOperation op)
{
    switch (op) {
    case PreviousOperation::Subtract:
        return "Select an Answer Box to Subtract from.";
    case PreviousOperation::Multiply:
        return "Select an Answer Box to Mulitply to.";
    case PreviousOperation::Divide:
        return "Select an Answer Box to Divide from.";
    case PreviousOperation::Add:
        break;
    }
    return "Select an Answer Box to Add to.";
}

}  // namespace

void PreviousAnswerCommand(SchemeWindow &w, PreviousOperation op)
{
    try {
        double p = 0;
        double s = 0;
        int k = w.ActiveAnswerNumber();
        // "." or the locale's own separator: a drop and "2 Decimal Places" leave "2,5" there.
        if (k > 0)
            p = StrictValueOfText(w.A[k]->text());
        for (const OperandBox &b : SelectedInVisitingOrder(w, false)) {
            const double x = ValueOfText(BoxText(b.box));
            switch (op) {
            case PreviousOperation::Add:
                p = Checked(p + x);
                break;
            case PreviousOperation::Subtract:
                p = Checked(p - x);
                break;
            case PreviousOperation::Multiply:
            case PreviousOperation::Divide:
                s = Checked(s + x);
                break;
            }
        }
        if (op == PreviousOperation::Divide) {
            if (s == 0)
                throw VbError(11, QStringLiteral("Tallory"), QStringLiteral("Division by zero"));
            p = Checked(p / s);
        }
        k = w.ActiveAnswerNumber();
        if (k > 0) {
            if (op == PreviousOperation::Multiply)
                p = Checked(p * s);
            w.A[k]->setText(GeneralNumberText(p));
        } else {
            ui().message(QString::fromLatin1(MessageOf(op)), QStringLiteral("Tallory"));
        }
    } catch (...) {
        // Nothing was written: the single write comes last.
    }
}
