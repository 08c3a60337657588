#pragma once

#include "backup/BackupInfo.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>

// The backup file and the file work around it, shared by taking and restoring backups.
namespace cumulet::backupfile {

inline constexpr quint32 Magic = 0x43554D42; // "CUMB"
// Version 1 packed each database with zlib, version 2 with Zstandard: several times quicker
// for a smaller file. Both are read.
inline constexpr quint32 ZlibVersion = 1;
inline constexpr quint32 Version = 2;
inline const QString Suffix = QStringLiteral(".cubak");
// Files under way start with this and are never listed; a dead process's are swept away.
inline const QString TempPrefix = QStringLiteral(".tmp-");
inline const QString RestorePrefix = QStringLiteral(".cumulet-restore-");

// A name part of this process, unique within it ("<pid>-<n>").
QString tempTag();
// The name a backup taken at `when` is linked in under: "cumulet-<yyyyMMdd-HHmmss-zzz>-<kind>",
// with "-<attempt>" from the second attempt on, and the suffix.
QString backupFileName(const QDateTime& when, BackupKind kind, int attempt);
// Whether `name` is one backupFileName() makes: the only files the backups are listed,
// rotated and replaced from, so that a user's own file in the folder is never taken for one
// nor deleted.
bool isBackupFileName(const QString& name);
// The name a backup is packed under before it is linked in: TempPrefix, tempTag(), Suffix.
QString packingFileName();
// Removes the files under packingFileName()'s form in the backups folder whose process is
// gone; any other name, however like it, stays.
void sweepPackingLeftovers(const QString& folder);
// Removes the leftovers of a backup or restore whose program was killed: nobody will
// finish them.
void sweepLeftovers(const QString& folder, const QString& prefix);
// Makes a rename or a new file survive a power cut: the data first, then the folder entry.
void syncPath(const QString& path, bool directory);
// Writes the bytes to a new file, owner-only, and makes them durable. Throws on any failure.
void writeNew(const QString& path, const QByteArray& bytes, const QString& what);
// Renames over `to` atomically and makes the new entry durable.
void replaceFile(const QString& from, const QString& to, const QString& what);
// The rollback journal and WAL files that SQLite keeps beside a database by its name. They
// belong to the file being replaced, never to the one that takes its place.
QStringList sideFiles(const QString& databasePath);

QString journalPath(const QString& folder);
QString settingsPath(const QString& folder);
// The time a backup is stamped with: the Clock's day (which tests may fix), the clock's time.
QDateTime now();

// The most a backup's databases may unpack to. The journal: 10,000 years of days at 512
// bytes each (a century of days with 100-character notes takes 171 a day). The settings hold
// one record in a page or two.
inline constexpr qint64 MaxJournalBytes = 3'652'425LL * 512;
inline constexpr qint64 MaxSettingsBytes = 1LL << 20;
// The fewest bytes of the journal file a day takes: its record in the table's pages, at the
// least a 2-byte cell pointer, the record's size, its row id, the record header's size and the
// type of its date, a byte each. A header claiming more days than its journal's size holds at
// that rate is not one Cumulet wrote.
inline constexpr qint64 MinDayBytes = 6;
// The most that `packedBytes` of a file version can unpack to: deflate gives at most 1,032
// bytes for one, Zstandard 128 KiB for a block of four.
qint64 maxUnpacked(qint64 packedBytes, quint32 version);

QJsonObject headerOf(const BackupInfo& info);
// The header and, when asked, the two packed databases of a backup file. Throws
// CumuletError "'<path>' is not a Cumulet backup: …" for a file that does not read as one or
// whose header claims sizes beyond the limits above or more than the file could hold.
struct Parsed {
    quint32 version = Version;
    BackupInfo info;
    QByteArray journal;
    QByteArray settings;
};
Parsed parse(const QString& path, bool withData);

// Zstandard's own default level: on a century of days it packs the journal to a quarter in
// a third of the time zlib's quickest level took for less. The frame carries a checksum of
// the content, so that a changed byte is found on unpacking, not restored.
QByteArray pack(QByteArrayView bytes, const QString& what);
// Unpacks a packed database of that file version chunk by chunk into `take`, never more than
// expectedSize bytes: a database that unpacks to more or less is refused with `notOne` and
// the reason, data that its checksum or its coding finds damaged with `damaged`.
void unpack(QByteArrayView packed, quint32 version, qint64 expectedSize,
            const std::function<void(QByteArrayView)>& take, const QString& notOne,
            const QString& damaged);

} // namespace cumulet::backupfile
