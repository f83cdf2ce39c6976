#include "shell/wiring.h"

#include "equation/analysis.h"
#include "equation/assistant.h"
#include "equation/buildhelp.h"
#include "equation/buildmode.h"
#include "equation/formuladata.h"
#include "equation/wizardnotices.h"
#include "files/autosave.h"
#include "files/filenotices.h"
#include "files/savedialog.h"
#include "formula/evaluator.h"
#include "graph/graphform.h"
#include "graph/opendata.h"
#include "operations/operations.h"
#include "shell/dialogs.h"
#include "shell/framestate.h"
#include "shell/startpage.h"
#include "surface/schemenotices.h"
#include "surface/schemewindow.h"

#include <QList>
#include <QMetaObject>
#include <QObject>

// Order: Qt runs the slots of one signal in the order they were connected, so
// where several parts listen to one signal their order below is the order the
// reactions run in. That matters for:
//  - SchemeNotifier::opened: build mode, then the Scheme Assistant's controls,
//    then the Operate commands wire a fresh window.
// The steps of closing a scheme window (closing, automatic save, message box,
// Click&Build help) are separate signals that CloseSchemeWindow emits in that
// order, so their order does not depend on this file.
//
// The formula store's FormulaTargets is not installed here: the scheme window
// installs its own boxes as the targets as it opens, since it is their only
// implementation and the surface's own tests need it without this wiring.

namespace {

// The connections one part made, dropped when the part is wired again.
class Part {
public:
    template <typename Sender, typename Signal, typename Reaction>
    void connect(Sender *sender, Signal signal, Reaction reaction)
    {
        m_made << QObject::connect(sender, signal, reaction);
    }
    void renew()
    {
        for (const QMetaObject::Connection &c : std::as_const(m_made))
            QObject::disconnect(c);
        m_made.clear();
    }

private:
    QList<QMetaObject::Connection> m_made;
};

} // namespace

void WireMainWindow()
{
    static Part part;
    part.renew();
    SchemeNotifier *scheme = &SchemeNotices();
    WizardNotifier *wizard = &WizardNotices();
    FileNotifier *files = &FileNotices();
    GraphNotifier *graph = &GraphNotices();
    part.connect(scheme, &SchemeNotifier::messBoxCloseRequested, [] { CloseMessBox(); });
    part.connect(wizard, &WizardNotifier::messBoxRequested, [](const QString &text) { ShowMessBox(text); });
    part.connect(wizard, &WizardNotifier::wizHelpRequested, [] { ShowWizHelp(); });
    part.connect(scheme, &SchemeNotifier::toolbarFramesClearRequested, [] { ClearToolbarFrames(); });
    part.connect(graph, &GraphNotifier::toolbarFramesClearRequested, [] { ClearToolbarFrames(); });
    part.connect(files, &FileNotifier::startPageCloseRequested, [] { CloseStartPage(); });
    part.connect(files, &FileNotifier::startPageShowRequested, [] { ShowStartPage(); });
    part.connect(graph, &GraphNotifier::graphExistsChanged, [](bool exists) { SetGraphExists(exists); });
    part.connect(graph, &GraphNotifier::openDataRequested, [] { ShowGraphOpenDialog(); });
}

void WireSchemeFiles()
{
    static Part part;
    part.renew();
    SchemeNotifier *scheme = &SchemeNotices();
    part.connect(scheme, &SchemeNotifier::autoSaveRequested, [] { OpenTempSave(); });
    part.connect(scheme, &SchemeNotifier::saveRequested, [] { ShowSaveDialog(); });
    part.connect(scheme, &SchemeNotifier::saveDialogCloseRequested, [] { CloseSaveDialog(); });
}

void WireBuildMode()
{
    static Part part;
    part.renew();
    SchemeNotifier *scheme = &SchemeNotices();
    part.connect(scheme, &SchemeNotifier::opened, [](SchemeWindow &w) { WireEquationBuilding(w); });
    part.connect(scheme, &SchemeNotifier::clickBuildHelpCloseRequested, [] { CloseClickBuildHelp(); });
    WireDropTracker();
    if (SchemeWindow *w = frmCustom())
        WireEquationBuilding(*w);
}

void WireFormulaTools()
{
    static Part part;
    part.renew();
    setEvalHooks(&AnalysisEvalHooks());
    SchemeNotifier *scheme = &SchemeNotices();
    part.connect(scheme, &SchemeNotifier::formulaDataRequested, [](int answer) { OpenFormulaData(answer); });
    // Controls made after this (a window on a side panel of its own) are wired as it opens.
    part.connect(scheme, &SchemeNotifier::opened, [](SchemeWindow &) { WireSharedControls(); });
    WireSharedControls();
}

void WireOperateMenu()
{
    static Part part;
    part.renew();
    part.connect(&SchemeNotices(), &SchemeNotifier::opened, [](SchemeWindow &w) { WireOperations(w); });
    if (SchemeWindow *w = frmCustom())
        WireOperations(*w);
}

void WireTallory()
{
    WireMainWindow();
    WireSchemeFiles();
    WireBuildMode();
    WireFormulaTools();
    WireOperateMenu();
}
