#include "shell/wiring.h"

#include "common/wired.h"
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
#include "surface/sharedcontrols.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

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

// The one guard against wiring twice: each part keeps what it wired and undoes
// it when it is wired again (a test's fixture wires anew).
//
// The shared controls of the side panel outlive the scheme windows, and a
// window opened on a panel of its own brings a new set: a set is wired once,
// as the first window that shows it opens.
class SharedControlsPart {
public:
    explicit SharedControlsPart(void (*wire)(Wired &)) : m_wire(wire) {}
    void renew()
    {
        m_wired.undo();
        m_set = nullptr;
    }
    void wireNewSet()
    {
        QObject *set = Shared().lblABox;
        if (!set || set == m_set)
            return;
        m_set = set;
        m_wire(m_wired);
    }

private:
    void (*m_wire)(Wired &);
    Wired m_wired;
    QPointer<QObject> m_set;
};

} // namespace

void WireMainWindow()
{
    static Wired part;
    part.undo();
    SchemeNotifier *scheme = &SchemeNotices();
    WizardNotifier *wizard = &WizardNotices();
    FileNotifier *files = &FileNotices();
    GraphNotifier *graph = &GraphNotices();
    part.connect(scheme, &SchemeNotifier::messBoxCloseRequested, [] { CloseMessBox(); });
    part.connect(wizard, &WizardNotifier::messBoxRequested, [](const QString &text) { ShowMessBox(text); });
    part.connect(wizard, &WizardNotifier::wizHelpRequested, [](QWidget *from) { ShowWizHelp(from); });
    part.connect(scheme, &SchemeNotifier::toolbarFramesClearRequested, [] { ClearToolbarFrames(); });
    part.connect(graph, &GraphNotifier::toolbarFramesClearRequested, [] { ClearToolbarFrames(); });
    part.connect(files, &FileNotifier::startPageCloseRequested, [] { CloseStartPage(); });
    part.connect(files, &FileNotifier::startPageShowRequested, [] { ShowStartPage(); });
    part.connect(graph, &GraphNotifier::graphExistsChanged, [](bool exists) { SetGraphExists(exists); });
    part.connect(graph, &GraphNotifier::openDataRequested, [] { ShowGraphOpenDialog(); });
}

void WireSchemeFiles()
{
    static Wired part;
    part.undo();
    SchemeNotifier *scheme = &SchemeNotices();
    part.connect(scheme, &SchemeNotifier::autoSaveRequested, [] { OpenTempSave(); });
    part.connect(scheme, &SchemeNotifier::saveRequested, [] { ShowSaveDialog(); });
    part.connect(scheme, &SchemeNotifier::saveDialogCloseRequested, [] { CloseSaveDialog(); });
}

void WireBuildMode()
{
    static Wired part;
    part.undo();
    SchemeNotifier *scheme = &SchemeNotices();
    static SharedControlsPart tracker(WireDropTracker);
    tracker.renew();
    part.connect(scheme, &SchemeNotifier::opened, [](SchemeWindow &w) {
        tracker.wireNewSet();
        WireEquationBuilding(w, part);
    });
    part.connect(scheme, &SchemeNotifier::clickBuildHelpCloseRequested, [] { CloseClickBuildHelp(); });
    tracker.wireNewSet();
    if (SchemeWindow *w = frmCustom())
        WireEquationBuilding(*w, part);
}

void WireFormulaTools()
{
    static Wired part;
    part.undo();
    setEvalHooks(&AnalysisEvalHooks());
    SchemeNotifier *scheme = &SchemeNotices();
    part.connect(scheme, &SchemeNotifier::formulaDataRequested, [](int answer) { OpenFormulaData(answer); });
    static SharedControlsPart tools(WireSharedControls);
    tools.renew();
    part.connect(scheme, &SchemeNotifier::opened, [](SchemeWindow &) { tools.wireNewSet(); });
    tools.wireNewSet();
}

void WireOperateMenu()
{
    static Wired part;
    part.undo();
    part.connect(&SchemeNotices(), &SchemeNotifier::opened, [](SchemeWindow &w) { WireOperations(w, part); });
    if (SchemeWindow *w = frmCustom())
        WireOperations(*w, part);
}

void WireTallory()
{
    WireMainWindow();
    WireSchemeFiles();
    WireBuildMode();
    WireFormulaTools();
    WireOperateMenu();
}
