/*
 * Provides the file-level pieces of a Cumulet backup: its name and the temporary names of a
 * packing under way, the JSON header, the check of a file's framing and size claims, and packing
 * with Zstandard plus streaming unpacking of both accepted versions, Zstandard and the zlib form
 * of qCompress. A backup is read by parse first, which checks the magic, version, header and
 * claims and, only when asked, reads the two packed databases; unpack then streams each one to the
 * caller's take in chunks and stops as soon as more bytes come than the header claims. Writing
 * goes through writeNew, syncPath and replaceFile, which push the data and the folder entry to
 * disk. Temporary names carry the writer's process id, and sweepLeftovers removes only those whose
 * process is no longer running.
 */
#include "backup/BackupFile.h"

#include "core/Clock.h"
#include "core/Errors.h"
#include "core/JournalLocation.h"
#include "core/LeftoverFiles.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QScopeGuard>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <zlib.h>
#include <zstd.h>

namespace cumulet::backupfile {

namespace {

// The process id in a temporary name ("<prefix><pid>-..."), or 0.
pid_t ownerOf(const QString& name, const QString& prefix) {
    const QString rest = name.mid(prefix.size());
    // The text up to the first '-' after the prefix; for "<prefix>4321-7..." that is 4321. A part
    // that is not a number gives 0, which processAlive counts as not running.
    return static_cast<pid_t>(rest.section(QLatin1Char('-'), 0, 0).toInt());
}

bool processAlive(pid_t pid) {
    // Signal 0 sends nothing and only asks whether the process exists; any error other than ESRCH,
    // such as EPERM for another user's process, counts as alive, so that process's file is kept.
    return pid > 0 && (::kill(pid, 0) == 0 || errno != ESRCH);
}

} // namespace

QString tempTag() {
    // The counter is shared by the whole process and atomic, so two names made in one process
    // differ even from different threads, while the pid keeps processes apart: "4321-1", then
    // "4321-2".
    static std::atomic<int> counter{0};
    return QStringLiteral("%1-%2").arg(::getpid()).arg(++counter);
}

QString backupFileName(const QDateTime& when, BackupKind kind, int attempt) {
    const QString base =
        QStringLiteral("cumulet-%1-%2")
            .arg(when.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")), BackupInfo::kindWord(kind));
    // Attempts 0 and 1 give the plain name; attempt 3 gives "cumulet-<stamp>-<kind>-3" followed by
    // Suffix.
    return attempt <= 1 ? base + Suffix
                        : QStringLiteral("%1-%2%3").arg(base).arg(attempt).arg(Suffix);
}

bool isBackupFileName(const QString& name) {
    // Built once, on the first call, from the four kind words, each escaped so that none of its
    // characters acts as a pattern.
    static const QRegularExpression form = [] {
        QStringList kinds;
        for (const BackupKind kind : {BackupKind::Closing, BackupKind::Manual,
                                      BackupKind::BeforeImport, BackupKind::BeforeRestore})
            kinds << QRegularExpression::escape(BackupInfo::kindWord(kind));
        // ASCII digits only: the stamp is written in them, and \d takes any script's. The
        // second to the 101st attempt at a name carry their number (PendingBackup).
        return QRegularExpression(QRegularExpression::anchoredPattern(
            QStringLiteral("cumulet-[0-9]{8}-[0-9]{6}-[0-9]{3}-(?:%1)"
                           "(?:-(?:[2-9]|[1-9][0-9]|10[01]))?")
                .arg(kinds.join(QLatin1Char('|'))) +
            QRegularExpression::escape(Suffix)));
    }();
    return form.match(name).hasMatch();
}

QString packingFileName() {
    return TempPrefix + tempTag() + Suffix;
}

void sweepPackingLeftovers(const QString& folder) {
    // Only names as packingFileName writes them match: the prefix, a pid and a counter each
    // without a leading zero and of at most ten digits, and the suffix.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(TempPrefix) +
        QStringLiteral("(?<pid>[1-9][0-9]{0,9})-[1-9][0-9]{0,9}") +
        QRegularExpression::escape(Suffix)));
    LeftoverFiles::sweep(folder, form);
}

