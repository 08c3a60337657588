#pragma once

#include <QString>
#include <QStringList>

namespace cumulet {

class JournalLock;

// Puts two new databases in the place of a journal folder's "cu.mdb" and "setup.mdb" as one
// step. The new files are written first under temporary names beside the files they replace;
// commit() then writes a plan naming them, which is the point of no return, and renames them
// into place. A program stopped at any moment leaves the old pair, or a plan that recover()
// carries out at the next start of the program or the tool: the new pair. A link in the place
// of either file is written through, to the file it points to.
class JournalSwap {
public:
    explicit JournalSwap(const QString& folder);

    // Where the new databases are to be written.
    QString journalTemp() const { return m_journalTemp; }
    QString settingsTemp() const { return m_settingsTemp; }

    // Throws `what` and the reason when either file cannot be replaced because it is
    // read-only: refused as an import refuses it.
    void checkWritable(const QString& what) const;
    // Swaps the pair (checking it is writable first). A failure throws `what` and the system's
    // reason, with the old pair in place (or, when even putting the settings back failed, with the
    // plan kept for recover() and the message saying so).
    void commit(const QString& what);
    // Removes the new files of a swap that is not committed.
    void discard();

    // Carries out the plan a stopped program left, unless the program that wrote it still
    // runs, and removes the temporary files that stopped programs left (theirs and the
    // engine's). Throws when the plan cannot be carried out; the plan stays for the next try.
    // `held`: the caller's own lock on the folder, when it holds it exclusive already.
    static void recover(const QString& folder, JournalLock* held = nullptr);
    static QString planFileName() { return QStringLiteral(".cumulet-restore.plan"); }

private:
    JournalSwap(const QString& folder, const QString& tag);
    static void carryOut(const QString& folder, const QString& plan);
    static QStringList superJournals(const QString& journal);
    static void removeStaleSuperJournals(const QStringList& supers, const QString& journal,
                                         const QString& settings);
    void moveIntoPlace(const QString& from, const QString& to, const QString& what) const;

    QString m_folder;
    QString m_tag;
    QString m_journalTarget;
    QString m_settingsTarget;
    QString m_journalTemp;
    QString m_settingsTemp;
    QString m_settingsKept;
};

} // namespace cumulet
