#pragma once

#include "backup/BackupInfo.h"

#include <QString>

namespace cumulet {

class JournalLock;

// Putting a backup back in place of the journal, and finding out whether the journal needs it.
// A folder argument is the journal's folder; failures throw CumuletError with the message the
// user reads.
class JournalRestore {
public:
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
};

} // namespace cumulet
