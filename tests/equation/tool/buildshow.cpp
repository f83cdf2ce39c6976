// Shows a scheme window in build mode in a plain frame (side panel, MDI area,
// task strip) to look at it: `equation_buildshow [--help] [--grab file.png]`.
// It places two inputs and an answer, builds I1 + (SIN(I2)) and records two drops.
// --help also opens the Click&Build help; --grab saves the screen and quits.
#include "equation/buildhelp.h"
#include "equation/buildmode.h"
#include "equation/drops.h"
#include "equation/pads.h"
#include "surface/answerbox.h"
#include "surface/inputbox.h"
#include "surface/schemewindow.h"
#include "shell/wiring.h"
#include "standinframe.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    StandInFrame frame;
    WireBuildMode();
    frame.show();
    OpenSchemeWindow();
    SchemeWindow *w = frmCustom();

    const float spots[3][2] = {{1800, 1920}, {1800, 2880}, {4680, 2400}};
    for (int i = 0; i < 3; ++i) {
        w->pressStep(Qt::LeftButton, spots[i][0], spots[i][1]);
        w->releaseStep(Qt::LeftButton, spots[i][0], spots[i][1]);
        w->clickStep();
        if (i < 2)
            w->addInputBox();
        else
            w->addAnswerBox();
    }
    w->T[1]->setText("12");
    w->T[2]->setText("30");
    PictureDrop(*w, 1, w->T[1]);
    PictureDrop(*w, 4, w->T[2]);
    w->Check3->click();
    AppendBoxToken(*w, "I1", 0);
    OperatorPadClick(*w, 4);
    TrigPadClick(*w, 0);
    AppendBoxToken(*w, "I2", 0);
    if (args.contains("--help"))
        TrigPadClick(*w, 7);

    const int grab = args.indexOf("--grab");
    if (grab >= 0 && grab + 1 < args.size()) {
        const QString file = args[grab + 1];
        QTimer::singleShot(800, [file] {
            QApplication::primaryScreen()->grabWindow(0).save(file);
            QApplication::quit();
        });
    }
    return app.exec();
}
