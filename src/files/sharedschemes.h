#pragma once
// Shared schemes: saving the open scheme to any folder (the Shared submenu's
// "Save"); opening one is nxOpen in schemereader.h.

// Asks for a file ("Tallory - Save scheme to share", "(*.tdf)|*.tdf", the
// current folder) and writes the scheme as P, P + "2" and P + "3", no marker,
// GraphPending untouched. A cancel or no open scheme ends it silently; a
// failure to write is told in a message box that names its cause.
void SaveSharedScheme();
