#pragma once

#include "core/JournalImport.h"

namespace cumulet {

// The backup around an import a person starts in a window: started before the journal
// changes and finished before the import keeps its changes. A failure makes start() or
// finish() answer false, and then nothing must be imported; tellFailure() then tells the user
// why, once the import is undone. The main window makes it (MainWindowServices::importBackup),
// so that an import window needs no library of the backups' windows.
class ImportBackupPrompt {
public:
    virtual ~ImportBackupPrompt() = default;
    virtual bool start() = 0;
    virtual bool finish() = 0;
    virtual void tellFailure() = 0;

    // The hooks an import runs, valid while this prompt lives.
    JournalImport::Backup hooks() {
        return {[this] { return start(); }, [this] { return finish(); }};
    }
};

} // namespace cumulet
