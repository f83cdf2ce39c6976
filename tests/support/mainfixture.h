#pragma once
// Base fixture of the tests that need the main window: makeMain() builds it as
// the program does; afterwards every window is closed and deleted.
#include "testenv.h"

#include "shell/mainwindow.h"
#include "shell/wiring.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

class MainWindowTest : public TalloryTest {
protected:
    void TearDown() override
    {
        CloseProgramWindows();
        closeMore();
        delete main;
        main = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Closes what the fixture's tests open beyond the program's own windows,
    // before the main window goes.
    virtual void closeMore() {}

    MainWindow *makeMain(bool startUp = true)
    {
        main = new MainWindow;
        WireTallory();
        if (startUp)
            main->startUp();
        main->show();
        return main;
    }
    MainWindow *main = nullptr;
};
