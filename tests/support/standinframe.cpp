/*
 * Builds a plain main-window frame at fixed twip sizes: a blue side panel on the left, a task
 * strip along the bottom and an MDI area filling the rest. It then creates the shared controls on
 * the panel and strip and records the MDI area in Shared(), so a scheme window opened later lands
 * in this frame.
 */
#include "standinframe.h"

#include "common/twips.h"
#include "common/vbcolor.h"
#include "surface/sharedcontrols.h"

#include <QMdiArea>
#include <QPalette>

namespace {
void Fill(QWidget *w, std::uint32_t vbColor)
{
    // Without auto-fill the palette's Window colour would not be painted behind the widget.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, VbColor(vbColor));
    w->setPalette(p);
}
}  // namespace

StandInFrame::StandInFrame()
{
    setObjectName("MDIForm1");
    resize(TwipsToPixels(14595), TwipsToPixels(8880));
    Fill(this, FrameGrey);
    const int sideWidth = TwipsToPixels(2200);
    const int taskHeight = TwipsToPixels(375);
    auto *side = new QWidget(this);
    side->setObjectName("Picture2");
    Fill(side, DialogBlue);
    // The panel and the MDI area stop above the task strip, so the three together tile the frame.
    side->setGeometry(0, 0, sideWidth, height() - taskHeight);
    auto *task = new QWidget(this);
    task->setObjectName("Taskbar");
    task->setAutoFillBackground(true);
    task->setGeometry(0, height() - taskHeight, width(), taskHeight);
    auto *mdi = new QMdiArea(this);
    mdi->setGeometry(sideWidth, 0, width() - sideWidth, height() - taskHeight);
    // The shared controls are made on the panel and strip, so both must exist before this call.
    CreateSharedControls(side, task);
    Shared().mdiArea = mdi;
}
