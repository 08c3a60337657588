/*
 * A table view that leaves Tab to the window's focus chain and reports its current cell to
 * accessibility as the focused child. A change of current cell while the table has the focus, and
 * the table gaining the focus, both call announceLater. announceLater queues a single call to
 * announceCurrent, and m_announcing drops further requests until that queued call has run.
 */
#include "ui/FocusTable.h"

#include <QAccessible>
#include <QAccessibleTableInterface>

namespace cumulet {

FocusTable::FocusTable(QWidget* parent)
    : QTableView(parent) {
    // Without this, Tab would step from cell to cell instead of leaving the table.
    setTabKeyNavigation(false);
}

void FocusTable::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // The table view's own step raises the focus event at each move and does nothing else;
    // the rest of the work is the item view's.
    QAbstractItemView::currentChanged(current, previous);
    if (hasFocus())
        announceLater();
}

void FocusTable::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    announceLater();
}

void FocusTable::announceLater() {
    if (m_announcing || !QAccessible::isActive())
        return;
    m_announcing = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_announcing = false;
            if (hasFocus() && isVisible())
                announceCurrent();
        },
        Qt::QueuedConnection);
}

void FocusTable::announceCurrent() {
    const QModelIndex current = currentIndex();
    if (!QAccessible::isActive() || !current.isValid())
        return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
    QAccessibleInterface* cell = cells ? cells->cellAt(current.row(), current.column()) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    // The child index comes from the table's own accessible interface, so the event names that
    // cell within the table.
    focus.setChild(table->indexOfChild(cell));
    QAccessible::updateAccessibility(&focus);
}

} // namespace cumulet
