#pragma once
// The pictures of the scheme window and the Scheme Assistant, drawn here so the
// program ships no picture files of its own for them.
#include <QPixmap>
#include <QString>

// kind: "addinput", "addlabel", "addanswer", "save", "recalc", "close",
// "op:<text>" (an operator tile showing text), "discard", "wizard", "analyze",
// "clear", "tray".
QPixmap SurfaceIcon(const QString &kind, int widthPx, int heightPx);
