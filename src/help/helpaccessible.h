#pragma once
// The help program as screen readers and automation tools see it.

namespace help {

// Its window is a frame; every label that works as a command (a topic, "Exit
// Help", a page link, Next, Previous, Done) is a button or link named by its
// caption, whose press runs after the accessibility call has returned. A page's
// title is a heading, its text a read-only document. Safe to call more than once.
void InstallHelpAccessibility();

} // namespace help
