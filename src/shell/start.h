#pragma once
// The program's start, shared by Tallory's main() and the start-up benchmark's
// harness so that the two cannot drift apart: fontconfig started early, the
// application named for the desktop, the main window wired, its start-up steps,
// shown, and the event loop.
class MainWindow;
class QApplication;

// Looks on at the start's steps (the benchmark marks and measures them).
class StartWatch {
public:
    virtual ~StartWatch() = default;
    // The application exists, named; no window yet.
    virtual void applicationBuilt(QApplication &app) { (void)app; }
    // The main window exists and every notifier is wired.
    virtual void windowBuilt(MainWindow &window) { (void)window; }
    // The start-up steps ran (start page, tip of the day); the window is not shown yet.
    virtual void startedUp(MainWindow &window) { (void)window; }
    // The main window was shown; the event loop starts next.
    virtual void shown(MainWindow &window) { (void)window; }
};

// Runs the program until it quits; its exit code.
int StartTallory(int &argc, char **argv, StartWatch *watch = nullptr);
