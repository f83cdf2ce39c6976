#pragma once
// The automatic save of the last session: whenever the scheme window closes while
// its input box T1 is shown, the scheme is written as "LastSession" in the
// product folders, silently. It runs in the short-lived, nearly invisible window
// TempSave, which closes itself 100 ms after the save.
#include "common/windowutil.h"

#include <QWidget>

class QTimer;

class TempSaveWindow : public ModelessDialog {
    Q_OBJECT
public:
    TempSaveWindow();
    QTimer *Timer1 = nullptr;  // 100 ms, one shot: closes the window
    // Escape closes nothing: the window closes itself.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent *event) override;
};

// Writes the open scheme as LastSession.tdf, resource/LastSession.tdf2 and
// resource/LastSession.tdf3, with the marker resource/LastSession.Grf when
// GraphPending is 0. Reports nothing; never changes GraphPending.
void SaveLastSession();

// The closing scheme window's call: opens TempSave (or brings it forward) and
// saves. Every call saves, also one within the 100 ms of the last.
void OpenTempSave();
// The open TempSave window, or nullptr.
TempSaveWindow *TempSave();
// Closes TempSave when it is open (the shutdown does this last).
void CloseTempSave();
