#include "backup/Backups.h"

#include "backup/BackupFile.h"
#include "backup/BackupReader.h"
#include "core/Connection.h"
#include "core/Errors.h"
#include "core/JournalFiles.h"
#include "core/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <set>

namespace cumulet {

using namespace backupfile;

QString Backups::backupFolder(const QString& journalFolder) {
    return QDir(journalFolder).absoluteFilePath(JournalFiles::backupFolderName());
}

std::vector<BackupInfo> Backups::list(const QString& journalFolder) {
    const QDir dir(backupFolder(journalFolder));
    std::vector<BackupInfo> backups;
    const QStringList names = dir.entryList({QStringLiteral("cumulet-*") + Suffix}, QDir::Files);
    for (const QString& name : names) {
        if (!isBackupFileName(name))
            continue; // a name Cumulet never writes: the user's own file, never touched
        try {
            backups.push_back(parse(dir.filePath(name), false).info);
        } catch (const CumuletError&) {
            // Not one of ours, or damaged: never offered.
        }
    }
    std::sort(backups.begin(), backups.end(), [](const BackupInfo& a, const BackupInfo& b) {
        return a.when != b.when ? a.when > b.when : a.filePath > b.filePath;
    });
    return backups;
}

BackupInfo Backups::readInfo(const QString& backupFile) {
    return parse(backupFile, false).info;
}

void Backups::verify(const QString& backupFile) {
    // Checked in memory, as the backup was when it was taken.
    const BackupReader reader(backupFile);
    reader.check(true);
    reader.check(false);
}

BackupInfo Backups::restore(const QString& journalFolder, const QString& backupFile,
                            bool safetyBackup) {
    const QString folder = QDir(journalFolder).absolutePath();
    sweepLeftovers(folder, RestorePrefix);
    const QString what = QStringLiteral("The backup '%1' cannot be restored: ").arg(backupFile);
    const BackupReader reader(backupFile);

    // Beside the journal, so that the final renames stay on one file system.
    const QString tag = QDir(folder).filePath(RestorePrefix + tempTag());
    const QString journalNew = tag + QStringLiteral("-cu.mdb");
    const QString settingsNew = tag + QStringLiteral("-setup.mdb");
    auto removeTemps = [&] {
        QFile::remove(journalNew);
        QFile::remove(settingsNew);
    };
    BackupInfo safety;
    try {
        // Unpacked straight into the files, so that no more than a chunk is held at a time.
        reader.writeTo(true, journalNew, what);
        reader.writeTo(false, settingsNew, what);
        if (safetyBackup) {
            try {
                safety = take(folder, BackupKind::BeforeRestore);
            } catch (const CumuletError& error) {
                throw CumuletError(QStringLiteral("Nothing was restored: the journal as it is now "
                                                  "could not be backed up first. ") +
                                   error.message());
            }
        }
        // The settings go first: a stop between the two renames leaves the journal as it was
        // with only the unit of the backup.
        for (const auto& [from, to] : {std::pair{settingsNew, settingsPath(folder)},
                                       std::pair{journalNew, journalPath(folder)}}) {
            for (const QString& side : sideFiles(to))
                QFile::remove(side);
            replaceFile(from, to, what);
        }
    } catch (const CumuletError&) {
        removeTemps();
        throw;
    }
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

QString Backups::restoreDamaged(const QString& journalFolder, const QString& backupFile) {
    // Checked before the damaged file is moved, so that a refused backup leaves all as it was.
    verify(backupFile);
    const QString journal = journalPath(journalFolder);
    QString kept;
    if (QFileInfo::exists(journal)) {
        // A file another program works on is in use, not damaged: it stays where it is. Held
        // until it is aside, so that nobody starts on it meanwhile.
        Connection hold(journal);
        lockOut(hold);
        kept = journal + QStringLiteral(".damaged");
        for (int n = 2; QFileInfo::exists(kept); ++n)
            kept = journal + QStringLiteral(".damaged.%1").arg(n);
        // The damaged file's own rollback journal travels with it, under the name SQLite
        // would look for, so that nothing is lost from it either.
        for (const QString& side : sideFiles(journal)) {
            if (QFileInfo::exists(side))
                QFile::rename(side, kept + side.mid(journal.size()));
        }
        if (!QFile::rename(journal, kept))
            throw CumuletError(
                QStringLiteral("The damaged journal '%1' could not be kept aside as '%2'; "
                               "nothing was restored.")
                    .arg(journal, kept));
    }
    restore(journalFolder, backupFile, false);
    return kept;
}

Backups::JournalCondition Backups::journalCondition(const QString& journalFolder,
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

QString Backups::journalProblem(const QString& journalFolder, bool* missing) {
    QString problem;
    const JournalCondition condition = journalCondition(journalFolder, &problem);
    if (missing)
        *missing = condition == JournalCondition::Missing;
    return problem;
}

BackupInfo Backups::newestGood(const QString& journalFolder) {
    for (const BackupInfo& each : list(journalFolder)) {
        try {
            verify(each.filePath);
            return each;
        } catch (const CumuletError&) {
        }
    }
    return {};
}

QString Backups::resolve(const QString& journalFolder, const QString& name,
                         const QString& relativeTo) {
    const QFileInfo given(QDir(relativeTo), name);
    if (given.exists())
        return given.absoluteFilePath();
    const QFileInfo inside(QDir(backupFolder(journalFolder)), name);
    return inside.exists() ? inside.absoluteFilePath() : given.absoluteFilePath();
}

} // namespace cumulet
