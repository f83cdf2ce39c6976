/*
 * Keeps at most one TempSaveWindow in a function-local QPointer. OpenTempSave creates or shows
 * that window, writes the last-session scheme files and starts the window's one-shot timer, which
 * closes it 100 ms later. The window deletes itself on close and clears the shared pointer, so the
 * next call makes a new window.
 */
#include "files/autosave.h"

#include "common/specialfolder.h"
#include "common/twips.h"
#include "common/windowutil.h"
#include "files/deletedialog.h"
#include "files/savedialog.h"
#include "files/schemewriter.h"
#include "surface/sharedcontrols.h"

#include <QPointer>
#include <QTimer>

namespace {

QPointer<TempSaveWindow> &TheTempSave()
{
    static QPointer<TempSaveWindow> window;
    return window;
}

}  // namespace

TempSaveWindow::TempSaveWindow() : ModelessDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("TempSave");
    setWindowTitle("TempSave");
    setAttribute(Qt::WA_DeleteOnClose);
    // The window appears without taking the focus from the window in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(TwipsToPixels(3135), TwipsToPixels(1995));
    // Nearly invisible: 13 of 255 (a colour key has no equivalent here).
    setWindowOpacity(13.0 / 255.0);
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setSingleShot(true);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &QWidget::close);
}

void TempSaveWindow::closeEvent(QCloseEvent *event)
{
    // The pointer is cleared during the close itself, so a call made at that moment creates a new
    // window instead of reusing this one.
    if (TheTempSave() == this)
        TheTempSave().clear();
    ModelessDialog::closeEvent(event);
}

void SaveLastSession()
{
    try {
        const QString product = SpecialFolder(LocalAppDataFolder) + "/Tallory";
        const QString resource = product + "/resource";
        // The marker name is passed only while GraphPending is 0; an empty name is passed
        // otherwise.
        const QString marker =
            Shared().GraphPending == 0 ? PathNoCase(resource, "LastSession.Grf") : QString();
        SaveSchemeFiles(PathNoCase(product, "LastSession.tdf"), PathNoCase(resource, "LastSession.tdf2"),
                        PathNoCase(resource, "LastSession.tdf3"), marker);
    } catch (const std::exception &) {
        // A failed automatic save reports nothing.
    }
}

void OpenTempSave()
{
    QPointer<TempSaveWindow> &window = TheTempSave();
    if (!window)
        window = new TempSaveWindow;
    // Only a window that is not yet visible is fitted to the screen, so one already in place does
    // not move.
    if (!window->isVisible())
        FitToScreen(window);
    window->show();
    window->raise();
    SaveLastSession();
    // QTimer::start restarts a running timer, so the window closes 100 ms after the latest save.
    window->Timer1->start();
}

TempSaveWindow *TempSave() { return TheTempSave(); }

void CloseTempSave()
{
    if (TempSaveWindow *window = TheTempSave())
        window->close();
}
