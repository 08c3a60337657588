#pragma once

#include <QString>

namespace cumulet {

class MainWindowServices;

// File > Import table...: a table chosen, its columns mapped in TableImportDialog, then
// merged into the journal the imports' one way, with the backup first and the skipped lines
// in a box. Gives the report's line for the status bar, once the main window has shown its
// day again; empty when nothing was imported.
QString runTableImportMenuItem(MainWindowServices& main);

} // namespace cumulet
