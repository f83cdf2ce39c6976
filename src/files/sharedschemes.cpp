/*
 * Saves the open scheme to a file the user picks anywhere, with its record and pie files beside it
 * and no marker. It asks for the file, moves the current folder there, then composes and commits
 * the set through SaveSchemeFiles. A SaveFailure is shown with its cause, and any other
 * std::exception with a general message.
 */
#include "files/sharedschemes.h"

#include "common/interaction.h"
#include "files/schemeset.h"
#include "files/schemewriter.h"
#include "surface/piepicture.h"
#include "surface/schemewindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

void SaveSharedScheme()
{
    if (!frmCustom())
        return;
    FileRequest request;
    request.title = "Tallory - Save scheme to share";
    request.filter = "(*.tdf)|*.tdf";
    request.initialDir = QDir::currentPath();
    request.fileName = QString();
    const QString chosen = ui().saveFile(QApplication::activeWindow(), request);
    if (chosen.isEmpty())
        return;
    // The folder changes before saving, so even a failed save leaves the next dialog opening
    // there.
    QDir::setCurrent(QFileInfo(chosen).absolutePath());
    try {
        SchemeWindow *w = frmCustom();
        if (w && w->pic)
            w->pic->keepDrawing();
        const SchemeFilePaths paths = BesideMainPaths(chosen);
        SaveSchemeFiles(paths.main, paths.record, paths.pie);
    } catch (const SaveFailure &failure) {
        ui().message(SaveFailureMessage(failure), QStringLiteral("Tallory"), MsgButtons::Ok);
    } catch (const std::exception &) {
        ui().message(QStringLiteral("The scheme could not be saved."), QStringLiteral("Tallory"), MsgButtons::Ok);
    }
}
