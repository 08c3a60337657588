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

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <limits>

namespace cumulet {

using sqlvalues::quoted;

namespace {

// The name the settings file is attached under on the journal's connection.
const QString settingsSchema = QStringLiteral("cumulet_settings");

} // namespace

DayMerge::DayMerge(JournalStore& store)
    : m_journal(store.journal())
    , m_settings(store.settings())
    , m_connection(store.journalConnection()) {
    if (m_journal.Active())
        m_journal.CheckBrowseMode();
    else
        m_journal.checkStructure();
    // Before the transaction, which the engine attaches nothing within.
    if (m_settings.Active()) {
        m_settings.CheckBrowseMode();
        attachSettings();
    }
    const QString table = quoted(Schema::journalTable());
    const QString day = quoted(JournalField::Datum);
    QStringList values;
    QStringList assignments;
    for (const QString* name : {&JournalField::Typ, &JournalField::Temp1, &JournalField::Temp2,
                                &JournalField::Temp3, &JournalField::Notering}) {
        values << quoted(*name);
        assignments << values.last() + QStringLiteral(" = ?");
    }
    try {
        m_insert = std::make_unique<EngineStatement>(
            m_connection, QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?, ?, ?, ?, ?)")
                              .arg(table, day, values.join(QStringLiteral(", "))));
        m_update = std::make_unique<EngineStatement>(
            m_connection, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                              .arg(table, assignments.join(QStringLiteral(", "))));
        m_connection.beginTransaction();
    } catch (...) {
        detachSettings();
        throw;
    }
    m_open = true;
    try {
        readDays();
    } catch (...) {
        endTransaction(false);
        detachSettings();
        throw;
    }
}

DayMerge::~DayMerge() {
    if (m_open) {
        try {
            endTransaction(false);
        } catch (const CumuletError&) {
            // The engine ends a failed transaction itself.
        }
    }
    detachSettings();
}

void DayMerge::attachSettings() {
    const QSqlDatabase database = m_connection.database();
    // Left attached by a merge whose end could not detach it: the file may be another by now.
    {
        QSqlQuery attached(database);
        attached.setForwardOnly(true);
        attached.prepare(QStringLiteral("SELECT 1 FROM pragma_database_list WHERE name = ?"));
        attached.addBindValue(settingsSchema);
        if (!attached.exec())
            m_connection.fail(attached.lastError());
        m_settingsAttached = attached.next();
    }
    detachSettings();
    QSqlQuery attach(database);
    attach.prepare(QStringLiteral("ATTACH DATABASE ? AS %1").arg(settingsSchema));
    attach.addBindValue(m_settings.connection().filePath());
    if (!attach.exec())
        m_connection.fail(attach.lastError());
    m_settingsAttached = true;
}

void DayMerge::detachSettings() noexcept {
    if (!m_settingsAttached)
        return;
    QSqlQuery detach(m_connection.database());
    // A failure leaves it attached; the next merge detaches it first.
    m_settingsAttached = !detach.exec(QStringLiteral("DETACH DATABASE %1").arg(settingsSchema));
}

void DayMerge::setUnit(const Unit& unit) {
    if (!m_settingsAttached)
        throw CumuletError(QStringLiteral("The unit is stored only with the settings open."));
    m_unit = unit;
}

void DayMerge::writeUnit() {
    // By the key the settings lookup found the record by; the table hands out no row ids.
    EngineStatement update(m_connection, QStringLiteral("UPDATE %1.%2 SET %3 = ? WHERE %4 = ?")
                                             .arg(settingsSchema, quoted(SettingsField::tableName),
                                                  quoted(SettingsField::Gradformat),
                                                  quoted(SettingsField::Nyckel)));
    update.bind(1, FieldType::SmallInt, m_unit->value);
    update.bind(2, FieldType::Integer, m_unit->key);
    update.run();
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
        if (day.isValid() && !rowOf(day.toJulianDay()))
            setRowOf(day.toJulianDay(), days.columnInteger(0));
    }
}

namespace {

// A day without a record: no row id can be this one (the engine makes none below 1 itself,
// and this one would have to be chosen by hand).
constexpr qint64 noRow = std::numeric_limits<qint64>::min();

} // namespace

std::optional<qint64> DayMerge::rowOf(qint64 julianDay) const {
    const qint64 slot = julianDay - m_firstDay;
    if (slot < 0 || slot >= static_cast<qint64>(m_rowOfDay.size()) ||
        m_rowOfDay[static_cast<std::size_t>(slot)] == noRow)
        return std::nullopt;
    return m_rowOfDay[static_cast<std::size_t>(slot)];
}

void DayMerge::setRowOf(qint64 julianDay, qint64 rowid) {
    if (m_rowOfDay.empty())
        m_firstDay = julianDay;
    if (julianDay < m_firstDay) {
        // Room before the first day as well, as much as there is (but never before the first
        // day of year 1): days that come backwards are not moved one at a time.
        const qint64 floor = std::min(julianDay, QDate(1, 1, 1).toJulianDay());
        const qint64 more =
            std::min(std::max(m_firstDay - julianDay, static_cast<qint64>(m_rowOfDay.size())),
                     m_firstDay - floor);
        m_rowOfDay.insert(m_rowOfDay.begin(), static_cast<std::size_t>(more), noRow);
        m_firstDay -= more;
    }
    const auto slot = static_cast<std::size_t>(julianDay - m_firstDay);
    if (slot >= m_rowOfDay.size())
        m_rowOfDay.resize(slot + 1, noRow);
    m_rowOfDay[slot] = rowid;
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
    // An invalid date (which no importer hands over) has no place in the day index.
    const bool indexed = day.day.isValid();
    const qint64 key = day.day.toJulianDay();
    if (const std::optional<qint64> found = indexed ? rowOf(key) : std::nullopt) {
        bindValues(*m_update, 1);
        m_update->bindRowid(6, *found);
        m_update->run();
        ++m_daysWritten;
        return false;
    }
    m_insert->bind(1, FieldType::Date, day.day);
    bindValues(*m_insert, 2);
    m_insert->run();
    ++m_daysWritten;
    if (indexed)
        setRowOf(key, m_insert->lastRowid());
    return true;
}

void DayMerge::commit() {
    if (m_unit && m_daysWritten > 0)
        writeUnit();
    endTransaction(true);
    detachSettings();
    if (m_journal.Active())
        m_journal.Refresh();
    if (m_settings.Active())
        m_settings.Refresh();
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
