#pragma once
// The Operate menu's commands over the selection band of the scheme window, and
// the grouping rectangles with their undo. Every command works on the band the
// release step left (SelStartX.. SelEndY) and the boxes whose top-left corner
// lies in it (IsInSelection), visiting T1..T60 then A1..A12.
#include "common/vbcolor.h"

#include <cstdint>

class SchemeWindow;
class Wired;

// Wires one scheme window's Operate items and "Undo Box" to the commands below,
// into wired (the wiring runs it for every window as it opens).
void WireOperations(SchemeWindow &w, Wired &wired);

// Colours of a label box inside a grouping rectangle (the back is also the rectangles' fill).
inline constexpr std::uint32_t GroupedLabelColor = GroupedLabelBack;      // &H80FFFF
inline constexpr std::uint32_t GroupedLabelTextColor = GroupedLabelFore;  // &H800000

// "Sum of Selection", "Multiply Selection", "Average of Selection": the value
// into the active answer (or a message box without one) and the proposed
// formula into equat1 with "Click to Assign" shown.
enum class SelectionArithmetic { Sum, Multiply, Average };
void SelectionArithmeticCommand(SchemeWindow &w, SelectionArithmetic op);

// "Square of Selection" (root false) and "Square Root of Selection" (root true), in place.
void SquareCommand(SchemeWindow &w, bool root);

// "Sine", "Cosine", "Tangent" and their inverses, in place, in the angle unit the
// window read when it opened.
enum class TrigFunction { Sine, Cosine, Tangent };
void TrigCommand(SchemeWindow &w, TrigFunction f);
void InverseTrigCommand(SchemeWindow &w, TrigFunction f);
// Arcsine and arccosine in radians (±1 included); 0 where |x| > 1.
double ArcSin(double x);
double ArcCos(double x);

// "Add to Previous", "Subtract from Previous", "Multiply to Previous",
// "Divide from Previous": the active answer as accumulator over the selected inputs.
enum class PreviousOperation { Add, Subtract, Multiply, Divide };
void PreviousAnswerCommand(SchemeWindow &w, PreviousOperation op);

// "Grouping Box" and "Undo Box".
void GroupingBox(SchemeWindow &w);
void UndoBox(SchemeWindow &w);
