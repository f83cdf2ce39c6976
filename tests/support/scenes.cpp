/*
 * WindowScenes gives each program window a named scene whose open function reaches that window
 * through the program's own calls on a fresh main window, and ShownWindows lets the walks collect
 * what a scene left on screen. The ASSERT macros inside a scene return from that scene's lambda
 * only, so a failed step ends the scene early while the test records the failure.
 */
#include "scenes.h"

#include "equation/buildhelp.h"
#include "equation/formuladata.h"
#include "equation/wizard.h"
#include "files/autosave.h"
#include "files/deletedialog.h"
#include "files/savedialog.h"
#include "files/schemereader.h"
#include "graph/graphform.h"
#include "graph/opendata.h"
#include "shell/dialogs.h"
#include "shell/startpage.h"
#include "surface/schemewindow.h"
#include "surface/sharedcontrols.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <gtest/gtest.h>

// The caller's analysis scene sits right after the message scene; scenes that need a scheme open
// the Packaging sample first, and both wizard scenes click Option[1] before OpenWizard.
QList<Scene> WindowScenes(const Scene &analysis)
{
    return {
        {"start page and tip", [](MainWindow *) { ShowTipOfTheDay(); }},
        {"scheme", [](MainWindow *) { ASSERT_TRUE(OpenSample("Packaging")); }},
        {"build mode",
         [](MainWindow *) {
             ASSERT_TRUE(OpenSample("Packaging"));
             frmCustom()->Check3->setChecked(true);
         }},
        {"template", [](MainWindow *) { SchemeTemplates(4); }},
        {"graph form", [](MainWindow *) { ShowGraphForm(); }},
        {"graph data", [](MainWindow *) { ShowGraphOpenDialog(); }},
        {"options", [](MainWindow *) { ShowOptions(); }},
        {"about", [](MainWindow *) { ShowAbout(); }},
        {"quick help", [](MainWindow *) { ShowQuick(); }},
        {"wizard help", [](MainWindow *) { ShowWizHelp(); }},
        {"message", [](MainWindow *) { ShowMessBox("Step 1 is empty"); }},
        analysis,
        {"formula data",
         [](MainWindow *) {
             ASSERT_TRUE(OpenSample("Packaging"));
             OpenFormulaData(1);
         }},
        {"save",
         [](MainWindow *) {
             SchemeTemplates(4);
             ShowSaveDialog();
         }},
        {"delete", [](MainWindow *) { ShowDeleteDialog("Packaging.Tdf"); }},
        {"wizard",
         [](MainWindow *) {
             ASSERT_TRUE(OpenSample("Packaging"));
             frmCustom()->Option[1]->click();
             OpenWizard();
         }},
        {"step edit",
         [](MainWindow *) {
             ASSERT_TRUE(OpenSample("Packaging"));
             frmCustom()->Option[1]->click();
             // Enters a formula, finishes the slides, then edits step 1; the scene fails unless
             // that brings up Step2(), and a null wizard stops it before any of its members is
             // touched.
             EquationWizard *wizard = OpenWizard();
             ASSERT_NE(wizard, nullptr);
             wizard->Text1->setText("(I1 + I2)");
             wizard->next();
             wizard->finishSlide();
             wizard->editStep(1);
             ASSERT_NE(Step2(), nullptr);
         }},
        {"automatic save", [](MainWindow *) { OpenTempSave(); }},
        {"click build help", [](MainWindow *m) { ShowClickBuildHelp(m); }},
    };
}

QList<QWidget *> ShownWindows()
{
    QList<QWidget *> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMenu *>(w) && w->windowType() != Qt::ToolTip)
            windows << w;
    return windows;
}
