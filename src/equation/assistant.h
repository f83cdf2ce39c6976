#pragma once
// The Scheme Assistant's formula tools on the main window's side panel: the
// formula box equat1, "Click to Assign", Clear Formula with its "Cleared"
// notice, the two label-style toggles; and the wiring of the Equation Wizard's
// and Analyze images.
class QObject;
class QEvent;
class QKeyEvent;
class Wired;

// The active-answer number held in AB (0 for none).
int AssistantActiveAnswer();

// The formula box's key step for one key; returns true when the key is used up
// (Enter, a refused character, a character sent on converted).
bool FormulaBoxKeyStep(QKeyEvent *key);

// Click of "Click to Assign" (Label4).
void ClickToAssign();
// Click of lblClear, and the end of its notice (Timer1).
void ClearFormula();
void EndClearedNotice();
// Clicks of chk1 (label borders) and chk2 (label bold type).
void ToggleLabelBorders();
void ToggleLabelBold();

// Wires the handlers of the Scheme Assistant's controls now in place (Label4,
// lblClear, Timer1, chk1, chk2, lblWizard, lblAnal, equat1's keys) into wired.
void WireSharedControls(Wired &wired);
