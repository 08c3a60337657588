/*
 * Exposes a table's records as rows of a Qt item model, with one column per GridColumn. Each
 * column's field is looked up by name once, into m_fieldIndex. m_rows caches the record count from
 * the last reset, so rowCount stays fixed between resets. Table data events cause a full reset, a
 * refresh of one row, or just a new currentRowChanged. Cells are fetched on demand through textAt.
 */
#include "ui/DBGridModel.h"

#include "core/Field.h"
#include "core/Table.h"

namespace cumulet {

DBGridModel::DBGridModel(QObject* parent)
    : QAbstractTableModel(parent) {}

void DBGridModel::setColumns(std::vector<GridColumn> columns) {
    beginResetModel();
    m_columns = std::move(columns);
    resolveFields();
    endResetModel();
}

void DBGridModel::attach(DataSource* source) {
    beginResetModel();
    setDataSource(source);
    resolveFields();
    endResetModel();
    // Announced after the reset, so that a grid can select the new current row.
    emit currentRowChanged(currentRow());
}

bool DBGridModel::open() const {
    const Table* source = table();
    return source && source->Active();
}

void DBGridModel::resolveFields() {
    // Every column starts unresolved at -1. A name the table lacks stays at -1, and its cells and
    // alignment come back empty.
    m_fieldIndex.assign(m_columns.size(), -1);
    const Table* source = table();
    if (!source)
        return;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (const Field* field = source->FindField(m_columns[i].fieldName))
            m_fieldIndex[i] = field->index();
    }
    // A closed table gives zero rows even though its fields may still be found.
    m_rows = open() ? source->RecordCount() : 0;
}

int DBGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int DBGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant DBGridModel::data(const QModelIndex& index, int role) const {
    if ((role != Qt::DisplayRole && role != Qt::TextAlignmentRole) || !index.isValid())
        return QVariant();
    Q_ASSERT(checkIndex(index, CheckIndexOption::IndexIsValid));
    const Table* source = table();
    // checkIndex above confirms the column is within m_columns, and m_fieldIndex is sized to
    // match.
    const int field = m_fieldIndex[static_cast<std::size_t>(index.column())];
    if (role == Qt::TextAlignmentRole) {
        // Numbers line up on their last digit, as in any table of figures.
        if (!open() || field < 0)
            return QVariant();
        switch (source->fieldAt(field).DataType()) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::Float:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    // The table may already have fewer rows while a reset is being announced.
    if (!open() || field < 0 || index.row() >= source->RecordCount())
        return QVariant();
    return source->textAt(index.row(), field);
}

QVariant DBGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 ||
        section >= static_cast<int>(m_columns.size()))
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_columns[static_cast<std::size_t>(section)].title;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return QVariant();
}

Qt::ItemFlags DBGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

int DBGridModel::currentRow() const {
    if (!open())
        return -1;
    const int row = table()->RecNo();
    // A RecNo at or beyond m_rows, such as 10 when the last reset counted 10 rows, gives -1, so
    // the grid is never asked to select a row the model lacks.
    return row < m_rows ? row : -1;
}

void DBGridModel::dataEvent(DataEvent event, const Field*) {
    switch (event) {
    case DataEvent::ActiveChanged:
    case DataEvent::DataSetChanged:
        // Opening, closing or refilling the table changes the row count and may change the fields,
        // so the columns are resolved again inside a full reset.
        beginResetModel();
        resolveFields();
        endResetModel();
        break;
    case DataEvent::RecordChanged: {
        // A posted edit shows in its row; a pending one is not in the rows yet.
        const int row = currentRow();
        if (row >= 0 && !m_columns.empty())
            emit dataChanged(index(row, 0), index(row, static_cast<int>(m_columns.size()) - 1),
                             {Qt::DisplayRole});
        break;
    }
    // Only the current row changes here, and the signal below carries it.
    case DataEvent::RecordMoved:
        break;
    }
    // Emitted after every event, including a reset, so the grid's selection always has the current
    // row to follow.
    emit currentRowChanged(currentRow());
}

} // namespace cumulet
