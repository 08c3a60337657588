#pragma once

#include <QString>
#include <QStringList>

namespace cumulet {

// The lock every Cumulet program holds on a journal folder while it works on the journal, so
// that a restore, which swaps the files under the readers, never runs beside one. Readers and
// writers hold it shared: the engine's own locking keeps their records apart. A restore holds
// it exclusive. It is an open-file-description lock on the hidden file ".cumulet-lock" in the
// folder: released by the system when the program ends however it ends, it never has to be
// cleaned up, and it changes between shared and exclusive without letting go.
class JournalLock {
public:
    enum class Mode { None, Shared, Exclusive };

    explicit JournalLock(QString folder);
    ~JournalLock();
    JournalLock(const JournalLock&) = delete;
    JournalLock& operator=(const JournalLock&) = delete;

    // The file's name in the journal folder.
    static QString fileName() { return QStringLiteral(".cumulet-lock"); }

    // The folders of the locks that exist in this process now, held or not: the journals it
    // works on, whose files nothing the user names may be written over (JournalFiles).
    static QStringList folders();

    // Waits while a restore holds the lock. In a folder where the lock file cannot be made
    // (read-only), no restore can run either, and the journal is worked on without it; in a
    // folder without a journal nothing is held.
    void holdShared();
    // Takes the lock exclusive at once, or throws BusyError "Cumulet has this journal open;
    // close it first." while any other holder has it; the lock held before stays held then.
    // Throws CumuletError when the lock file cannot be made.
    void holdExclusive();
    // Back to what was held before the last holdExclusive().
    void release();

    Mode mode() const { return m_mode; }

private:
    bool openFile(QString* why);
    bool set(Mode mode, bool wait);

    QString m_folder;
    int m_fd = -1;
    Mode m_mode = Mode::None;
    Mode m_before = Mode::None;
};

} // namespace cumulet
