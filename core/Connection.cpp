#include "Connection.h"

#include "Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>

namespace cumulet {

namespace {

QString nextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("cumulet-%1").arg(++counter);
}

// Tells why a file cannot be an SQLite database, or returns nothing when its header fits.
QString headerProblem(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Could not read file '%1': %2.").arg(path, file.errorString());
    const QByteArray header = file.read(100);
    if (header.isEmpty())
        return QStringLiteral("File '%1' is empty: it is not an SQLite database.").arg(path);
    if (header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return QString();
    const QByteArray jetSignature = header.mid(4, 15);
    if (jetSignature == QByteArrayLiteral("Standard Jet DB") ||
        jetSignature == QByteArrayLiteral("Standard ACE DB"))
        return QStringLiteral("File '%1' is a Microsoft Access (Jet) database, not an SQLite "
                              "database. Export its data to a text file and import it into a "
                              "new Cumulet journal.")
            .arg(path);
    return QStringLiteral("File '%1' is not an SQLite database.").arg(path);
}

} // namespace

Connection::Connection(QString fileName)
    : m_fileName(std::move(fileName))
    , m_connectionName(nextConnectionName()) {}

Connection::~Connection() {
    close();
}

QString Connection::filePath() const {
    return m_openedPath.isEmpty() ? QDir::current().absoluteFilePath(m_fileName) : m_openedPath;
}

void Connection::open() {
    if (isOpen())
        return;
    const QString path = QDir::current().absoluteFilePath(m_fileName);
    const QFileInfo info(path);
    if (!info.exists())
        throw DatabaseError(QStringLiteral("Could not find file '%1'.").arg(path));
    if (!info.isFile())
        throw DatabaseError(QStringLiteral("'%1' is not a file.").arg(path));
    if (const QString problem = headerProblem(path); !problem.isEmpty())
        throw DatabaseError(problem);

    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
        if (!db.open()) {
            const QString text = db.lastError().text();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_connectionName);
            throw DatabaseError(QStringLiteral("Could not open '%1': %2").arg(path, text));
        }
    }
    m_openedPath = path;
}

void Connection::close() {
    // Statements go before their connection does.
    m_prepared.clear();
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool Connection::isOpen() const {
    return QSqlDatabase::contains(m_connectionName) &&
           QSqlDatabase::database(m_connectionName, false).isOpen();
}

QSqlDatabase Connection::database() const {
    return QSqlDatabase::database(m_connectionName, false);
}

void Connection::exec(const QString& sql) {
    std::shared_ptr<QSqlQuery>& query = m_prepared[sql];
    if (!query) {
        auto prepared = std::make_shared<QSqlQuery>(database());
        if (!prepared->prepare(sql))
            fail(prepared->lastError());
        query = std::move(prepared);
    }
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
    constexpr int readOnlyDirectory = 1544; // SQLITE_READONLY_DIRECTORY
    bool isNumber = false;
    const int code = error.nativeErrorCode().toInt(&isNumber);
    if (!isNumber)
        throw DatabaseError(error.text());
    const QString path = filePath();
    switch (code & 0xFF) {
    case ReadOnly:
        if (code == readOnlyDirectory)
            throw StorageError(
                QStringLiteral("The change cannot be saved: the folder '%1' is read-only.")
                    .arg(QFileInfo(path).absolutePath()));
        throw StorageError(
            QStringLiteral("The change cannot be saved: '%1' is read-only.").arg(path));
    case Corrupt:
    case NotADatabase:
        throw StorageError(QStringLiteral("The file '%1' is damaged: %2").arg(path, error.text()));
    case Full:
        throw StorageError(
            QStringLiteral("The change cannot be saved: the disk of '%1' is full.").arg(path));
    case Busy:
    case Locked:
    case NoMemory:
    case IoError:
    case CannotOpen:
        throw StorageError(error.text());
    default:
        throw DatabaseError(error.text());
    }
}

void Connection::beginTransaction() {
    exec(QStringLiteral("BEGIN IMMEDIATE"));
}

void Connection::commitTransaction() {
    exec(QStringLiteral("COMMIT"));
}

void Connection::rollbackTransaction() {
    exec(QStringLiteral("ROLLBACK"));
}

void Connection::beginStep() {
    exec(QStringLiteral("SAVEPOINT cumulet_step"));
}

void Connection::releaseStep() {
    exec(QStringLiteral("RELEASE cumulet_step"));
}

void Connection::rollbackStep() {
    // ROLLBACK TO keeps the savepoint open; RELEASE ends it.
    exec(QStringLiteral("ROLLBACK TO cumulet_step"));
    exec(QStringLiteral("RELEASE cumulet_step"));
}

} // namespace cumulet
