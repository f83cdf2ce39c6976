#pragma once
#include "common/commands.h"
// The main window as the pieces below it see it: the window the dialogs belong
// to, the MDI area of the child windows, the two tray icons with the flags they
// show and the toolbar labels. The main window fills it in as it is built and
// empties it as it goes; the start page, the dialogs and printing read it here
// and never include the main window.
#include <QList>
#include <QPointer>

class CommandButton;
class QMdiArea;
class QWidget;

struct FrameState {
    QPointer<QWidget> window;               // MDIForm1, or null while there is none
    QPointer<QMdiArea> mdiArea;             // holds the start page, the scheme window and the graph form
    QPointer<QWidget> schemeIcon;           // "Switch to Scheme" (Image11)
    QPointer<QWidget> graphIcon;            // "Switch to Graph" (Image12)
    QList<QPointer<CommandButton>> toolbar;    // "Shared" .. "About" (Label6 .. Label12)
};

FrameState &Frame();

// The flag "a scheme window exists": the tray icon "Switch to Scheme" enabled.
void SetSchemeExists(bool exists);
bool SchemeExists();
// The flag "a graph form exists": the tray icon "Switch to Graph" shows it.
void SetGraphExists(bool exists);
bool GraphExists();
// Takes the hover frames off the toolbar labels, from the one at index `first`
// ("Shared" is 0, "Graph" 2) to "About".
void ClearToolbarFrames(int first = 0);
