#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

struct sqlite3;

namespace cumulet {

class Connection;

// A whole database held in memory: copied from an open connection with SQLite's online
// backup (one read transaction, so consistent even while another program writes), or read
// from a file or from bytes. It is checked where it lies and handed over as the bytes of a
// database file, with no temporary copy on disk.
class DatabaseImage {
public:
    // What the check of a sound image found.
    struct Checked {
        qint64 days = 0; // the journal's calendar days
        QDate lastDay;
    };

    // Copies the connection's database, whatever its journal mode, into an image of a rollback
    // journal's database. Throws CumuletError, `what` and the engine's words.
    static DatabaseImage copyOf(Connection& source, const QString& what);
    // Opens a database file read-only as it is on disk.
    static DatabaseImage ofFile(const QString& path, const QString& what);
    // The database whose file bytes these are; they are kept by the image.
    static DatabaseImage ofBytes(QByteArray bytes, const QString& what);

    DatabaseImage(DatabaseImage&& other) noexcept;
    DatabaseImage& operator=(DatabaseImage&&) = delete;
    DatabaseImage(const DatabaseImage&) = delete;
    DatabaseImage& operator=(const DatabaseImage&) = delete;
    ~DatabaseImage();

    // The bytes of the database as a file; valid while the image lives and is not changed.
    // Reading them on another thread while this one checks the image is safe: a check only
    // reads.
    QByteArrayView bytes() const;
    // Runs PRAGMA integrity_check and, for the journal, counts its days; for the settings it
    // reads the settings table. Throws CumuletError, `what` and the damage found.
    Checked check(bool journal, const QString& what) const;
    // Refuses an image whose schema is not the one Cumulet makes (see DatabaseShape); run it
    // before check() on an image from a file, so that nothing in it runs.
    void checkShape(bool journal, const QString& part, const QString& what) const;

private:
    explicit DatabaseImage(sqlite3* db);
    // Makes a copy of a database in WAL mode a database of a rollback journal.
    void leaveWalMode(const QString& what);
    [[noreturn]] void fail(const QString& what) const;

    sqlite3* m_db = nullptr;
    QByteArray m_kept; // bytes the database was opened on
};

} // namespace cumulet
