#pragma once

#include <QFrame>
#include <array>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace cumulet {

class CaptionBar;
class DatePicker;
class DBGrid;
class Field;
class MainWindowServices;
class Table;
class ViewModeServices;

// The List mode of the main window: the journal days of a date range in a read-only grid,
// sorted by date, weather type or a temperature. It works on the main window's journal
// table, so the grid, the day view and the other panels share its current record, its sort
// and, while this mode is on, its range filter.
class ListViewPanel : public QFrame {
    Q_OBJECT
public:
    ListViewPanel(MainWindowServices& main, ViewModeServices& modes, QWidget* clientArea);

    // Enters List mode: the last eight days up to today, sorted by date, the latest current.
    void List1Click();
    // The List mode's guidance in the status bar's first panel.
    void showGuidance();
    // Leaves List mode for the day view, on the day of the row last current.
    void Details1Click();
    // The sort selectors: a box being checked sorts the journal by its column.
    void cb1Click();
    void cb2Click();
    void cb3Click();
    void cb4Click();
    void cb5Click();
    // Space released in the grid or a range picker checks the box after the checked one.
    void DBGrid1KeyUp(QKeyEvent* event);
    // Accepts the records dated within the range of the pickers, as they are when asked.
    bool ADOTable1FilterRecord(Table& table);
    void DBGrid1Enter();
    // "Refresh": reads the journal again (so the pickers' range applies), then the grid.
    void BitBtn3Click();
    void First1Click();
    void Previous1Click();
    void Next1Click();
    void Last1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CaptionBar* Panel6;
    DBGrid* DBGrid1;
    std::array<QCheckBox*, 5> SortBoxes{}; // cb1 .. cb5
    QLabel* Label2;
    DatePicker* FDatum;
    QFrame* Bevel1;
    DatePicker* TDatum;
    QPushButton* BitBtn3;

    void sortSelectorClick(int box);
    void watchSpace(QWidget* widget);

    MainWindowServices& m_main;
    ViewModeServices& m_modes;
};

} // namespace cumulet
