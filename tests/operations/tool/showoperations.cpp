// Shows a scheme window in a plain frame after a few Operate commands, to look at the grouping
// rectangles beneath the boxes and the grouped label colours:
// `operations_show [--grab file.png]` (--grab saves the frame and quits).
#include "common/interaction.h"
#include "common/vbcolor.h"
#include "formula/formulastore.h"
#include "operations/operations.h"
#include "shell/wiring.h"
#include "surface/answerbox.h"
#include "surface/inputbox.h"
#include "surface/labelbox.h"
#include "surface/schemewindow.h"
#include "standinframe.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    StandInFrame frame;
    WireOperateMenu();
    frame.show();
    OpenSchemeWindow();
    SchemeWindow *w = frmCustom();

    auto place = [](QWidget *box, float left, float top, const QString &text) {
        box->setProperty("Left", left);
        box->setProperty("Top", top);
        box->setProperty("Visible", true);
        box->setProperty("Text", text);
    };
    place(w->L[1], 1800, 1500, "Costs");
    place(w->T[1], 1800, 1920, "12");
    place(w->T[2], 1800, 2520, "30");
    place(w->L[2], 5400, 1500, "Income");
    place(w->T[3], 5400, 1920, "100");
    place(w->A[1], 1800, 4200, "0");
    w->L[1]->setBackColor(VbWhite);
    w->L[2]->setBackColor(VbWhite);
    w->selectAnswer(1);
    // Two groups and a sum, as the menu items would run them.
    auto bandThen = [w](float x1, float y1, float x2, float y2, QAction *item) {
        w->SelStartX = x1;
        w->SelStartY = y1;
        w->SelEndX = x2;
        w->SelEndY = y2;
        item->trigger();
    };
    bandThen(1680, 1400, 4200, 3300, w->mnuGroup);
    bandThen(5280, 1400, 7800, 2700, w->mnuGroup);
    bandThen(1680, 1400, 4200, 3300, w->mnuAdd);

    if (const int i = args.indexOf("--grab"); i >= 0 && i + 1 < args.size()) {
        const QString file = args[i + 1];
        QTimer::singleShot(300, [&frame, file] {
            frame.grab().save(file);
            QApplication::quit();
        });
    }
    return app.exec();
}
