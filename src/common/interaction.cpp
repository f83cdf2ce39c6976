/*
 * Routes every modal exchange through one Interaction. ui() returns the installed one or a
 * function-local QtInteraction, after ShowWaitingNow has brought the screen up to date. The Qt
 * version puts a message box above the active window or HomeWindow and turns its button into the
 * classic answer numbers, shows popup menus after announcing them, and opens and saves files
 * through a dialog that NewFileDialog builds from a FileRequest, converting its filter with
 * QtFilterFromPairs. Printer choice, starting programs and opening links are handed to
 * PrintDevice, QProcess and QDesktopServices.
 */
#include "common/interaction.h"

#include "common/actionend.h"
#include "common/menuaccessible.h"
#include "common/windowutil.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>

namespace {
Interaction *installed = nullptr;
}

Interaction &ui()
{
    // A message or dialog meets the screen as the action has left it so far.
    ShowWaitingNow();
    static QtInteraction qtInteraction;
    return installed ? *installed : qtInteraction;
}

void setInteraction(Interaction *interaction) { installed = interaction; }

QString QtFilterFromPairs(const QString &pairs)
{
    const QStringList parts = pairs.split('|');
    QStringList filters;
    // Walks description|pattern pairs. An odd trailing part without a pattern is dropped, and an
    // empty input gives no filter. Semicolons between patterns become spaces:
    // "Pictures|*.bmp;*.gif" gives "Pictures (*.bmp *.gif)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = "(" + QString(parts[i + 1]).replace(';', ' ') + ")";
        filters << (parts[i].trimmed().endsWith(patterns) ? parts[i] : parts[i] + " " + patterns);
    }
    return filters.join(";;");
}

std::unique_ptr<QFileDialog> NewFileDialog(QWidget *parent, const FileRequest &request, bool save)
{
    auto made = std::make_unique<QFileDialog>(parent, request.title, request.initialDir,
                                              QtFilterFromPairs(request.filter));
    QFileDialog &dialog = *made;
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The overwrite question appears only when the request asks for it.
        if (!request.overwritePrompt)
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // Without mustExist an open dialog also accepts a name that does not exist yet.
        dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    return made;
}

int QtInteraction::message(const QString &text, const QString &title, MsgButtons buttons, MsgIcon icon)
{
    // Above the window it speaks for, which has the keyboard again once it closes.
    QWidget *active = QApplication::activeWindow();
    QMessageBox box(active ? active : HomeWindow());
    box.setText(text);
    box.setWindowTitle(title);
    switch (icon) {
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::None: break;
    }
    switch (buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    }
    // Kept on top so that no other window hides the box while it waits.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    const int chosen = box.exec();
    GiveKeyboardBack(&box);
    // Any other result, Ok included, is answered as MsgOk.
    switch (chosen) {
    case QMessageBox::Cancel: return MsgCancel;
    case QMessageBox::Yes: return MsgYes;
    case QMessageBox::No: return MsgNo;
    default: return MsgOk;
    }
}

QAction *QtInteraction::popup(QMenu *menu, const QPoint &globalPos)
{
    AnnouncePopup(menu);
    return menu->exec(globalPos);
}

QString QtInteraction::openFile(QWidget *parent, const FileRequest &request)
{
    const std::unique_ptr<QFileDialog> dialog = NewFileDialog(parent, request, false);
    // Empty when the dialog is cancelled or selects nothing; only the first selected file is
    // returned.
    return dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty() ? dialog->selectedFiles().first()
                                                                                     : QString();
}

QString QtInteraction::saveFile(QWidget *parent, const FileRequest &request)
{
    const std::unique_ptr<QFileDialog> dialog = NewFileDialog(parent, request, true);
    return dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty() ? dialog->selectedFiles().first()
                                                                                     : QString();
}

PrinterChoice QtInteraction::choosePrinter(QWidget *parent, PrintDevice *printer)
{
    // Without a device there is nothing to choose, and the default PrinterChoice comes back.
    return printer ? printer->choose(parent) : PrinterChoice{};
}

// The argument list is empty, so path names the program itself and is never split as a command
// line.
bool QtInteraction::startProgram(const QString &path) { return QProcess::startDetached(path, {}); }

bool QtInteraction::openUrl(const QUrl &url) { return QDesktopServices::openUrl(url); }
