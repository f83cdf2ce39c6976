#pragma once
// Which label box names an input or answer box, for screen readers: the box's
// accessible "labelled by" relation points at it. Found afresh whenever it is
// asked, so it follows the boxes as they move, come and go, or a scheme loads.
class LabelBox;
class QWidget;
class SchemeBox;

// The label box of box's scheme window that names box, or nullptr.
LabelBox *NamingLabel(const QWidget *box);

// The rule on its own: the one of labels[1..20] (null entries skipped) that names box.
LabelBox *NamingLabel(const SchemeBox &box, LabelBox *const labels[21]);

// Presents the scheme's input and answer boxes to assistive tools as editable
// text labelled by their label box. Safe to call more than once.
void InstallBoxAccessibility();
