// Reading a table from the database: its fields, checked against the declared ones, and its
// rows with the day index.
#include "core/Table.h"

#include "core/Connection.h"
#include "core/EngineStatement.h"
#include "core/Errors.h"
#include "core/SqlValues.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <numeric>

namespace cumulet {

using sqlvalues::quoted;

// While open, the fields are in use by the rows, so they are not rebuilt.
void Table::checkStructure() {
    if (Active())
        return;
    m_connection.open();
    validateAndBuildFields();
}

void Table::validateAndBuildFields() {
    // SQLite's table_info gives one row per column: column 1 is the name and column 2 the declared
    // type.
    QSqlQuery info(m_connection.database());
    info.setForwardOnly(true);
    if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(m_tableName))))
        m_connection.fail(info.lastError());
    std::vector<std::pair<QString, QString>> columns; // name, declared type
    while (info.next())
        columns.emplace_back(info.value(1).toString(), info.value(2).toString());
    if (info.lastError().isValid())
        m_connection.fail(info.lastError());
    // An unknown table yields no rows from table_info, so zero columns is reported as a missing
    // table.
    if (columns.empty())
        throw DatabaseError(
            QCoreApplication::translate("TableRead", "The database '%1' has no table '%2'.")
                .arg(m_connection.filePath(), m_tableName));

    // Without declared fields, the fields are rebuilt from the columns on each call. A declaration
    // the type mapping does not know becomes Memo, and each field is indexed by its upper-case
    // name and by its exact name.
    if (m_declared.empty()) {
        m_fields.clear();
        m_fieldIndex.clear();
        m_fieldIndexExact.clear();
        for (const auto& [name, declared] : columns) {
            const FieldDef def{
                name, sqlvalues::typeOfDeclaration(declared).value_or(FieldType::Memo), false};
            const int index = static_cast<int>(m_fields.size());
            m_fields.push_back(std::unique_ptr<Field>(new Field(*this, def, index)));
            m_fieldIndex.insert(name.toUpper(), index);
            m_fieldIndexExact.insert(name, index);
        }
    } else {
        // With declared fields, the field objects are kept; each stored one is only checked. The
        // name is matched case-insensitively, and the type must be of the same family. Calculated
        // fields need no column.
        for (const FieldDef& def : m_declared) {
            if (def.calculated)
                continue;
            const auto column = std::find_if(columns.begin(), columns.end(), [&](const auto& c) {
                return c.first.compare(def.name, Qt::CaseInsensitive) == 0;
            });
            if (column == columns.end())
                throw DatabaseError(QCoreApplication::translate(
                                        "TableRead", "The table '%1' in '%2' has no field '%3'.")
                                        .arg(m_tableName, m_connection.filePath(), def.name));
            const std::optional<FieldType> type = sqlvalues::typeOfDeclaration(column->second);
            // An unrecognised declaration fails the same way; an empty declaration is shown as
            // "none".
            if (!type || !sqlvalues::sameFamily(*type, def.type))
                throw DatabaseError(
                    QCoreApplication::translate(
                        "TableRead", "The field '%1' of table '%2' in '%3' is of type '%4', "
                                     "not %5.")
                        .arg(def.name, m_tableName, m_connection.filePath(),
                             column->second.isEmpty() ? QStringLiteral("none") : column->second,
                             sqlvalues::typeName(def.type)));
        }
    }
    // Stored fields keep their field order. The first stored Date field becomes m_dayField: the
    // day index, the SQL order and readBefore all use it.
    m_storedFields.clear();
    m_dayField = -1;
    for (const auto& field : m_fields) {
        if (field->Calculated())
            continue;
        m_storedFields.push_back(field->index());
        if (m_dayField < 0 && field->DataType() == FieldType::Date)
            m_dayField = field->index();
    }
    m_nullRecord.assign(m_fields.size(), QVariant());
}

QString Table::selectedColumns() const {
    // rowid comes first so that readValues takes statement column 0 as the rowid and column i + 1
    // as m_storedFields[i].
    QStringList columns{QStringLiteral("rowid")};
    for (int index : m_storedFields)
        columns << quoted(fieldAt(index).FieldName());
    return columns.join(QStringLiteral(", "));
}

