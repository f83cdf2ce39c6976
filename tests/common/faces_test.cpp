#include "common/faces.h"
#include "common/looks.h"
#include "common/windowutil.h"
#include "testenv.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QProcess>

#include <string>

namespace {

// The face fontconfig draws for a name, as its own command reports it.
QString FontconfigFace(const QString &face)
{
    QProcess fcMatch;
    fcMatch.start("fc-match", {"-f", "%{family[0]}", face});
    if (!fcMatch.waitForFinished(10000))
        return QStringLiteral("(fc-match did not run)");
    return QString::fromUtf8(fcMatch.readAllStandardOutput()).trimmed();
}

// Every face the program names, and the installed face it is drawn in with the
// setup script's fonts (fonts-liberation, fonts-dejavu-core). byFontconfig: the
// face is fontconfig's own choice for the name, not the program's.
struct NamedFace {
    const char *name;
    const char *drawnIn;
    bool byFontconfig;
};
const NamedFace NamedFaces[] = {
    {"Arial", "Liberation Sans", true},
    {"Arial Narrow", "Liberation Sans Narrow", true},
    {"Times New Roman", "Liberation Serif", true},
    {"Verdana", "DejaVu Sans", true},
    {"Ariel", "DejaVu Sans", true},  // the wizard's slanted example names it so
    {"Small Fonts", "Liberation Sans Narrow", false},
    {"Liberation Sans", "Liberation Sans", true},
    {"DejaVu Sans", "DejaVu Sans", true},
};

}  // namespace

class FacesTest : public TalloryTest {};

// Each named face is drawn in the same installed face as the program always
// drew it, in every style, and keeps the name the program gave it.
TEST_F(FacesTest, EveryNamedFaceIsDrawnInItsFace)
{
    ASSERT_TRUE(QFontDatabase::families().contains("Liberation Sans Narrow"))
        << "the fonts of the setup script are not installed";
    SubstituteMissingFaces();
    struct Style {
        double points;
        bool bold;
        bool italic;
    };
    const Style styles[] = {{8.25, false, false}, {6.75, false, false}, {9.75, true, false}, {14.25, false, true}};
    for (const NamedFace &face : NamedFaces) {
        for (const Style &style : styles) {
            const QFont font = PointFont(face.name, style.points, style.bold, style.italic);
            EXPECT_EQ(font.family().toStdString(), face.name);
            const QFontInfo info(font);
            const std::string what = std::string(face.name) + " " + std::to_string(style.points);
            EXPECT_EQ(info.family().toStdString(), face.drawnIn) << what;
            EXPECT_EQ(info.bold(), style.bold) << what;
            EXPECT_EQ(info.italic(), style.italic) << what;
        }
    }
}

// The faces left to fontconfig are the ones it picks for the name itself, so no
// alias of the program's own stands behind them.
TEST_F(FacesTest, FacesLeftToFontconfigAreItsOwnChoice)
{
    for (const NamedFace &face : NamedFaces) {
        if (face.byFontconfig) {
            EXPECT_EQ(FontconfigFace(face.name).toStdString(), face.drawnIn) << face.name;
        }
    }
}

// Only the small face has stand-ins of the program's own; every other face is
// left to fontconfig.
TEST_F(FacesTest, SmallFontsIsTheOnlySubstitutedFace)
{
    SubstituteMissingFaces();
    SubstituteMissingFaces();  // once a process: the list does not grow
    // Qt keeps substitutes in lower case.
    EXPECT_EQ(QFont::substitutes("Small Fonts").join(", ").toStdString(), "liberation sans narrow, arial narrow");
    for (const NamedFace &face : NamedFaces) {
        if (QString::fromLatin1(face.name) != "Small Fonts") {
            EXPECT_TRUE(QFont::substitutes(face.name).isEmpty()) << face.name;
        }
    }
}

// Fonts follow the desktop's hinting: the program sets none of its own.
TEST_F(FacesTest, ProgramFontsLeaveTheHintingToTheDesktop)
{
    EXPECT_EQ(PointFont("Arial", 8.25).hintingPreference(), QFont::PreferDefaultHinting);
    EXPECT_EQ(PointFont("Times New Roman", 11, true, true).hintingPreference(), QFont::PreferDefaultHinting);
    EXPECT_EQ(SchemeMeasureFont().hintingPreference(), QFont::PreferDefaultHinting);
}
