#pragma once

namespace cumulet {

class MainWindowServices;

// The print command after the main window has committed its journal: asks for the range,
// and shows the report of those days in a preview that is not modal, returning when the
// preview has closed. Cancel ends it without a report. Throws what opening the report's
// journal throws; the dialog and the report window are gone when it returns either way.
void runPrintMenuItem(MainWindowServices& main);

} // namespace cumulet
