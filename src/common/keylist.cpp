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
    // Qt moves the current entry, and selects it only when the row changes.
    QListWidget::keyPressEvent(event);
    if (!SelectsEntry(event) || count() == 0)
        return;
    event->accept();
    QListWidgetItem *item = currentItem();
    if (!item) {
        item = this->item(0);
        setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
    } else if (!item->isSelected()) {
        setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
    }
    scrollToItem(item);
    emit itemClicked(item);  // the click step may close the list's window: nothing after this
}
