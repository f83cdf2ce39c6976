#pragma once
// Operator drops: an input or answer box dropped on one of the arithmetic
// pictures combines its value with the active answer's value; on Square Root it
// gives the root of its value; on Discard it is hidden and set to "0". The
// arithmetic and root drops are written as text into the drop tracker
// MDIForm1.Text4 of the side panel. A drop computes a value only: no formula is
// stored and nothing is recalculated.
#include <QString>

class QWidget;
class SchemeWindow;

// Drop of box on operator picture n: 1 Multiply, 2 Divide, 3 Subtraction,
// 4 Addition, 5 Square Root, 6 Exponent, 7 Discard; other numbers do nothing.
void PictureDrop(SchemeWindow &window, int picture, QWidget *box);

// Arithmetic drop with op one of '+', '-', '*', '/', '^'.
void ArithmeticDrop(SchemeWindow &window, QChar op, QWidget *box);
void SquareRootDrop(SchemeWindow &window, QWidget *box);
void DiscardDrop(QWidget *box);

// The formula token of a dropped box: its name with every "T" made "I".
QString DropToken(const QWidget *box);

// The tracker's change step (every write of its text) and the Click of the
// clear label Label19 "C".
void TrackerChangeStep();
void ClearTracker();

// The message of a failed drop and its title.
inline constexpr const char *DropFailureText = "Memory OverFlow.";
inline constexpr const char *DropFailureTitle = "Brackenworth";
