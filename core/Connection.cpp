/*
 * Wraps one uniquely named Qt SQLite connection to a journal or settings file and turns the
 * engine's failures into the program's error types. open checks that the file exists, is a regular
 * file and starts with an SQLite header, then registers a QSQLITE connection with the shared busy
 * timeout. exec prepares each distinct SQL text once and caches it in m_prepared. close drops
 * those statements before removing the connection. Every failure goes through fail, which picks
 * the exception by SQLite's result code and names the file. engineHandle gives the raw sqlite3
 * pointer for change counting and the transaction check.
 */
#include "core/Connection.h"

#include "core/Errors.h"
#include "core/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <sqlite3.h>

namespace cumulet {

namespace {

// Atomic, so any thread may read or set it. open reads it, so a change applies only to connections
// opened afterwards.
std::atomic<int> busyTimeout{Connection::BusyTimeoutMs};

// The engine's own words as a sentence: "database disk image is malformed."
QString engineSentence(const QSqlError& error) {
    // The database's text comes first and the driver's is the fallback. When both are empty the
    // result is empty, so messages end at their own sentence.
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.driverText().trimmed();
    if (text.isEmpty())
        return QString();
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return QCoreApplication::translate("Connection", " The database engine reports: ") + text;
}

QString nextConnectionName() {
    static std::atomic<int> counter{0};
    // Names run cumulet-1, cumulet-2 and so on, distinct within the process. Two Connections on
    // the same file therefore never share Qt's registry entry.
    return QStringLiteral("cumulet-%1").arg(++counter);
}

// Throws when a file cannot be an SQLite database: DamagedError when its header is not an
// SQLite database's (as the engine would find), DatabaseError when it cannot be read at all.
void checkHeader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DatabaseError(
            QCoreApplication::translate("Connection", "Could not read file '%1': %2.")
                .arg(path, file.errorString()));
    // Reads up to the first 100 bytes. A zero-length file is reported as damaged, not as
    // unreadable.
    const QByteArray header = file.read(100);
    if (header.isEmpty())
        throw DamagedError(QCoreApplication::translate(
                               "Connection", "File '%1' is empty: it is not an SQLite database.")
                               .arg(path));
    // The 16-byte magic includes its terminating NUL byte.
    if (header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return;
    // The 15 bytes from offset 4 are where the two Access signatures below would stand.
    const QByteArray jetSignature = header.mid(4, 15);
    if (jetSignature == QByteArrayLiteral("Standard Jet DB") ||
        jetSignature == QByteArrayLiteral("Standard ACE DB"))
        throw DamagedError(QCoreApplication::translate(
                               "Connection",
                               "File '%1' is a Microsoft Access (Jet) database, not an SQLite "
                               "database. Export its data to a text file and import it into a "
                               "new Cumulet journal.")
                               .arg(path));
    throw DamagedError(
        QCoreApplication::translate("Connection", "File '%1' is not an SQLite database.")
            .arg(path));
}

} // namespace

Connection::Connection(QString fileName)
    : m_fileName(std::move(fileName))
    , m_connectionName(nextConnectionName()) {}

Connection::~Connection() {
    close();
}

int Connection::busyTimeoutMs() {
    return busyTimeout.load();
}

void Connection::setBusyTimeoutMs(int milliseconds) {
    busyTimeout.store(milliseconds);
}

QString Connection::filePath() const {
    // Before a successful open, the name is resolved against the current directory at the time of
    // the call. Afterwards, the path used by open is returned.
    return m_openedPath.isEmpty() ? QDir::current().absoluteFilePath(m_fileName) : m_openedPath;
}

sqlite3* Connection::engineHandle() const {
    const QVariant handle = database().driver()->handle();
    // Throws unless the driver's handle is an SQLite one, so the cast below only ever meets a
    // sqlite3 pointer.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw DatabaseError(
            QCoreApplication::translate("Connection", "File '%1' is not an SQLite database.")
                .arg(filePath()));
    return *static_cast<sqlite3* const*>(handle.constData());
}

void Connection::open() {
    // Calling open again on an open connection does nothing.
    if (isOpen())
        return;
    const QString path = QDir::current().absoluteFilePath(m_fileName);
    const QFileInfo info(path);
    if (!info.exists())
        throw DatabaseError(
            QCoreApplication::translate("Connection", "Could not find file '%1'.").arg(path));
    if (!info.isFile())
        throw DatabaseError(
            QCoreApplication::translate("Connection", "'%1' is not a file.").arg(path));
    checkHeader(path);

    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs()));
        if (!db.open()) {
            const QString text = db.lastError().text();
            // The local handle is released before removeDatabase, so the connection is no longer
            // in use when it is removed.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_connectionName);
            throw DatabaseError(QCoreApplication::translate("Connection", "Could not open '%1': %2")
                                    .arg(path, text));
        }
    }
    // The path is recorded only after a successful open.
    m_openedPath = path;
}

