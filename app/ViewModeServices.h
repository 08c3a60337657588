#pragma once

namespace cumulet {

// What the List view needs of the main window beyond MainWindowServices: the menu states of
// its mode and the focus of the day view's picker.
class ViewModeServices {
public:
    virtual ~ViewModeServices() = default;

    // The menu checks, enabled menus and items, and the day step buttons of List mode (true)
    // or Details mode (false).
    virtual void setListMode(bool list) = 0;
    // The "List" menu alone (the grid enables it when it receives the focus).
    virtual void setListMenuEnabled(bool enabled) = 0;
    // The focus to the day view's date picker.
    virtual void focusDatePicker() = 0;
};

} // namespace cumulet
