/*
 * Keeps a process-wide list of lock folders under a mutex, which folders() copies out, and takes
 * fcntl open-file-description locks on the folder's lock file. The file is opened on first need
 * and kept open for the object's life. holdExclusive() remembers the prior mode in m_before, and
 * release() returns to it.
 */
#include "core/JournalLock.h"

#include "core/Errors.h"
#include "core/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace cumulet {

namespace {

QMutex& foldersMutex() {
    static QMutex mutex;
    return mutex;
}

QStringList& liveFolders() {
    static QStringList folders;
    return folders;
}

} // namespace

JournalLock::JournalLock(QString folder)
    : m_folder(std::move(folder)) {
    const QMutexLocker locker(&foldersMutex());
    // A folder is listed from construction to destruction, held or not. Two locks on one folder
    // list it twice, and removeOne drops one entry for each lock.
    liveFolders().append(m_folder);
}

JournalLock::~JournalLock() {
    if (m_fd >= 0)
        ::close(m_fd);
    const QMutexLocker locker(&foldersMutex());
    liveFolders().removeOne(m_folder);
}

QStringList JournalLock::folders() {
    const QMutexLocker locker(&foldersMutex());
    return liveFolders();
}

bool JournalLock::openFile(QString* why) {
    if (m_fd >= 0)
        return true;
    const QByteArray path = QFile::encodeName(QDir(m_folder).filePath(fileName()));
    // With 0600 only the owner can use the file. O_CLOEXEC keeps a started child from inheriting
    // the description, and with it the lock.
    m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0 && why)
        *why = QString::fromLocal8Bit(std::strerror(errno));
    return m_fd >= 0;
}

bool JournalLock::set(Mode mode, bool wait) {
    // Zeroed, l_start and l_len are 0, so the lock covers the whole file however long it grows,
    // and l_pid is 0 as OFD locks require.
    struct flock region {};
    region.l_type = mode == Mode::Exclusive ? F_WRLCK : mode == Mode::Shared ? F_RDLCK : F_UNLCK;
    region.l_whence = SEEK_SET;
    for (;;) {
        if (::fcntl(m_fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &region) == 0) {
            m_mode = mode;
            return true;
        }
        // A wait cut short by a signal is retried. Any other failure, such as a non-waiting
        // request blocked by another holder, returns false and leaves m_mode unchanged.
        if (errno != EINTR)
            return false;
    }
}

void JournalLock::holdShared() {
    // A folder without a journal gets no lock file: a command run in the wrong folder leaves
    // nothing behind there.
    if (m_mode != Mode::None ||
        !QFileInfo::exists(QDir(m_folder).filePath(Schema::journalFileName())) ||
        !openFile(nullptr))
        return;
    set(Mode::Shared, true);
}

void JournalLock::holdExclusive() {
    if (m_mode == Mode::Exclusive)
        return;
    QString why;
    if (!openFile(&why))
        throw CumuletError(
            QCoreApplication::translate("JournalLock",
                                        "The journal in '%1' cannot be locked for the restore: %2.")
                .arg(QDir::toNativeSeparators(m_folder), why));
    const Mode before = m_mode;
    // The change is one step: a refused one leaves the shared lock held.
    if (!set(Mode::Exclusive, false))
        throw BusyError(QCoreApplication::translate(
            "JournalLock", "Cumulet has this journal open; close it first."));
    m_before = before;
}

void JournalLock::release() {
    if (m_fd < 0 || m_mode == m_before)
        return;
    set(m_before, m_before == Mode::Shared);
    m_before = Mode::None;
}

} // namespace cumulet
