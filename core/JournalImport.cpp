#include "core/JournalImport.h"

#include "core/DayMerge.h"

namespace cumulet {

bool JournalImport::run(JournalStore& store, const Backup& backup,
                        const std::function<void(DayMerge&)>& writeDays) {
    if (backup.start && !backup.start())
        return false;
    // Undone whole unless committed: a failure anywhere below leaves both files as they were.
    DayMerge days(store);
    writeDays(days);
    if (backup.finish && !backup.finish())
        return false;
    days.commit();
    return true;
}

} // namespace cumulet
