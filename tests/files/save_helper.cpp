// A saver in a process of its own, for the tests that kill a save part-way or
// run two savers on one scheme:
//   scheme_save_helper <main> <record> <pie> <marker or -> <version> [<step> kill|pause]
// It builds version <version> of the scheme (versionedscheme.h) and saves it with
// SaveSchemeFiles, printing "at N K" (K: the SaveStep) before each file operation of the save. At
// step N it kills itself (kill) or waits for a line on its standard input
// (pause). "saved" follows a whole save, "failed: <message>" a refused one.
#include "files/schemeset.h"
#include "files/schemewriter.h"
#include "testpanel.h"
#include "versionedscheme.h"

#include <QApplication>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 6) {
        std::fprintf(stderr, "usage: scheme_save_helper <main> <record> <pie> <marker or -> <version> [<step> kill|pause]\n");
        return 2;
    }
    const QString marker = std::strcmp(argv[4], "-") == 0 ? QString() : QString::fromLocal8Bit(argv[4]);
    const int version = std::atoi(argv[5]);
    const int stop = argc > 6 ? std::atoi(argv[6]) : 0;
    const bool kill = argc > 7 && std::strcmp(argv[7], "kill") == 0;

    EnsureTestPanel();
    SchemeWindow &w = EnsureSchemeWindow();
    FillVersion(w, version);
    SetSaveStepProbe([stop, kill](int number, SaveStep step, const QString &) {
        std::printf("at %d %d\n", number, int(step));
        std::fflush(stdout);
        if (number == stop) {
            if (kill)
                std::raise(SIGKILL);
            char line[16];
            if (!std::fgets(line, sizeof line, stdin))
                std::raise(SIGKILL);   // the test has gone: die as if killed
        }
        return StepOutcome::Go;
    });
    int status = 0;
    try {
        SaveSchemeFiles(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                        QString::fromLocal8Bit(argv[3]), marker);
        std::printf("saved\n");
    } catch (const SaveFailure &failure) {
        std::printf("failed: %s\n", qPrintable(SaveFailureMessage(failure)));
        status = 1;
    }
    std::fflush(stdout);
    SetSaveStepProbe({});
    CloseSchemeWindow();   // input box 1 is hidden: no automatic save
    DiscardVortex();
    return status;
}
