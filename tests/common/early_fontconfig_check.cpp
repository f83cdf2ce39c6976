// Starts fontconfig early, as the program's main does, in a process of its own:
//   early_fontconfig_check tie    the faces are tied and drawn as without it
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
    const bool tie = argc > 1 && std::strcmp(argv[1], "tie") == 0;
    StartFontConfigEarly();
    StartFontConfigEarly();  // once a process: a second call starts nothing
    QApplication app(argc, argv);
    if (!tie)
        return 0;  // the early thread is still joined on the way out
    TieMissingFacesToStandIns();
    const QStringList families = QFontDatabase::families();
    if (!families.contains("Liberation Sans")) {
        fprintf(stderr, "the font database lacks Liberation Sans: %d families\n", int(families.size()));
        return 1;
    }
    const QString arial = QFontInfo(QFont("Arial")).family();
    if (arial != "Arial" && arial != "Liberation Sans") {
        fprintf(stderr, "Arial is drawn as %s\n", qPrintable(arial));
        return 1;
    }
    return 0;
}
