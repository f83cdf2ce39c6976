#include "common/faces.h"
#include "common/widgetkit.h"
#include "testenv.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QProcess>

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
