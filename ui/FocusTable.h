#pragma once

#include <QTableView>

namespace cumulet {

// A read-only table for the keyboard and a screen reader: Tab leaves it for the next control
// and the arrows move inside it, and it tells of its current cell as focused only while it
// has the focus. A table whose current row follows something else (the journal's record
// while the day view is shown, the results while the user types a search) would otherwise
// announce a cell the user is not at, hidden or beside the control being typed into. A key
// that moves the current cell several times (the list read again, then the record found) or
// takes the focus elsewhere after moving it is announced once, at the cell where it ends.
class FocusTable : public QTableView {
    Q_OBJECT
public:
    explicit FocusTable(QWidget* parent = nullptr);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Announces the current cell once the work of the event at hand is done, if the table
    // still has the focus and is shown then.
    void announceLater();
    void announceCurrent();

    bool m_announcing = false;
};

} // namespace cumulet