void sweepLeftovers(const QString& folder, const QString& prefix) {
    const QDir dir(folder);
    // Hidden and system entries are listed too; the glob matches on the prefix alone, and each
    // name's owner is read separately below.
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
    // A path that cannot be opened is passed over without an error, so a sync is never the reason
    // a step fails.
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

void writeNew(const QString& path, const QByteArray& bytes, const QString& what) {
    QFile file(path);
    // NewOnly makes the open fail when the path exists, so no existing file is ever overwritten
    // here.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw CumuletError(what + file.errorString());
    // The permissions are narrowed to the owner before any byte is written.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A short write, a flush that fails in Qt's buffer or an fsync that fails on the disk all
    // count as failure; on success the bytes are on the disk before the file is closed.
    if (file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        // Qt's own error when it has one, otherwise the errno left by fsync.
        const QString why = file.error() != QFileDevice::NoError
                                ? file.errorString()
                                : QString::fromLocal8Bit(strerror(errno));
        file.close();
        // The partial file is removed, so a later try with NewOnly can create the path again.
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

// Reads in order the magic, the version, the header bytes and, only with withData, the two packed
// databases; the stream version is fixed so the layout does not depend on the Qt that runs.
Parsed parse(const QString& path, bool withData) {
    const QString what =
        QCoreApplication::translate("BackupFile", "'%1' is not a Cumulet backup: ").arg(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CumuletError(what + file.errorString());
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint32 version = 0;
    QByteArray headerBytes;
    in >> magic >> version;
    // The status check also catches a file too short to hold both numbers.
    if (in.status() != QDataStream::Ok || magic != Magic)
        throw CumuletError(what +
                           QCoreApplication::translate("BackupFile", "it does not begin as one."));
    // Only Version and ZlibVersion are accepted; any other value is reported as written by a newer
    // Cumulet.
    if (version != Version && version != ZlibVersion)
        throw CumuletError(
            what + QCoreApplication::translate("BackupFile", "it was written by a newer Cumulet."));
    in >> headerBytes;
    QJsonParseError jsonError;
    const QJsonDocument document = QJsonDocument::fromJson(headerBytes, &jsonError);
    // A failed read and a JSON text that is not an object both read as a damaged header.
    if (in.status() != QDataStream::Ok || !document.isObject())
        throw CumuletError(what +
                           QCoreApplication::translate("BackupFile", "its header is damaged."));
    const QJsonObject header = document.object();
    Parsed parsed;
    parsed.version = version;
    BackupInfo& info = parsed.info;
    // Kept absolute, so the path still names the same file whatever folder the process is in
    // later.
    info.filePath = QFileInfo(path).absoluteFilePath();
    if (!BackupInfo::kindFromWord(header.value(QStringLiteral("kind")).toString(), info.kind))
        throw CumuletError(what +
                           QCoreApplication::translate("BackupFile", "its header is damaged."));
    info.when =
        QDateTime::fromString(header.value(QStringLiteral("when")).toString(), Qt::ISODateWithMs);
    info.source = header.value(QStringLiteral("source")).toString();
    // toInteger gives 0 for a missing or non-integer value, so a missing size reads as 0 and is
    // refused by checkClaim.
    info.days = header.value(QStringLiteral("days")).toInteger();
    info.lastDay =
        QDate::fromString(header.value(QStringLiteral("lastDay")).toString(), Qt::ISODate);
    info.journalBytes = header.value(QStringLiteral("journalBytes")).toInteger();
    info.settingsBytes = header.value(QStringLiteral("settingsBytes")).toInteger();
    // A missing or malformed time is refused here; missing sizes and day counts are caught by the
    // checks below.
    if (!info.when.isValid())
        throw CumuletError(what +
                           QCoreApplication::translate("BackupFile", "its header is damaged."));
    // Sizes are checked before anything is unpacked: they decide what is read and written.
    const auto checkClaim = [&](qint64 claimed, qint64 limit, qint64 packedBytes,
                                const QString& part) {
        // A claim must be above zero and within the part's own limit.
        if (claimed <= 0 || claimed > limit)
            throw CumuletError(what + QCoreApplication::translate(
                                          "BackupFile", "its header claims %1 bytes for %2, beyond "
                                                        "the %3 a Cumulet backup may hold.")
                                          .arg(claimed)
                                          .arg(part)
                                          .arg(limit));
        // Example: in the zlib form, 1000 packed bytes allow a claim of up to 1,032,000.
        if (claimed > maxUnpacked(packedBytes, version))
            throw CumuletError(what + QCoreApplication::translate(
                                          "BackupFile", "its header claims %1 bytes for %2, more "
                                                        "than the file could hold.")
                                          .arg(claimed)
                                          .arg(part));
    };
    const QString journalPart = QCoreApplication::translate("BackupFile", "the journal");
    const QString settingsPart = QCoreApplication::translate("BackupFile", "the settings");
    // Without the data read, the whole file's size stands for each part's packed size, a looser
    // bound that is checked again per part once the data is read.
    checkClaim(info.journalBytes, MaxJournalBytes, file.size(), journalPart);
    checkClaim(info.settingsBytes, MaxSettingsBytes, file.size(), settingsPart);
    // The listing shows the days as claimed, without unpacking: a claim no journal of the
    // claimed size can hold is refused here; the rest is held against the journal itself
    // whenever it is unpacked (BackupReader).
    if (info.days < 0 || info.days > info.journalBytes / MinDayBytes)
        throw CumuletError(
            what + QCoreApplication::translate("BackupFile",
                                               "its header claims %1 days, more than a journal "
                                               "of %2 bytes can hold.")
                       .arg(info.days)
                       .arg(info.journalBytes));
    // A journal with no days has no last day: a count of 0 beside a valid date is refused.
    if (info.days == 0 && info.lastDay.isValid())
        throw CumuletError(what + QCoreApplication::translate(
                                      "BackupFile", "its header claims no days but a last day, %1.")
                                      .arg(info.lastDay.toString(Qt::ISODate)));
    if (withData) {
        in >> parsed.journal >> parsed.settings;
        if (in.status() != QDataStream::Ok || parsed.journal.isEmpty() || parsed.settings.isEmpty())
            throw CumuletError(what +
                               QCoreApplication::translate("BackupFile", "it is cut short."));
        // Now each claim is held against its own part's packed size.
        checkClaim(info.journalBytes, MaxJournalBytes, parsed.journal.size(), journalPart);
        checkClaim(info.settingsBytes, MaxSettingsBytes, parsed.settings.size(), settingsPart);
    }
    return parsed;
}

QByteArray pack(QByteArrayView bytes, const QString& what) {
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(),
                                                                       &ZSTD_freeCCtx);
    if (!context)
        throw CumuletError(what + QCoreApplication::translate("BackupFile", "out of memory."));
    // The checksum flag makes the frame carry a checksum that unpackZstd's decoder checks before
    // it reports the frame whole.
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, ZSTD_CLEVEL_DEFAULT);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
    // The bound is the largest output this input can need, so the single call always fits; the
    // array is cut to the real size after it.
    QByteArray packed(static_cast<qsizetype>(ZSTD_compressBound(bytes.size())), Qt::Uninitialized);
    const std::size_t size =
        ZSTD_compress2(context.get(), packed.data(), packed.size(), bytes.data(), bytes.size());
    if (ZSTD_isError(size))
        throw CumuletError(what + QString::fromUtf8(ZSTD_getErrorName(size)));
    packed.truncate(static_cast<qsizetype>(size));
    return packed;
}

qint64 maxUnpacked(qint64 packedBytes, quint32 version) {
    // Example: 1000 packed bytes allow 1,032,000 in the zlib form and 1000 × 32768 = 32,768,000 in
    // any other version.
    return version == ZlibVersion ? packedBytes * 1032 : packedBytes * (131072 / 4);
}

namespace {

// The chunk handed to `take` at a time, and the window the Zstandard packer uses at most at
// its default level with room to spare: a frame asking for more memory is not ours.
constexpr qsizetype ChunkBytes = 1 << 20;
constexpr int MaxWindowLog = 24;

void unpackZstd(QByteArrayView packed, qint64 expectedSize,
                const std::function<void(QByteArrayView)>& take, const QString& notOne,
                const QString& damaged) {
    // The size is read from the frame's header; an error there means the bytes do not start a
    // frame. A frame without a size is allowed and counted while it is unpacked.
    const unsigned long long declared = ZSTD_getFrameContentSize(packed.data(), packed.size());
    if (declared == ZSTD_CONTENTSIZE_ERROR)
        throw CumuletError(damaged +
                           QCoreApplication::translate("BackupFile", "its data is damaged."));
    // Example: a frame declaring 4000 bytes against a claim of 4096 is refused before anything is
    // unpacked.
    if (declared != ZSTD_CONTENTSIZE_UNKNOWN &&
        declared != static_cast<unsigned long long>(expectedSize))
        throw CumuletError(notOne + QCoreApplication::translate(
                                        "BackupFile", "its data does not hold the %1 bytes its "
                                                      "header claims.")
                                        .arg(expectedSize));
    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(),
                                                                       &ZSTD_freeDCtx);
    if (!context)
        throw CumuletError(damaged + QCoreApplication::translate("BackupFile", "out of memory."));
    // A frame that needs a window above 2^24 bytes (16 MiB) makes the decoder return an error
    // instead of taking the memory.
    ZSTD_DCtx_setParameter(context.get(), ZSTD_d_windowLogMax, MaxWindowLog);
    QByteArray chunk(ChunkBytes, Qt::Uninitialized);
    ZSTD_inBuffer in{packed.data(), static_cast<std::size_t>(packed.size()), 0};
    qint64 total = 0;
    // Each turn fills at most the one chunk of 1 MiB, so the memory held stays the same whatever
    // the size of the database.
    for (;;) {
        ZSTD_outBuffer out{chunk.data(), static_cast<std::size_t>(chunk.size()), 0};
        const std::size_t left = ZSTD_decompressStream(context.get(), &out, &in);
        if (ZSTD_isError(left))
            throw CumuletError(
                damaged + QCoreApplication::translate("BackupFile", "its data is damaged (%1).")
                              .arg(QString::fromUtf8(ZSTD_getErrorName(left))));
        total += static_cast<qint64>(out.pos);
        // Checked before take runs, so the caller never receives a byte beyond the claim.
        if (total > expectedSize)
            throw CumuletError(notOne + QCoreApplication::translate(
                                            "BackupFile", "its data unpacks to more than the %1 "
                                                          "bytes its header claims.")
                                            .arg(expectedSize));
        if (out.pos > 0)
            take(QByteArrayView(chunk.constData(), static_cast<qsizetype>(out.pos)));
        if (left == 0)
            break; // the frame is whole and its checksum matched
        // All input is used, the chunk still has room and the frame is not finished: the data
        // stops inside the frame. A full chunk instead loops again to drain the decoder.
        if (in.pos == in.size && out.pos < out.size)
            throw CumuletError(damaged +
                               QCoreApplication::translate("BackupFile", "its data is cut short."));
    }
    // Bytes after the frame, or a frame that ends short of the claim (4000 bytes against 4096),
    // are refused.
    if (in.pos != in.size || total != expectedSize)
        throw CumuletError(notOne + QCoreApplication::translate(
                                        "BackupFile", "its data does not hold the %1 bytes its "
                                                      "header claims.")
                                        .arg(expectedSize));
}

// qCompress's form: the unpacked size in four bytes, big-endian, then a zlib stream.
void unpackZlib(QByteArrayView packed, qint64 expectedSize,
                const std::function<void(QByteArrayView)>& take, const QString& notOne,
                const QString& damaged) {
    if (packed.size() < 4)
        throw CumuletError(damaged +
                           QCoreApplication::translate("BackupFile", "its data is cut short."));
    const auto* const bytes = reinterpret_cast<const uchar*>(packed.data());
    // The four bytes are read big-endian: 00 00 10 00 gives 4096.
    const qint64 declared = (qint64(bytes[0]) << 24) | (qint64(bytes[1]) << 16) |
                            (qint64(bytes[2]) << 8) | qint64(bytes[3]);
    if (declared != expectedSize)
        throw CumuletError(notOne + QCoreApplication::translate(
                                        "BackupFile", "its data does not hold the %1 bytes its "
                                                      "header claims.")
                                        .arg(expectedSize));
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        throw CumuletError(damaged + QCoreApplication::translate("BackupFile", "out of memory."));
    // inflateEnd runs on every way out, the throws below included.
    const auto end = qScopeGuard([&] { inflateEnd(&stream); });
    stream.next_in = const_cast<Bytef*>(bytes + 4);
    stream.avail_in = static_cast<uInt>(packed.size() - 4);
    QByteArray chunk(ChunkBytes, Qt::Uninitialized);
    qint64 total = 0;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        // With the chunk emptied on each turn, Z_BUF_ERROR means no progress was possible, that
        // is, the input ran out before the stream's end.
        result = inflate(&stream, Z_NO_FLUSH);
        const qint64 produced = chunk.size() - static_cast<qint64>(stream.avail_out);
        if (result != Z_OK && result != Z_STREAM_END)
            throw CumuletError(
                damaged +
                (result == Z_BUF_ERROR
                     ? QCoreApplication::translate("BackupFile", "its data is cut short.")
                     : QCoreApplication::translate("BackupFile", "its data is damaged.")));
        total += produced;
        if (total > expectedSize)
            throw CumuletError(notOne + QCoreApplication::translate(
                                            "BackupFile", "its data unpacks to more than the %1 "
                                                          "bytes its header claims.")
                                            .arg(expectedSize));
        if (produced > 0)
            take(QByteArrayView(chunk.constData(), produced));
    }
    // Input left after the stream's end means trailing bytes, and is refused like a wrong total.
    if (stream.avail_in != 0 || total != expectedSize)
        throw CumuletError(notOne + QCoreApplication::translate(
                                        "BackupFile", "its data does not hold the %1 bytes its "
                                                      "header claims.")
                                        .arg(expectedSize));
}

} // namespace

