#pragma once
// Every modal exchange with the user goes through here: message boxes, popup
// menus, the common file and printer dialogs, starting programs and opening web
// pages. The program installs the Qt implementation; tests install a scripted
// one that records each call and answers from a script without blocking.
#include "common/printdevice.h"

#include <QString>
#include <QUrl>
#include <memory>

class QAction;
class QFileDialog;
class QMenu;
class QPoint;
class QWidget;

// Buttons and answers as the classic message box numbers them.
enum class MsgButtons { Ok = 0, OkCancel = 1, YesNoCancel = 3, YesNo = 4 };
enum class MsgIcon { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
enum MsgAnswer { MsgOk = 1, MsgCancel = 2, MsgYes = 6, MsgNo = 7 };

struct FileRequest {
    QString title;
    QString filter;      // "(*.tdf)|*.tdf" form: description|pattern pairs
    QString initialDir;
    QString fileName;
    bool mustExist = false;
    bool overwritePrompt = false;
};

class Interaction {
public:
    virtual ~Interaction() = default;
    virtual int message(const QString &text, const QString &title,
                        MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None) = 0;
    // Shows the menu; the chosen action has already been triggered when this returns.
    virtual QAction *popup(QMenu *menu, const QPoint &globalPos) = 0;
    // The chosen path, or an empty text when the user cancelled.
    virtual QString openFile(QWidget *parent, const FileRequest &request) = 0;
    virtual QString saveFile(QWidget *parent, const FileRequest &request) = 0;
    virtual PrinterChoice choosePrinter(QWidget *parent, PrintDevice *printer) = 0;
    // Starts a program detached, without a shell and without arguments.
    virtual bool startProgram(const QString &path) = 0;
    virtual bool openUrl(const QUrl &url) = 0;
};

// The interaction in force; the Qt one unless another was installed.
Interaction &ui();
// Installs another interaction (not owned); nullptr goes back to the Qt one.
void setInteraction(Interaction *interaction);

class QtInteraction : public Interaction {
public:
    int message(const QString &text, const QString &title, MsgButtons buttons, MsgIcon icon) override;
    QAction *popup(QMenu *menu, const QPoint &globalPos) override;
    QString openFile(QWidget *parent, const FileRequest &request) override;
    QString saveFile(QWidget *parent, const FileRequest &request) override;
    PrinterChoice choosePrinter(QWidget *parent, PrintDevice *printer) override;
    bool startProgram(const QString &path) override;
    bool openUrl(const QUrl &url) override;
};

// "Schemes|*.tdf|All|*.*" as a Qt name filter "Schemes (*.tdf);;All (*.*)". The
// dialog shows a description as it is and reads the patterns from its last
// brackets, so one that already ends in its own patterns, "(*.tdf)|*.tdf", is
// taken as it is: "(*.tdf)".
QString QtFilterFromPairs(const QString &pairs);

// The file dialog the Qt interaction shows for request: title, folder, filter,
// file name, and what it must accept.
std::unique_ptr<QFileDialog> NewFileDialog(QWidget *parent, const FileRequest &request, bool save);
