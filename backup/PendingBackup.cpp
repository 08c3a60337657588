/*
 * Takes a backup in two halves. The Pending constructor copies the journal and the settings into
 * memory right away, each in one read transaction, then hands the rest to a background task. The
 * task checks both copies, packs them (the journal on another thread), writes the backup under a
 * temporary name, hard-links it to a free final name and removes the temporary one. finish() waits
 * for the task and then applies retention; take() runs both halves in turn, while
 * startBeforeImport and aroundImport let an import run between them.
 */
#include "backup/BackupCatalogue.h"
#include "backup/BackupFile.h"
#include "backup/BackupRetention.h"
#include "backup/Backups.h"
#include "backup/DatabaseImage.h"
#include "core/Connection.h"
#include "core/Errors.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <cerrno>
#include <cstring>
#include <future>
#include <optional>
#include <unistd.h>

namespace cumulet {

using namespace backupfile;

// Shared by the constructor and the background task; held through a unique_ptr, so it keeps its
// address while the task works on it.
struct Backups::Pending::Work {
    QString journalFolder;
    QString folder;
    QString cannot;
    QString packed; // the backup under its temporary name
    BackupInfo info;
    std::optional<DatabaseImage> journal;
    std::optional<DatabaseImage> settings;
    // Last, so that it is waited for before the images it reads go.
    std::future<BackupInfo> result;

    BackupInfo checkPackAndWrite();
};

BackupInfo Backups::Pending::Work::checkPackAndWrite() {
    try {
        // The journal is packed on one core while another checks it; a copy found not sound
        // is never written.
        auto packedJournal =
            std::async(std::launch::async, [this] { return pack(journal->bytes(), cannot); });
        const QString damaged =
            QCoreApplication::translate("Backups", "The copy of the journal is not sound: ");
        DatabaseImage::Checked checked;
        try {
            checked = journal->check(true, damaged);
            settings->check(false, damaged);
        } catch (...) {
            // The packing is waited for before the check's exception leaves, and whatever it
            // produced is dropped.
            packedJournal.wait();
            throw;
        }
        info.days = checked.days;
        info.lastDay = checked.lastDay;
        const QByteArray packedSettings = pack(settings->bytes(), cannot);
        QByteArray file;
        {
            QDataStream out(&file, QIODevice::WriteOnly);
            // A fixed stream version keeps the byte layout the same whatever Qt version runs. The
            // order is magic, version, compact JSON header, packed journal, packed settings; get()
            // rethrows a packing failure here.
            out.setVersion(QDataStream::Qt_6_0);
            out << Magic << Version << QJsonDocument(headerOf(info)).toJson(QJsonDocument::Compact)
                << packedJournal.get() << packedSettings;
        }
        writeNew(packed, file, cannot);

        // A link fails instead of replacing a backup of the same millisecond.
        const QDir dir(folder);
        // Any error but EEXIST throws at once. Names 1 to 101 are tried: at attempt 101 a clash
        // makes attempt > 100 true and throws.
        for (int attempt = 1;; ++attempt) {
            const QString target = dir.filePath(backupFileName(info.when, info.kind, attempt));
            if (::link(QFile::encodeName(packed).constData(),
                       QFile::encodeName(target).constData()) == 0) {
                info.filePath = target;
                break;
            }
            if (errno != EEXIST || attempt > 100)
                throw CumuletError(cannot + QString::fromLocal8Bit(strerror(errno)));
        }
        // After the link both names point to one file, so removing the temporary one leaves the
        // backup only under its final name.
        QFile::remove(packed);
        syncPath(folder, true);
    } catch (const CumuletError&) {
        QFile::remove(packed);
        throw;
    }
    return info;
}

Backups::Pending::Pending(const QString& journalFolder, BackupKind kind, const QString& source)
    : m_work(std::make_unique<Work>()) {
    Work& work = *m_work;
    work.journalFolder = journalFolder;
    work.folder = BackupCatalogue::backupFolder(journalFolder);
    work.cannot =
        QCoreApplication::translate("Backups", "The journal could not be backed up into '%1': ")
            .arg(work.folder);
    // Owner-only when it is made; a mode the user gives it later is theirs to keep.
    if (!QFileInfo(work.folder).isDir()) {
        // A failed mkdir is accepted when the folder exists by then, for example because another
        // program made it meanwhile.
        if (QDir().mkdir(work.folder))
            QFile::setPermissions(work.folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner);
        else if (!QFileInfo(work.folder).isDir())
            throw CumuletError(
                work.cannot + QCoreApplication::translate("Backups", "the folder cannot be made."));
    }
    // Only one temporary packing name is used, so any file left under it by a stopped backup is
    // swept first.
    sweepPackingLeftovers(work.folder);
    work.packed = QDir(work.folder).filePath(packingFileName());
    work.info.kind = kind;
    work.info.source = source;
    work.info.when = now();

    // The snapshot is one read transaction per file, so a program posting meanwhile is
    // either wholly in it or not at all. It is taken into memory, here and now.
    const auto imageOf = [&](const QString& path) {
        Connection connection(path);
        connection.open();
        return DatabaseImage::copyOf(connection, work.cannot);
    };
    // Both images are in memory before the task starts, so the task never opens the databases.
    work.journal.emplace(imageOf(journalPath(journalFolder)));
    work.settings.emplace(imageOf(settingsPath(journalFolder)));
    work.info.journalBytes = work.journal->bytes().size();
    work.info.settingsBytes = work.settings->bytes().size();
    work.result = std::async(std::launch::async, [&work] { return work.checkPackAndWrite(); });
}

Backups::Pending::~Pending() {
    // A Pending dropped without finish() still waits, so Work is not freed while the task uses it;
    // the task's result or exception is then dropped.
    if (m_work && m_work->result.valid())
        m_work->result.wait();
}

BackupInfo Backups::Pending::finish() {
    // get() rethrows the task's failure, and then no rotation runs.
    const BackupInfo made = m_work->result.get();
    BackupRetention::rotate(m_work->journalFolder);
    return made;
}

BackupInfo Backups::take(const QString& journalFolder, BackupKind kind, const QString& source) {
    return Pending(journalFolder, kind, source).finish();
}

BackupInfo Backups::takeOnClose(const QString& journalFolder) {
    const BackupInfo made = take(journalFolder, BackupKind::Closing);
    // Only once the new one is in place does the day's earlier one go.
    for (const BackupInfo& each : BackupCatalogue::list(journalFolder)) {
        if (each.kind == BackupKind::Closing && each.when.date() == made.when.date() &&
            each.filePath != made.filePath)
            QFile::remove(each.filePath);
    }
    return made;
}

std::unique_ptr<Backups::Pending> Backups::startBeforeImport(const QString& journalFolder,
                                                             const QString& importedFile) {
    return std::make_unique<Pending>(journalFolder, BackupKind::BeforeImport,
                                     QFileInfo(importedFile).fileName());
}

JournalImport::Backup Backups::aroundImport(const QString& journalFolder,
                                            const QString& importedFile) {
    // Both lambdas are copied wherever they go; the shared pointer lets the second one finish the
    // Pending that the first one started.
    auto pending = std::make_shared<std::unique_ptr<Pending>>();
    return {[=] {
                *pending = startBeforeImport(journalFolder, importedFile);
                return true;
            },
            [=] {
                (*pending)->finish();
                return true;
            }};
}

} // namespace cumulet
