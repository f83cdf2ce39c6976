#pragma once
// The program's popup menus as screen readers meet them.
class QMenu;

// Installs the interfaces: an item with a mark is a check box that tells its
// mark, an item that opens a submenu is a menu of its own, and a popup while it
// is shown is a child of the program. Safe to call more than once.
void InstallMenuAccessibility();

// Tells assistive tools that menu has opened, as the focus moving into it, once
// it shows; its submenus are told the same when they open. Called before the
// menu is shown.
void AnnouncePopup(QMenu *menu);
