// The rotation: which backups stay, and deleting the rest.
#include "backup/BackupRetention.h"

#include "backup/BackupCatalogue.h"

#include "core/Clock.h"

#include <QFile>
#include <algorithm>
#include <set>

namespace cumulet {

namespace {

// How many days import and restore backups are kept.
constexpr int EventDays = 30;
constexpr int KeepDaily = 7;
constexpr int KeepWeekly = 5;
constexpr int KeepMonthly = 12;

// Backups taken for an occasion rather than by the day: the import's and the restore's.
bool isEvent(BackupKind kind) {
    return kind == BackupKind::BeforeImport || kind == BackupKind::BeforeRestore;
}

// Kept for EventDays whatever else the day holds; a backup asked for by hand is one of them,
// so that a second one the same day does not take the first one's place.
bool keptForDays(BackupKind kind) {
    return kind != BackupKind::Closing;
}

} // namespace

std::vector<BackupInfo> BackupRetention::kept(const std::vector<BackupInfo>& backups, QDate today) {
    std::vector<const BackupInfo*> byAge;
    for (const BackupInfo& each : backups)
        byAge.push_back(&each);
    std::sort(byAge.begin(), byAge.end(),
              [](const BackupInfo* a, const BackupInfo* b) { return a->when > b->when; });

    std::set<const BackupInfo*> keep;
    if (!byAge.empty())
        keep.insert(byAge.front());
    // The newest regular backup of each of the `count` latest periods that have one.
    auto keepNewestPer = [&](int count, auto periodOf) {
        std::set<qint64> periods;
        for (const BackupInfo* each : byAge) {
            if (isEvent(each->kind))
                continue;
            const qint64 period = periodOf(each->when.date());
            if (periods.contains(period))
                continue;
            if (count >= 0 && static_cast<int>(periods.size()) == count)
                break;
            periods.insert(period);
            keep.insert(each);
        }
    };
    keepNewestPer(KeepDaily, [](QDate day) { return day.toJulianDay(); });
    keepNewestPer(KeepWeekly, [](QDate day) {
        int year = 0;
        const int week = day.weekNumber(&year);
        return qint64(year) * 100 + week;
    });
    keepNewestPer(KeepMonthly, [](QDate day) { return qint64(day.year()) * 100 + day.month(); });
    keepNewestPer(-1, [](QDate day) { return qint64(day.year()); });
    for (const BackupInfo* each : byAge) {
        if (keptForDays(each->kind) && each->when.date() >= today.addDays(-EventDays))
            keep.insert(each);
    }

    std::vector<BackupInfo> result;
    for (const BackupInfo* each : byAge) {
        if (keep.contains(each))
            result.push_back(*each);
    }
    return result;
}

int BackupRetention::rotate(const QString& journalFolder) {
    const std::vector<BackupInfo> all = BackupCatalogue::list(journalFolder);
    std::set<QString> keep;
    for (const BackupInfo& each : kept(all, Clock::today()))
        keep.insert(each.filePath);
    int deleted = 0;
    for (const BackupInfo& each : all) {
        if (!keep.contains(each.filePath) && QFile::remove(each.filePath))
            ++deleted;
    }
    return deleted;
}

} // namespace cumulet
