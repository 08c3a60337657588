/*
 * Checks that a database file from a backup has the shape the schema code gives it, first from its
 * raw header bytes and then from its sqlite_schema rows. checkHeader reads fixed big-endian header
 * fields (signature, page size, write and read versions, change counter, page count) and compares
 * them with the file's size. checkSchema builds the expected objects once by running Schema's
 * statements in an in-memory database, reads the same map from the open database, and compares the
 * two both ways. An extra object, a differing one or a missing one throws CumuletError with `what`
 * in front.
 */
#include "backup/DatabaseShape.h"

#include "core/Errors.h"
#include "core/Schema.h"

#include <QCoreApplication>
#include <QStringList>
#include <QtEndian>
#include <cstring>
#include <map>
#include <optional>
#include <sqlite3.h>

namespace cumulet {

namespace {

// The schema's objects by "type name": the table each belongs to and the statement that
// made it (none for the indexes SQLite makes itself).
using Objects = std::map<QString, std::pair<QString, QString>>;

// A NULL column, such as the sql of an index SQLite makes itself, comes back as an empty text.
QString columnText(sqlite3_stmt* statement, int column) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                             sqlite3_column_bytes(statement, column));
}

// Answers nullopt when the query cannot be prepared or a step ends in anything but SQLITE_DONE, so
// a partly read schema is never compared. A table CU, for example, gives the key "table CU" with
// "CU" and its CREATE TABLE text.
std::optional<Objects> objectsOf(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT type, name, tbl_name, sql FROM sqlite_schema", -1,
                           &statement, nullptr) != SQLITE_OK) {
        // The statement may still be null here; finalizing a null statement does nothing in
        // SQLite.
        sqlite3_finalize(statement);
        return std::nullopt;
    }
    Objects objects;
    // Holds the last step's code, so that after the loop an error can be told from the end of the
    // rows.
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        objects[columnText(statement, 0) + QLatin1Char(' ') + columnText(statement, 1)] = {
            columnText(statement, 2), columnText(statement, 3)};
    sqlite3_finalize(statement);
    if (result != SQLITE_DONE)
        return std::nullopt;
    return objects;
}

// What Schema's own statements make, read back from a database they made in memory.
Objects madeBySchema(const QStringList& statements) {
    sqlite3* db = nullptr;
    Objects objects;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        bool made = true;
        // Once a statement fails, && skips the rest, and `made` stays false.
        for (const QString& each : statements)
            made = made && sqlite3_exec(db, each.toUtf8().constData(), nullptr, nullptr, nullptr) ==
                               SQLITE_OK;
        if (made)
            objects = objectsOf(db).value_or(Objects());
    }
    // Closed even when the open failed, since SQLite may hand back a handle that must still be
    // closed; a null handle is ignored.
    sqlite3_close(db);
    // Any failure to open, make or read shows here as an empty map.
    if (objects.empty())
        throw CumuletError(QCoreApplication::translate(
            "DatabaseShape", "The journal's schema cannot be made in memory."));
    return objects;
}

// The engine's words on the database, as a sentence of the message.
[[noreturn]] void failOn(sqlite3* db, const QString& what) {
    QString text = QString::fromUtf8(sqlite3_errmsg(db));
    // The message becomes a sentence after `what`: "file is not a database" becomes "file is not a
    // database.".
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    throw CumuletError(what + text);
}

// Why a table that Cumulet makes is made otherwise here.
QString tableDifference(sqlite3* db, const QString& table, const QString& part,
                        const QString& what) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT wr FROM pragma_table_list(?)", -1, &statement, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(statement);
        failOn(db, what);
    }
    const QByteArray name = table.toUtf8();
    sqlite3_bind_text(statement, 1, name.constData(), static_cast<int>(name.size()),
                      SQLITE_TRANSIENT);
    const bool withoutRowIds =
        sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_int(statement, 0) != 0;
    sqlite3_finalize(statement);
    return withoutRowIds
               ? QCoreApplication::translate("DatabaseShape",
                                             "%1 has the table '%2' without row ids.")
                     .arg(part, table)
               : QCoreApplication::translate(
                     "DatabaseShape", "%1 has the table '%2' with other columns than Cumulet's.")
                     .arg(part, table);
}

} // namespace

