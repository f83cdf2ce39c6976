#pragma once
// Clickable labels and pictures as screen readers and automation tools see them.
#include <functional>

class QMenu;
class QWidget;

// A label or picture that may work as a command. The command labels implement it.
class CommandControl {
public:
    virtual ~CommandControl() = default;
    // True while something reacts to the control's clicks.
    virtual bool isCommand() const = 0;
};

// Presents every QWidget that is a CommandControl to assistive tools: its name is
// its accessible name, else its caption, else its tooltip; a command is a button
// that can be pressed (a left click in its middle). A radio button whose group
// the program keeps exclusive itself stays a radio button to them. A press runs
// after the accessibility call has returned, never inside it. A window that is a
// plain widget is a frame, or a dialog when it is a tool or dialog window. Safe
// to call more than once.
void InstallCommandAccessibility();

// For a CommandControl whose command the mouse reaches otherwise than by a click
// on it (a hover opens it, or a filter of its window takes the click): its
// accessible press runs `press` while the control is enabled, and the control
// counts as a command. The mouse keeps working as before.
void SetAccessiblePress(QWidget *control, std::function<void()> press);

// For a CommandControl that works as a check box (a label whose caption shows the
// mark): assistive tools see a check box, checked while isOn() holds, whose press
// or toggle is a click. AccessibleCheckChanged tells them the mark has changed.
void SetAccessibleCheck(QWidget *control, std::function<bool()> isOn);
void AccessibleCheckChanged(QWidget *control);

// Tells assistive tools when a check mark of the menu's checkable items (its
// submenus' included) changes, so that none keeps a stale mark. Safe to call
// again after items are added.
void AnnounceCheckMarks(QMenu *menu);

// Tells assistive tools that field has the focus. A text field calls it as its
// focus arrives, before its caret and selection move: a screen reader drops
// caret news about a field it has not been told is focused, and says nothing.
void AnnounceFocusFirst(QWidget *field);