void unpack(QByteArrayView packed, quint32 version, qint64 expectedSize,
            const std::function<void(QByteArrayView)>& take, const QString& notOne,
            const QString& damaged) {
    // parse admits only these two versions, so every other value here takes the Zstandard path.
    if (version == ZlibVersion)
        unpackZlib(packed, expectedSize, take, notOne, damaged);
    else
        unpackZstd(packed, expectedSize, take, notOne, damaged);
}

QDateTime now() {
    const QDateTime real = QDateTime::currentDateTime();
    const QDate today = Clock::today();
    // When Clock's day differs from the system's date, the result is Clock's day at the current
    // time of day; otherwise the real moment as it is.
    return today == real.date() ? real : QDateTime(today, real.time());
}

QString journalPath(const QString& folder) {
    return JournalLocation(folder).journalFile();
}

QString settingsPath(const QString& folder) {
    return JournalLocation(folder).settingsFile();
}

void replaceFile(const QString& from, const QString& to, const QString& what) {
    // rename replaces an existing target in one step when both paths are on the same file system;
    // errno's text is added to what.
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw CumuletError(what + QString::fromLocal8Bit(strerror(errno)));
    // The folder is synced so the new directory entry, not only the file's data, survives a crash.
    syncPath(QFileInfo(to).absolutePath(), true);
}

QStringList sideFiles(const QString& databasePath) {
    // Only the names are formed from the database path; whether any of these files exists is not
    // checked.
    return {databasePath + QStringLiteral("-journal"), databasePath + QStringLiteral("-wal"),
            databasePath + QStringLiteral("-shm")};
}

} // namespace cumulet::backupfile
