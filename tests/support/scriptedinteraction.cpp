/*
 * A ScriptedInteraction is handed to setInteraction for its lifetime, so the program's messages,
 * popup menus, file and printer choices, program starts and URL openings come to it. Each request
 * is appended to calls as a Call of its kind, then answered from the front of its queue of
 * prepared answers, or with a default once that queue is empty. Destruction installs no
 * interaction rather than an earlier one, so one should live at a time.
 */
#include "scriptedinteraction.h"

#include <QAction>
#include <QMenu>

ScriptedInteraction::ScriptedInteraction() { setInteraction(this); }

ScriptedInteraction::~ScriptedInteraction() { setInteraction(nullptr); }

QList<ScriptedInteraction::Call> ScriptedInteraction::callsOf(const QString &kind) const
{
    QList<Call> out;
    for (const Call &c : calls)
        if (c.kind == kind)
            out << c;
    return out;
}

QStringList ScriptedInteraction::messages() const
{
    QStringList out;
    for (const Call &c : callsOf("message"))
        out << c.text;
    return out;
}

// Hidden actions are left out, a separator becomes "-", a submenu a line ">" plus its text with
// its items two spaces deeper, and items carry " [x]" when checked and " (disabled)" when off.
static void snapshotInto(const QMenu *menu, const QString &indent, QStringList &out)
{
    for (QAction *a : menu->actions()) {
        if (!a->isVisible())
            continue;
        if (a->isSeparator()) {
            out << indent + "-";
        } else if (a->menu()) {
            out << indent + ">" + a->text();
            snapshotInto(a->menu(), indent + "  ", out);
        } else {
            QString line = indent + a->text();
            if (a->isChecked())
                line += " [x]";
            if (!a->isEnabled())
                line += " (disabled)";
            out << line;
        }
    }
}

QStringList ScriptedInteraction::menuSnapshot(const QMenu *menu)
{
    QStringList out;
    snapshotInto(menu, QString(), out);
    return out;
}

// Searches depth first in menu order and returns the first shown, enabled item whose text equals
// caption exactly; submenu entries are only searched, never returned.
QAction *ScriptedInteraction::findAction(const QMenu *menu, const QString &caption)
{
    for (QAction *a : menu->actions()) {
        if (a->menu()) {
            if (QAction *inner = findAction(a->menu(), caption))
                return inner;
        } else if (!a->isSeparator() && a->isVisible() && a->isEnabled() && a->text() == caption) {
            return a;
        }
    }
    return nullptr;
}

int ScriptedInteraction::message(const QString &text, const QString &title, MsgButtons buttons, MsgIcon icon)
{
    calls << Call{"message", text, title, {}, {}, int(buttons), int(icon)};
    if (!messageAnswers.isEmpty())
        return messageAnswers.takeFirst();
    // With no answer queued, questions get Yes and everything else gets Ok.
    switch (buttons) {
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel: return MsgYes;
    default: return MsgOk;
    }
}

QAction *ScriptedInteraction::popup(QMenu *menu, const QPoint &globalPos)
{
    calls << Call{"popup", menu->objectName(), menu->title(), menuSnapshot(menu), {}, 0, 0, globalPos};
    // An empty or absent choice returns null; an unmatched choice is used up too and triggers
    // nothing; a match is triggered here, so its handler runs before popup returns.
    const QString choice = popupChoices.isEmpty() ? QString() : popupChoices.takeFirst();
    if (choice.isEmpty())
        return nullptr;
    QAction *action = findAction(menu, choice);
    if (action)
        action->trigger();
    return action;
}

QString ScriptedInteraction::openFile(QWidget *, const FileRequest &request)
{
    calls << Call{"openFile", request.title, {}, {}, request, 0, 0};
    // openFile and saveFile draw from one fileAnswers queue in the order the requests arrive; an
    // empty queue gives an empty path.
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

QString ScriptedInteraction::saveFile(QWidget *, const FileRequest &request)
{
    calls << Call{"saveFile", request.title, {}, {}, request, 0, 0};
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

PrinterChoice ScriptedInteraction::choosePrinter(QWidget *, PrintDevice *)
{
    calls << Call{"choosePrinter", {}, {}, {}, {}, 0, 0};
    return printerAnswers.isEmpty() ? PrinterChoice{} : printerAnswers.takeFirst();
}

bool ScriptedInteraction::startProgram(const QString &path)
{
    calls << Call{"startProgram", path, {}, {}, {}, 0, 0};
    return startProgramResult;
}

bool ScriptedInteraction::openUrl(const QUrl &url)
{
    calls << Call{"openUrl", url.toString(), {}, {}, {}, 0, 0};
    return openUrlResult;
}
