#pragma once

#include "backup/BackupFile.h"
#include "backup/DatabaseImage.h"

#include <QString>

namespace cumulet {

// Reads a backup file for a check or a restore, trusting nothing in it. The header's sizes
// are held against the file and the limits of a journal before anything is unpacked; each
// database is unpacked chunk by chunk, never past the size its header claims, and its schema
// is checked before a row of it is read.
//
// A file that is not a backup as Cumulet writes them is refused with CumuletError
// "'<file>' is not a Cumulet backup: …"; data that its checksum or the database check finds
// changed with "The backup '<file>' is damaged: …".
class BackupReader {
public:
    // Reads the header and the packed databases.
    explicit BackupReader(const QString& path);

    const BackupInfo& info() const { return m_parsed.info; }
    // Unpacks the journal (or the settings) in memory and checks it whole; the journal's days
    // must be the header's.
    DatabaseImage::Checked check(bool journal) const;
    // Unpacks the journal (or the settings) into the new file `path`, owner-only and made
    // durable, and checks it there; `cannot` begins the message of a failure to write. A
    // refused or unwritten file is removed.
    void writeTo(bool journal, const QString& path, const QString& cannot) const;

private:
    // Unpacks into `take`, checking the database header as soon as it has come.
    void unpackInto(bool journal, const std::function<void(QByteArrayView)>& take) const;
    static QString partOf(bool journal);
    // Refuses a journal whose days are not the ones the header claims.
    void checkClaims(const DatabaseImage::Checked& found) const;

    backupfile::Parsed m_parsed;
    QString m_notOne;
    QString m_damaged;
};

} // namespace cumulet
