// Shows a fresh scheme window in a plain frame (side panel, MDI area, task
// strip) to look at it: `surface_show [--boxes] [--grab file.png]`.
// --boxes places a few inputs, answers and labels and draws a band;
// --grab saves the frame as a picture and quits.
#include "common/vbcolor.h"
#include "formula/formulastore.h"
#include "surface/answerbox.h"
#include "surface/inputbox.h"
#include "surface/labelbox.h"
#include "surface/schemewindow.h"
#include "standinframe.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    StandInFrame frame;
    frame.show();
    OpenSchemeWindow();
    SchemeWindow *w = frmCustom();

    if (args.contains("--boxes")) {
        w->Check1->setChecked(true);
        w->Check2->setChecked(true);
        w->Text4->setText("Weekly costs");
        // The spots share one row and are 1440 apart, the same step the label row below uses (for
        // example, i = 3 gives x = 6120).
        const float spots[3][2] = {{1800, 1920}, {3240, 1920}, {4680, 1920}};
        for (const auto &s : spots) {
            w->pressStep(Qt::LeftButton, s[0], s[1]);
            w->releaseStep(Qt::LeftButton, s[0], s[1]);
            w->clickStep();
            w->addInputBox();
        }
        w->T[1]->setText("12");
        w->T[2]->setText("4");
        w->T[3]->setText("2.5");
        w->pressStep(Qt::LeftButton, 3240, 3120);
        w->addAnswerBox();
        // With the inputs set above, the formula reads (12 + 4) * 2.5, which is 40.
        vortex().setFormula(1, "(I1 + I2) * I3");
        w->A[1]->setText("0");
        Solve();
        w->pressStep(Qt::LeftButton, 4680, 3120);
        w->addAnswerBox();
        const char *texts[4] = {"Plain label", "Bold label", "Bordered", "Graphical"};
        for (int i = 0; i < 4; ++i) {
            w->pressStep(Qt::LeftButton, 1800 + 1440 * i, 4320);
            w->addLabelBox();
            w->L[i + 1]->setProperty("Text", QString::fromUtf8(texts[i]));
        }
        w->L[2]->setProperty("FontBold", true);
        w->L[3]->setProperty("BorderStyle", 1);
        w->L[4]->setProperty("BackColor", GraphicalLabelColor);
        w->L[4]->setProperty("BorderStyle", 1);
        w->L[4]->setProperty("FontBold", true);
        w->pressStep(Qt::LeftButton, 1500, 1700);
        w->moveStep(Qt::LeftButton, 6200, 3700);
    }
    const int grab = args.indexOf("--grab");
    // A --grab with no path after it is ignored.
    if (grab >= 0 && grab + 1 < args.size()) {
        const QString path = args.at(grab + 1);
        QTimer::singleShot(500, [&frame, path] {
            frame.grab().save(path);
            QApplication::quit();
        });
    }
    return app.exec();
}
