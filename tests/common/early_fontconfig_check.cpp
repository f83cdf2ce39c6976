// Starts fontconfig early, as the program's main does, in a process of its own:
//   early_fontconfig_check faces  the named faces are drawn as without the early start
//   early_fontconfig_check leave  a process that never asks for a font ends cleanly
// Exit status 0 when the check holds; a message on stderr otherwise.
#include "common/faces.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool faces = argc > 1 && std::strcmp(argv[1], "faces") == 0;
    StartFontConfigEarly();
    StartFontConfigEarly();  // once a process: a second call starts nothing
    QApplication app(argc, argv);
    if (!faces)
        return 0;  // the early thread is still joined on the way out
    SubstituteMissingFaces();  // joins the early thread first
    const QStringList families = QFontDatabase::families();
    if (!families.contains("Liberation Sans")) {
        fprintf(stderr, "the font database lacks Liberation Sans: %d families\n", int(families.size()));
        return 1;
    }
    const struct {
        const char *face;
        const char *drawnIn;
    } faceList[] = {{"Arial", "Liberation Sans"}, {"Small Fonts", "Liberation Sans Narrow"}};
    for (const auto &f : faceList) {
        const QString drawn = QFontInfo(QFont(f.face)).family();
        if (drawn != f.drawnIn) {
            fprintf(stderr, "%s is drawn as %s\n", f.face, qPrintable(drawn));
            return 1;
        }
    }
    return 0;
}