void DatabaseShape::checkHeader(QByteArrayView header, qint64 size, const QString& part,
                                const QString& what) {
    // sizeof counts the closing NUL, so all 16 bytes that begin the format, the NUL included, are
    // compared.
    static constexpr char Signature[] = "SQLite format 3";
    if (header.size() < HeaderSize || size < HeaderSize ||
        std::memcmp(header.data(), Signature, sizeof Signature) != 0)
        throw CumuletError(
            what +
            QCoreApplication::translate("DatabaseShape", "%1 is no SQLite database.").arg(part));
    const auto* const bytes = reinterpret_cast<const uchar*>(header.data());
    const quint16 pageField = qFromBigEndian<quint16>(bytes + 16);
    // The page size sits at offset 16; 1 stands for 65536, which does not fit in 16 bits. Bytes
    // 0x10 0x00 give 4096.
    const qint64 pageSize = pageField == 1 ? 65536 : pageField;
    if (!usualPageSize(pageSize))
        throw CumuletError(
            what + QCoreApplication::translate(
                       "DatabaseShape", "%1 has pages of %2 bytes, a size Cumulet never makes.")
                       .arg(part)
                       .arg(pageSize));
    // Offsets 18 and 19: 1 for a rollback journal, 2 for WAL.
    if (bytes[18] != 1 || bytes[19] != 1)
        throw CumuletError(
            what + QCoreApplication::translate("DatabaseShape", "%1 is in WAL mode.").arg(part));
    // The page count in the header is valid only while the change counter matches.
    const quint32 pages = qFromBigEndian<quint32>(bytes + 28);
    const bool countValid =
        qFromBigEndian<quint32>(bytes + 24) == qFromBigEndian<quint32>(bytes + 92);
    // With 4096-byte pages and a valid count of 3, the size must be exactly 12288; a size of 12289
    // fails even when the count is stale.
    if (size % pageSize != 0 || (countValid && qint64(pages) * pageSize != size))
        throw CumuletError(what + QCoreApplication::translate(
                                      "DatabaseShape", "%1 is not the %2 bytes the backup claims.")
                                      .arg(part)
                                      .arg(size));
}

void DatabaseShape::checkSchema(sqlite3* db, bool journal, const QString& part,
                                const QString& what) {
    // Built on the first call; if madeBySchema throws, the static stays unbuilt and the next call
    // tries again.
    static const Objects journalObjects = madeBySchema(Schema::journalStatements());
    static const Objects settingsObjects = madeBySchema(Schema::settingsStatements());
    const Objects& expected = journal ? journalObjects : settingsObjects;
    const std::optional<Objects> found = objectsOf(db);
    if (!found)
        failOn(db, what);
    for (const auto& [key, object] : *found) {
        const auto wanted = expected.find(key);
        // The type is the text before the first space and the name is all the rest, so a name
        // holding spaces stays whole.
        const QString type = key.section(QLatin1Char(' '), 0, 0);
        const QString name = key.section(QLatin1Char(' '), 1);
        if (wanted == expected.end())
            throw CumuletError(
                what + QCoreApplication::translate(
                           "DatabaseShape", "%1 holds the %2 '%3', which Cumulet never makes.")
                           .arg(part, type, name));
        // Both the table name and the statement text must match exactly, so any difference in the
        // statement's text counts.
        if (wanted->second != object)
            throw CumuletError(
                what +
                (type == QStringLiteral("table")
                     ? tableDifference(db, name, part, what)
                     : QCoreApplication::translate(
                           "DatabaseShape", "%1 has the %2 '%3' made otherwise than Cumulet's.")
                           .arg(part, type, name)));
    }
    // The first loop finds extra or differing objects; only this one finds those the file lacks.
    for (const auto& [key, object] : expected) {
        if (!found->contains(key))
            throw CumuletError(what +
                               QCoreApplication::translate("DatabaseShape", "%1 lacks the %2 '%3'.")
                                   .arg(part, key.section(QLatin1Char(' '), 0, 0),
                                        key.section(QLatin1Char(' '), 1)));
    }
}

} // namespace cumulet
