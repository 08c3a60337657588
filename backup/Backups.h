#pragma once

#include "backup/BackupInfo.h"
#include "core/JournalImport.h"

#include <QDate>
#include <QString>
#include <memory>
#include <vector>

namespace cumulet {

class JournalLock;

// Taking backups: every backup of the journal's two files ("cu.mdb", "setup.mdb") is taken,
// checked, packed and renamed into place here, so a backup that is listed is always whole;
// every pre-import backup goes through here too. BackupCatalogue finds and reads them,
// BackupRetention thins them out, JournalRestore puts one back.
//
// A folder argument is the journal's folder (the working folder for the program and the
// tool). Failures throw CumuletError with the message the user reads.
class Backups {
public:
    // A backup under way. Making it takes the snapshot of both databases, each with SQLite's
    // online backup in one read transaction (consistent while another program writes), into
    // memory; from then on the journal may change. The snapshot is checked with PRAGMA
    // integrity_check, packed under a temporary name and only then linked into place, on
    // threads of its own, while the caller goes on. A failure leaves the journal untouched
    // and no backup listed; making it throws when the snapshot cannot be taken.
    class Pending {
    public:
        Pending(const QString& journalFolder, BackupKind kind, const QString& source = {});
        // Waits for the work: a backup made whole stays listed even if nobody finished it.
        ~Pending();
        Pending(const Pending&) = delete;
        Pending& operator=(const Pending&) = delete;
        // Waits for the backup, runs the rotation and answers the backup; throws what
        // failed.
        BackupInfo finish();

    private:
        struct Work;
        std::unique_ptr<Work> m_work;
    };

    // Takes a backup whole (see Pending); `source` names the imported file.
    static BackupInfo take(const QString& journalFolder, BackupKind kind,
                           const QString& source = {});
    // The backup of a close: at most one per calendar day, a later one replacing the day's
    // earlier closing backup once it is in place.
    static BackupInfo takeOnClose(const QString& journalFolder);
    // The backup before merging the file `importedFile` in, started: the import may go on
    // while it is made, and keeps its changes only once it is finished.
    static std::unique_ptr<Pending> startBeforeImport(const QString& journalFolder,
                                                      const QString& importedFile);
    // That backup as an import takes it (JournalImport): started when the import goes ahead,
    // finished before it keeps its changes; either step throws what failed.
    static JournalImport::Backup aroundImport(const QString& journalFolder,
                                              const QString& importedFile);
};

} // namespace cumulet
