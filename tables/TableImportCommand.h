#pragma once

namespace cumulet {

class MainWindowServices;

// File > Import table...: a table chosen, its columns mapped in TableImportDialog, then
// merged into the journal the imports' one way, with the backup asked for first and the
// report in the status bar (and the skipped lines in a box).
void RunTableImportCommand(MainWindowServices& main);

} // namespace cumulet
