#pragma once

#include <QRegularExpression>
#include <QString>

namespace cumulet {

// Files a Cumulet process writes under a temporary name that carries its process id, and
// that it would have renamed or removed itself had it not been killed: a backup being packed,
// an export being written. Nobody finishes them, so the next run removes them; only a name of
// the exact form one of our writers makes, whose writer is gone, is ever removed, so that a
// user's own file of a like name stays.
class LeftoverFiles {
public:
    // Removes the files in `folder` whose whole name matches `form` and whose process, the
    // form's capture named "pid", no longer runs. Returns how many were removed.
    static int sweep(const QString& folder, const QRegularExpression& form);
    // Whether the process still runs, or may: a process of another user is alive too.
    static bool processAlive(qint64 pid);
};

} // namespace cumulet
