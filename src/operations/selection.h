#pragma once
// What the Operate commands share: the boxes in visiting order and the checks
// that turn an out-of-range number into a failure of the command.
#include <QList>
#include <QString>

class SchemeWindow;
class QWidget;

namespace operations_detail {

// One operand box: its widget and its token ("I3", "A2").
struct OperandBox {
    QWidget *box;
    QString token;
    bool input;
};

// The selected boxes (top-left corner in the band) in visiting order: T1..T60
// then A1..A12 (inputs only when withAnswers is false). Writing to a box never
// moves it, so the selection holds while a command works through the list.
QList<OperandBox> SelectedInVisitingOrder(const SchemeWindow &w, bool withAnswers = true);

// The box's text, and a write that runs the box's change step at once.
QString BoxText(const QWidget *box);
void WriteBoxText(QWidget *box, const QString &text);

// A result beyond the range of a double (or no number at all) is an overflow.
double Checked(double value);

}  // namespace operations_detail
