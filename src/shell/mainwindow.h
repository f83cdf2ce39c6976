#pragma once
#include "common/commands.h"
#include "common/dragging.h"
// The program's frame: a borderless window with its caption strip (product name,
// toolbar of text commands, window buttons), the side panel that holds the
// Scheme Assistant, the task strip with the tray icons and the Equation Box, and
// the MDI area in which the start page, the scheme window and the graph form live.
#include <QStringList>
#include <QWidget>

class CommandButton;
class KeyRegions;
class QLabel;
class QLineEdit;
class QMdiArea;
class QScrollArea;
class TitleDrag;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Caption strip and its controls.
    QWidget *Picture1 = nullptr;
    QLabel *Label13 = nullptr;     // product name
    QLabel *Image9 = nullptr;      // product icon
    CommandButton *Label6 = nullptr;  // "Shared"
    CommandButton *Label7 = nullptr;  // "Open"
    CommandButton *Label8 = nullptr;  // "Graph"
    CommandButton *Label9 = nullptr;  // "Print"
    CommandButton *Label10 = nullptr; // "Options"
    CommandButton *Label11 = nullptr; // "Help"
    CommandButton *Label12 = nullptr; // "About"
    CommandButton *Label2 = nullptr;  // "-"
    CommandButton *Label3 = nullptr;  // "X"
    CommandButton *Image14 = nullptr; // maximise
    CommandButton *Image15 = nullptr; // restore
    // Side panel.
    QWidget *Picture2 = nullptr;
    QLabel *ImageBack = nullptr;
    // Task strip.
    QWidget *Taskbar = nullptr;
    TwipCommand *Image11 = nullptr; // "Switch to Scheme"; enabled while a scheme window exists
    CommandButton *Image12 = nullptr; // "Switch to Graph"; enabled while a graph form exists
    QLabel *Label1 = nullptr;      // "Calculate an Equation"
    QLineEdit *Text1 = nullptr;    // the Equation Box
    QMdiArea *mdiArea = nullptr;
    // The work area between the caption strip and the task strip: the side
    // panel and the MDI area, at no less than their designed size. On a screen
    // too small for the window it scrolls; where the window fits it shows no
    // scroll bar.
    QScrollArea *workArea = nullptr;

    // The caption strip's drag (DragStartX, DragStartY: where the last button
    // went down on the strip, twips in the strip).
    TitleDrag *drag = nullptr;

    // The keyboard route: F10 into the caption strip, F6 and Shift+F6 through
    // the caption strip, the side panel, the scheme's commands, the window in
    // front (the scheme's boxes) and the task strip, the arrows along commands.
    KeyRegions *keyRegions = nullptr;

    // The toolbar labels "Shared" .. "About" in order.
    QList<CommandButton *> toolbarLabels() const;

    // The start-up steps after the window exists: folders, start page, tip of
    // the day, no title bar, toolbar shown.
    void startUp();

    // Toolbar and window-button commands.
    void openCommand();
    void graphCommand();
    void printCommand();
    void optionsCommand();
    void helpCommand();
    void aboutCommand();
    void minimiseCommand();
    void maximiseCommand();
    void restoreCommand();
    void switchToScheme();
    void switchToGraph();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildCaptionStrip();
    void buildSidePanel(QWidget *body);
    void buildTaskStrip();
    void buildKeyRoute();
    void layoutForWidth();
    void layoutWorkArea();
    void showSharedSubmenu();
    void hideSharedSubmenu();
};

// The main window while it exists, else nullptr.
MainWindow *MDIForm1();

// The windows the shutdown closes after the child windows, in this order; then
// every other window of the program.
const QStringList &ShutdownWindowOrder();
// Closes the windows of the program as the shutdown does (children first).
void CloseProgramWindows();

