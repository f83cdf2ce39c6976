/*
 * Asks for confirmation before deleting a saved scheme, then removes its files from the product
 * and resource folders. ShowDeleteDialog keeps one DeleteDialog in a function-local QPointer,
 * centres a new one on the primary screen and puts the entry name into Label2. The Delete click
 * passes that text to DeleteSchemeFiles, asks for the start page through FileNotices, then closes.
 * The dialog deletes itself on close and clears the shared pointer.
 */
#include "files/deletedialog.h"

#include "common/specialfolder.h"
#include "common/twips.h"
#include "common/vbcolor.h"
#include "common/windowutil.h"
#include "files/dialogpictures.h"
#include "files/filenotices.h"
#include "files/schemeset.h"
#include "files/schemewriter.h"
#include "surface/twipwidgets.h"
#include "common/commands.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace {

QPointer<DeleteDialog> &TheDialog()
{
    static QPointer<DeleteDialog> dialog;
    return dialog;
}

void RemoveInside(const QString &folder, const QString &name)
{
    // A resolved path whose direct parent is not the folder itself, such as a file inside a
    // subfolder, is skipped.
    const QString path = PathNoCase(folder, name);
    const QFileInfo info(path);
    // Only an ordinary file lying directly in the folder.
    if (info.absolutePath() != QFileInfo(folder).absoluteFilePath())
        return;
    // Directories are never removed.
    if (info.isFile() || info.isSymLink())
        QFile::remove(path);
}

}  // namespace

void DeleteSchemeFiles(const QString &entry)
{
    // For a name that fails IsSafeSchemeName nothing is deleted.
    if (!IsSafeSchemeName(entry))
        return;
    try {
        const QString product = SpecialFolder(LocalAppDataFolder) + "/Tallory";
        const QString resource = product + "/resource";
        // Not while another Tallory saves it, and a save of it cut short is
        // finished first, so that it cannot bring the files back later.
        SchemeLock lock(product + '/' + entry);
        // The removal runs whether or not the lock is won within SaveLockWait; only
        // CompleteUnfinishedSave waits on it.
        if (lock.lock(SaveLockWait()))
            CompleteUnfinishedSave(product + '/' + entry);
        RemoveInside(product, entry);
        RemoveInside(resource, entry + "2");
        RemoveInside(resource, entry + "3");
        // Four files belong to an entry: the main file, its "2" and "3" companions and the marker
        // file.
        RemoveInside(resource, MarkerNameOf(entry));
    } catch (const std::exception &) {
        // No folder: nothing to remove.
    }
}

DeleteDialog::DeleteDialog()
    : ModelessDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint
                           | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("frmDelete");
    setWindowTitle("Tallory");
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFixedSize(TwipsToPixels(4035), TwipsToPixels(1710));
    // With mouse tracking on, mouseMoveEvent runs without a pressed button, so moving the pointer
    // across the dialog clears both buttons' borders.
    setMouseTracking(true);

    Label1 = new TwipLabel("Label1", "Are you sure you want to delete this file?", 120, 120, 3735, 375, this);
    Label1->setForeColor(DarkNavy);
    Label1->setFontSpec("Arial", 9.75);
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = new TwipLabel("Label2", QString(), 360, 600, 3375, 375, this);
    Label2->setForeColor(VbMaroon);
    Label2->setFontSpec("Arial Narrow", 11.25);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setBorderStyle(1);
    Image1 = DialogButton(this, "Image1", "Delete", "Delete File", 1920, 1200);
    Image8 = DialogButton(this, "Image8", "Close", "Close Dialog", 2880, 1200);
    // A frame only: this dialog sets no hand cursor.
    for (TwipCommand *image : {Image1, Image8})
        image->setHoverFrame(true);
    connect(Image1, &TwipCommand::clicked, this, &DeleteDialog::deleteClick);
    connect(Image8, &TwipCommand::clicked, this, &QWidget::close);
}

void DeleteDialog::deleteClick()
{
    // Label2 holds the entry name set by ShowDeleteDialog.
    DeleteSchemeFiles(Label2->text());
    emit FileNotices().startPageShowRequested();
    close();
}

void DeleteDialog::mouseMoveEvent(QMouseEvent *event)
{
    Image1->setBorderStyle(0);
    Image8->setBorderStyle(0);
    QWidget::mouseMoveEvent(event);
}

void DeleteDialog::closeEvent(QCloseEvent *event)
{
    if (TheDialog() == this)
        TheDialog().clear();
    ModelessDialog::closeEvent(event);
}

void ShowDeleteDialog(const QString &entry)
{
    QPointer<DeleteDialog> &dialog = TheDialog();
    // Only a newly made dialog is centred; a reused one stays where it is.
    if (!dialog) {
        dialog = new DeleteDialog;
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            dialog->move(screen->availableGeometry().center() - dialog->rect().center());
    }
    // It takes the keyboard with the focus on "Close Dialog": no key deletes
    // anything, only the click on "Delete File" does.
    ShowActive(dialog, dialog->Image8);
    // The name is set after showing, and on a reused dialog it replaces the name from any earlier
    // request.
    dialog->Label2->setText(entry);
}

void CloseDeleteDialog()
{
    if (DeleteDialog *dialog = TheDialog())
        dialog->close();
}

DeleteDialog *frmDelete() { return TheDialog(); }
