#include "backup/Backups.h"

#include "core/Connection.h"
#include "core/Errors.h"
#include "core/Schema.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <set>
#include <unistd.h>

#include "core/Clock.h"

namespace cumulet {

namespace {

constexpr quint32 Magic = 0x43554D42; // "CUMB"
constexpr quint32 Version = 1;
const QString Suffix = QStringLiteral(".cubak");
// Files under way start with this and are never listed; a dead process's are swept away.
const QString TempPrefix = QStringLiteral(".tmp-");
const QString RestorePrefix = QStringLiteral(".cumulet-restore-");

QString tempTag() {
    static std::atomic<int> counter{0};
    return QStringLiteral("%1-%2").arg(::getpid()).arg(++counter);
}

// The process id in a temporary name ("<prefix><pid>-..."), or 0.
pid_t ownerOf(const QString& name, const QString& prefix) {
    const QString rest = name.mid(prefix.size());
    return static_cast<pid_t>(rest.section(QLatin1Char('-'), 0, 0).toInt());
}

bool processAlive(pid_t pid) {
    return pid > 0 && (::kill(pid, 0) == 0 || errno != ESRCH);
}

// Leftovers of a backup or restore whose program was killed: nobody will finish them.
void sweepLeftovers(const QString& folder, const QString& prefix) {
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!processAlive(ownerOf(name, prefix)))
            QFile::remove(dir.filePath(name));
    }
}

// Makes a rename or a new file survive a power cut: the data first, then the folder entry.
void syncPath(const QString& path, bool directory) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          directory ? (O_RDONLY | O_DIRECTORY) : O_RDONLY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// A connection of its own to a file given by full path, closed when it goes.
class ScopedDatabase {
public:
    explicit ScopedDatabase(const QString& path, bool readOnly) {
        static std::atomic<int> counter{0};
        m_name = QStringLiteral("cumulet-backup-%1").arg(++counter);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(Connection::BusyTimeoutMs);
        if (readOnly)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        db.setConnectOptions(options);
        if (!db.open())
            m_error = db.lastError().text();
    }
    ~ScopedDatabase() {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    ScopedDatabase(const ScopedDatabase&) = delete;
    ScopedDatabase& operator=(const ScopedDatabase&) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }
    const QString& error() const { return m_error; }

private:
    QString m_name;
    QString m_error;
};

// "ok", or what integrity_check found (its first lines).
QString integrityOf(const QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA integrity_check")))
        return query.lastError().text();
    QStringList lines;
    while (query.next() && lines.size() < 3)
        lines << query.value(0).toString();
    return lines.isEmpty() ? QStringLiteral("no answer") : lines.join(QStringLiteral("; "));
}

struct Checked {
    qint64 days = 0;
    QDate lastDay;
};

// Checks a database copy; for the journal also counts its days. Throws `what` + the damage.
Checked checkCopy(const QString& path, bool journal, const QString& what) {
    ScopedDatabase copy(path, true);
    if (!copy.error().isEmpty())
        throw CumuletError(what + copy.error());
    const QString integrity = integrityOf(copy.db());
    if (integrity != QStringLiteral("ok"))
        throw CumuletError(what + integrity);
    QSqlQuery query(copy.db());
    Checked checked;
    if (journal) {
        if (!query.exec(
                QStringLiteral("SELECT COUNT(DISTINCT substr(Datum, 1, 10)), "
                               "MAX(substr(Datum, 1, 10)) FROM CU WHERE Datum IS NOT NULL")) ||
            !query.next())
            throw CumuletError(what + query.lastError().text());
        checked.days = query.value(0).toLongLong();
        checked.lastDay = QDate::fromString(query.value(1).toString(), Qt::ISODate);
    } else if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM setup"))) {
        throw CumuletError(what + query.lastError().text());
    }
    return checked;
}

QByteArray readWhole(const QString& path, const QString& what) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CumuletError(what + file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw CumuletError(what + file.errorString());
    return bytes;
}

