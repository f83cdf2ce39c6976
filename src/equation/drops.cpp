#include "equation/drops.h"

#include "common/interaction.h"
#include "common/numbers.h"
#include "common/vbcolor.h"
#include "surface/answerbox.h"
#include "surface/schemewindow.h"
#include "surface/sharedcontrols.h"
#include "surface/twipwidgets.h"

#include <QRadioButton>
#include <QVariant>

#include <cmath>
#include <exception>
#include <stdexcept>

namespace {

QString BoxText(const QWidget *box)
{
    const SchemeBox *b = AsSchemeBox(box);
    return b ? b->boxText() : QString();
}

// One arithmetic step as the drop computes it; a result outside the number
// range (division by zero, overflow, a root of a negative base) is a failure.
double Combine(double a, QChar op, double b)
{
    double r = 0;
    switch (op.unicode()) {
    case '+': r = a + b; break;
    case '-': r = a - b; break;
    case '*': r = a * b; break;
    case '/':
        if (b == 0)
            throw std::domain_error("division by zero");
        r = a / b;
        break;
    case '^': r = std::pow(a, b); break;
    default: throw std::invalid_argument("operator");
    }
    if (!std::isfinite(r))
        throw std::overflow_error("overflow");
    return r;
}

QString Separator(QChar op)
{
    if (op == QLatin1Char('^'))
        return QStringLiteral(" ^");
    return QLatin1Char(' ') + op + QLatin1Char(' ');
}

void ReportFailure()
{
    ui().message(QString::fromLatin1(DropFailureText), QString::fromLatin1(DropFailureTitle), MsgButtons::Ok,
                 MsgIcon::Exclamation);
}

// Writes a drop's result into answer target (none when 0) and marks the dropped box.
void WriteDropResult(SchemeWindow &w, int target, const QString &result, QWidget *box)
{
    if (!target)
        return;
    w.A[target]->setText(result);
    if (SchemeBox *b = AsSchemeBox(box))
        b->setBackColor(DroppedBoxColor);
}

void SetTracker(const QString &text)
{
    if (TwipLineEdit *tracker = Shared().Text4)
        tracker->setText(text);
}

} // namespace

QString DropToken(const QWidget *box)
{
    QString token = box ? box->objectName() : QString();
    return token.replace(QLatin1Char('T'), QLatin1Char('I'));
}

void PictureDrop(SchemeWindow &w, int picture, QWidget *box)
{
    if (!box)
        return;
    switch (picture) {
    case 1: ArithmeticDrop(w, QLatin1Char('*'), box); break;
    case 2: ArithmeticDrop(w, QLatin1Char('/'), box); break;
    case 3: ArithmeticDrop(w, QLatin1Char('-'), box); break;
    case 4: ArithmeticDrop(w, QLatin1Char('+'), box); break;
    case 5: SquareRootDrop(w, box); break;
    case 6: ArithmeticDrop(w, QLatin1Char('^'), box); break;
    case 7: DiscardDrop(box); break;
    default: break;
    }
}

void ArithmeticDrop(SchemeWindow &w, QChar op, QWidget *box)
{
    // Everything is computed before anything is written, so a failed drop
    // leaves the answer, the box's colour and the tracker as they were.
    int target = 0;
    QString result;
    try {
        double value[13] = {};
        for (int k = 1; k <= 12; ++k)
            value[k] = w.A[k] ? ValueOfText(w.A[k]->text()) : 0.0;
        if (const int k = w.ActiveAnswerNumber(); k > 0 && w.A[k]) {
            target = k;
            // A fresh answer (0, empty, an error text) starts the chain with the box itself.
            result = value[k] != 0 ? LocaleTextOfValue(Combine(value[k], op, ValueOfText(BoxText(box))))
                                   : BoxText(box);
        }
    } catch (const std::exception &) {
        ReportFailure();
        return;
    }
    WriteDropResult(w, target, result, box);
    const QString token = DropToken(box);
    const QString old = Shared().Text4 ? Shared().Text4->text() : QString();
    SetTracker(old.isEmpty() ? token : old + Separator(op) + token);
}

void SquareRootDrop(SchemeWindow &w, QWidget *box)
{
    int target = 0;
    QString result;
    try {
        if (const int k = w.ActiveAnswerNumber(); k > 0 && w.A[k]) {
            target = k;
            const double b = ValueOfText(BoxText(box));
            if (b < 0)
                throw std::domain_error("square root of a negative value");
            result = LocaleTextOfValue(std::sqrt(b));
        }
    } catch (const std::exception &) {
        ReportFailure();
        return;
    }
    WriteDropResult(w, target, result, box);
    // The root starts a new record.
    SetTracker(DropToken(box) + QStringLiteral(" ^.5 "));
}

void DiscardDrop(QWidget *box)
{
    if (!box)
        return;
    box->hide();
    // The box's change step runs: an input recalculates every answer.
    if (SchemeBox *b = AsSchemeBox(box))
        b->setBoxText(QStringLiteral("0"));
}

void TrackerChangeStep()
{
    SharedControls &s = Shared();
    if (!s.Text4 || !s.Label19)
        return;
    // The "C" stands out while the tracker holds a record.
    if (!s.Text4->text().isEmpty()) {
        s.Label19->setBackColor(TrackerMarkColor);
        s.Label19->setForeColor(VbBlack);
    } else {
        s.Label19->setBackColor(TrackerClearColor);
        s.Label19->setTransparent(true);
        s.Label19->setForeColor(VbWhite);
    }
}

void ClearTracker()
{
    SharedControls &s = Shared();
    if (s.Text4)
        s.Text4->setText(QString());
    if (s.Label19) {
        s.Label19->setBackColor(TrackerClearColor);
        s.Label19->setTransparent(true);
        s.Label19->setForeColor(VbWhite);
    }
}
