#include "backup/Backups.h"

#include "backup/DatabaseImage.h"
#include "core/Connection.h"
#include "core/Errors.h"
#include "core/Schema.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <unistd.h>
#include <zstd.h>

#include "core/Clock.h"

namespace cumulet {

namespace {

constexpr quint32 Magic = 0x43554D42; // "CUMB"
// Version 1 packed each database with zlib, version 2 with Zstandard: several times quicker
// for a smaller file. Both are read.
constexpr quint32 ZlibVersion = 1;
constexpr quint32 Version = 2;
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
    quint32 version = Version;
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
    if (version != Version && version != ZlibVersion)
        throw CumuletError(what + QStringLiteral("it was written by a newer Cumulet."));
    in >> headerBytes;
    QJsonParseError jsonError;
    const QJsonDocument document = QJsonDocument::fromJson(headerBytes, &jsonError);
    if (in.status() != QDataStream::Ok || !document.isObject())
        throw CumuletError(what + QStringLiteral("its header is damaged."));
    const QJsonObject header = document.object();
    Parsed parsed;
    parsed.version = version;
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

// Zstandard's own default level: on a century of days it packs the journal to a quarter in
// a third of the time zlib's quickest level took for less. The frame carries a checksum of
// the content, so that a changed byte is found on unpacking, not restored.
QByteArray pack(QByteArrayView bytes, const QString& what) {
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(),
                                                                       &ZSTD_freeCCtx);
    if (!context)
        throw CumuletError(what + QStringLiteral("out of memory."));
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, ZSTD_CLEVEL_DEFAULT);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
    QByteArray packed(static_cast<qsizetype>(ZSTD_compressBound(bytes.size())), Qt::Uninitialized);
    const std::size_t size =
        ZSTD_compress2(context.get(), packed.data(), packed.size(), bytes.data(), bytes.size());
    if (ZSTD_isError(size))
        throw CumuletError(what + QString::fromUtf8(ZSTD_getErrorName(size)));
    packed.truncate(static_cast<qsizetype>(size));
    return packed;
}

// Unpacks a packed database and checks its size against the header's.
QByteArray unpack(const QByteArray& packed, quint32 version, qint64 expectedSize,
                  const QString& what) {
    const QString damaged = what + QStringLiteral("its data is damaged.");
    if (version == ZlibVersion) {
        QByteArray bytes = qUncompress(packed);
        if (bytes.isEmpty() || bytes.size() != expectedSize)
            throw CumuletError(damaged);
        return bytes;
    }
    const unsigned long long size = ZSTD_getFrameContentSize(packed.constData(), packed.size());
    if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN || expectedSize <= 0 ||
        size != static_cast<unsigned long long>(expectedSize))
        throw CumuletError(damaged);
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    const std::size_t unpacked =
        ZSTD_decompress(bytes.data(), bytes.size(), packed.constData(), packed.size());
    if (ZSTD_isError(unpacked) || unpacked != size)
        throw CumuletError(damaged);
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
    const QString packed = dir.filePath(TempPrefix + tempTag() + Suffix);

    BackupInfo info;
    info.kind = kind;
    info.source = source;
    info.when = now();
    try {
        // The snapshot is one read transaction per file, so a program posting meanwhile is
        // either wholly in it or not at all. It is taken into memory and checked there.
        const auto imageOf = [&](const QString& path) {
            Connection connection(path);
            connection.open();
            return DatabaseImage::copyOf(connection, cannot);
        };
        const DatabaseImage journal = imageOf(journalPath(journalFolder));
        const DatabaseImage settings = imageOf(settingsPath(journalFolder));
        info.journalBytes = journal.bytes().size();
        info.settingsBytes = settings.bytes().size();
        // The journal is packed on a second core while this one checks it; a copy found not
        // sound is never written.
        auto packedJournal =
            std::async(std::launch::async, [&] { return pack(journal.bytes(), cannot); });
        const QString damaged = QStringLiteral("The copy of the journal is not sound: ");
        DatabaseImage::Checked checked;
        try {
            checked = journal.check(true, damaged);
            settings.check(false, damaged);
        } catch (...) {
            packedJournal.wait();
            throw;
        }
        info.days = checked.days;
        info.lastDay = checked.lastDay;
        const QByteArray packedSettings = pack(settings.bytes(), cannot);
        QByteArray file;
        {
            QDataStream out(&file, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_6_0);
            out << Magic << Version << QJsonDocument(headerOf(info)).toJson(QJsonDocument::Compact)
                << packedJournal.get() << packedSettings;
        }
        writeNew(packed, file, cannot);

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
        QFile::remove(packed);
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
    // Checked in memory, as the backup was when it was taken.
    DatabaseImage::ofBytes(unpack(parsed.journal, parsed.version, parsed.info.journalBytes, what),
                           what)
        .check(true, what);
    DatabaseImage::ofBytes(unpack(parsed.settings, parsed.version, parsed.info.settingsBytes, what),
                           what)
        .check(false, what);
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
    const QByteArray journal =
        unpack(parsed.journal, parsed.version, parsed.info.journalBytes, damaged);
    const QByteArray settings =
        unpack(parsed.settings, parsed.version, parsed.info.settingsBytes, damaged);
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
        DatabaseImage::ofFile(journalNew, damaged).check(true, damaged);
        DatabaseImage::ofFile(settingsNew, damaged).check(false, damaged);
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