// Writes the bytes to a new file, owner-only, and makes them durable. Throws on any failure.
void writeNew(const QString& path, const QByteArray& bytes, const QString& what) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw CumuletError(what + file.errorString());
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        const QString why = file.error() != QFileDevice::NoError
                                ? file.errorString()
                                : QString::fromLocal8Bit(strerror(errno));
        file.close();
        QFile::remove(path);
        throw CumuletError(what + why);
    }
    file.close();
}

QJsonObject headerOf(const BackupInfo& info) {
    QJsonObject header;
    header.insert(QStringLiteral("kind"), BackupInfo::kindWord(info.kind));
    header.insert(QStringLiteral("when"), info.when.toString(Qt::ISODateWithMs));
    header.insert(QStringLiteral("source"), info.source);
    header.insert(QStringLiteral("days"), info.days);
    header.insert(QStringLiteral("lastDay"),
                  info.lastDay.isValid() ? info.lastDay.toString(Qt::ISODate) : QString());
    header.insert(QStringLiteral("journalBytes"), info.journalBytes);
    header.insert(QStringLiteral("settingsBytes"), info.settingsBytes);
    return header;
}

// The header and, when asked, the two packed databases of a backup file.
struct Parsed {
    BackupInfo info;
    QByteArray journal;
    QByteArray settings;
};

Parsed parse(const QString& path, bool withData) {
    const QString what = QStringLiteral("'%1' is not a readable Cumulet backup: ").arg(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CumuletError(what + file.errorString());
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint32 version = 0;
    QByteArray headerBytes;
    in >> magic >> version;
    if (in.status() != QDataStream::Ok || magic != Magic)
        throw CumuletError(what + QStringLiteral("it does not begin as one."));
    if (version != Version)
        throw CumuletError(what + QStringLiteral("it was written by a newer Cumulet."));
    in >> headerBytes;
    QJsonParseError jsonError;
    const QJsonDocument document = QJsonDocument::fromJson(headerBytes, &jsonError);
    if (in.status() != QDataStream::Ok || !document.isObject())
        throw CumuletError(what + QStringLiteral("its header is damaged."));
    const QJsonObject header = document.object();
    Parsed parsed;
    BackupInfo& info = parsed.info;
    info.filePath = QFileInfo(path).absoluteFilePath();
    if (!BackupInfo::kindFromWord(header.value(QStringLiteral("kind")).toString(), info.kind))
        throw CumuletError(what + QStringLiteral("its header is damaged."));
    info.when =
        QDateTime::fromString(header.value(QStringLiteral("when")).toString(), Qt::ISODateWithMs);
    info.source = header.value(QStringLiteral("source")).toString();
    info.days = header.value(QStringLiteral("days")).toInteger();
    info.lastDay =
        QDate::fromString(header.value(QStringLiteral("lastDay")).toString(), Qt::ISODate);
    info.journalBytes = header.value(QStringLiteral("journalBytes")).toInteger();
    info.settingsBytes = header.value(QStringLiteral("settingsBytes")).toInteger();
    if (!info.when.isValid())
        throw CumuletError(what + QStringLiteral("its header is damaged."));
    if (withData) {
        in >> parsed.journal >> parsed.settings;
        if (in.status() != QDataStream::Ok || parsed.journal.isEmpty() || parsed.settings.isEmpty())
            throw CumuletError(what + QStringLiteral("it is cut short."));
    }
    return parsed;
}

// Unpacks a packed database and checks its size against the header's.
QByteArray unpack(const QByteArray& packed, qint64 expectedSize, const QString& what) {
    QByteArray bytes = qUncompress(packed);
    if (bytes.isEmpty() || bytes.size() != expectedSize)
        throw CumuletError(what + QStringLiteral("its data is damaged."));
    return bytes;
}

// The time a backup is stamped with: the Clock's day (which tests may fix), the clock's time.
QDateTime now() {
    const QDateTime real = QDateTime::currentDateTime();
    const QDate today = Clock::today();
    return today == real.date() ? real : QDateTime(today, real.time());
}

QString journalPath(const QString& folder) {
    return QDir(folder).absoluteFilePath(Schema::journalFileName());
}

QString settingsPath(const QString& folder) {
    return QDir(folder).absoluteFilePath(Schema::settingsFileName());
}

// Renames over `to` atomically and makes the new entry durable.
void replaceFile(const QString& from, const QString& to, const QString& what) {
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw CumuletError(what + QString::fromLocal8Bit(strerror(errno)));
    syncPath(QFileInfo(to).absolutePath(), true);
}

// The rollback journal and WAL files that SQLite keeps beside a database by its name. They
// belong to the file being replaced, never to the one that takes its place.
QStringList sideFiles(const QString& databasePath) {
    return {databasePath + QStringLiteral("-journal"), databasePath + QStringLiteral("-wal"),
            databasePath + QStringLiteral("-shm")};
}

} // namespace

