#include "common/faces.h"
#include "common/widgetkit.h"
#include "common/windowutil.h"
#include "testenv.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QProcess>

#include <string>

namespace {

std::string Ties(const QStringList &installed)
{
    QStringList out;
    for (const FaceStandIn &tie : MissingFaceStandIns(installed))
        out << tie.face + " -> " + tie.standIn;
    return out.join("; ").toStdString();
}

// The face fontconfig draws for a name, as its own command reports it.
QString FontconfigFace(const QString &face)
{
    QProcess fcMatch;
    fcMatch.start("fc-match", {"-f", "%{family[0]}", face});
    if (!fcMatch.waitForFinished(10000))
        return QStringLiteral("(fc-match did not run)");
    return QString::fromUtf8(fcMatch.readAllStandardOutput()).trimmed();
}

}  // namespace

class FacesTest : public TalloryTest {};

TEST_F(FacesTest, OnlyMissingFacesWithAnInstalledStandInAreTied)
{
    struct Case {
        QStringList installed;
        std::string ties;
    };
    const Case cases[] = {
        {{"Liberation Sans", "Liberation Serif", "Liberation Sans Narrow", "Liberation Mono", "DejaVu Sans"},
         "Arial -> Liberation Sans; Arial Narrow -> Liberation Sans Narrow; Times New Roman -> Liberation Serif; "
         "Courier New -> Liberation Mono; Small Fonts -> Liberation Sans Narrow"},
        // An installed face is drawn as itself, whatever its name's case.
        {{"arial", "Liberation Sans", "Times New Roman", "Liberation Serif"}, ""},
        // The second stand-in when the first is missing; none for the narrow faces.
        {{"Arimo", "Tinos", "Cousine"},
         "Arial -> Arimo; Times New Roman -> Tinos; Courier New -> Cousine"},
        {{"Liberation Sans", "Arimo"}, "Arial -> Liberation Sans"},
        {{"Arial Narrow", "Liberation Sans"}, "Arial -> Liberation Sans; Small Fonts -> Arial Narrow"},
        {{"DejaVu Sans"}, ""},
        {{}, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Ties(c.installed), c.ties) << c.installed.join(", ").toStdString();
}

// The metric-compatible stand-ins are the ones fontconfig picks itself, so tying
// them changes no face that is drawn. Small Fonts is the program's own choice.
TEST_F(FacesTest, StandInsAreTheFacesFontconfigDrawsForTheName)
{
    const auto ties = MissingFaceStandIns(QFontDatabase::families());
    ASSERT_FALSE(ties.empty()) << "the fonts of the setup script are not installed";
    for (const FaceStandIn &tie : ties) {
        if (tie.face == "Small Fonts")
            continue;
        EXPECT_EQ(FontconfigFace(tie.face).toStdString(), tie.standIn.toStdString()) << tie.face.toStdString();
    }
}

TEST_F(FacesTest, TiedFacesKeepTheirNamesAndDrawTheSameFace)
{
    struct Face {
        const char *name;
        bool bold;
        bool italic;
    };
    const Face faces[] = {{"Arial", false, false}, {"Arial", true, false}, {"Times New Roman", false, true},
                          {"Arial Narrow", false, false}, {"Courier New", false, false}};
    QStringList before;
    for (const Face &f : faces)
        before << QFontInfo(PointFont(f.name, 7.5, f.bold, f.italic)).family();

    TieMissingFacesToStandIns();

    for (size_t i = 0; i < std::size(faces); ++i) {
        // Another size, so that the face is looked up again rather than found
        // among the fonts already loaded.
        const QFont font = PointFont(faces[i].name, 10.5, faces[i].bold, faces[i].italic);
        EXPECT_EQ(font.family().toStdString(), faces[i].name);
        const QFontInfo info(font);
        EXPECT_EQ(info.family().toStdString(), before[int(i)].toStdString()) << faces[i].name;
        EXPECT_EQ(info.bold(), faces[i].bold) << faces[i].name;
        EXPECT_EQ(info.italic(), faces[i].italic) << faces[i].name;
    }
    // Windows' small face is drawn in the narrow sans when it is missing.
    const QStringList installed = QFontDatabase::families();
    if (!installed.contains("Small Fonts") && installed.contains("Liberation Sans Narrow")) {
        EXPECT_EQ(QFontInfo(PointFont("Small Fonts", 6.75)).family().toStdString(), "Liberation Sans Narrow");
    }
}

// Every font the program makes carries the text hinting: widgets made after it
// take it from the application font, the program's own fonts set it themselves.
TEST_F(FacesTest, ProgramFontsCarryTheTextHinting)
{
    UseTextHinting();
    EXPECT_EQ(QApplication::font().hintingPreference(), TextHinting);
    QWidget window;
    QLabel plain("plain", &window);
    EXPECT_EQ(plain.font().hintingPreference(), TextHinting);
    QLabel set("set", &window);
    set.setFont(QFont("Times New Roman", 11));
    EXPECT_EQ(set.font().hintingPreference(), TextHinting);
    EXPECT_EQ(PointFont("Arial", 8.25).hintingPreference(), TextHinting);
    EXPECT_EQ(SchemeMeasureFont().hintingPreference(), TextHinting);
}

// Unhinted text is laid out exactly as with the light hinting desktops ask for:
// the same advances and the same line metrics, so no label or box measures
// otherwise.
TEST_F(FacesTest, UnhintedTextMeasuresAsLightlyHintedText)
{
    struct Face {
        const char *name;
        double points;
        bool bold;
        bool italic;
    };
    const Face faces[] = {{"Arial", 8.25, false, false}, {"Arial", 9, false, false},   {"Arial", 9.75, false, false},
                          {"Arial", 12, true, false},    {"Arial", 22, false, false},  {"Times New Roman", 8.25, false, true},
                          {"Small Fonts", 6.75, false, false}, {"Courier New", 10, false, false},
                          {"DejaVu Sans", 9, false, false}};
    const QString texts[] = {"No Active Answers", "(select an Answer option)", "1234567.89", "W", "iiiiiiii",
                             "Calculate an Equation", "I60 + I6 * I1"};
    for (const Face &f : faces) {
        QFont light = PointFont(f.name, f.points, f.bold, f.italic);
        light.setHintingPreference(QFont::PreferVerticalHinting);
        const QFont unhinted = PointFont(f.name, f.points, f.bold, f.italic);
        ASSERT_EQ(unhinted.hintingPreference(), QFont::PreferNoHinting);
        const QFontMetrics a(light), b(unhinted);
        const std::string face = std::string(f.name) + " " + std::to_string(f.points);
        EXPECT_EQ(a.ascent(), b.ascent()) << face;
        EXPECT_EQ(a.descent(), b.descent()) << face;
        EXPECT_EQ(a.height(), b.height()) << face;
        EXPECT_EQ(a.lineSpacing(), b.lineSpacing()) << face;
        for (const QString &text : texts) {
            EXPECT_EQ(a.horizontalAdvance(text), b.horizontalAdvance(text)) << face << " " << text.toStdString();
            EXPECT_EQ(QFontMetricsF(light).horizontalAdvance(text), QFontMetricsF(unhinted).horizontalAdvance(text))
                << face << " " << text.toStdString();
            EXPECT_EQ(TextWidthTwips(text, light), TextWidthTwips(text, unhinted)) << face << " " << text.toStdString();
        }
    }
}
