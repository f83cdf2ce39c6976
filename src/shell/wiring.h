#pragma once
// Who reacts to what: every announcement a lower layer makes is connected here
// to its reaction above, and every interface a lower layer asks an answer from
// is installed here. Nothing else in the program connects across layers.

// The whole program's wiring. The program runs it once its main window is
// built (so the side panel's controls are wired at once). Running it again
// replaces the earlier connections instead of doubling them.
void WireTallory();

// The parts WireTallory is made of, in its order, for the tests and tools that
// build only some of the layers. Each replaces its own earlier connections.
void WireMainWindow();     // message box, wizard windows, toolbar frames, start page, graph form
void WireSchemeFiles();    // automatic save on close, the Save As dialog
void WireBuildMode();      // build mode, pads, drops, the Click&Build help
void WireFormulaTools();   // evaluator effects, Formula Data, the Scheme Assistant's controls
void WireOperateMenu();    // the Operate commands and "Undo Box"