QString Backups::backupFolder(const QString& journalFolder) {
    return QDir(journalFolder).absoluteFilePath(QStringLiteral("backups"));
}

BackupInfo Backups::take(const QString& journalFolder, BackupKind kind, const QString& source) {
    const QString folder = backupFolder(journalFolder);
    const QString cannot =
        QStringLiteral("The journal could not be backed up into '%1': ").arg(folder);
    if (!QDir().mkpath(folder))
        throw CumuletError(cannot + QStringLiteral("the folder cannot be made."));
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    sweepLeftovers(folder, TempPrefix);

    const QDir dir(folder);
    const QString tag = TempPrefix + tempTag();
    const QString journalCopy = dir.filePath(tag + QStringLiteral("-cu.mdb"));
    const QString settingsCopy = dir.filePath(tag + QStringLiteral("-setup.mdb"));
    const QString packed = dir.filePath(tag + Suffix);
    auto removeTemps = [&] {
        for (const QString& path : {journalCopy, settingsCopy, packed}) {
            QFile::remove(path);
            // A copy that failed half-way may leave its rollback journal.
            for (const QString& side : sideFiles(path))
                QFile::remove(side);
        }
    };

    BackupInfo info;
    info.kind = kind;
    info.source = source;
    info.when = now();
    try {
        // The snapshot is one read transaction per file, so a program posting meanwhile is
        // either wholly in it or not at all.
        for (const auto& [from, to] : {std::pair{journalPath(journalFolder), journalCopy},
                                       std::pair{settingsPath(journalFolder), settingsCopy}}) {
            Connection source(from);
            source.open();
            QSqlQuery vacuum(source.database());
            // The copy follows this connection's sync setting; it is a temporary file, and the
            // packed backup is synced once, whole.
            vacuum.exec(QStringLiteral("PRAGMA synchronous = OFF"));
            vacuum.prepare(QStringLiteral("VACUUM INTO ?"));
            vacuum.addBindValue(to);
            if (!vacuum.exec())
                throw CumuletError(cannot + vacuum.lastError().text());
        }
        const QString damaged = QStringLiteral("The copy of the journal is not sound: ");
        const Checked checked = checkCopy(journalCopy, true, damaged);
        checkCopy(settingsCopy, false, damaged);
        info.days = checked.days;
        info.lastDay = checked.lastDay;

        const QByteArray journalBytes = readWhole(journalCopy, cannot);
        const QByteArray settingsBytes = readWhole(settingsCopy, cannot);
        info.journalBytes = journalBytes.size();
        info.settingsBytes = settingsBytes.size();
        QByteArray file;
        {
            QDataStream out(&file, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_6_0);
            // zlib's quickest level for the journal: a backup is taken before every import and
            // on every close, and on a century of days it packs to a quarter of the file in a
            // quarter of the time the default level takes, for a fifth more bytes.
            out << Magic << Version << QJsonDocument(headerOf(info)).toJson(QJsonDocument::Compact)
                << qCompress(journalBytes, 1) << qCompress(settingsBytes, 9);
        }
        writeNew(packed, file, cannot);
        QFile::remove(journalCopy);
        QFile::remove(settingsCopy);

        // A link fails instead of replacing a backup of the same millisecond.
        const QString base = QStringLiteral("cumulet-%1-%2")
                                 .arg(info.when.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")),
                                      BackupInfo::kindWord(kind));
        for (int attempt = 1;; ++attempt) {
            const QString name = attempt == 1
                                     ? base + Suffix
                                     : QStringLiteral("%1-%2%3").arg(base).arg(attempt).arg(Suffix);
            const QString target = dir.filePath(name);
            if (::link(QFile::encodeName(packed).constData(),
                       QFile::encodeName(target).constData()) == 0) {
                info.filePath = target;
                break;
            }
            if (errno != EEXIST || attempt > 100)
                throw CumuletError(cannot + QString::fromLocal8Bit(strerror(errno)));
        }
        QFile::remove(packed);
        syncPath(folder, true);
    } catch (const CumuletError&) {
        removeTemps();
        throw;
    }
    rotate(journalFolder);
    return info;
}

