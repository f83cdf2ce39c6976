#pragma once
// Click&Build: with "Build Equation" (Check3) checked, box clicks and the
// operator pictures append to the active answer's box, which is the equation
// being built; the Equals picture stores it as the answer's formula, evaluates
// it and ends build mode.
#include <QString>

class SchemeWindow;
class Wired;

// Wires build mode, the operator pads and the operator drops onto one scheme
// window, into wired (the wiring runs it for every window as it opens).
void WireEquationBuilding(SchemeWindow &window, Wired &wired);
// Wires the drop tracker Text4 and its clear label Label19 of the shared
// controls now in place, into wired.
void WireDropTracker(Wired &wired);

// The build-mode switch: the Click of Check3, run whenever its Value changes.
void BuildModeSwitch(SchemeWindow &window);

// The Click of a box in build mode: token "I<n>" for input box n, "A<m>" for
// answer box m with ownAnswer m (0 for an input box).
void AppendBoxToken(SchemeWindow &window, const QString &token, int ownAnswer);

// Closes a pending sine, cosine or tangent: "))" after the active answer's
// text, TrigPending 0.
void Bracket(SchemeWindow &window);

// The Equals picture Picture8: stores the active answer's equation as its
// formula, evaluates it into the box and ends build mode.
void EqualsClick(SchemeWindow &window);

// The message of a failed Equals.
inline constexpr const char *EqualsFailureText = "Invalid or Large Numbers: Try using a different calculating method.";
