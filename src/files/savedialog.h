#pragma once
#include "common/commands.h"
#include "common/dragging.h"
// The Save Scheme dialog frmSave ("Save As"): saves the open scheme in the
// product folder under a new name or over a saved scheme chosen from the list.
// A small borderless window that stays on top and leaves the scheme usable.
#include "common/windowutil.h"

#include <QString>
#include <QWidget>

class QLineEdit;
class QListWidget;
class TitleDrag;
class TwipCommand;
class TwipLabel;

class SaveDialog : public ModelessDialog {
    Q_OBJECT
public:
    SaveDialog();

    // The name field's initial hint; left untouched it counts as no name.
    static constexpr const char *Hint = "     Do not use an extension";

    TwipLabel *Label6 = nullptr;   // title strip (drag moves the dialog)
    TwipLabel *Label3 = nullptr;   // "Save Scheme"
    TwipLabel *Label5 = nullptr;   // white panel
    TwipLabel *Label1 = nullptr;   // "Save As:"
    QLineEdit *nameField = nullptr;
    TwipLabel *Label2 = nullptr;   // "Click to overwrite"
    QListWidget *File1 = nullptr;  // the saved schemes of the product folder
    TwipCommand *Image4 = nullptr;   // Save ("Save Template")
    TwipCommand *Image8 = nullptr;   // Close ("Close Dialog")
    QLineEdit *Text1 = nullptr;    // below the visible area: takes the focus
    // The title strip's drag (DragStartX, DragStartY: where a button last went
    // down on the strip, twips within the strip).
    TitleDrag *drag = nullptr;

    // The list read afresh from ProductFolder() with the pattern "*.Tdf".
    void readList();
    // A click into the name field: empties it, text black.
    void nameFieldClick();
    // A click on a list entry: its file name into the name field.
    void entryClick(const QString &entry);
    // The Save image's click.
    void saveClick();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Closes, shows the message, and opens the dialog afresh.
    void failAndOfferAgain(const QString &message = QStringLiteral("Please select a file."),
                           const QString &title = QStringLiteral("Tallory Help"));
};

// Shows the dialog (loading a fresh one when none is open), centred on the screen.
void ShowSaveDialog();
// Closes (unloads) it when open.
void CloseSaveDialog();
// The open dialog, or nullptr.
SaveDialog *frmSave();