void Table::readValues(Row& row, const EngineStatement& statement) const {
    row.rowid = statement.columnInteger(0);
    // Calculated slots stay null here until calculate fills them.
    row.values.assign(m_fields.size(), QVariant());
    for (std::size_t i = 0; i < m_storedFields.size(); ++i) {
        const int index = m_storedFields[i];
        row.values[column(index)] = sqlvalues::fromDatabase(
            fieldAt(index).DataType(), statement.columnValue(static_cast<int>(i) + 1));
    }
}

void Table::loadRows() {
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(selectedColumns(), quoted(m_tableName));
    // Without a sort the records come in ascending date order.
    if (m_dayField >= 0)
        sql += QStringLiteral(" ORDER BY %1, rowid").arg(quoted(fieldAt(m_dayField).FieldName()));
    else
        sql += QStringLiteral(" ORDER BY rowid");

    // Taken before the rows: a change committed in between is then seen as one more.
    m_seenVersion = m_connection.dataVersion();
    // Read through the engine's own statement: a century of days is read in a fraction of the
    // time Qt's generic values take.
    EngineStatement query(m_connection, sql);
    // Rows are gathered in a local deque and replace m_rows only after the loop has read them all.
    std::deque<Row> rows;
    while (query.nextRow()) {
        rows.emplace_back();
        readValues(rows.back(), query);
    }
    for (Row& row : rows)
        calculate(row.values);

    // The baseline after the read, against which changedOnlyByPosts compares the connection's
    // count of changes.
    m_seenChanges = m_connection.changesMade();
    m_rows = std::move(rows);
    // SQL already returned the rows sorted, so the order as read is just 0..n-1.
    m_asRead.resize(m_rows.size());
    std::iota(m_asRead.begin(), m_asRead.end(), 0);
    m_posted.clear();
    m_days.clear();
    m_rowDays.clear();
    for (int id = 0; id < static_cast<int>(m_rows.size()); ++id)
        indexDay(id);
    rebuildOrder();
}

// Mirrors the SELECT's ORDER BY, where SQLite puts nulls first. A null date comes before any date,
// then earlier moments come first, and equal moments or no date field fall back to the lower
// rowid.
bool Table::readBefore(int a, int b) const {
    if (m_dayField >= 0) {
        const QVariant& x = row(a).values[column(m_dayField)];
        const QVariant& y = row(b).values[column(m_dayField)];
        if (x.isNull() != y.isNull())
            return x.isNull();
        if (!x.isNull()) {
            const qint64 momentA = sqlvalues::momentOf(x);
            const qint64 momentB = sqlvalues::momentOf(y);
            if (momentA != momentB)
                return momentA < momentB;
        }
    }
    return row(a).rowid < row(b).rowid;
}

void Table::refreshPosted() {
    // Sorted and deduplicated, so a row posted twice is read back once and binary_search works
    // below.
    std::vector<int> posted = m_posted;
    std::sort(posted.begin(), posted.end());
    posted.erase(std::unique(posted.begin(), posted.end()), posted.end());
    m_posted.clear();
    if (!posted.empty()) {
        // Read back as stored, as a new reading of every row would give them.
        EngineStatement query(m_connection, QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                                .arg(selectedColumns(), quoted(m_tableName)));
        for (int id : posted) {
            Row& each = row(id);
            if (!each.alive)
                continue;
            // The posted value may have moved the row to another day, so the old index entry goes
            // before re-reading.
            m_days.remove(dayOfRow(id), id);
            query.bindRowid(1, each.rowid);
            // No row with that rowid any more: the row is marked dead rather than removed, keeping
            // ids stable.
            if (query.nextRow()) {
                readValues(each, query);
                calculate(each.values);
                indexDay(id);
            } else {
                each.alive = false;
            }
            query.reset();
        }
        // Out of the order as read, and back in at their places in it.
        std::erase_if(m_asRead,
                      [&](int id) { return std::binary_search(posted.begin(), posted.end(), id); });
        for (int id : posted) {
            const auto place = std::upper_bound(m_asRead.begin(), m_asRead.end(), id,
                                                [this](int a, int b) { return readBefore(a, b); });
            m_asRead.insert(place, id);
        }
    }
    // Runs even when nothing was posted, so the sort order and view are rebuilt in every case.
    rebuildOrder();
}

} // namespace cumulet
