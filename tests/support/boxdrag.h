#pragma once
// Drags a scheme box with the mouse and lets it go over a target, delivering the
// events as the toolkit's drag loop does. Returns whether the target took the drop.
#include "surface/boxbase.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

inline bool DragBoxOnto(QWidget *box, QWidget *target)
{
    bool accepted = false;
    SetBoxDragRunner([&](QDrag *drag) {
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return;
        QDragMoveEvent move(at, Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QDropEvent drop(QPointF(at), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        accepted = drop.isAccepted();
    });
    const QPoint from(5, 5), to(5 + QApplication::startDragDistance() + 3, 7);
    QTest::mousePress(box, Qt::LeftButton, {}, from);
    QTest::mouseMove(box, to);
    QTest::mouseRelease(box, Qt::LeftButton, {}, to);
    SetBoxDragRunner({});
    return accepted;
}
