#pragma once
// The toolbar's "Graph" and "Print" commands. Printing puts the active child
// window on paper as it shows: the scheme window with a header of every answer's
// formula in place of its toolbar, the graph form without its toolbar, any other
// child (the start page) as it is. Each copy is a landscape job of one page,
// titled with the scheme's heading (the graph's shown heading), else "Tallory".
#include <functional>

class PrintDevice;
class QWidget;

// "Graph": shows the graph form and sets the flag that a graph form exists.
void GraphCommand();

// "Print": the printer dialog (through ui()) on the system's printer, then one
// job per copy. A cancel in the dialog ends it quietly after RestoreTools; any
// other failure ends it after RestoreTools with a message that says why.
void PrintCommand();
// The same on a given printer (a PDF printer in tests); jobEnded runs after
// each finished job with the copy's number (1..copies).
void PrintCommand(PrintDevice &printer, const std::function<void(int copy)> &jobEnded = {});

// The active child window of the main window's MDI area, or nullptr.
QWidget *ActiveChildWindow();

// Writes the twelve header labels Label26 of the scheme window from the formula store.
void FillPrintHeader();
// Shows again what the print command hid in the active child window.
void RestoreTools();