BackupInfo Backups::takeOnClose(const QString& journalFolder) {
    const BackupInfo made = take(journalFolder, BackupKind::Closing);
    // Only once the new one is in place does the day's earlier one go.
    for (const BackupInfo& each : list(journalFolder)) {
        if (each.kind == BackupKind::Closing && each.when.date() == made.when.date() &&
            each.filePath != made.filePath)
            QFile::remove(each.filePath);
    }
    return made;
}

BackupInfo Backups::takeBeforeImport(const QString& journalFolder, const QString& importedFile) {
    return take(journalFolder, BackupKind::BeforeImport, QFileInfo(importedFile).fileName());
}

std::vector<BackupInfo> Backups::list(const QString& journalFolder) {
    const QDir dir(backupFolder(journalFolder));
    std::vector<BackupInfo> backups;
    const QStringList names = dir.entryList({QStringLiteral("cumulet-*") + Suffix}, QDir::Files);
    for (const QString& name : names) {
        try {
            backups.push_back(parse(dir.filePath(name), false).info);
        } catch (const CumuletError&) {
            // Not one of ours, or damaged: never offered.
        }
    }
    std::sort(backups.begin(), backups.end(), [](const BackupInfo& a, const BackupInfo& b) {
        return a.when != b.when ? a.when > b.when : a.filePath > b.filePath;
    });
    return backups;
}

BackupInfo Backups::readInfo(const QString& backupFile) {
    return parse(backupFile, false).info;
}

void Backups::verify(const QString& backupFile) {
    const Parsed parsed = parse(backupFile, true);
    const QString what = QStringLiteral("The backup '%1' is damaged: ").arg(backupFile);
    const QByteArray journal = unpack(parsed.journal, parsed.info.journalBytes, what);
    const QByteArray settings = unpack(parsed.settings, parsed.info.settingsBytes, what);
    const QString folder = QDir::tempPath();
    const QString tag = QDir(folder).filePath(TempPrefix + tempTag());
    const QString journalCopy = tag + QStringLiteral("-cu.mdb");
    const QString settingsCopy = tag + QStringLiteral("-setup.mdb");
    try {
        writeNew(journalCopy, journal, what);
        writeNew(settingsCopy, settings, what);
        checkCopy(journalCopy, true, what);
        checkCopy(settingsCopy, false, what);
    } catch (const CumuletError&) {
        QFile::remove(journalCopy);
        QFile::remove(settingsCopy);
        throw;
    }
    QFile::remove(journalCopy);
    QFile::remove(settingsCopy);
}

