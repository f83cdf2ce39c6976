#pragma once
#include "common/commands.h"
// Controls of the main window that belong to the open scheme: the Scheme
// Assistant on the side panel and the Equation Box and tray icon on the task
// strip. The main window creates them with CreateSharedControls; the scheme
// window enables, disables and writes them as it opens, closes and selects
// answers. Places are twips inside their strip.
#include <QString>

class QLineEdit;
class QMdiArea;
class QTimer;
class QWidget;
class TwipCommand;
class TwipLabel;
class TwipLine;
class TwipLineEdit;
class EquationBoxEdit;

struct SharedControls {
    // Side panel (MDIForm1.Picture2).
    TwipLineEdit *AB = nullptr;       // hidden active-answer number, "0" for none
    TwipLabel *lblABox = nullptr;     // "No Active Answers" / "Answer k Active"; setText runs the hint step
    TwipLabel *Label20 = nullptr;     // "(select an Answer option)"
    TwipCommand *lblWizard = nullptr; // Equation Wizard image
    TwipCommand *lblAnal = nullptr;   // Analyze Formulas image
    TwipCommand *lblClear = nullptr;  // Clear Formula image
    TwipLabel *lblxcl = nullptr;      // "Clear"
    TwipLabel *Label15 = nullptr;     // "Cleared"
    QTimer *Timer1 = nullptr;         // 1200 ms, disabled
    TwipCommand *chk1 = nullptr;      // label borders toggle ("X" = on)
    TwipLabel *Label16 = nullptr;     // "Label Borders"
    TwipCommand *chk2 = nullptr;      // label bold toggle
    TwipLabel *Label17 = nullptr;     // "Label Font Bold"
    TwipLabel *Label14 = nullptr;     // "Enter or edit formula:"
    TwipLineEdit *equat1 = nullptr;   // formula box
    TwipCommand *Label4 = nullptr;    // "Click to Assign"
    TwipLabel *Label21 = nullptr;     // "Press Enter when finished"
    TwipLabel *lblTracker = nullptr;  // "DragDrop Tracker" caption
    TwipLineEdit *Text4 = nullptr;    // drop tracker
    TwipCommand *Label19 = nullptr;   // "C": clear tracker
    TwipCommand *Label5 = nullptr;    // Shared submenu "Open"
    TwipCommand *Label22 = nullptr;   // Shared submenu "Save"
    TwipLine *separators[3] = {};
    // Task strip (MDIForm1.Taskbar).
    EquationBoxEdit *Text1 = nullptr; // the Equation Box
    TwipCommand *Image11 = nullptr;   // tray icon "Switch to Scheme" (enabled = a scheme window exists)
    // The MDI area the scheme window lives in; none (tests) makes it a top-level window.
    // Set by the main window after CreateSharedControls; forgotten with the panel.
    QMdiArea *mdiArea = nullptr;
    // A pie was sent to the scheme and not yet saved under a name.
    int GraphPending = 0;

    // The side panel and task strip the controls were created on.
    QWidget *sidePanel = nullptr;
    QWidget *taskStrip = nullptr;
};

SharedControls &Shared();

// Creates every shared control on the two strips with its objectName, design
// place and state; wires the lblABox hint step. Replaces controls made before.
void CreateSharedControls(QWidget *sidePanel, QWidget *taskStrip);
