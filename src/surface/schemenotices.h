#pragma once
// What the scheme window announces to the layers above it. The surface only
// emits; who reacts is connected in one place (shell/wiring.cpp). With nothing
// connected the surface works alone, as in its own tests.
#include <QObject>

class SchemeWindow;

class SchemeNotifier : public QObject {
    Q_OBJECT
signals:
    // The end of OpenSchemeWindow, with the fresh window: the upper layers wire
    // their handlers to its controls (operator pictures, Check3, mnuOperate, ...).
    void opened(SchemeWindow &window);
    // The closing steps of CloseSchemeWindow, emitted in this order while the
    // scheme still exists: closing, autoSaveRequested (only when T1 is shown),
    // messBoxCloseRequested, clickBuildHelpCloseRequested.
    void closing(SchemeWindow &window);
    void autoSaveRequested();
    void messBoxCloseRequested();
    void clickBuildHelpCloseRequested();
    // "Save Scheme" (Image4) was clicked.
    void saveRequested();
    // The window's close picture (Image5) closed the scheme: the Save As dialog goes too.
    void saveDialogCloseRequested();
    // The answer popup's "Formula Data" for answer `answer`.
    void formulaDataRequested(int answer);
    // The mouse moved over the toolbar strip: the main window's toolbar labels
    // lose their frames.
    void toolbarFramesClearRequested();
};

// The one notifier of the scheme windows.
SchemeNotifier &SchemeNotices();
