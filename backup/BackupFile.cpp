#include "backup/BackupFile.h"

#include "core/Clock.h"
#include "core/Errors.h"
#include "core/Schema.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <zstd.h>

namespace cumulet::backupfile {

namespace {

// The process id in a temporary name ("<prefix><pid>-..."), or 0.
pid_t ownerOf(const QString& name, const QString& prefix) {
    const QString rest = name.mid(prefix.size());
    return static_cast<pid_t>(rest.section(QLatin1Char('-'), 0, 0).toInt());
}

bool processAlive(pid_t pid) {
    return pid > 0 && (::kill(pid, 0) == 0 || errno != ESRCH);
}

} // namespace

QString tempTag() {
    static std::atomic<int> counter{0};
    return QStringLiteral("%1-%2").arg(::getpid()).arg(++counter);
}

void sweepLeftovers(const QString& folder, const QString& prefix) {
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!processAlive(ownerOf(name, prefix)))
            QFile::remove(dir.filePath(name));
    }
}

void syncPath(const QString& path, bool directory) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          directory ? (O_RDONLY | O_DIRECTORY) : O_RDONLY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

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

void replaceFile(const QString& from, const QString& to, const QString& what) {
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw CumuletError(what + QString::fromLocal8Bit(strerror(errno)));
    syncPath(QFileInfo(to).absolutePath(), true);
}

QStringList sideFiles(const QString& databasePath) {
    return {databasePath + QStringLiteral("-journal"), databasePath + QStringLiteral("-wal"),
            databasePath + QStringLiteral("-shm")};
}

} // namespace cumulet::backupfile
