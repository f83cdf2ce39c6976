#pragma once
// The dialog "Open Data" (frmGROpen): refills the graph form's rows from the pie
// legend of a saved scheme. It lists the graph marker files ("*.Grf") of the
// resource folder; the marker's record file (same stem, ".Tdf2") holds the
// legend in records 35 to 52.
#include "files/schemecodec.h"
#include "common/commands.h"
#include "common/dragging.h"

#include "common/windowutil.h"

#include <QWidget>

class QListWidget;
class TitleDrag;
class TwipCommand;
class TwipLabel;

class GraphOpenDialog : public ModelessDialog {
    Q_OBJECT
public:
    explicit GraphOpenDialog(QWidget *parent = nullptr);
    ~GraphOpenDialog() override;

    TwipLabel *Label3 = nullptr;   // title strip "Open Graph Data"
    TwipLabel *Label1 = nullptr;   // the hint text
    QListWidget *File1 = nullptr;  // the marker files
    TwipCommand *Image2 = nullptr;   // "Open Data" (disabled until an entry is clicked)
    TwipCommand *Image8 = nullptr;   // "Close Dialog"

    // The record file read last (records 1..87).
    SchemeRecords Records;
    // The title strip's drag (DragStartX, DragStartY: where the last press on
    // the strip went down, twips within the strip).
    TitleDrag *drag = nullptr;

    // Reads the marker files of the resource folder into the list again.
    void fillList();
    // "Open Data" on the selected entry.
    void openData();
    // Moves over the bare dialog take the images' frames off.
    void bareHover();
    // Escape: "Close Dialog".
    void reject() override;

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void failure();
};

// The open dialog, or nullptr.
GraphOpenDialog *frmGROpen();
// Loads (topmost, centred, without taking activation) and shows the dialog.
GraphOpenDialog &ShowGraphOpenDialog();
// Closes the dialog; nothing when it is not open.
void CloseGraphOpenDialog();
