#pragma once

#include <QString>
#include <QStringList>

namespace cumulet {

// The files of a journal folder that are the journal itself: the two databases, the files
// the engine keeps beside them while it writes (-journal, -wal, -shm) and everything in the
// backups folder. Every writer of a file the user names asks here before it writes, so that
// an export given the journal's own name refuses instead of destroying the journal.
class JournalFiles {
public:
    // The journal in folder. When folder is empty, every journal this program works on now
    // (each folder a JournalLock exists for), or the one in the working folder while there is
    // none.
    explicit JournalFiles(const QString& folder = QString());

    // The folder in the journal folder that holds the backups.
    static QString backupFolderName() { return QStringLiteral("backups"); }

    // True when writing to fileName would write over one of the journal's own files: compared
    // as the file system sees them, through links, "." and "..", and in any case on a file
    // system that ignores case. A relative name is taken from the working folder.
    bool owns(const QString& fileName) const;

    // Throws CumuletError with the message the user reads when owns(fileName).
    void refuseOwn(const QString& fileName) const;

    // The folders of the journals this program works on now (each folder a JournalLock exists
    // for), or the working folder while there is none; absolute.
    static QStringList workedOn();

private:
    bool ownedBy(const QString& folder, const QString& fileName) const;

    QStringList m_folders;
};

} // namespace cumulet
