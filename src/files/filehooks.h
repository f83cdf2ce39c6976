#pragma once
// Calls from the scheme files up into the main window and start page, which the
// shell installs; an empty one is skipped (tests, or no start page yet).
#include <functional>

struct FileHooks {
    // Closes the start page `enters` (does nothing when it is closed).
    std::function<void()> closeStartPage;
    // Shows the start page afresh (its list read again), or brings it forward.
    std::function<void()> showStartPage;
};

FileHooks &FilesHooks();

// Puts the scheme files' own functions into the scheme window's hooks: the
// automatic save of the last session, showing and closing the Save As dialog.
// EnsureProductFolders runs it too; calling it again does no harm.
void InstallSchemeFileHooks();
