#pragma once
// Where a window opens on a screen too small for it. Header-only on QtGui, so
// that the help program, which links nothing of the main program, keeps the
// same rule.
#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <algorithm>

// The rectangle a top-level window takes when it asks for `wanted` (its outer
// rectangle) on a screen whose available area is `area`. A window that lies
// within the area keeps its place and size; any other becomes no larger than
// the area and lies wholly inside it, as near its wanted place as it can, so
// that its caption strip and commands stay on the screen.
inline QRect FitOnScreen(const QRect &wanted, const QRect &area)
{
    if (area.isEmpty() || area.contains(wanted))
        return wanted;
    QRect fitted(wanted.topLeft(), wanted.size().boundedTo(area.size()));
    fitted.moveLeft(std::clamp(fitted.left(), area.left(), area.left() + area.width() - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), area.top(), area.top() + area.height() - fitted.height()));
    return fitted;
}

// The available area of the screen a window asking for `wanted` opens on: the
// screen under its middle, else the primary screen; empty without a screen.
inline QRect AvailableAreaFor(const QRect &wanted)
{
    const QScreen *screen = QGuiApplication::screenAt(wanted.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}
