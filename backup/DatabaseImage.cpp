#include "backup/DatabaseImage.h"

#include "backup/DatabaseShape.h"
#include "core/Connection.h"
#include "core/Errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstring>
#include <sqlite3.h>
#include <utility>

namespace cumulet {

namespace {

// An image may come from a file someone made to harm: nothing in it may run, and the check
// only reads.
void guard(sqlite3* db) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
}

// A private database in memory, contiguous so that its file bytes can be handed over
// without a copy (SQLite's memdb file system).
sqlite3* openInMemory() {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2("file:cumulet-image?vfs=memdb", &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw CumuletError(
            QCoreApplication::translate("DatabaseImage", "No memory for a copy of the journal."));
    }
    guard(db);
    return db;
}

// Steps a statement of constant SQL over its rows; each row goes to take().
template <typename Take> bool runQuery(sqlite3* db, const char* sql, Take&& take) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        return false;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        if (!take(statement))
            break;
    }
    sqlite3_finalize(statement);
    return result == SQLITE_ROW || result == SQLITE_DONE;
}

// The engine's words as a sentence of the message.
QString sentence(const char* words) {
    QString text = QString::fromUtf8(words);
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

QString columnText(sqlite3_stmt* statement, int column) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                             sqlite3_column_bytes(statement, column));
}

} // namespace

DatabaseImage::DatabaseImage(sqlite3* db)
    : m_db(db) {}

DatabaseImage::DatabaseImage(DatabaseImage&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr))
    , m_kept(std::move(other.m_kept)) {}

DatabaseImage::~DatabaseImage() {
    sqlite3_close(m_db);
}

DatabaseImage DatabaseImage::copyOf(Connection& source, const QString& what) {
    DatabaseImage image(openInMemory());
    sqlite3* const from = source.engineHandle();
    sqlite3_backup* const backup = sqlite3_backup_init(image.m_db, "main", from, "main");
    if (!backup)
        image.fail(what);
    // All pages in one step: one read transaction, and the source's busy wait applies.
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE || finished != SQLITE_OK)
        throw CumuletError(what +
                           sentence(sqlite3_errstr(stepped != SQLITE_DONE ? stepped : finished)));
    image.leaveWalMode(what);
    return image;
}

void DatabaseImage::leaveWalMode(const QString& what) {
    // A file another tool switched to WAL is copied with its header saying so (offsets 18 and
    // 19 hold 2), and an image in memory cannot open a database in WAL mode. The copy already
    // holds every page as the WAL file made it, so only those two bytes change: the image is
    // then a database of a rollback journal, which is what a backup keeps and a restore
    // writes. The bytes are changed in a copy that the image is opened on again, never under
    // the engine's cache of the first page.
    sqlite3_int64 size = 0;
    const unsigned char* const current =
        sqlite3_serialize(m_db, "main", &size, SQLITE_SERIALIZE_NOCOPY);
    if (!current || size < 20 || (current[18] == 1 && current[19] == 1))
        return;
    auto* const copy = static_cast<unsigned char*>(sqlite3_malloc64(sqlite3_uint64(size)));
    if (!copy)
        throw CumuletError(what + QCoreApplication::translate("DatabaseImage", "out of memory."));
    std::memcpy(copy, current, static_cast<std::size_t>(size));
    copy[18] = 1;
    copy[19] = 1;
    // The engine frees the copy with the image, or at once when it refuses it.
    if (sqlite3_deserialize(m_db, "main", copy, size, size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) !=
        SQLITE_OK)
        fail(what);
}

DatabaseImage DatabaseImage::ofFile(const QString& path, const QString& what) {
    sqlite3* db = nullptr;
    const int opened =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    DatabaseImage image(db);
    if (opened != SQLITE_OK)
        image.fail(what);
    guard(db);
    return image;
}

DatabaseImage DatabaseImage::ofBytes(QByteArray bytes, const QString& what) {
    DatabaseImage image(openInMemory());
    image.m_kept = std::move(bytes);
    auto* const data = reinterpret_cast<unsigned char*>(image.m_kept.data());
    if (sqlite3_deserialize(image.m_db, "main", data, image.m_kept.size(), image.m_kept.size(),
                            SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
        image.fail(what);
    return image;
}

QByteArrayView DatabaseImage::bytes() const {
    sqlite3_int64 size = 0;
    const unsigned char* const data =
        sqlite3_serialize(m_db, "main", &size, SQLITE_SERIALIZE_NOCOPY);
    return data ? QByteArrayView(data, size) : QByteArrayView();
}

DatabaseImage::Checked DatabaseImage::check(bool journal, const QString& what) const {
    QStringList problems;
    const bool checked = runQuery(m_db, "PRAGMA integrity_check", [&](sqlite3_stmt* row) {
        problems << columnText(row, 0);
        return problems.size() < 3;
    });
    if (!checked)
        fail(what);
    if (problems.isEmpty())
        throw CumuletError(what + QCoreApplication::translate("DatabaseImage", "no answer"));
    if (problems != QStringList{QStringLiteral("ok")})
        throw CumuletError(what + problems.join(QStringLiteral("; ")));
    Checked found;
    const bool counted =
        journal ? runQuery(m_db,
                           "SELECT COUNT(DISTINCT substr(Datum, 1, 10)), "
                           "MAX(substr(Datum, 1, 10)) FROM CU WHERE Datum IS NOT NULL",
                           [&](sqlite3_stmt* row) {
                               found.days = sqlite3_column_int64(row, 0);
                               found.lastDay = QDate::fromString(columnText(row, 1), Qt::ISODate);
                               return false;
                           })
                : runQuery(m_db, "SELECT COUNT(*) FROM setup", [](sqlite3_stmt*) { return false; });
    if (!counted)
        fail(what);
    return found;
}

void DatabaseImage::checkShape(bool journal, const QString& part, const QString& what) const {
    DatabaseShape::checkSchema(m_db, journal, part, what);
}

void DatabaseImage::fail(const QString& what) const {
    throw CumuletError(what + sentence(m_db ? sqlite3_errmsg(m_db) : "out of memory"));
}

} // namespace cumulet
