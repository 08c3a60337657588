#pragma once

#include <QByteArrayView>
#include <QString>

struct sqlite3;

namespace cumulet {

// What a database inside a backup must be before anything reads its rows: a file as
// Cumulet's own schema code makes it. A backup's databases become the journal, so anything
// else in them would run (a trigger, a view) or mislead (another column, a table without row
// ids) once they are.
class DatabaseShape {
public:
    // The bytes of the database header that checkHeader() reads.
    static constexpr qsizetype HeaderSize = 100;
    // The page sizes accepted: SQLite's default before version 3.12.0 and since.
    static bool usualPageSize(qint64 bytes) { return bytes == 1024 || bytes == 4096; }

    // The file's first HeaderSize bytes: an SQLite 3 database in rollback journal mode, of a
    // usual page size, whose pages come to exactly `size` bytes. `part` names the database in
    // the message ("its journal"). Throws CumuletError, `what` and the reason.
    static void checkHeader(QByteArrayView header, qint64 size, const QString& part,
                            const QString& what);
    // The open database holds exactly the tables and indexes that Schema makes for the
    // journal (or the settings), made by the same statements, and nothing else. Reads only
    // the schema, so nothing in the database runs. Throws CumuletError as checkHeader().
    static void checkSchema(sqlite3* db, bool journal, const QString& part, const QString& what);
};

} // namespace cumulet
