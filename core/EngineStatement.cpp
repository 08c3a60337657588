/*
 * Wraps one SQLite statement prepared on a connection's engine handle, binding values and reading
 * columns as UTF-8 without Qt's conversions. A change is bound and then run once, which steps and
 * resets it. A query is stepped with nextRow and needs reset before it runs again. Every engine
 * failure goes through fail, which hands the engine's message and extended code to the connection
 * to raise.
 */
#include "core/EngineStatement.h"

#include "core/Connection.h"
#include "core/Errors.h"
#include "core/SqlValues.h"

#include <QSqlError>
#include <sqlite3.h>

namespace cumulet {

EngineStatement::EngineStatement(Connection& connection, const QString& sql)
    : m_connection(connection)
    , m_db(connection.engineHandle()) {
    // The SQL is passed as NUL-terminated UTF-8 (length -1); a failed prepare raises before the
    // object exists.
    if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &m_statement, nullptr) != SQLITE_OK)
        fail();
}

EngineStatement::~EngineStatement() {
    sqlite3_finalize(m_statement);
}

void EngineStatement::bind(int index, FieldType type, const QVariant& value) {
    int result = SQLITE_OK;
    // Null binds NULL whatever the type; both integer widths go in as 64-bit, floats as doubles,
    // and dates, memos and strings as UTF-8 text.
    if (value.isNull()) {
        result = sqlite3_bind_null(m_statement, index);
    } else if (type == FieldType::SmallInt || type == FieldType::Integer) {
        result = sqlite3_bind_int64(m_statement, index, value.toLongLong());
    } else if (type == FieldType::Float) {
        result = sqlite3_bind_double(m_statement, index, value.toDouble());
    } else {
        QByteArray& text = m_texts.at(static_cast<std::size_t>(index));
        // A text goes in as it is: the engine reads no byte-order mark into UTF-8, unlike
        // the UTF-16 that Qt binds, for which toDatabase guards a leading one.
        const QString stored = type == FieldType::Date
                                   ? sqlvalues::toDatabase(type, value).toString()
                                   : value.toString();
        // A UTF-16 unit takes at most three UTF-8 bytes (a surrogate pair takes four for two
        // units), so 3 × size suffices; the buffer is then cut to what was written: "é" reserves 3
        // bytes and keeps 2.
        text.resize(3 * stored.size());
        char* const end = m_utf8.appendToBuffer(text.data(), stored);
        text.truncate(end - text.constData());
        result = sqlite3_bind_text(m_statement, index, text.constData(),
                                   static_cast<int>(text.size()), SQLITE_STATIC);
    }
    if (result != SQLITE_OK)
        fail();
}

void EngineStatement::bindRowid(int index, qint64 rowid) {
    if (sqlite3_bind_int64(m_statement, index, rowid) != SQLITE_OK)
        fail();
}

void EngineStatement::run() {
    const int result = sqlite3_step(m_statement);
    // The reset comes before any error check, so the statement is ready for new values even after
    // a failure.
    sqlite3_reset(m_statement);
    if (result == SQLITE_DONE)
        return;
    // In an open transaction the error is raised as the connection raises it; back in autocommit,
    // a StorageError passes unchanged and any other DatabaseError becomes a StorageError.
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

qint64 EngineStatement::lastRowid() const {
    return sqlite3_last_insert_rowid(m_db);
}

bool EngineStatement::nextRow() {
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE)
        fail();
    return false;
}

void EngineStatement::reset() {
    sqlite3_reset(m_statement);
}

qint64 EngineStatement::columnInteger(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

QVariant EngineStatement::columnValue(int column) const {
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int64(m_statement, column);
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_statement, column);
    case SQLITE_TEXT:
        return QString(m_fromUtf8.decode(columnUtf8(column)));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(m_statement, column)),
                          sqlite3_column_bytes(m_statement, column));
    default:
        return QVariant();
    }
}

QByteArrayView EngineStatement::columnUtf8(int column) const {
    // The text is fetched before its length, so the byte count is that of the UTF-8 form; a NULL
    // column gives a null pointer and so an empty view.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return text ? QByteArrayView(text, sqlite3_column_bytes(m_statement, column))
                : QByteArrayView();
}

void EngineStatement::fail() const {
    m_connection.fail(QSqlError(QStringLiteral("Unable to execute statement"),
                                QString::fromUtf8(sqlite3_errmsg(m_db)), QSqlError::StatementError,
                                QString::number(sqlite3_extended_errcode(m_db))));
}

} // namespace cumulet
