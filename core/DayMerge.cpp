#include "core/DayMerge.h"

#include "core/Connection.h"
#include "core/Errors.h"
#include "core/Field.h"
#include "core/JournalFields.h"
#include "core/JournalStore.h"
#include "core/Schema.h"
#include "core/SqlValues.h"
#include "core/Table.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringEncoder>
#include <array>
#include <sqlite3.h>

namespace cumulet {

using sqlvalues::quoted;

// A statement prepared on the connection's engine handle. Qt's SQLite driver is built on
// the same system SQLite library this links to, so the handle is one it can use.
class DayMerge::Statement {
public:
    Statement(Connection& connection, const QString& sql)
        : m_connection(connection) {
        const QVariant handle = connection.database().driver()->handle();
        if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
            throw DatabaseError(QStringLiteral("The journal '%1' is not an SQLite database.")
                                    .arg(connection.filePath()));
        m_db = *static_cast<sqlite3* const*>(handle.constData());
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &m_statement, nullptr) !=
            SQLITE_OK)
            fail();
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds a value as the field of that type keeps it; a text is bound in place, so it
    // must live until run().
    void bind(int index, FieldType type, const QVariant& value) {
        int result = SQLITE_OK;
        if (value.isNull()) {
            result = sqlite3_bind_null(m_statement, index);
        } else if (type == FieldType::SmallInt || type == FieldType::Integer) {
            result = sqlite3_bind_int64(m_statement, index, value.toLongLong());
        } else if (type == FieldType::Float) {
            result = sqlite3_bind_double(m_statement, index, value.toDouble());
        } else {
            // In the engine's own encoding, which spares it a conversion per value.
            QByteArray& text = m_texts[static_cast<std::size_t>(index)];
            // A text goes in as it is: the engine reads no byte-order mark into UTF-8, unlike
            // the UTF-16 that Qt binds, for which toDatabase guards a leading one.
            const QString stored = type == FieldType::Date
                                       ? sqlvalues::toDatabase(type, value).toString()
                                       : value.toString();
            text.resize(3 * stored.size());
            char* const end = m_utf8.appendToBuffer(text.data(), stored);
            text.truncate(end - text.constData());
            result = sqlite3_bind_text(m_statement, index, text.constData(),
                                       static_cast<int>(text.size()), SQLITE_STATIC);
        }
        if (result != SQLITE_OK)
            fail();
    }
    void bindRowid(int index, qint64 rowid) {
        if (sqlite3_bind_int64(m_statement, index, rowid) != SQLITE_OK)
            fail();
    }
    // Runs the statement once and makes it ready for the next values. When the engine has
    // ended the transaction itself (a trigger's ROLLBACK, some disk and memory failures),
    // no later day could be undone with the others: the failure is the whole merge's.
    void run() {
        const int result = sqlite3_step(m_statement);
        sqlite3_reset(m_statement);
        if (result == SQLITE_DONE)
            return;
        if (sqlite3_get_autocommit(m_db) == 0)
            fail();
        try {
            fail();
        } catch (const StorageError&) {
            throw;
        } catch (const DatabaseError& error) {
            throw StorageError(error.message());
        }
    }
    qint64 lastRowid() const { return sqlite3_last_insert_rowid(m_db); }

    // Steps a query to its next row; false after the last.
    bool nextRow() {
        const int result = sqlite3_step(m_statement);
        if (result == SQLITE_ROW)
            return true;
        if (result != SQLITE_DONE)
            fail();
        return false;
    }
    qint64 columnInteger(int column) const { return sqlite3_column_int64(m_statement, column); }
    // A column of the current row as Qt's driver hands it over.
    QVariant columnValue(int column) const {
        switch (sqlite3_column_type(m_statement, column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int64(m_statement, column);
        case SQLITE_FLOAT:
            return sqlite3_column_double(m_statement, column);
        case SQLITE_TEXT:
            return QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column)),
                sqlite3_column_bytes(m_statement, column));
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char*>(sqlite3_column_blob(m_statement, column)),
                              sqlite3_column_bytes(m_statement, column));
        default:
            return QVariant();
        }
    }

private:
    [[noreturn]] void fail() const {
        m_connection.fail(QSqlError(
            QStringLiteral("Unable to execute statement"), QString::fromUtf8(sqlite3_errmsg(m_db)),
            QSqlError::StatementError, QString::number(sqlite3_extended_errcode(m_db))));
    }

    Connection& m_connection;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    std::array<QByteArray, 8> m_texts; // the bound texts, by parameter number
    QStringEncoder m_utf8{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
};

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
    m_insert = std::make_unique<Statement>(
        m_connection, QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?, ?, ?, ?, ?)")
                          .arg(table, day, values.join(QStringLiteral(", "))));
    m_update = std::make_unique<Statement>(m_connection,
                                           QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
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
    Statement days(m_connection,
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
    const auto bindValues = [&day](Statement& statement, int first) {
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
