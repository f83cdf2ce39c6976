#pragma once
// The faces the program names by their Windows names (Arial, Times New Roman,
// Small Fonts, ...) and the installed faces that stand in for them here.
//
// Qt looks a missing face up in fontconfig's fallback list at its first use in
// every style, which costs more than loading the font itself. Telling Qt once
// which installed face stands in for each missing one skips that lookup and
// draws the very same face: fonts keep the names the program gives them, only
// the face they resolve to was already this stand-in.
#include <QFont>
#include <QString>
#include <QStringList>

#include <vector>

struct FaceStandIn {
    QString face;     // as the program names it
    QString standIn;  // the installed face drawn for it
};

// For each known face missing from installed, the first of its stand-ins that
// is installed; faces that are installed, or have no stand-in here, are left
// to fontconfig.
std::vector<FaceStandIn> MissingFaceStandIns(const QStringList &installed);

// Starts fontconfig's own start-up (reading its configuration and the font
// caches, the largest single cost of a first frame) on a thread of its own, so
// that it runs while the application object is built; that thread first
// touches the start's heap, where main prepared it (startheap.h). Once a
// process, first thing in main; harmless where fontconfig is not used.
void StartFontConfigEarly();

// Ties every missing face to its stand-in in Qt's font database; once a
// process, before the first window is built. Waits for StartFontConfigEarly's
// thread first, so that Qt finds fontconfig ready instead of starting it twice.
void TieMissingFacesToStandIns();

// How the program's text is drawn: from the faces' outlines, without hinting.
// The light hinting desktops ask for by default only moves glyphs up or down
// onto the pixel grid; Qt takes advances and line metrics from the outlines
// either way, so text measures the same and looks all but the same, while no
// glyph laid out has to pass through FreeType's hinter first (a sixth of the
// instructions of a start).
constexpr QFont::HintingPreference TextHinting = QFont::PreferNoHinting;

// Gives the application font TextHinting, so that every widget's font and
// every painter's takes it; fonts measured on their own set it themselves.
// In main, before the first widget: a widget takes the application font when
// it is made.
void UseTextHinting();
