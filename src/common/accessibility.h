#pragma once
// The program as screen readers and automation tools see it.

class QMenu;
class QWidget;

// Presents the program to assistive tools: its commands and windows as both
// programs share them (InstallCommandRoles), its menus, and a radio button whose
// group the program keeps exclusive itself as a radio button. Safe to call more
// than once.
void InstallCommandAccessibility();

// Tells assistive tools when a check mark of the menu's checkable items (its
// submenus' included) changes, so that none keeps a stale mark. Safe to call
// again after items are added.
void AnnounceCheckMarks(QMenu *menu);

// Tells assistive tools that field has the focus. A text field calls it as its
// focus arrives, before its caret and selection move: a screen reader drops
// caret news about a field it has not been told is focused, and says nothing.
void AnnounceFocusFirst(QWidget *field);
