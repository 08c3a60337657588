#pragma once

#include "ui/DBGridModel.h"

#include "ui/FocusTable.h"

namespace cumulet {

class DataSource;

// A read-only grid over a data source: a title row, column and row lines, whole-row
// selection that stays visible without the focus, no record indicator, fixed column widths
// and order. The selected row follows the table's current record, and choosing a row with
// the mouse or the keyboard makes its record current. The arrows move between the rows; Tab
// moves on to the next control.
class DBGrid : public FocusTable {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr);

    void setDataSource(DataSource* source);
    void setColumns(std::vector<GridColumn> columns);
    DBGridModel& gridModel() { return m_model; }

    // The x of the right edge of a column's title cell, in the grid's own coordinates.
    int columnRightEdge(int column) const;

    // A search for blanks finds nothing: the Space key is the sort cycle's, and searching a
    // long journal for it would render the text of every row on each press.
    void keyboardSearch(const QString& search) override;

signals:
    // The grid received the focus (OnEnter).
    void entered();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void followTable(int row);

    DBGridModel m_model;
    bool m_following = false;
};

} // namespace cumulet
