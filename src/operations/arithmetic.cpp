// Sum, Multiply and Average of Selection: one value over the selected boxes into
// the active answer, and a formula text proposed in the formula box. The
// proposal is stored only when the user assigns it.
#include "operations/operations.h"
#include "operations/selection.h"

#include "common/interaction.h"
#include "common/numbers.h"
#include "common/vberror.h"
#include "surface/answerbox.h"
#include "surface/schemewindow.h"
#include "surface/sharedcontrols.h"
#include "surface/twipwidgets.h"

#include <QPointer>
#include <QLineEdit>

using namespace operations_detail;

namespace {

// start is the accumulator's first value and operatorChar is placed after each token in the
// proposed formula. prefix begins the message shown when no answer box is active.
struct ArithmeticItem {
    double start;
    QChar operatorChar;
    const char *prefix;
};

// Multiply starts from 1 so the first product equals the first value. Average adds like Sum and
// divides later. Sum breaks out to the final return, which also serves any value the switch does
// not name.
ArithmeticItem ItemOf(SelectionArithmetic op)
{
    switch (op) {
    case SelectionArithmetic::Multiply:
        return {1, u'*', "Multiplication of Selection = "};
    case SelectionArithmetic::Average:
        return {0, u'+', "Average of Selection = "};
    case SelectionArithmetic::Sum:
        break;
    }
    return {0, u'+', "Sum of Selection = "};
}

}  // namespace

// Every failure in the try, including the VbError thrown on an empty selection, lands in the
// single catch. That catch reports it according to op.
void SelectionArithmeticCommand(SchemeWindow &w, SelectionArithmetic op)
{
    const ArithmeticItem item = ItemOf(op);
    const bool average = op == SelectionArithmetic::Average;
    try {
        double v = item.start;
        QString f;
        for (const OperandBox &b : SelectedInVisitingOrder(w)) {
            const double x = ValueOfText(BoxText(b.box));
            // Each step goes through Checked, so a bad intermediate value ends the whole command
            // in the catch before any box is changed.
            v = Checked(op == SelectionArithmetic::Multiply ? v * x : v + x);
            // For Average, Rep counts the boxes: starting from "0", three boxes leave it at "3".
            // The later resets to "0" keep the next average counting from zero.
            if (average)
                w.Rep->setText(GeneralNumberText(ValueOfText(w.Rep->text()) + 1));
            // Each box appends a space, its token, a space and the operator. With tokens I1 and I2
            // under Sum this gives " I1 + I2 +".
            f += u' ' + b.token + u' ' + item.operatorChar;
        }
        // Nothing selected: there is no formula to cut the last operator from.
        if (f.isEmpty())
            throw VbError(5, QStringLiteral("Tallory"), QStringLiteral("Invalid procedure call or argument"));
        // Drops the trailing operator: " I1 + I2 +" becomes " I1 + I2 ". For Average with two
        // boxes the proposal becomes "( I1 + I2 ) / 2".
        QString p = f.left(f.size() - 1);
        if (average)
            p = u'(' + p + QStringLiteral(") / ") + w.Rep->text();

        // Each shared control is checked before use, since any of them may be absent. The proposal
        // only fills the formula box and is not stored.
        SharedControls &s = Shared();
        if (s.equat1)
            s.equat1->setText(p);
        if (s.Label4)
            s.Label4->show();
        if (s.Label21)
            s.Label21->hide();

        // The divisor comes from Rep's text, which equals the box count here. An empty selection
        // has already thrown, so the count is at least 1.
        const double result = average ? v / ValueOfText(w.Rep->text()) : v;
        const QString text = GeneralNumberText(result);
        // k > 0 means an answer box is active, and the result goes into A[k]. Otherwise the result
        // is shown in a message starting with item.prefix.
        const int k = w.ActiveAnswerNumber();
        if (k > 0) {
            w.A[k]->setText(text);
            if (average)
                w.Rep->setText(QStringLiteral("0"));
        } else {
            // The message can run while the window is destroyed, so the QPointer is checked before
            // Rep is touched again.
            const QPointer<SchemeWindow> self(&w);
            ui().message(QString::fromLatin1(item.prefix) + text, QStringLiteral("Tallory"));
            if (average && self)  // the window may have gone while the message was up
                w.Rep->setText(QStringLiteral("0"));
        }
    } catch (...) {
        // Sum fails silently, Multiply reports "Memory Error", and Average asks for input boxes
        // and resets its count. For Average that count is reset only if the window still exists
        // after the message.
        switch (op) {
        case SelectionArithmetic::Sum:
            break;
        case SelectionArithmetic::Multiply:
            ui().message(QStringLiteral("Memory Error"), QStringLiteral("Tallory"));
            break;
        case SelectionArithmetic::Average: {
            const QPointer<SchemeWindow> self(&w);
            ui().message(QStringLiteral("Select Input boxes to average"), QStringLiteral("Tallory Help"));
            if (self)
                w.Rep->setText(QStringLiteral("0"));
            break;
        }
        }
    }
}
