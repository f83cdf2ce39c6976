#pragma once
// The scheme window's popup menus, built with every item in its order:
// mnuPopup ("Popup"), mnuOperate ("Operate"), mnuLabels ("Labels") and the
// answer popups mnuA1Digits..mnuA12Digits. Items carry their own names as
// objectNames ("mnuCI", "mnuAdd", "mnu92d", ...). The label menu's "Border",
// "Font Bold" and "Graphical" are checkable: Qt flips their mark when chosen,
// so a handler reads isChecked() instead of flipping it again.
class SchemeWindow;
class QAction;
class QMenu;
class QWidget;

// Wires the scheme window's answer popups and label popup to its boxes; the
// window calls it once, as its construction ends.
void WireBoxMenus(SchemeWindow &window);

QAction *AddMenuItem(QMenu *menu, const char *name, const char *caption, bool enabled = true);

// The label popup "mnuLabels" ("Labels") as a child of parent, not yet wired:
// "Justification" ("mnuJust": "Left" "mnuLeft", "Center" "mnuCenter", "Right"
// "mnuRight", all disabled), then the checkable "Border" ("mnuBorder"), "Font
// Bold" ("mnuBold") and "Graphical" ("mnuGraphical").
struct LabelMenuItems {
    QMenu *menu, *just;
    QAction *left, *center, *right, *border, *bold, *graphical;
};
LabelMenuItems BuildLabelMenu(QWidget *parent);
