#pragma once
// The help program as screen readers and automation tools see it.

namespace help {

// Its window is a frame and its commands (a topic, "Exit Help", a page link,
// Next, Previous, Done) buttons or a link, as both programs present them
// (InstallCommandRoles). A page's title is a heading, its text a read-only
// document. Safe to call more than once.
void InstallHelpAccessibility();

} // namespace help
