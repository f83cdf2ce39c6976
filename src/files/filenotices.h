#pragma once
// What the scheme files announce to the main window and its start page. The
// files only emit; who reacts is connected in shell/wiring.cpp.
#include <QObject>

class FileNotifier : public QObject {
    Q_OBJECT
signals:
    // A scheme is being opened: the start page `enters` closes (if it is open).
    void startPageCloseRequested();
    // The start page shows afresh (its list read again), or comes forward.
    void startPageShowRequested();
};

FileNotifier &FileNotices();