void Connection::close() {
    // Statements go before their connection does.
    m_prepared.clear();
    // A connection that was never opened returns here, once its statements are cleared.
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    {
        // The false argument looks the connection up without trying to open it.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool Connection::isOpen() const {
    // contains is checked first, so an unknown name is never looked up.
    return QSqlDatabase::contains(m_connectionName) &&
           QSqlDatabase::database(m_connectionName, false).isOpen();
}

QSqlDatabase Connection::database() const {
    return QSqlDatabase::database(m_connectionName, false);
}

void Connection::exec(const QString& sql) {
    // operator[] inserts an empty entry for new text. If prepare throws, that entry stays empty,
    // and the next call prepares again.
    std::shared_ptr<QSqlQuery>& query = m_prepared[sql];
    if (!query) {
        auto prepared = std::make_shared<QSqlQuery>(database());
        if (!prepared->prepare(sql))
            fail(prepared->lastError());
        query = std::move(prepared);
    }
    // A cached statement is executed again as it is, with no bindings.
    if (!query->exec())
        fail(query->lastError());
}

void Connection::fail(const QSqlError& error) const {
    // SQLite's primary result codes (the low byte of an extended one).
    enum : int {
        Busy = 5,
        Locked = 6,
        NoMemory = 7,
        ReadOnly = 8,
        IoError = 10,
        Corrupt = 11,
        Full = 13,
        CannotOpen = 14,
        NotADatabase = 26,
    };
    // 1544 is 8 + (6 << 8): its low byte takes the ReadOnly case, where the full code is then
    // compared.
    constexpr int readOnlyDirectory = 1544; // SQLITE_READONLY_DIRECTORY
    bool isNumber = false;
    // A code that is not a number leads to the general DatabaseError.
    const int code = error.nativeErrorCode().toInt(&isNumber);
    const QString path = filePath();
    // The file is called the settings file when its name matches the schema's settings name,
    // ignoring case. Any other file is called the journal.
    const QString what =
        QFileInfo(m_fileName).fileName().compare(Schema::settingsFileName(), Qt::CaseInsensitive) ==
                0
            ? QCoreApplication::translate("Connection", "settings file")
            : QCoreApplication::translate("Connection", "journal");
    // The engine's own words ("Unable to fetch row") never stand alone: the user learns
    // first which file could not do what.
    const QString refused =
        QCoreApplication::translate("Connection", "The %1 '%2' could not be read or changed.%3")
            .arg(what, path, engineSentence(error));
    if (!isNumber)
        throw DatabaseError(refused);
    // Extended codes keep their primary code in the low byte, so 266 reduces to 10, an I/O error.
    switch (code & 0xFF) {
    case ReadOnly:
        if (code == readOnlyDirectory)
            throw StorageError(
                QCoreApplication::translate(
                    "Connection", "The change cannot be saved: the folder '%1' is read-only.")
                    .arg(QFileInfo(path).absolutePath()));
        throw StorageError(QCoreApplication::translate(
                               "Connection", "The change cannot be saved: '%1' is read-only.")
                               .arg(path));
    case Corrupt:
    case NotADatabase:
        throw DamagedError(
            QCoreApplication::translate(
                "Connection",
                "The %1 '%2' is damaged: Cumulet cannot read or change it. Restore it "
                "from a backup copy.%3")
                .arg(what, path, engineSentence(error)));
    case Full:
        throw StorageError(
            QCoreApplication::translate("Connection",
                                        "The change cannot be saved: the disk of '%1' is full.")
                .arg(path));
    // Busy and locked both become BusyError, whose message asks the user to try again.
    case Busy:
    case Locked:
        // The engine's "database is locked" says nothing more than this.
        throw BusyError(
            QCoreApplication::translate(
                "Connection", "The %1 '%2' is busy: another program is writing to it. Try again.")
                .arg(what, path));
    case NoMemory:
        throw StorageError(QCoreApplication::translate(
                               "Connection", "There is not enough memory to work on the %1 '%2'.%3")
                               .arg(what, path, engineSentence(error)));
    case IoError:
        throw StorageError(QCoreApplication::translate(
                               "Connection",
                               "The %1 '%2' could not be read or written: the disk or the file "
                               "system failed.%3")
                               .arg(what, path, engineSentence(error)));
    case CannotOpen:
        throw StorageError(
            QCoreApplication::translate("Connection", "The %1 '%2' could not be opened.%3")
                .arg(what, path, engineSentence(error)));
    default:
        throw DatabaseError(refused);
    }
}

qint64 Connection::dataVersion() {
    QSqlQuery query(database());
    // SQLite changes this value when another connection commits to the same file.
    if (!query.exec(QStringLiteral("PRAGMA data_version")) || !query.next())
        fail(query.lastError());
    return query.value(0).toLongLong();
}

qint64 Connection::changesMade() const {
    // A closed connection reports 0 without touching the engine handle.
    return isOpen() ? sqlite3_total_changes64(engineHandle()) : 0;
}

bool Connection::inTransaction() const {
    // The engine's autocommit flag is 0 exactly while a transaction is open.
    return isOpen() && sqlite3_get_autocommit(engineHandle()) == 0;
}

void Connection::beginTransaction() {
    // IMMEDIATE takes the write lock at the start, so a busy file fails here rather than at a
    // later write.
    exec(QStringLiteral("BEGIN IMMEDIATE"));
}

void Connection::commitTransaction() {
    exec(QStringLiteral("COMMIT"));
}

void Connection::rollbackTransaction() {
    exec(QStringLiteral("ROLLBACK"));
}

} // namespace cumulet
