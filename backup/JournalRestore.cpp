#include "backup/JournalRestore.h"

#include "backup/BackupCatalogue.h"
#include "backup/BackupFile.h"
#include "backup/BackupReader.h"
#include "backup/Backups.h"
#include "backup/JournalRestore.h"
#include "backup/JournalSwap.h"
#include "core/Connection.h"
#include "core/Errors.h"
#include "core/JournalFiles.h"
#include "core/JournalLock.h"
#include "core/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <set>
#include <unistd.h>

namespace cumulet {

using namespace backupfile;

BackupInfo JournalRestore::restore(const QString& journalFolder, const QString& backupFile,
                                   bool safetyBackup, JournalLock* held) {
    const QString folder = QDir(journalFolder).absolutePath();
    const QString what =
        QCoreApplication::translate("Backups", "The backup '%1' cannot be restored: ")
            .arg(backupFile);
    // Nobody may read the files while they are swapped: no other window, no other command.
    JournalLock own(folder);
    JournalLock& lock = held ? *held : own;
    lock.holdExclusive();
    const auto release = qScopeGuard([&] { lock.release(); });
    JournalSwap::recover(folder, &lock);
    const BackupReader reader(backupFile);

    JournalSwap swap(folder);
    swap.checkWritable(what);
    BackupInfo safety;
    try {
        // Unpacked straight into the files, so that no more than a chunk is held at a time.
        reader.writeTo(true, swap.journalTemp(), what);
        reader.writeTo(false, swap.settingsTemp(), what);
        if (safetyBackup) {
            try {
                safety = Backups::take(folder, BackupKind::BeforeRestore);
            } catch (const CumuletError& error) {
                throw CumuletError(QCoreApplication::translate(
                                       "Backups", "Nothing was restored: the journal as it is now "
                                                  "could not be backed up first. ") +
                                   error.message());
            }
        }
    } catch (const CumuletError&) {
        swap.discard();
        throw;
    }
    swap.commit(what);
    return safety;
}

namespace {

// Takes the file's exclusive lock at once, without waiting, so that no other connection
// reads or writes it until `connection` closes. Throws BusyError when another connection
// holds any lock on it. A file the engine cannot read as a database is in no one's use and is
// left unlocked.
void lockOut(Connection& connection) {
    try {
        connection.open();
        QSqlQuery query(connection.database());
        if (!query.exec(QStringLiteral("PRAGMA busy_timeout = 0")) ||
            !query.exec(QStringLiteral("BEGIN EXCLUSIVE")))
            connection.fail(query.lastError());
    } catch (const BusyError&) {
        throw;
    } catch (const CumuletError&) {
        connection.close();
    }
}

} // namespace

QString JournalRestore::restoreDamaged(const QString& journalFolder, const QString& backupFile,
                                       JournalLock* held) {
    // Checked before anything is done, so that a refused backup leaves all as it was.
    BackupCatalogue::verify(backupFile);
    JournalLock own(QDir(journalFolder).absolutePath());
    JournalLock& lock = held ? *held : own;
    lock.holdExclusive();
    const auto release = qScopeGuard([&] { lock.release(); });
    const QFileInfo link(journalPath(journalFolder));
    const QString journal = link.isSymLink() ? link.canonicalFilePath() : link.absoluteFilePath();
    QString kept;
    if (!journal.isEmpty() && QFileInfo::exists(journal)) {
        // A file another program works on is in use, not damaged: it stays where it is. Held
        // until the backup is in its place, so that nobody starts on it meanwhile.
        Connection hold(journal);
        lockOut(hold);
        kept = journal + QStringLiteral(".damaged");
        for (int n = 2; QFileInfo::exists(kept); ++n)
            kept = journal + QStringLiteral(".damaged.%1").arg(n);
        // A second name, not a move: stopped before the backup is in place, the journal is
        // still where it was. The damaged file's own rollback journal is kept with it, under
        // the name SQLite would look for, so that nothing is lost from it either.
        auto keepAs = [](const QString& from, const QString& to) {
            return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) ==
                       0 ||
                   QFile::copy(from, to);
        };
        for (const QString& side : sideFiles(journal)) {
            if (QFileInfo::exists(side))
                keepAs(side, kept + side.mid(journal.size()));
        }
        if (!keepAs(journal, kept))
            throw CumuletError(QCoreApplication::translate(
                                   "Backups",
                                   "The damaged journal '%1' could not be kept aside as '%2'; "
                                   "nothing was restored.")
                                   .arg(journal, kept));
        syncPath(QFileInfo(kept).absolutePath(), true);
    }
    restore(journalFolder, backupFile, false, &lock);
    return kept;
}

JournalRestore::JournalCondition JournalRestore::journalCondition(const QString& journalFolder,
                                                                  QString* problem) {
    const QString path = journalPath(journalFolder);
    auto found = [problem](JournalCondition condition, const QString& text) {
        if (problem)
            *problem = text;
        return condition;
    };
    try {
        Connection connection(path);
        connection.open();
        QSqlQuery query(connection.database());
        if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next())
            connection.fail(query.lastError());
        if (query.value(0).toString() != QStringLiteral("ok"))
            return found(JournalCondition::Damaged, query.value(0).toString());
        if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM CU")))
            connection.fail(query.lastError());
    } catch (const BusyError& error) {
        return found(JournalCondition::Busy, error.message());
    } catch (const DamagedError& error) {
        return found(JournalCondition::Damaged, error.message());
    } catch (const CumuletError& error) {
        return found(QFileInfo::exists(path) ? JournalCondition::Unusable
                                             : JournalCondition::Missing,
                     error.message());
    }
    return found(JournalCondition::Sound, QString());
}

QString JournalRestore::journalProblem(const QString& journalFolder, bool* missing) {
    QString problem;
    const JournalCondition condition = journalCondition(journalFolder, &problem);
    if (missing)
        *missing = condition == JournalCondition::Missing;
    return problem;
}

} // namespace cumulet
