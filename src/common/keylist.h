#pragma once
// A file list the keyboard works as the mouse does.
#include <QListWidget>

// Down, Up, Home, End, Page Up and Page Down move to an entry and select it,
// Space selects the current one; each of them then runs the list's click step
// (itemClicked), as a desktop list does, also where the move stays on the same
// entry (a list of one entry, the current entry at an end). Any other key that
// moves the selection to another entry (a typed letter) runs it too. The mouse
// works as in any QListWidget.
class KeyList : public QListWidget {
    Q_OBJECT
public:
    explicit KeyList(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
