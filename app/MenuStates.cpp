/*
 * Keeps each menu's and each item's own enabled state in separate tables and derives every
 * action's enabled flag from both in apply, so enabling a menu again restores exactly the items
 * that were enabled on their own. Items must come in through addMenu first: an item with no menu
 * recorded stays disabled whatever its own state. The event filter on the application hands a key
 * to an enabled item's shortcut before the focused control can use it.
 */
#include "app/MenuStates.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace cumulet {

MenuStates::MenuStates(QWidget* window)
    : QObject(window)
    , m_window(window) {
    // Installed on the application so that the ShortcutOverride of whichever child has the focus
    // reaches it; keys in other windows are let through in eventFilter.
    qApp->installEventFilter(this);
}

void MenuStates::addMenu(QMenu* menu) {
    m_menuEnabled.insert(menu, true);
    for (QAction* item : menu->actions()) {
        if (item->isSeparator())
            continue;
        m_itemEnabled.insert(item, true);
        m_menuOf.insert(item, menu);
        apply(item);
    }
}

void MenuStates::setMenuEnabled(QMenu* menu, bool enabled) {
    m_menuEnabled.insert(menu, enabled);
    menu->menuAction()->setEnabled(enabled);
    for (QAction* item : menu->actions()) {
        if (m_menuOf.value(item) == menu)
            apply(item);
    }
}

void MenuStates::setItemEnabled(QAction* item, bool enabled) {
    m_itemEnabled.insert(item, enabled);
    apply(item);
}

void MenuStates::keepReachable(QAction* item) {
    m_reachable.insert(item);
    apply(item);
}

void MenuStates::apply(QAction* item) {
    QMenu* menu = m_menuOf.value(item);
    // Example: an item that is enabled on its own, in a disabled menu, stays disabled until
    // keepReachable adds it to m_reachable.
    item->setEnabled(m_itemEnabled.value(item, false) && menu &&
                     (menuEnabled(menu) || m_reachable.contains(item)));
}

bool MenuStates::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // A popup (a combo box's list, the calendar, an open menu) keeps its keys.
    if (widget->window() != m_window || QApplication::activePopupWidget())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(
        QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    for (auto it = m_menuOf.constBegin(); it != m_menuOf.constEnd(); ++it) {
        QAction* item = it.key();
        if (item->isEnabled() && item->shortcuts().contains(pressed)) {
            // Unaccepted, the key goes to the shortcut instead of the focused control.
            key->ignore();
            return true;
        }
    }
    return false;
}

} // namespace cumulet
