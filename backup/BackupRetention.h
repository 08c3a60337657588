#pragma once

#include "backup/BackupInfo.h"

#include <QDate>
#include <QString>
#include <vector>

namespace cumulet {

// The rotation: which backups stay, and deleting the rest.
class BackupRetention {
public:
    // Which of the listed backups the rotation keeps on `today`: the newest backup of each of
    // the last 7 days with a closing or manual backup, of each of the last 5 such ISO weeks,
    // of each of the last 12 such months and of every year; manual, import and restore
    // backups for 30 days; and always the newest backup of all.
    static std::vector<BackupInfo> kept(const std::vector<BackupInfo>& backups, QDate today);
    // Deletes what kept() does not keep. Returns the number of files deleted.
    static int rotate(const QString& journalFolder);
};

} // namespace cumulet
