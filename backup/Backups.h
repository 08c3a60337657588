#pragma once

#include "backup/BackupInfo.h"
#include "core/JournalImport.h"

#include <QDate>
#include <QString>
#include <memory>
#include <vector>

namespace cumulet {

class JournalLock;

// The one place that knows the journal's two files ("cu.mdb", "setup.mdb") as a pair and the
// "backups" folder beside them. Every backup is taken, checked, packed and renamed into place
// here, so a backup that is listed is always whole; every restore and every pre-import
// backup goes through here too.
//
// A folder argument is the journal's folder (the working folder for the program and the
// tool). Failures throw CumuletError with the message the user reads.
class Backups {
public:
    static QString backupFolder(const QString& journalFolder);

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

    // The whole backups, newest first. Files that are not backups, or whose header cannot be
    // read, and the temporary files of backups under way are not listed.
    static std::vector<BackupInfo> list(const QString& journalFolder);
    // Reads a backup's header; throws when the file is not a readable backup.
    static BackupInfo readInfo(const QString& backupFile);
    // Unpacks both databases and checks them; throws naming the damage.
    static void verify(const QString& backupFile);

    // Which of the listed backups the rotation keeps on `today`: the newest backup of each of
    // the last 7 days with a closing or manual backup, of each of the last 5 such ISO weeks,
    // of each of the last 12 such months and of every year; manual, import and restore
    // backups for 30 days; and always the newest backup of all.
    static std::vector<BackupInfo> kept(const std::vector<BackupInfo>& backups, QDate today);
    // Deletes what kept() does not keep. Returns the number of files deleted.
    static int rotate(const QString& journalFolder);

    // Replaces both databases with the backup's, after checking it and (with safetyBackup)
    // after taking a BeforeRestore backup of the journal as it is now; returns that backup's
    // information (empty when none was taken). A damaged backup is refused and the journal
    // stays as it was. The swap of the two files is all or nothing (JournalSwap). It needs the
    // journal's lock exclusive: `held` is the caller's own lock on the folder, made exclusive
    // for the restore and given back as it was; without one a lock of its own is taken. Throws
    // BusyError while any other program (or window) has the journal open.
    static BackupInfo restore(const QString& journalFolder, const QString& backupFile,
                              bool safetyBackup = true, JournalLock* held = nullptr);
    // For a journal that cannot be opened: checks the backup, keeps the damaged "cu.mdb"
    // beside as "cu.mdb.damaged" (never deleting it), then restores the backup without a
    // safety backup. Answers the path the damaged file is kept under, empty when there was
    // none. Throws BusyError, and moves nothing, while another connection holds the file; a
    // backup that does not check is refused before anything is moved. `held` as for restore().
    static QString restoreDamaged(const QString& journalFolder, const QString& backupFile,
                                  JournalLock* held = nullptr);

    // What "cu.mdb" is found to be. Busy: another connection (another program) holds its lock,
    // so it is in use, whatever it holds. Damaged: the database engine finds it damaged, or it
    // is no SQLite database. Unusable: anything else that keeps it from serving (unreadable,
    // no table CU).
    enum class JournalCondition { Sound, Missing, Busy, Damaged, Unusable };
    // Opens "cu.mdb" and checks it; `problem` receives why it cannot serve, empty when sound.
    static JournalCondition journalCondition(const QString& journalFolder,
                                             QString* problem = nullptr);
    // Why "cu.mdb" cannot serve as a journal (see journalCondition), or an empty text when it
    // opens and checks sound. `missing` tells a missing file apart.
    static QString journalProblem(const QString& journalFolder, bool* missing = nullptr);
    // The newest listed backup that unpacks and checks sound, or an empty info.
    static BackupInfo newestGood(const QString& journalFolder);

    // A backup file named on a command line: a path (a relative one taken from relativeTo,
    // the folder the command was started in), or a name inside the backups folder.
    static QString resolve(const QString& journalFolder, const QString& name,
                           const QString& relativeTo);
};

} // namespace cumulet
