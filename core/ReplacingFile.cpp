#include "core/ReplacingFile.h"

#include "core/JournalFiles.h"
#include "core/LeftoverFiles.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cumulet {

namespace {

// The new file's name: the target's, then the writer's process id, so that the file of a
// writer that was killed can be told from one still being written, and from the user's own.
const QRegularExpression& temporaryForm() {
    static const QRegularExpression form(QRegularExpression::anchoredPattern(
        QStringLiteral(R"(.+\.cumulet-(?<pid>[1-9][0-9]{0,9})-[0-9a-f]{8})")));
    return form;
}

} // namespace

int ReplacingFile::sweepLeftovers(const QString& folder) {
    return LeftoverFiles::sweep(folder, temporaryForm());
}

ReplacingFile::ReplacingFile(const QString& fileName)
    : m_name(fileName) {
    // A link stays a link: the file it names is the one replaced.
    const QFileInfo info(fileName);
    m_target = info.isSymLink() ? info.symLinkTarget() : fileName;
}

ReplacingFile::~ReplacingFile() {
    cancel();
}

namespace {

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

bool ReplacingFile::open(Buffering buffering) {
    if (m_file.isOpen())
        return false;
    if (m_target.isEmpty()) {
        m_error = systemReason(ENOENT);
        return false;
    }
    JournalFiles().refuseOwn(m_name);
    const QIODevice::OpenMode mode = buffering == Buffering::Buffered
                                         ? QIODevice::WriteOnly
                                         : QIODevice::WriteOnly | QIODevice::Unbuffered;
    struct stat existing {};
    const bool replacing = ::stat(QFile::encodeName(m_target).constData(), &existing) == 0;
    if (replacing && S_ISDIR(existing.st_mode)) {
        m_error = systemReason(EISDIR);
        return false;
    }
    if (replacing && !S_ISREG(existing.st_mode)) {
        // A rename would put a regular file where the pipe or device was, and whatever reads
        // from it would never see the export.
        m_file.setFileName(m_target);
        m_inPlace = m_file.open(mode);
        if (!m_inPlace)
            m_error = m_file.errorString();
        return m_inPlace;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name =
            QStringLiteral("%1.cumulet-%2-%3")
                .arg(m_target)
                .arg(::getpid())
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        // Made here, not by QTemporaryFile, so that the umask applies as to any new file.
        const int fd = ::open(QFile::encodeName(name).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            m_error = systemReason(errno);
            return false;
        }
        m_temporary = name;
        if (replacing)
            ::fchmod(fd, existing.st_mode & 07777);
        if (!m_file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
            m_error = m_file.errorString();
            ::close(fd);
            cancel();
            return false;
        }
        return true;
    }
    m_error = systemReason(EEXIST);
    return false;
}

bool ReplacingFile::commit() {
    if (m_inPlace && m_file.isOpen()) {
        m_file.close();
        if (m_file.error() == QFileDevice::NoError)
            return true;
        m_error = m_file.errorString();
        return false;
    }
    if (m_temporary.isEmpty() || !m_file.isOpen())
        return false;
    // Flushed while the new file is open, so that a short write can still be asked why.
    if (!m_file.flush()) {
        m_error = reasonOfShortWrite();
        if (m_error.isEmpty())
            m_error = m_file.errorString();
        cancel();
        return false;
    }
    m_file.close();
    if (m_file.error() != QFileDevice::NoError) {
        m_error = m_file.errorString();
        cancel();
        return false;
    }
    if (::rename(QFile::encodeName(m_temporary).constData(),
                 QFile::encodeName(m_target).constData()) != 0) {
        m_error = systemReason(errno);
        cancel();
        return false;
    }
    m_temporary.clear();
    return true;
}

QString ReplacingFile::errorString() const {
    if (!m_error.isEmpty())
        return m_error;
    return m_file.error() == QFileDevice::NoError ? QString() : m_file.errorString();
}

WriteResult ReplacingFile::finish(bool written) {
    if (written && commit())
        return WriteResult::written();
    // A failed write is told by the file until it is closed: read before cancel() closes it.
    QString reason = errorString();
    if (reason.isEmpty())
        reason = reasonOfShortWrite();
    WriteResult result = WriteResult::failed(reason);
    cancel();
    return result;
}

QString ReplacingFile::reasonOfShortWrite() {
    // Never into a device or pipe written in place: whatever reads it would get the byte.
    if (m_inPlace || m_temporary.isEmpty() || !m_file.isOpen() || m_file.handle() < 0)
        return {};
    // The new file is dropped after a failure: one byte more fails as the short write ended.
    const char byte = 0;
    if (::write(m_file.handle(), &byte, 1) < 0)
        return systemReason(errno);
    return {};
}

bool ReplacingFile::writeAll(QIODevice& device, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const qint64 written = device.write(bytes.data(), bytes.size());
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

void ReplacingFile::cancel() {
    if (m_file.isOpen())
        m_file.close();
    if (!m_temporary.isEmpty())
        ::unlink(QFile::encodeName(m_temporary).constData());
    m_temporary.clear();
}

} // namespace cumulet
