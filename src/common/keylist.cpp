#include "common/keylist.h"

#include <QKeyEvent>

namespace {

bool SelectsEntry(const QKeyEvent *event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Space:
        return true;
    default:
        return false;
    }
}

} // namespace

KeyList::KeyList(QWidget *parent) : QListWidget(parent) {}

void KeyList::keyPressEvent(QKeyEvent *event)
{
    const int before = currentRow();
    const bool wasSelected = currentItem() && currentItem()->isSelected();
    // Qt moves the current entry, and selects it only when the row changes.
    QListWidget::keyPressEvent(event);
    if (count() == 0)
        return;
    QListWidgetItem *item = currentItem();
    if (SelectsEntry(event)) {
        event->accept();
        if (!item)
            item = this->item(0);
        if (!item->isSelected() || item != currentItem())
            setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
    } else if (!item || !item->isSelected() || (currentRow() == before && wasSelected)) {
        return;  // the key chose nothing new
    }
    scrollToItem(item);
    emit itemClicked(item);  // the click step may close the list's window: nothing after this
}
