#pragma once

#include <functional>

namespace cumulet {

class DayMerge;
class JournalStore;

// The one way every bulk import goes, whatever its file or its window: the importer reads its
// file and finds out what it holds; then the journal is backed up, the days and the unit are
// merged in one transaction over both databases, and the backup is finished before that
// transaction is kept. An importer supplies only its reading and its report, so none can leave
// a step out.
class JournalImport {
public:
    // The journal's backup around an import. start() runs once the import is known to go
    // ahead and before anything changes; the backup may then be made while the import works,
    // and finish() runs before the changes are kept. False (or a thrown error) from either
    // stops the import with nothing stored. Either may be empty.
    struct Backup {
        std::function<bool()> start;
        std::function<bool()> finish;
    };

    // Starts the backup, lets writeDays write the days (and the unit) into one merge, finishes
    // the backup and keeps the merge. False when the backup stopped the import: nothing was
    // stored. Throws what the merge or the backup throws, and then nothing was stored either.
    static bool run(JournalStore& store, const Backup& backup,
                    const std::function<void(DayMerge&)>& writeDays);
};

} // namespace cumulet
