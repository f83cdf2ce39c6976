#pragma once
// Clickable labels and pictures as screen readers and automation tools see them.
class QWidget;

// A label or picture that may work as a command. The widget kits implement it.
class CommandControl {
public:
    virtual ~CommandControl() = default;
    // True while something reacts to the control's clicks.
    virtual bool isCommand() const = 0;
};

// Presents every QWidget that is a CommandControl to assistive tools: its name is
// its accessible name, else its caption, else its tooltip; a command is a button
// that can be pressed (a left click in its middle). Safe to call more than once.
void InstallCommandAccessibility();
