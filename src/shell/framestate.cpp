#include "shell/framestate.h"

#include "common/commands.h"

#include <QMdiArea>

namespace {
// Kept apart from the frame: the flag outlives a main window, as the graph form does.
bool graphExists = false;
} // namespace

FrameState &Frame()
{
    static FrameState frame;
    return frame;
}

void SetSchemeExists(bool exists)
{
    if (QWidget *icon = Frame().schemeIcon)
        icon->setEnabled(exists);
}

bool SchemeExists()
{
    const QWidget *icon = Frame().schemeIcon;
    return icon && icon->isEnabled();
}

void SetGraphExists(bool exists)
{
    graphExists = exists;
    if (QWidget *icon = Frame().graphIcon)
        icon->setEnabled(exists);
}

bool GraphExists() { return graphExists; }

void ClearToolbarFrames(int first)
{
    const QList<QPointer<CommandButton>> &labels = Frame().toolbar;
    for (qsizetype i = first; i < labels.size(); ++i)
        if (labels[i])
            labels[i]->setBorderStyle(0);
}
