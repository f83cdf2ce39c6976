#pragma once
// The toolbar's "Graph" and "Print" commands. Printing puts the active child
// window on paper as it shows: the scheme window with a header of every answer's
// formula in place of its toolbar, the graph form without its toolbar, any other
// child (the start page) as it is. Each copy is a landscape job of one page.
#include <functional>

class PrintDevice;
class QWidget;

// "Graph": shows the graph form and sets the flag that a graph form exists.
void GraphCommand();

// "Print": the printer dialog (through ui()) on the system's printer, then one
// job per copy. Every failure, a cancel among them, ends quietly after
// RestoreTools; without the print module nothing happens.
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
