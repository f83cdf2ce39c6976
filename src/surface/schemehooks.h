#pragma once
// Calls from the scheme window up into the layers above it (files, equation,
// operations, shell). Those layers install the functions; an empty one is
// simply skipped, so the surface works alone in tests.
#include <QList>
#include <QString>
#include <functional>

class SchemeWindow;
class QWidget;

struct SchemeHooks {
    // Closing: the automatic save of the last session (files installs
    // SaveLastSession through its TempSave window). Runs only when T1 is shown.
    std::function<void()> autoSave;
    // Closing: the wizard's message box, the Click&Build help, the Save dialog.
    std::function<void()> closeMessBox, closeClickBuildHelp, closeSaveDialog;
    // "Save Scheme" (Image4): shows the Save As dialog frmSave.
    std::function<void()> showSaveDialog;
    // Answer popup "Formula Data" for answer n.
    std::function<void(int)> openFormulaData;
    // The Equation Wizard's windows: its message box MessBox with a text, its
    // help window WizHelp, and the wizard itself afresh (shell and equation
    // install these).
    std::function<void(const QString &)> showMessBox;
    std::function<void()> showWizHelp, showWizard;
    // Moving over the toolbar strip: take the frames off the main window's
    // toolbar labels Label6..Label12.
    std::function<void()> clearToolbarFrames;
    // Called at the end of OpenSchemeWindow with the fresh window, so that the
    // upper layers can wire their handlers to its controls (operator pictures,
    // Check3, mnuOperate items, mnuRemove, ...). Every listener runs, in order.
    QList<std::function<void(SchemeWindow &)>> opened;
    // Called first thing in CloseSchemeWindow, while everything still exists.
    QList<std::function<void(SchemeWindow &)>> closing;
};

SchemeHooks &Hooks();
