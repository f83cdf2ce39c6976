#pragma once
// For tests and tools that open a scheme window without the main window: the
// side panel and task strip the main window would give it, made once on a
// hidden host of their own, with the shared controls created on them. Nothing
// happens while shared controls exist (a main window's, or a test's own).
#include "common/twips.h"
#include "surface/sharedcontrols.h"

#include <QPointer>
#include <QWidget>

inline void EnsureTestPanel()
{
    if (Shared().lblABox)
        return;
    static QPointer<QWidget> host;
    if (!host) {
        host = new QWidget;
        host->setObjectName(QStringLiteral("MDIForm1"));
        host->setAttribute(Qt::WA_DontShowOnScreen);
    }
    auto *side = new QWidget(host);
    side->setObjectName(QStringLiteral("Picture2"));
    side->setGeometry(0, 0, TwipsToPixels(2200), TwipsToPixels(8000));
    auto *task = new QWidget(host);
    task->setObjectName(QStringLiteral("Taskbar"));
    task->setGeometry(0, TwipsToPixels(8000), TwipsToPixels(14595), TwipsToPixels(375));
    CreateSharedControls(side, task);
}
