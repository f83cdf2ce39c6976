#pragma once
// The pictures of the scheme window and the Scheme Assistant, drawn here so the
// program ships no picture files of its own for them.
#include <QPixmap>
#include <QString>

// kind: "addinput", "addlabel", "addanswer", "save", "recalc", "close",
// "op:<text>" (an operator tile showing text), "discard", "wizard", "analyze",
// "clear", "tray".
// Drawn at the device pixel ratio given; widthPx x heightPx are logical pixels.
QPixmap SurfaceIcon(const QString &kind, int widthPx, int heightPx, qreal ratio = 1.0);

class CommandButton;
// Shows SurfaceIcon(kind, ...) on a command at its device pixel ratio, drawn
// again when that changes.
void ShowSurfaceIcon(CommandButton *command, const QString &kind, int widthPx, int heightPx);
