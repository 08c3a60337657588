#include "core/JournalFiles.h"

#include "core/Errors.h"
#include "core/JournalLock.h"
#include "core/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <optional>
#include <sys/stat.h>

namespace cumulet {

namespace {

// A file as the file system knows it, whatever name reaches it.
struct Identity {
    dev_t device;
    ino_t inode;
    bool operator==(const Identity&) const = default;
};

std::optional<Identity> identityOf(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return Identity{status.st_dev, status.st_ino};
}

// The backups folder is one of them too: a file of its name would stop every backup.
QStringList ownNames() {
    QStringList names{JournalFiles::backupFolderName()};
    for (const QString& database : {Schema::journalFileName(), Schema::settingsFileName()}) {
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            names << database + QLatin1String(suffix);
    }
    return names;
}

// The path a write would reach: links followed to their end, even to a file that does not
// exist yet (a link to a missing "cu.mdb-journal" would otherwise make one the engine reads).
// Not cleaned: ".." after a link leads where the system takes it, not where the text does.
QString reachedPath(const QString& fileName) {
    QString path =
        QDir::isAbsolutePath(fileName) ? fileName : QDir::currentPath() + u'/' + fileName;
    for (int hop = 0; hop < 40; ++hop) {
        const QFileInfo info(path);
        if (!info.isSymLink())
            break;
        path = info.symLinkTarget();
    }
    return path;
}

// Whether the file system of the folder takes "CU.MDB" for "cu.mdb": asked of the file
// system itself, with a database that is there.
bool ignoresCase(const QDir& folder) {
    for (const QString& name : {Schema::journalFileName(), Schema::settingsFileName()}) {
        const std::optional<Identity> exact = identityOf(folder.filePath(name));
        if (exact)
            return identityOf(folder.filePath(name.toUpper())) == exact;
    }
    return false;
}

} // namespace

JournalFiles::JournalFiles(const QString& folder)
    : m_folders(folder.isEmpty() ? workedOn() : QStringList{QFileInfo(folder).absoluteFilePath()}) {
}

QStringList JournalFiles::workedOn() {
    QStringList folders;
    for (const QString& each : JournalLock::folders())
        folders << QFileInfo(each).absoluteFilePath();
    if (folders.isEmpty())
        folders << QDir::currentPath();
    folders.removeDuplicates();
    return folders;
}

bool JournalFiles::owns(const QString& fileName) const {
    if (fileName.isEmpty())
        return false;
    for (const QString& folder : m_folders) {
        if (ownedBy(folder, fileName))
            return true;
    }
    return false;
}

bool JournalFiles::ownedBy(const QString& journalFolder, const QString& fileName) const {
    const QDir folder(journalFolder);
    const QString path = reachedPath(fileName);
    if (const std::optional<Identity> target = identityOf(path)) {
        for (const QString& name : ownNames()) {
            if (identityOf(folder.filePath(name)) == target)
                return true;
        }
    }

    const qsizetype slash = path.lastIndexOf(u'/');
    const QString parentFolder = slash > 0 ? path.left(slash) : QStringLiteral("/");
    const QString name = path.mid(slash + 1);
    const std::optional<Identity> parent = identityOf(parentFolder);
    if (parent && parent == identityOf(journalFolder)) {
        // A file not there yet, such as the journal file of a database not being written.
        const Qt::CaseSensitivity cs =
            ignoresCase(folder) ? Qt::CaseInsensitive : Qt::CaseSensitive;
        if (ownNames().contains(name, cs))
            return true;
    }
    // Walked on the real folders, so that a link into the backups folder is seen too.
    const std::optional<Identity> backups = identityOf(folder.filePath(backupFolderName()));
    const QString real = QFileInfo(parentFolder).canonicalFilePath();
    if (backups && !real.isEmpty()) {
        for (QDir above(real);;) {
            if (identityOf(above.path()) == backups)
                return true;
            if (!above.cdUp())
                break;
        }
    }
    return false;
}

void JournalFiles::refuseOwn(const QString& fileName) const {
    if (owns(fileName))
        throw CumuletError(QCoreApplication::translate(
                               "JournalFiles",
                               "Cannot write over '%1': it is one of the journal's own files (its "
                               "databases and backups). Choose another name.")
                               .arg(QDir::toNativeSeparators(fileName)));
}

} // namespace cumulet
