#pragma once
// The interaction that tests install: every call is recorded, every answer
// comes from a script, nothing blocks.
#include "common/interaction.h"

#include <QList>
#include <QPoint>
#include <QStringList>

class ScriptedInteraction : public Interaction {
public:
    struct Call {
        QString kind;        // "message", "popup", "openFile", "saveFile", "choosePrinter", "startProgram", "openUrl"
        QString text;        // message text, program path, URL, dialog title
        QString title;       // message title
        QStringList items;   // popup: the menu as shown (see menuSnapshot)
        FileRequest file;    // file dialogs: the request
        int buttons = 0;
        int icon = 0;
        QPoint at;           // popup: where it was asked to show (global)
    };

    ScriptedInteraction();   // installs itself
    ~ScriptedInteraction() override;  // goes back to the Qt interaction

    // Answers, taken in order; when a queue is empty the default answer is used:
    // OK (or the first button), no menu item, a cancelled dialog, a cancelled printer.
    QList<int> messageAnswers;
    QStringList popupChoices;   // the text of the item to choose ("Sum of Selection"), "" for none
    QStringList fileAnswers;    // the path to return, "" for cancel
    QList<PrinterChoice> printerAnswers;
    bool startProgramResult = true;
    bool openUrlResult = true;

    QList<Call> calls;
    QList<Call> callsOf(const QString &kind) const;
    // The texts of every message shown so far.
    QStringList messages() const;

    // "Caption" per item, "-" for a separator, ">Caption" for a submenu followed by its
    // items indented by two blanks; "[x]" after a checked item, "(disabled)" after a disabled one.
    static QStringList menuSnapshot(const QMenu *menu);
    // The enabled item with this caption, looked for in submenus too; nullptr when none.
    static QAction *findAction(const QMenu *menu, const QString &caption);

    int message(const QString &text, const QString &title, MsgButtons buttons, MsgIcon icon) override;
    QAction *popup(QMenu *menu, const QPoint &globalPos) override;
    QString openFile(QWidget *parent, const FileRequest &request) override;
    QString saveFile(QWidget *parent, const FileRequest &request) override;
    PrinterChoice choosePrinter(QWidget *parent, PrintDevice *printer) override;
    bool startProgram(const QString &path) override;
    bool openUrl(const QUrl &url) override;
};
