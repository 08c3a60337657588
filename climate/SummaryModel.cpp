/*
 * Presents SummaryRow values as a read-only table. setRows formats every row's display cells once,
 * with the current regional settings, inside a model reset. data serves those cached strings and
 * works out alignment, bold for the total row and a date tooltip from the row itself. Headers come
 * from ClimateSummary::columns.
 */
#include "climate/SummaryModel.h"

#include "core/RegionalSettings.h"

#include <QCoreApplication>
#include <QFont>

namespace cumulet {

SummaryModel::SummaryModel(QObject* parent)
    : QAbstractTableModel(parent) {}

void SummaryModel::setRows(QList<SummaryRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    // Cells are formatted only here, so a change of settings shows after the next setRows.
    m_cells.clear();
    m_cells.reserve(m_rows.size());
    const RegionalSettings& settings = RegionalSettings::current();
    for (const SummaryRow& row : m_rows)
        m_cells.append(ClimateSummary::displayCells(row, settings));
    endResetModel();
}

int SummaryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int SummaryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(ClimateSummary::columns().size());
}

QVariant SummaryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_cells.size())
        return {};
    const SummaryRow& row = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        // value gives an empty string for a column the row has no cell for.
        return m_cells[index.row()].value(index.column());
    case Qt::TextAlignmentRole:
        // The first column, the date columns and the third column from the end are aligned left;
        // with 20 columns that is index 17. Every other column is aligned right.
        return index.column() == 0 || ClimateSummary::columns()[index.column()].isDate ||
                       index.column() == static_cast<int>(ClimateSummary::columns().size()) - 3
                   ? QVariant(int(Qt::AlignLeft | Qt::AlignVCenter))
                   : QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
    case Qt::FontRole:
        if (row.kind == SummaryRow::Kind::Total) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ToolTipRole:
        if (ClimateSummary::cellDate(row, index.column()).isValid())
            return QCoreApplication::translate("TSummaryForm", "Double-click to show this day");
        return {};
    default:
        return {};
    }
}

QVariant SummaryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and out-of-range sections fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= ClimateSummary::columns().size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const ClimateSummary::Column& column = ClimateSummary::columns()[section];
    if (role == Qt::DisplayRole)
        return column.caption;
    if (role == Qt::ToolTipRole)
        return column.tooltip;
    return {};
}

} // namespace cumulet
