#pragma once

#include "core/Field.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QVariant>
#include <array>

struct sqlite3;
struct sqlite3_stmt;

namespace cumulet {

class Connection;

// A statement prepared on the engine handle of a connection, for bulk work where Qt's
// binding and fetching cost more than the engine itself (Qt formats a placeholder name per
// bound value and converts every text to UTF-16). Texts go both ways in the engine's own
// UTF-8. Qt's SQLite driver is built on the same system SQLite this links to, so the handle
// is one it can use.
class EngineStatement {
public:
    // Prepares constant SQL (never built from a value). Throws DatabaseError when the
    // connection is not SQLite's or the statement does not prepare.
    EngineStatement(Connection& connection, const QString& sql);
    ~EngineStatement();
    EngineStatement(const EngineStatement&) = delete;
    EngineStatement& operator=(const EngineStatement&) = delete;

    // Binds a value as the field of that type keeps it (a null clears it); a text is bound
    // in place, so it must live until run().
    void bind(int index, FieldType type, const QVariant& value);
    void bindRowid(int index, qint64 rowid);
    // Runs the statement once and makes it ready for the next values. When the engine has
    // ended the transaction itself (a trigger's ROLLBACK, some disk and memory failures),
    // no later change could be undone with the earlier ones: that throws StorageError.
    void run();
    qint64 lastRowid() const;

    // Steps a query to its next row; false after the last. Throws what the engine reports.
    bool nextRow();
    // Makes a query ready to run again from its first row, with the values bound to it.
    void reset();
    qint64 columnInteger(int column) const;
    // A column of the current row as Qt's driver hands it over: an integer, a double, a
    // text, bytes or null.
    QVariant columnValue(int column) const;
    // A text column's UTF-8 bytes, valid until the next step; empty for null.
    QByteArrayView columnUtf8(int column) const;

private:
    [[noreturn]] void fail() const;

    Connection& m_connection;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    std::array<QByteArray, 8> m_texts; // the bound texts, by parameter number
    QStringEncoder m_utf8{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
    // Texts come back as stored, a leading U+FEFF included: QString::fromUtf8 would take it
    // for a byte-order mark and drop it.
    mutable QStringDecoder m_fromUtf8{QStringDecoder::Utf8,
                                      QStringConverter::Flag::ConvertInitialBom |
                                          QStringConverter::Flag::Stateless};
};

} // namespace cumulet
