#pragma once

#include "backup/BackupInfo.h"

#include <QString>
#include <vector>

namespace cumulet {

// The backups of a journal as files: the "backups" folder beside the journal, the backups in
// it, their headers and their check. A folder argument is the journal's folder; failures
// throw CumuletError with the message the user reads.
class BackupCatalogue {
public:
    static QString backupFolder(const QString& journalFolder);

    // The whole backups, newest first. Files that are not backups, or whose header cannot be
    // read, and the temporary files of backups under way are not listed.
    static std::vector<BackupInfo> list(const QString& journalFolder);
    // Reads a backup's header; throws when the file is not a readable backup.
    static BackupInfo readInfo(const QString& backupFile);
    // Unpacks both databases and checks them; throws naming the damage.
    static void verify(const QString& backupFile);

    // The newest listed backup that unpacks and checks sound, or an empty info.
    static BackupInfo newestGood(const QString& journalFolder);

    // A backup file named on a command line: a path (a relative one taken from relativeTo,
    // the folder the command was started in), or a name inside the backups folder.
    static QString resolve(const QString& journalFolder, const QString& name,
                           const QString& relativeTo);
};

} // namespace cumulet
