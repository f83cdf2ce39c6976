#pragma once
// The program's windows, each opened by a scene on a fresh main window, for the
// tests that walk every window (names, captions, fit on the screen).
#include "shell/mainwindow.h"

#include <QList>
#include <QWidget>
#include <functional>

struct Scene {
    const char *name;
    std::function<void(MainWindow *)> open;
};

// One scene per window of the program, in the order the walks open them. The
// analysis scene is the caller's: each walk opens its own analysis window.
QList<Scene> WindowScenes(const Scene &analysis);

// Every top-level window now shown, menus and tooltips aside.
QList<QWidget *> ShownWindows();
