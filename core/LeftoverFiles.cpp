#include "core/LeftoverFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <sys/types.h>

namespace cumulet {

bool LeftoverFiles::processAlive(qint64 pid) {
    // A pid past what pid_t holds was never ours; treated as alive, so nothing is removed on
    // its word.
    if (pid <= 0 || pid != static_cast<qint64>(static_cast<pid_t>(pid)))
        return true;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

int LeftoverFiles::sweep(const QString& folder, const QRegularExpression& form) {
    const QDir dir(folder);
    int removed = 0;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch match = form.match(name);
        // The whole name, whatever the form's anchors: a name that only holds the form is not ours.
        if (!match.hasMatch() || match.capturedStart() != 0 ||
            match.capturedLength() != name.size())
            continue;
        bool number = false;
        const qint64 pid = match.captured(QStringLiteral("pid")).toLongLong(&number);
        if (!number || processAlive(pid))
            continue;
        // A link of that name is no file of ours to remove.
        const QString path = dir.filePath(name);
        if (!QFileInfo(path).isSymLink() && QFile::remove(path))
            ++removed;
    }
    return removed;
}

} // namespace cumulet
