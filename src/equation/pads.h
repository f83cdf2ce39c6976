#pragma once
// The operator pads of build mode: the operator column Picture1..Picture6,
// the brackets Picture9 and Picture10 and the trig pad Picture12(0..8). Each
// appends to (or rewrites) the active answer's text, the equation being built.
#include <QString>

class SchemeWindow;

// What a click on operator picture n appends: " * ", " / ", " - ", " + ",
// (5: Square Root wraps instead), "^", (7, 8: none), "(", ")"; empty for none.
QString PadText(int picture);

// Click of operator picture n (1..6, 9, 10) in build mode.
void OperatorPadClick(SchemeWindow &window, int picture);

// Click of trig pad item index (0..8): Sine, Cosine, Tangent, ArcSine,
// ArcCosine, ArcTangent, Square, Help, Backspace.
void TrigPadClick(SchemeWindow &window, int index);

// Appends text to the active answer's box (nothing with no active answer).
void AppendToEquation(SchemeWindow &window, const QString &text);

// Wraps the last operand of the active answer's text with suffix ("R)" or
// "SQ)") and repairs the bracket before the first mark ('R' or 'Q') when the
// text then ends in closingTest (")R)" or ")SQ)").
void WrapLastOperand(SchemeWindow &window, const QString &suffix, const QString &closingTest, QChar mark);
// Doubles the last "(" at or before the first "R" (or "Q") of the active
// answer's text; a "(" in front when there is none.
void BracketRootGroup(SchemeWindow &window);
void BracketSquaredGroup(SchemeWindow &window);

// Backspace of the trig pad: TrigPending 0; the equation's last character off.
void PadBackspace(SchemeWindow &window);
