#include "core/ReplacingFile.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cumulet {

ReplacingFile::ReplacingFile(const QString& fileName) {
    // A link stays a link: the file it names is the one replaced.
    const QFileInfo info(fileName);
    m_target = info.isSymLink() ? info.symLinkTarget() : fileName;
}

ReplacingFile::~ReplacingFile() {
    cancel();
}

bool ReplacingFile::open() {
    if (m_target.isEmpty() || !m_temporary.isEmpty())
        return false;
    struct stat existing {};
    const bool replacing = ::stat(QFile::encodeName(m_target).constData(), &existing) == 0;
    if (replacing && S_ISDIR(existing.st_mode))
        return false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = QStringLiteral("%1.%2").arg(m_target).arg(
            QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        // Made here, not by QTemporaryFile, so that the umask applies as to any new file.
        const int fd = ::open(QFile::encodeName(name).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        m_temporary = name;
        if (replacing)
            ::fchmod(fd, existing.st_mode & 07777);
        if (!m_file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                         QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            cancel();
            return false;
        }
        return true;
    }
    return false;
}

bool ReplacingFile::commit() {
    if (m_temporary.isEmpty() || !m_file.isOpen())
        return false;
    m_file.close();
    if (m_file.error() != QFileDevice::NoError ||
        ::rename(QFile::encodeName(m_temporary).constData(),
                 QFile::encodeName(m_target).constData()) != 0) {
        cancel();
        return false;
    }
    m_temporary.clear();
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
