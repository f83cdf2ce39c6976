#pragma once
// The faces the program names by their Windows names (Arial, Times New Roman,
// Small Fonts, ...). fontconfig resolves them: with fonts-liberation installed
// it draws Arial, Arial Narrow and Times New Roman in their metric-compatible
// Liberation faces by its own aliases. Only the small bitmap face, for which
// fontconfig knows no alias, is given the narrow sans the program has always
// drawn it in.

// Starts fontconfig's own start-up (reading its configuration and the font
// caches, the largest single cost of a first frame) on a thread of its own, so
// that it runs while the application object is built. Once a process, first
// thing in main; harmless where fontconfig is not used.
void StartFontConfigEarly();

// Waits for StartFontConfigEarly's thread, so that Qt finds fontconfig ready
// instead of starting it a second time, and names the stand-in of the small
// face through QFont's substitutions (used only where that face is missing).
// Once a process, before the first window is built.
void SubstituteMissingFaces();
