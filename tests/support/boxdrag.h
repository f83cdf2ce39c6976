#pragma once
// Box drags in tests: the events the toolkit's drag loop delivers to a drop
// target, and a whole drag of a scheme box with the mouse onto a target.
#include "surface/boxbase.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

// Lets a running drag go over target at `at` and drop there, as the toolkit's
// drag loop does; whether the target took the drop.
inline bool DropOnto(QDrag *drag, QWidget *target, const QPoint &at)
{
    QDragEnterEvent enter(at, Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// Drags box with the mouse and lets it go over target; whether the target took the drop.
inline bool DragBoxOnto(QWidget *box, QWidget *target)
{
    bool accepted = false;
    SetBoxDragRunner([&](QDrag *drag) { accepted = DropOnto(drag, target, target->rect().center()); });
    const QPoint from(5, 5), to(5 + QApplication::startDragDistance() + 3, 7);
    QTest::mousePress(box, Qt::LeftButton, {}, from);
    QTest::mouseMove(box, to);
    QTest::mouseRelease(box, Qt::LeftButton, {}, to);
    SetBoxDragRunner({});
    return accepted;
}
