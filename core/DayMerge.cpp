#include "core/DayMerge.h"

#include "core/Connection.h"
#include "core/EngineStatement.h"
#include "core/Errors.h"
#include "core/Field.h"
#include "core/JournalFields.h"
#include "core/JournalStore.h"
#include "core/Schema.h"
#include "core/SqlValues.h"
#include "core/Table.h"

#include <QSqlQuery>

namespace cumulet {

using sqlvalues::quoted;

DayMerge::DayMerge(JournalStore& store)
    : m_journal(store.journal())
    , m_connection(store.journalConnection()) {
    if (m_journal.Active())
        m_journal.CheckBrowseMode();
    else
        m_journal.checkStructure();
    const QString table = quoted(Schema::journalTable());
    const QString day = quoted(JournalField::Datum);
    QStringList values;
    QStringList assignments;
    for (const QString* name : {&JournalField::Typ, &JournalField::Temp1, &JournalField::Temp2,
                                &JournalField::Temp3, &JournalField::Notering}) {
        values << quoted(*name);
        assignments << values.last() + QStringLiteral(" = ?");
    }
    m_insert = std::make_unique<EngineStatement>(
        m_connection, QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?, ?, ?, ?, ?)")
                          .arg(table, day, values.join(QStringLiteral(", "))));
    m_update = std::make_unique<EngineStatement>(
        m_connection, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                          .arg(table, assignments.join(QStringLiteral(", "))));
    m_connection.beginTransaction();
    m_open = true;
    try {
        readDays();
    } catch (...) {
        endTransaction(false);
        throw;
    }
}

DayMerge::~DayMerge() {
    if (!m_open)
        return;
    try {
        endTransaction(false);
    } catch (const CumuletError&) {
        // The engine ends a failed transaction itself.
    }
}

void DayMerge::readDays() {
    // The journal table opens in date order, then in the order the records were stored; the
    // first record of a day in that order is the one a lookup of the day finds.
    EngineStatement days(m_connection,
                         QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY %1, rowid")
                             .arg(quoted(JournalField::Datum), quoted(Schema::journalTable())));
    while (days.nextRow()) {
        const QDate day =
            Field::dayOf(sqlvalues::fromDatabase(FieldType::Date, days.columnValue(1)));
        if (day.isValid() && !m_rowOfDay.contains(day.toJulianDay()))
            m_rowOfDay.insert(day.toJulianDay(), days.columnInteger(0));
    }
}

bool DayMerge::write(const Day& day) {
    // The parameters as the statements number them: the insert's day first, the update's
    // record last.
    const auto bindValues = [&day](EngineStatement& statement, int first) {
        statement.bind(first, FieldType::SmallInt, day.type);
        statement.bind(first + 1, FieldType::Float, day.temp1);
        statement.bind(first + 2, FieldType::Float, day.temp2);
        statement.bind(first + 3, FieldType::Float, day.temp3);
        statement.bind(first + 4, FieldType::Memo, day.note);
    };
    const qint64 key = day.day.toJulianDay();
    const auto found = m_rowOfDay.constFind(key);
    if (found != m_rowOfDay.constEnd()) {
        bindValues(*m_update, 1);
        m_update->bindRowid(6, found.value());
        m_update->run();
        return false;
    }
    m_insert->bind(1, FieldType::Date, day.day);
    bindValues(*m_insert, 2);
    m_insert->run();
    m_rowOfDay.insert(key, m_insert->lastRowid());
    return true;
}

void DayMerge::commit() {
    endTransaction(true);
    if (m_journal.Active())
        m_journal.Refresh();
}

void DayMerge::endTransaction(bool keep) {
    m_open = false;
    if (!keep) {
        m_connection.rollbackTransaction();
        return;
    }
    try {
        m_connection.commitTransaction();
    } catch (...) {
        try {
            m_connection.rollbackTransaction();
        } catch (const CumuletError&) {
            // The engine ends a failed transaction itself.
        }
        throw;
    }
}

} // namespace cumulet
