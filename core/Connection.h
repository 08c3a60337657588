#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <memory>

class QSqlError;
class QSqlQuery;
struct sqlite3;

namespace cumulet {

// One connection to a database file. Opening never creates or changes a file; a second
// connection to the same file waits for a lock instead of failing.
class Connection {
public:
    // A relative fileName is taken from the working folder at the time of opening; the program
    // gives full paths (see JournalLocation).
    explicit Connection(QString fileName);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the file if it is not open. Throws naming the full path: DamagedError when the
    // file is not an SQLite database, DatabaseError when it is missing or cannot be read.
    void open();
    void close();
    bool isOpen() const;

    const QString& fileName() const { return m_fileName; }
    // Full path of the file as last opened (or as it would be opened now).
    QString filePath() const;
    QSqlDatabase database() const;
    // The SQLite engine's handle of the open connection, for the engine's own interfaces
    // (bulk statements, the online backup). Throws DatabaseError when it is not SQLite's.
    sqlite3* engineHandle() const;

    // A number that changes whenever another connection, of this program or another one,
    // commits a change to the file. Throws DatabaseError.
    qint64 dataVersion();
    // The number of rows this connection has inserted, changed or deleted since it opened,
    // whoever used it; 0 while it is closed.
    qint64 changesMade() const;
    // Whether a transaction is open on the connection.
    bool inTransaction() const;

    // One transaction around bulk work; each throws DatabaseError on failure.
    void beginTransaction();
    void commitTransaction();
    void rollbackTransaction();

    // Throws the error of a statement that failed: StorageError when the file as a whole
    // cannot take changes (BusyError when another connection held its lock too long,
    // DamagedError when the engine finds it damaged), DatabaseError otherwise. Where the cause is
    // one the user can act on (a read-only file or folder, a damaged or locked file, a full disk)
    // the message says so in a sentence of its own and names the file or folder, with the engine's
    // own text after it where that adds something.
    [[noreturn]] void fail(const QSqlError& error) const;

    // Milliseconds a statement waits for another connection's lock.
    static constexpr int BusyTimeoutMs = 10000;
    // The wait of connections opened from now on; tests shorten it so that a lock they hold
    // fails a statement at once.
    static int busyTimeoutMs();
    static void setBusyTimeoutMs(int milliseconds);

private:
    void exec(const QString& sql);

    QString m_fileName;
    // The constant statements above, prepared once: a bulk import runs two per line.
    QHash<QString, std::shared_ptr<QSqlQuery>> m_prepared;
    QString m_openedPath;
    QString m_connectionName;
};

} // namespace cumulet