BackupInfo Backups::restore(const QString& journalFolder, const QString& backupFile,
                            bool safetyBackup) {
    const QString folder = QDir(journalFolder).absolutePath();
    sweepLeftovers(folder, RestorePrefix);
    const QString what = QStringLiteral("The backup '%1' cannot be restored: ").arg(backupFile);
    Parsed parsed = [&] {
        try {
            return parse(backupFile, true);
        } catch (const CumuletError& error) {
            throw CumuletError(what + error.message());
        }
    }();
    const QString damaged = QStringLiteral("The backup '%1' is damaged: ").arg(backupFile);
    const QByteArray journal = unpack(parsed.journal, parsed.info.journalBytes, damaged);
    const QByteArray settings = unpack(parsed.settings, parsed.info.settingsBytes, damaged);
    parsed.journal.clear();
    parsed.settings.clear();

    // Beside the journal, so that the final renames stay on one file system.
    const QString tag = QDir(folder).filePath(RestorePrefix + tempTag());
    const QString journalNew = tag + QStringLiteral("-cu.mdb");
    const QString settingsNew = tag + QStringLiteral("-setup.mdb");
    auto removeTemps = [&] {
        QFile::remove(journalNew);
        QFile::remove(settingsNew);
    };
    BackupInfo safety;
    try {
        writeNew(journalNew, journal, what);
        writeNew(settingsNew, settings, what);
        checkCopy(journalNew, true, damaged);
        checkCopy(settingsNew, false, damaged);
        if (safetyBackup) {
            try {
                safety = take(folder, BackupKind::BeforeRestore);
            } catch (const CumuletError& error) {
                throw CumuletError(QStringLiteral("Nothing was restored: the journal as it is now "
                                                  "could not be backed up first. ") +
                                   error.message());
            }
        }
        // The settings go first: a stop between the two renames leaves the journal as it was
        // with only the unit of the backup.
        for (const auto& [from, to] : {std::pair{settingsNew, settingsPath(folder)},
                                       std::pair{journalNew, journalPath(folder)}}) {
            for (const QString& side : sideFiles(to))
                QFile::remove(side);
            replaceFile(from, to, what);
        }
    } catch (const CumuletError&) {
        removeTemps();
        throw;
    }
    return safety;
}

void Backups::restoreDamaged(const QString& journalFolder, const QString& backupFile) {
    const QString journal = journalPath(journalFolder);
    if (QFileInfo::exists(journal)) {
        QString kept = journal + QStringLiteral(".damaged");
        for (int n = 2; QFileInfo::exists(kept); ++n)
            kept = journal + QStringLiteral(".damaged.%1").arg(n);
        // The damaged file's own rollback journal travels with it, under the name SQLite
        // would look for, so that nothing is lost from it either.
        for (const QString& side : sideFiles(journal)) {
            if (QFileInfo::exists(side))
                QFile::rename(side, kept + side.mid(journal.size()));
        }
        if (!QFile::rename(journal, kept))
            throw CumuletError(
                QStringLiteral("The damaged journal '%1' could not be kept aside as '%2'; "
                               "nothing was restored.")
                    .arg(journal, kept));
    }
    restore(journalFolder, backupFile, false);
}

QString Backups::journalProblem(const QString& journalFolder, bool* missing) {
    const QString path = journalPath(journalFolder);
    if (missing)
        *missing = !QFileInfo::exists(path);
    try {
        Connection connection(path);
        connection.open();
        QSqlQuery query(connection.database());
        if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next())
            return query.lastError().text();
        if (query.value(0).toString() != QStringLiteral("ok"))
            return query.value(0).toString();
        if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM CU")))
            return query.lastError().text();
    } catch (const CumuletError& error) {
        return error.message();
    }
    return {};
}

BackupInfo Backups::newestGood(const QString& journalFolder) {
    for (const BackupInfo& each : list(journalFolder)) {
        try {
            verify(each.filePath);
            return each;
        } catch (const CumuletError&) {
        }
    }
    return {};
}

QString Backups::resolve(const QString& journalFolder, const QString& name) {
    const QFileInfo given(QDir(journalFolder), name);
    if (given.exists())
        return given.absoluteFilePath();
    const QFileInfo inside(QDir(backupFolder(journalFolder)), name);
    return inside.exists() ? inside.absoluteFilePath() : given.absoluteFilePath();
}

} // namespace cumulet
