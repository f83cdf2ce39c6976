#pragma once
// Small window services that the scheme's boxes and the program's windows
// share: measuring a box's text (the free move of a control is in
// common/dragging), the MDI children, and the dialogs.
#include <QDialog>
#include <QFont>
#include <QPointer>
#include <QPoint>
#include <QString>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QObject;
class QWidget;

// The scheme window's own font, Arial 9.75, with which box texts are measured.
QFont SchemeMeasureFont();

// Width in twips of the widest line of text in font (pixels times 15).
double TextWidthTwips(const QString &text, const QFont &font);

// The MDI children (start page, scheme window, graph form) are frameless
// maximised sub-windows, and whichever is in front is shown at its full size,
// whatever was closed or switched before: the area maximises each sub-window
// it activates, and each keeps the whole area as its normal size too, so one
// left behind another never collapses. The focus stays with the one in front.

// Adds child to mdi as such a sub-window named frameName, in front, with the focus.
QMdiSubWindow *AddMdiWindow(QMdiArea *mdi, QWidget *child, const QString &frameName);

// Brings child's sub-window to the front at its full size and gives child the
// focus: to the control of it that had the focus last, else to child itself.
// The window the area lies in is not activated: a dialog above keeps the keys.
void FrontMdiWindow(QWidget *child);

// Takes window out of the MDI area that frames it (the sub-window goes too),
// hides it, unparents it and deletes it later. When it was in front, the next
// one comes to the front first, with the focus where it had it.
void DiscardMdiWindow(QWidget *window);

// The program's main window registers itself as the home window: the parent
// of the program's dialogs.
void SetHomeWindow(QWidget *window);
QWidget *HomeWindow();

// A dialog of the program: a modeless QDialog, opened through ShowActive and
// never exec'd. Its parent, which Qt makes it transient for and which it goes
// with, is the main window (the home window) for every dialog: the main window
// opens all of them but the wizard's edit dialog, help and message box, and
// those outlive the wizard. The window whose command opened it is its opener,
// which has the keyboard again once it closes (GiveKeyboardBack). Escape runs
// reject(), its Close or Cancel command (closing it unless overridden); Return
// and Enter run its default command where it has one. The program places each
// dialog and puts its focus itself: QDialog's centring and first focus are left
// out, so that a dialog opens where and as its window says.
class ModelessDialog : public QDialog {
public:
    ModelessDialog(QWidget *parent, Qt::WindowFlags flags);
    void reject() override;
    void setVisible(bool visible) override;
    // The window whose command opened it (ShowActive), else nullptr.
    QWidget *opener() const { return m_opener; }
    void setOpener(QWidget *window) { m_opener = window; }

protected:
    void setDefaultCommand(std::function<void()> command) { m_defaultCommand = std::move(command); }
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::function<void()> m_defaultCommand;
    QPointer<QWidget> m_opener;
};

// Gives the keyboard back after dialog closed, as a window manager would: its
// opener when shown (else its parent, else the home window) is active again,
// with the focus where it had it. Nothing changes when another window has the
// keyboard, or the program asked for it already. Kept by hand because there
// may be no window manager, and then nothing else activates a window.
void GiveKeyboardBack(QWidget *dialog);

// Opens window for the user: it shows, comes to the front and becomes the
// active window, with the focus on `focus`; without one, on the control that had it when the window was open already,
// else on its first control that takes the keyboard (none: the window itself
// gets the keys). The topmost placement alone never activates a window, so
// every window the user opens passes through here: what the user types next
// must reach it, never the window beneath. owner, when given, is the window
// whose command opens it (else its parent): the keyboard goes back there when
// it closes. A dialog whose parent is not shown yet (the tip of the day at
// start-up) shows as soon as its parent shows, above it.
void ShowActive(QWidget *window, QWidget *focus = nullptr, QWidget *owner = nullptr);

// A top-level window that does not lie within the available area of its
// screen becomes no larger than that area and moves wholly inside it, so that
// its caption strip and commands stay within reach (the rule is FitOnScreen,
// common/screenfit.h). A window that fits keeps its place and size; a maximised
// one is left as it is. Returns whether it changed. ShowActive fits every
// window it opens (not one already open, which the user may have moved).
bool FitToScreen(QWidget *window);

// The first control of window that takes the keyboard and is no command, in
// its focus order, or nullptr.
QWidget *FirstKeyboardControl(QWidget *window);
