#pragma once

#include "core/DataSource.h"

#include <QAbstractTableModel>
#include <QString>
#include <vector>

namespace cumulet {

// One column of a grid: the field it shows, its title and its width in pixels.
struct GridColumn {
    QString fieldName;
    QString title;
    int width = 64;
};

// The visible records of a data source's table as rows, one column per GridColumn, each cell
// the field's text form (blank for null). Read-only. It follows the table's notifications:
// a move only reports the new current row, a change of the current record reports that row,
// and only a change of the record set itself (open, close, sort, filter, refresh, a record
// added or deleted) resets the model.
class DBGridModel : public QAbstractTableModel, public DataLink {
    Q_OBJECT
public:
    explicit DBGridModel(QObject* parent = nullptr);

    // Binds the model to a data source (nullptr: none) and shows its table's records.
    void attach(DataSource* source);
    void setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn>& columns() const { return m_columns; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The row of the table's current record, or -1 when there is none.
    int currentRow() const;

    void dataEvent(DataEvent event, const Field* field) override;

signals:
    // The table's current record is now at row (-1: none).
    void currentRowChanged(int row);

private:
    void resolveFields();
    bool open() const;

    std::vector<GridColumn> m_columns;
    std::vector<int> m_fieldIndex; // per column; -1 when the table lacks the field
    int m_rows = 0;
};

} // namespace cumulet
