#pragma once
#include "common/commands.h"
// The delete confirmation frmDelete ("Tallory"): names the chosen saved scheme
// under "Are you sure you want to delete this file?"; "Delete File" removes its
// whole file set and shows the start page again; "Close Dialog" removes nothing.
#include "common/windowutil.h"

#include <QString>
#include <QWidget>

class TwipCommand;
class TwipLabel;

class DeleteDialog : public ModelessDialog {
    Q_OBJECT
public:
    DeleteDialog();

    TwipLabel *Label1 = nullptr;  // the question
    TwipLabel *Label2 = nullptr;  // the entry to delete, with its extension
    TwipCommand *Image1 = nullptr;  // "Delete File"
    TwipCommand *Image8 = nullptr;  // "Close Dialog"

    // "Delete File": removes the set of Label2's entry, shows the start page, closes.
    void deleteClick();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};

// The start page's "Delete": opens the dialog (or brings it forward), then
// writes the entry ("Budget.Tdf") into its Label2. The start page closes itself.
void ShowDeleteDialog(const QString &entry);
void CloseDeleteDialog();
DeleteDialog *frmDelete();

// Removes ProductFolder/E, ResourceFolder/E2, ResourceFolder/E3 and the marker
// (E's extension replaced by ".Grf"), each matched without regard to letter case;
// a missing one is passed over. Only plain names are acted on: an entry with a
// "/" or "\", or "." or "..", removes nothing, so nothing outside the two
// folders is ever removed.
void DeleteSchemeFiles(const QString &entry);
