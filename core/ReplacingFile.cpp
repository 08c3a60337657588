#include "core/ReplacingFile.h"

#include "core/JournalFiles.h"
#include "core/LeftoverFiles.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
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

bool ReplacingFile::open(Buffering buffering) {
    if (m_target.isEmpty() || m_file.isOpen())
        return false;
    JournalFiles().refuseOwn(m_name);
    const QIODevice::OpenMode mode = buffering == Buffering::Buffered
                                         ? QIODevice::WriteOnly
                                         : QIODevice::WriteOnly | QIODevice::Unbuffered;
    struct stat existing {};
    const bool replacing = ::stat(QFile::encodeName(m_target).constData(), &existing) == 0;
    if (replacing && S_ISDIR(existing.st_mode))
        return false;
    if (replacing && !S_ISREG(existing.st_mode)) {
        // A rename would put a regular file where the pipe or device was, and whatever reads
        // from it would never see the export.
        m_file.setFileName(m_target);
        m_inPlace = m_file.open(mode);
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
            return false;
        }
        m_temporary = name;
        if (replacing)
            ::fchmod(fd, existing.st_mode & 07777);
        if (!m_file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            cancel();
            return false;
        }
        return true;
    }
    return false;
}

bool ReplacingFile::commit() {
    if (m_inPlace && m_file.isOpen()) {
        m_file.close();
        return m_file.error() == QFileDevice::NoError;
    }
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
