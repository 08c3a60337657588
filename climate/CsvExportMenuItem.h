#pragma once

namespace cumulet {

class MainWindowServices;

// File > "Export CSV...": the journal as CSV to a file the user names; in List mode the
// listed days only, which the dialog's title says.
void runCsvExportMenuItem(MainWindowServices& main);

} // namespace cumulet
