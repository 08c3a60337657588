#include "backup/BackupCatalogue.h"

#include "backup/BackupCatalogue.h"
#include "backup/BackupFile.h"
#include "backup/BackupReader.h"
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

QString BackupCatalogue::backupFolder(const QString& journalFolder) {
    return QDir(journalFolder).absoluteFilePath(JournalFiles::backupFolderName());
}

std::vector<BackupInfo> BackupCatalogue::list(const QString& journalFolder) {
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

BackupInfo BackupCatalogue::readInfo(const QString& backupFile) {
    return parse(backupFile, false).info;
}

void BackupCatalogue::verify(const QString& backupFile) {
    // Checked in memory, as the backup was when it was taken.
    const BackupReader reader(backupFile);
    reader.check(true);
    reader.check(false);
}

BackupInfo BackupCatalogue::newestGood(const QString& journalFolder) {
    for (const BackupInfo& each : list(journalFolder)) {
        try {
            verify(each.filePath);
            return each;
        } catch (const CumuletError&) {
            // A damaged backup is passed over for an older one; with none good, start-up
            // reports why the journal itself did not open.
        }
    }
    return {};
}

QString BackupCatalogue::resolve(const QString& journalFolder, const QString& name,
                                 const QString& relativeTo) {
    const QFileInfo given(QDir(relativeTo), name);
    if (given.exists())
        return given.absoluteFilePath();
    const QFileInfo inside(QDir(backupFolder(journalFolder)), name);
    return inside.exists() ? inside.absoluteFilePath() : given.absoluteFilePath();
}

} // namespace cumulet
