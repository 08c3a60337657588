#pragma once

#include <QHash>
#include <QObject>
#include <QSet>

class QAction;
class QMenu;
class QWidget;

namespace cumulet {

// The enabled states of a window's menus and items. A shortcut acts only while its item and
// its menu are both enabled, so an item's action is enabled exactly then; and a shortcut of
// an enabled item acts from anywhere in the window, before the focused control's own use of
// the key (Page Down in a text box steps the day, Ctrl+Del deletes it).
class MenuStates : public QObject {
    Q_OBJECT
public:
    explicit MenuStates(QWidget* window);

    // Registers a menu of the window's menu bar and its items, all enabled.
    void addMenu(QMenu* menu);
    void setMenuEnabled(QMenu* menu, bool enabled);
    void setItemEnabled(QAction* item, bool enabled);
    // The item follows its own state only, not its menu's: its shortcut acts while its menu
    // is disabled (a command that every mode offers, kept in the menu where it belongs).
    void keepReachable(QAction* item);
    bool menuEnabled(QMenu* menu) const { return m_menuEnabled.value(menu, false); }
    // The item's own state, whatever its menu's.
    bool itemEnabled(QAction* item) const { return m_itemEnabled.value(item, false); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply(QAction* item);

    QWidget* m_window;
    QHash<QMenu*, bool> m_menuEnabled;
    QHash<QAction*, bool> m_itemEnabled;
    QHash<QAction*, QMenu*> m_menuOf;
    QSet<QAction*> m_reachable;
};

} // namespace cumulet
