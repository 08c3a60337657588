#pragma once

#include "climate/ClimateSummary.h"

#include <QAbstractTableModel>

namespace cumulet {

// The summary rows for a table view: the cells as the window shows them, the columns'
// captions with their tooltips, numbers right-aligned and the total row in bold.
class SummaryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SummaryModel(QObject* parent = nullptr);

    void setRows(QList<SummaryRow> rows);
    const QList<SummaryRow>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<SummaryRow> m_rows;
    QList<QStringList> m_cells;
};

} // namespace cumulet
